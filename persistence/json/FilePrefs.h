#pragma once
// Text values by text key in one JSON file beside the application's data folder
// ("<data>/../FilePrefs/FilePrefs.json"). Every call reads the file afresh and every write
// replaces it, so there is nothing cached.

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

    // The first entry's value for the key; empty when there is none or the file does not read.
    static std::string GetString(const std::string& key);
    // Replaces every entry of the key by one at the end. A file that does not read is left as
    // it is (after a logged error).
    static void SetString(const std::string& key, const std::string& value);

private:
    static std::string FilePath();
    static std::optional<std::vector<FilePrefsData>> LoadDatas();
};

}  // namespace Demo1::Runtime
