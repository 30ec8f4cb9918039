#include "startup/scripthost/TsLoader.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/script/ModuleSystem.h"

namespace Ridgefell {
namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TsLoader::TsLoader(std::string debugPath, std::string bundle) : bundle(std::move(bundle)), debugPath(std::move(debugPath)) {}

bool TsLoader::FileExists(const std::string&) { return true; }

std::string TsLoader::ReadFile(const std::string& path, std::string& debugPathOut) {
    std::string name = path;
    if (EndsWith(name, ".cjs") || EndsWith(name, ".mjs")) name.resize(name.size() - 4);
    debugPathOut = (std::filesystem::path(engine::Application::dataPath()) / debugPath).string();
    std::replace(debugPathOut.begin(), debugPathOut.end(), '\\', '/');
    if (name.rfind(script::kRuntimeModulePrefix, 0) == 0) {
        const auto builtin = framework::AssetFiles::LoadText("Resources/" + name);
        return builtin ? builtin->text : std::string();
    }
    return bundle;
}

}  // namespace Ridgefell
