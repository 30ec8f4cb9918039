/*
 * Turns the language code into two in-memory tables and answers key lookups from them. Init runs
 * ReadData once: the code names a file, the file is decoded into textData, and a copy goes to
 * _textData, which serves the one-argument lookups; the two-argument ones read EnTextData. An
 * override must therefore be set before the first lookup. Set later, it changes GetLanguage at
 * once but not the texts that GetText already serves.
 */
#include "presentation/localization/LocalizationRead.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "presentation/localization/LanguageData.h"

namespace Ridgefell {
namespace {

constexpr const char* kNoDefine = "[NoDefine]";

bool IsOverride(const std::string& code) { return !code.empty() && code != "NONE"; }

// Letters, digits, '_' and '-' only: a name inside the language folder.
bool IsResourceName(const std::string& code) {
    // The lambda takes unsigned char because std::isalnum is undefined for the negative values a
    // plain char can hold. '/' and '.' fail the test, so a code such as "../EN" never becomes part
    // of a path.
    return !code.empty() && std::all_of(code.begin(), code.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// The language file's text, or none (logged when the code is no resource name).
std::shared_ptr<const framework::TextAsset> LoadLanguageFile(const std::string& code) {
    if (!IsResourceName(code)) {
        engine::Log::Error("Language code '" + code + "' is no resource name; it is read as missing.");
        return nullptr;
    }
    return framework::AssetFiles::LoadText("Resources/Localization/" + code);
}

// The file's table, or none (logged) when it does not decode.
std::optional<LocalizationRead::TextTable> Decode(const std::string& code, const framework::TextAsset& asset) {
    try {
        auto language = SaveHelper::LoadData<LanguageData>(asset.text, false);
        // An empty result leaves quietly here while an exception is logged below; both mean "no
        // table" to ReadData, which then falls back to English.
        if (!language) return std::nullopt;
        language->OnAfterDeserialize();
        return std::move(language->data);
    } catch (const std::exception& error) {
        engine::Log::Error("Language file '" + code + "' can not be read: " + error.what());
        return std::nullopt;
    }
}

std::string ReplaceEscapes(std::string text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound check keeps a backslash at the very end as it is. A matched pair becomes one
        // character and the extra ++i skips its second half: a, backslash, n, b turns into a, line
        // break, b. A doubled backslash is not an escape: backslash, backslash, n gives a
        // backslash and a line break.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 't')) {
            result += text[i + 1] == 'n' ? '\n' : '\t';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string Lookup(const LocalizationRead::TextTable& table, const std::string& key) {
    const auto found = table.find(key);
    // A key stored with an empty text counts as found and gives the empty text; an absent key
    // "Shop" gives "[NoDefine]Shop".
    return found == table.end() ? kNoDefine + key : found->second;
}

}  // namespace

std::string LocalizationRead::GetLanguage() {
    const auto system = engine::Application::systemLanguage();
    // This override is returned as written, without GetLanguageAll, so it may be a code that has
    // no LANGUAGE constant.
    if (IsOverride(languageInEditorStr)) {
        engine::Log::Warning(fmt::format("GetLanguage : languageInEditorStr :{} systemLanguage :{}",
                                         languageInEditorStr, static_cast<int>(system)));
        return languageInEditorStr;
    }
    return GetLanguageAll(languageInEditor < 0 ? static_cast<int>(system) : languageInEditor);
}

std::string LocalizationRead::GetLanguageAll(int language) {
    using engine::SystemLanguage;
    switch (static_cast<SystemLanguage>(language)) {
        case SystemLanguage::Arabic: return LANGUAGE_AR;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return LANGUAGE_CHINESE;
        case SystemLanguage::ChineseTraditional: return LANGUAGE_CHINESE_TRADITIONAL;
        case SystemLanguage::French: return LANGUAGE_FRENCH;
        case SystemLanguage::German: return LANGUAGE_GERMAN;
        case SystemLanguage::Indonesian: return LANGUAGE_INDONESIAN;
        case SystemLanguage::Italian: return LANGUAGE_ITALY;
        case SystemLanguage::Japanese: return LANGUAGE_JAPANESE;
        case SystemLanguage::Korean: return LANGUAGE_KOREA;
        case SystemLanguage::Polish: return LANGUAGE_PL;
        case SystemLanguage::Portuguese: return LANGUAGE_PORTUGUESE;
        case SystemLanguage::Russian: return LANGUAGE_RUSSIA;
        case SystemLanguage::Spanish: return LANGUAGE_SPANISH;
        case SystemLanguage::Thai: return LANGUAGE_THAI;
        case SystemLanguage::Turkish: return LANGUAGE_TR;
        case SystemLanguage::Vietnamese: return LANGUAGE_VI;
        // English has no case of its own and lands here too, so an English device in region "IN"
        // reads the IN file.
        default: return engine::Application::regionCode() == "IN" ? LANGUAGE_IN : LANGUAGE_ENGLISH;
    }
}

const LocalizationRead::TextTable& LocalizationRead::ReadData() {
    const std::string code = GetLanguage();
    const auto chosen = LoadLanguageFile(code);
    engine::Log::Info("language: " + code + ", tempAsset=" +
                      (chosen ? std::to_string(chosen->text.size()) + " characters" : std::string("none")));
    const auto english = LoadLanguageFile(LANGUAGE_ENGLISH);
    std::optional<TextTable> englishTable;
    if (english) englishTable = Decode(LANGUAGE_ENGLISH, *english);
    std::optional<TextTable> chosenTable;
    // For EN the decoded table is copied instead of decoded again; it must be a copy, because
    // englishTable is still needed for EnTextData below.
    if (chosen) chosenTable = code == LANGUAGE_ENGLISH ? englishTable : Decode(code, *chosen);
    if (!chosenTable) chosenTable = englishTable;
    // Without a table textData keeps its earlier content, and EnTextData likewise when English is
    // missing.
    if (chosenTable)
        textData = std::move(*chosenTable);
    else
        engine::Log::Error("未检测到语言配置文件");
    if (englishTable) EnTextData = std::move(*englishTable);
    return textData;
}

void LocalizationRead::Init() {
    if (_initialized) return;
    // This is a copy, so a direct ReadData call later replaces textData and EnTextData but not the
    // table behind GetText(key). The flag is set even when no file was found, so a failed read is
    // not repeated at each lookup.
    _textData = ReadData();
    _initialized = true;
}

const LocalizationRead::TextTable& LocalizationRead::GetData() {
    Init();
    return _textData;
}

std::string LocalizationRead::GetText(const std::string& key) {
    Init();
    return Lookup(_textData, key);
}

std::string LocalizationRead::GetText(const std::string& key, const std::string&) {
    Init();
    // There is no fallback to the chosen language: a key missing in English gives the marker even
    // if _textData has it.
    return Lookup(EnTextData, key);
}

std::string LocalizationRead::GetMultilineText(const std::string& key) { return ReplaceEscapes(GetText(key)); }

std::string LocalizationRead::GetMultilineText(const std::string& key, const std::string& type) {
    return ReplaceEscapes(GetText(key, type));
}

// The next lookup reads the files again, so new overrides belong between this call and that
// lookup. A reference obtained from GetData stays valid but sees an empty table until then.
void LocalizationRead::Reset() {
    languageInEditor = -1;
    languageInEditorStr.clear();
    textData.clear();
    EnTextData.clear();
    _initialized = false;
    _textData.clear();
}

}  // namespace Ridgefell
