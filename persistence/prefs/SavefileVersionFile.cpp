#include "persistence/prefs/SavefileVersionFile.h"

#include <fstream>
#include <iterator>

#include "foundations/io/AtomicFile.h"
#include "foundations/text/TextEncoding.h"
#include "persistence/core/SaveNumberText.h"
#include "platform/engine/Log.h"

namespace Ridgefell::SavefileVersionFile {

std::optional<int> Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::optional<int> version;
    if (file)
        version = SaveNumberText::ParseInt(
            TextEncoding::DecodeText(std::string(std::istreambuf_iterator<char>(file), {}), "UTF-8"));
    if (!version) engine::Log::Warning("The save-file version file " + path + " holds no version; no migration runs");
    return version;
}

bool Write(const std::string& path, int version) { return AtomicFile::TryWrite(path, std::to_string(version)); }

}  // namespace Ridgefell::SavefileVersionFile
