#pragma once
// The files of the cloud save transfer in the persistent-data folder, and the file steps of its
// sequences. Every write replaces its file crash-safely. Each step that can fail returns false
// (or nullopt) and puts the reason in `problem`.

#include <optional>
#include <string>
#include <string_view>

namespace Ridgefell::SaveTransferFiles {

inline constexpr std::string_view UploadCopyName = "upload_save.dat";
inline constexpr std::string_view DownloadName = "download_save.dat";
inline constexpr std::string_view DownloadWithoutHeadName = "download_save_remove_head.dat";
inline constexpr std::string_view BackupName = "old_save.dat";

// The persistent-data folder joined with the file name.
std::string PathOf(std::string_view fileName);
// The legacy SQLite save file that travels (VoPrefs.SavefileSqliteName).
std::string LegacySavePath();

std::optional<std::string> Read(const std::string& path, std::string& problem);
bool Write(const std::string& path, std::string_view contents, std::string& problem);
bool Copy(const std::string& from, const std::string& to, std::string& problem);

// Whether the file is a non-empty SQLite database that passes SQLite's quick check.
bool IsReadableDatabase(const std::string& path, std::string& problem);

// Puts `contents` in place of the legacy SQLite save file, first dropping a rollback journal
// left beside it, which belongs to the file being replaced.
bool ReplaceLegacySave(std::string_view contents, std::string& problem);

}  // namespace Ridgefell::SaveTransferFiles
