#pragma once
// Text values by text key in one JSON file beside the application's data folder
// ("<data>/../FilePrefs/FilePrefs.json"). Every call reads the file afresh and every write
// replaces it, so there is nothing cached. A file that is not a JSON list of entries makes both
// operations raise the parser's error (nlohmann::json::exception) and leaves it unchanged;
// file-system errors raise std::system_error (std::filesystem::filesystem_error).

#include <optional>
#include <string>
#include <vector>

namespace Demo1::Runtime {

class FilePrefs {
public:
    // One entry of the file; a null value is kept as null.
    struct FilePrefsData {
        std::string key;
        std::optional<std::string> value;
    };

    // The first entry's value for the key; empty when there is none.
    static std::string GetString(const std::string& key);
    // Replaces every entry of the key by one at the end, in one crash-safe replacement.
    static void SetString(const std::string& key, const std::string& value);

private:
    static std::string FilePath();
    static std::vector<FilePrefsData> LoadDatas();
};

}  // namespace Demo1::Runtime
