#pragma once
// The game's texts by key in the device's language. The language code is the override by code
// (languageInEditorStr, unless empty or "NONE"), else the override by system language
// (languageInEditor, unless below 0), else the device's language, mapped by GetLanguageAll
// ("IN" or "EN" by region for unmapped languages). The first lookup (or Init) reads the
// built-in resource "Localization/<code>" (a text asset holding an encrypted LanguageData,
// SaveHelper's data-file format) and "Localization/EN", and keeps the chosen table for the
// run: a chosen file that is missing or does not decode is logged and English serves; with
// neither, every lookup answers "[NoDefine]" + key. Lookups never raise. An override that is
// no plain resource name (letters, digits, '_' and '-') is logged and read as missing.
// Static state; main thread only.

#include <string>
#include <unordered_map>

namespace Ridgefell {

class LocalizationRead {
public:
    using TextTable = std::unordered_map<std::string, std::string>;

    LocalizationRead() = delete;

    static constexpr const char* LANGUAGE_CHINESE = "CN";
    static constexpr const char* LANGUAGE_CHINESE_TRADITIONAL = "TC";
    static constexpr const char* LANGUAGE_ENGLISH = "EN";
    static constexpr const char* LANGUAGE_FRENCH = "FR";
    static constexpr const char* LANGUAGE_GERMAN = "DE";
    static constexpr const char* LANGUAGE_ITALY = "IT";
    static constexpr const char* LANGUAGE_JAPANESE = "JA";
    static constexpr const char* LANGUAGE_KOREA = "KO";
    static constexpr const char* LANGUAGE_RUSSIA = "RU";
    static constexpr const char* LANGUAGE_SPANISH = "ES";
    static constexpr const char* LANGUAGE_PORTUGUESE = "PT";
    static constexpr const char* LANGUAGE_INDONESIAN = "ID";
    static constexpr const char* LANGUAGE_THAI = "TH";
    static constexpr const char* LANGUAGE_TR = "TR";
    static constexpr const char* LANGUAGE_IN = "IN";
    static constexpr const char* LANGUAGE_AR = "AR";
    static constexpr const char* LANGUAGE_PL = "PL";
    static constexpr const char* LANGUAGE_VI = "VI";

    // Override by system-language value (engine::SystemLanguage); -1: none.
    static inline int languageInEditor = -1;
    // Override by code; empty or "NONE": none.
    static inline std::string languageInEditorStr;
    // The chosen table and the English table as last read.
    static inline TextTable textData;
    static inline TextTable EnTextData;

    static std::string GetLanguage();
    static std::string GetLanguageAll(int language);
    // Reads the tables once.
    static void Init();
    // Reads both files anew, replacing textData and EnTextData; the chosen table.
    static const TextTable& ReadData();
    // The table of the lookups (read by Init).
    static const TextTable& GetData();
    // The text in the chosen language; "[NoDefine]" + key when it has none.
    static std::string GetText(const std::string& key);
    // The English text (`type` selects nothing).
    static std::string GetText(const std::string& key, const std::string& type);
    // As GetText, with each backslash-n turned into a line break and each backslash-t a tab.
    static std::string GetMultilineText(const std::string& key);
    static std::string GetMultilineText(const std::string& key, const std::string& type);

    // Forgets the overrides and the tables, as at start.
    static void Reset();

private:
    static inline bool _initialized = false;
    static inline TextTable _textData;
};

}  // namespace Ridgefell
