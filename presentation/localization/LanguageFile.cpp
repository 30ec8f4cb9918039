#include "presentation/localization/LanguageFile.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/io/AtomicFile.h"
#include "platform/io/WholeFile.h"

namespace Ridgefell::LanguageFile {

void Write(const LanguageData& language, const std::string& assetFile) {
    // The data file beside the asset, read back into the asset's text.
    const std::string dataFile = assetFile + ".data";
    SaveHelper::SaveData(dataFile, language);
    const std::string encrypted = engine::WholeFile::Read(dataFile, engine::FileKind::Asset);
    std::filesystem::remove(dataFile);
    const nlohmann::ordered_json asset = {{"$type", "TextAsset"}, {"text", encrypted}};
    engine::AtomicFile::Write(assetFile, asset.dump(2) + "\n");
}

}  // namespace Ridgefell::LanguageFile
