#pragma once
// File and folder helpers, the Base64 AES-ECB text cipher and the encrypted data file: an
// object's compact JSON, encrypted with AES-256-ECB (PKCS#7) under M_KEY, as one Base64 text.
// Nothing is caught here: failures are raised to the caller (std::system_error or
// std::filesystem::filesystem_error for files, Vostra::FormatError for bad Base64,
// Vostra::CryptographicError for a wrong key or damaged text, nlohmann::json errors for JSON
// that does not fit).

#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/timeline/TimelineAsset.h"

// Declares a record for the encrypted data files, as NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE does (at
// namespace scope, beside the type), and also for the order-keeping nlohmann::ordered_json that
// SaveHelper::SaveData writes with, so the members are written in the order listed here.
#define RIDGEFELL_DATA_RECORD(Type, ...)                                                                   \
    NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Type, __VA_ARGS__)                                                  \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                           \
    }

namespace Ridgefell {

class SaveHelper {
public:
    SaveHelper() = delete;

    // Key of the encrypted data files (32 ASCII characters); a build setting.
    static const std::string M_KEY;

    static bool IsFileExist(const std::string& filePath);
    static bool IsDirectoryExists(const std::string& filePath);
    // Creates or replaces the file with `content` (UTF-8, no byte-order mark), crash-safely.
    static void CreateFile(const std::string& fileName, const std::string& content);
    // Creates the folder and any missing parents; nothing when it exists.
    static void CreateDirectory(const std::string& filePath);

    // Base64 of AES-ECB with PKCS#7 of the UTF-8 text under the UTF-8 key (16, 24 or 32 bytes).
    static std::string RijndaelEncrypt(const std::string& pString, const std::string& pKey);
    static std::string RijndaelDecrypt(const std::string& pString, const std::string& pKey);

    // Writes the object (anything nlohmann::json takes) as an encrypted data file, replacing
    // any file there (crash-safely). A record's members are written in their declared order, as
    // the engine's JSON writer does; reading does not depend on the order.
    static void SaveData(const std::string& fileName, const nlohmann::ordered_json& pObject);
    template <typename T>
    static void SaveData(const std::string& fileName, const T& pObject) {
        static_assert(std::is_constructible_v<nlohmann::ordered_json, const T&>,
                      "declare the record with RIDGEFELL_DATA_RECORD so that its members keep their order");
        SaveData(fileName, nlohmann::ordered_json(pObject));
    }

    // Reads an encrypted data file (isFile: `str` is its path; none for a missing file) or the
    // encrypted text itself (isFile false).
    static std::optional<nlohmann::json> LoadData(const std::string& str, bool isFile);
    template <typename T>
    static std::optional<T> LoadData(const std::string& str, bool isFile) {
        std::optional<nlohmann::json> json = LoadData(str, isFile);
        if (!json) return std::nullopt;
        return json->template get<T>();
    }

    // The asset's outputs by stream name, the first of each name kept.
    static std::map<std::string, engine::TimelineOutput> GetPlayableAsset(const engine::TimelineAsset& playableAsset);

private:
    static std::string SerializeObject(const nlohmann::ordered_json& obj);
    static nlohmann::json DeserializeObject(const std::string& json);
};

}  // namespace Ridgefell
