#pragma once
// File and folder helpers, the Base64 AES-ECB text cipher and the encrypted data file: an
// object's compact JSON, encrypted with AES-256-ECB (PKCS#7) under M_KEY, as one Base64 text.
// Nothing is caught here: failures are raised to the caller (std::system_error or
// std::filesystem::filesystem_error for files, Vostra::FormatError for bad Base64,
// Vostra::CryptographicError for a wrong key or damaged text, nlohmann::json errors for JSON
// that does not fit).

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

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

    // Writes the object (anything nlohmann::json takes) as an encrypted data file, replacing any file there (crash-safely).
    static void SaveData(const std::string& fileName, const nlohmann::json& pObject);
    template <typename T>
    static void SaveData(const std::string& fileName, const T& pObject) {
        SaveData(fileName, nlohmann::json(pObject));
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

private:
    static std::string SerializeObject(const nlohmann::json& obj);
    static nlohmann::json DeserializeObject(const std::string& json);
};

}  // namespace Ridgefell
