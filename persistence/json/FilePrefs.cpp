/*
 * Keeps a small key-value list in a JSON file, with LoadDatas as the shared reader: GetString
 * searches its result, and SetString edits it and writes the whole list back.
 */
#include "persistence/json/FilePrefs.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/BoundedJson.h"
#include "platform/io/WholeFile.h"

namespace Demo1::Runtime {
namespace {

using Json = nlohmann::ordered_json;

// A missing field or one that is neither text nor null raises the JSON error. A null key becomes
// the empty key, while a null value stays distinct from empty text.
FilePrefs::FilePrefsData EntryOf(const Json& item) {
    FilePrefs::FilePrefsData entry;
    const Json& key = item.at("key");
    if (!key.is_null()) entry.key = key.get<std::string>();
    const Json& value = item.at("value");
    if (!value.is_null()) entry.value = value.get<std::string>();
    return entry;
}

}  // namespace

std::string FilePrefs::FilePath() { return engine::Application::dataPath() + "/../FilePrefs/FilePrefs.json"; }

std::vector<FilePrefs::FilePrefsData> FilePrefs::LoadDatas() {
    const std::filesystem::path path(FilePath());
    // Creating the folder here, even for a read, means SetString finds it in place when it writes.
    std::filesystem::create_directories(path.parent_path());
    std::vector<FilePrefsData> entries;
    if (!std::filesystem::exists(path)) return entries;
    const std::string text = engine::WholeFile::Read(path.string(), engine::FileKind::Save);
    // An empty file (or white space alone) holds no entries, as a JSON null does.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return entries;
    Json list = engine::BoundedJson::ParseOrThrow<Json>(text);
    if (list.is_null()) return entries;
    // The conversion to a vector raises an error for anything but an array; looping over the JSON
    // value itself would also accept an object.
    for (const Json& item : list.get<std::vector<Json>>()) entries.push_back(EntryOf(item));
    return entries;
}

std::string FilePrefs::GetString(const std::string& key) {
    auto entries = LoadDatas();
    auto found = std::find_if(entries.begin(), entries.end(), [&](const FilePrefsData& entry) { return entry.key == key; });
    return found == entries.end() ? "" : found->value.value_or("");
}

void FilePrefs::SetString(const std::string& key, const std::string& value) {
    auto entries = LoadDatas();
    // Loading came first, so an unreadable file raises before anything is written. Setting a to 4
    // in a=1, b=2, a=3 leaves b=2, a=4.
    std::erase_if(entries, [&](const FilePrefsData& entry) { return entry.key == key; });
    entries.push_back({key, value});
    Json list = Json::array();
    for (const FilePrefsData& entry : entries)
        list.push_back(Json{{"key", entry.key}, {"value", entry.value ? Json(*entry.value) : Json(nullptr)}});
    engine::AtomicFile::Write(FilePath(), list.dump(2));
}

}  // namespace Demo1::Runtime
