/*
 * Keeps the number by which VoPrefs::Init decides whether a legacy save still has to be moved. In
 * Read, a failed file read and a failed parse both leave the optional empty, so callers have one
 * case to handle.
 */
#include "persistence/prefs/SavefileVersionFile.h"

#include "foundations/text/TextEncoding.h"
#include "persistence/core/SaveNumberText.h"
#include "platform/engine/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/WholeFile.h"

namespace Ridgefell::SavefileVersionFile {

std::optional<int> Read(const std::string& path) {
    std::optional<int> version;
    if (const auto text = engine::WholeFile::ReadIfPresent(path, engine::FileKind::Config))
        version = SaveNumberText::ParseInt(TextEncoding::DecodeText(*text, "UTF-8"));
    if (!version) engine::Log::Warning("The save-file version file " + path + " holds no version; no migration runs");
    return version;
}

bool Write(const std::string& path, int version) { return engine::AtomicFile::TryWrite(path, std::to_string(version)); }

}  // namespace Ridgefell::SavefileVersionFile
