/*
 * Puts files in place by way of rename, with a staged copy where a rename can not cross file
 * systems. MoveFolderContent lists a folder and passes each file to MoveOver, which falls back to
 * CopyOver; both create the target's folder first.
 */
#include "platform/framework/resource/FileMoves.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/framework/FrameworkLog.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/WholeFile.h"

namespace fs = std::filesystem;

namespace framework::FileMoves {
namespace {

bool MakeParent(const std::string& path) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error) FrameworkLog::Error("Can not create the folder of '" + path + "': " + error.message());
    return !error;
}

}  // namespace

bool CopyOver(const std::string& from, const std::string& to) {
    if (!MakeParent(to)) return false;
    try {
        engine::AtomicFile::Write(to, engine::WholeFile::Read(from, engine::FileKind::Resource));
        return true;
    } catch (const std::system_error& error) {
        FrameworkLog::Error("Can not copy '" + from + "' to '" + to + "': " + error.what());
        return false;
    }
}

bool MoveOver(const std::string& from, const std::string& to) {
    if (!MakeParent(to)) return false;
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    // EXDEV means that source and target lie on different file systems, the one failure that a
    // copy can get round.
    if (errno != EXDEV) {
        FrameworkLog::Error("Can not move '" + from + "' to '" + to + "': " + std::generic_category().message(errno));
        return false;
    }
    if (!CopyOver(from, to)) return false;
    std::error_code ignored;
    // The target is complete by now, so a source that can not be removed is left behind and the
    // move still counts as done.
    fs::remove(from, ignored);
    return true;
}

bool MoveFolderContent(const std::string& from, const std::string& to, const std::vector<std::string>& last) {
    // The names are collected before the first move, since renaming files during the walk could
    // make the iterator skip or repeat entries.
    std::vector<std::string> files;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(from, error); !error && entry != fs::recursive_directory_iterator();
         entry.increment(error))
        if (entry->is_regular_file()) files.push_back(fs::relative(entry->path(), from).generic_string());
    if (error) {
        FrameworkLog::Error("Can not list '" + from + "': " + error.message());
        return false;
    }
    const auto isLast = [&](const std::string& file) { return std::find(last.begin(), last.end(), file) != last.end(); };
    // The names in last leave the sorted list and are appended again in their own order, if they
    // exist. Files b, list and a with last {list} are moved as a, b, list.
    std::erase_if(files, isLast);
    std::sort(files.begin(), files.end());
    for (const auto& file : last)
        if (fs::is_regular_file(fs::path(from) / file)) files.push_back(file);
    for (const auto& file : files)
        if (!MoveOver((fs::path(from) / file).string(), (fs::path(to) / file).string())) return false;
    // Reached only when each listed file has moved; what remains, such as empty subfolders, goes
    // with the folder. A failure here is just a warning.
    fs::remove_all(from, error);
    if (error) FrameworkLog::Warning("Can not remove '" + from + "': " + error.message());
    return true;
}

}  // namespace framework::FileMoves
