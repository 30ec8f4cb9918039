/*
 * Answers the script environment's module requests from two places: the bundle text held in
 * memory, and built-in text resources for names with the runtime prefix. Both methods strip the
 * module extension first, so that they decide alike for the same name.
 */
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

// Both extensions have four characters: "ridgefell-runtime/a.mjs" becomes "ridgefell-runtime/a",
// the name under which the resource is looked up. Other names, "a.js" included, stay as they are.
std::string WithoutModuleExtension(std::string name) {
    if (EndsWith(name, ".cjs") || EndsWith(name, ".mjs")) name.resize(name.size() - 4);
    return name;
}

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
bool IsRuntimeModule(const std::string& name) { return name.rfind(script::kRuntimeModulePrefix, 0) == 0; }

std::shared_ptr<const framework::TextAsset> RuntimeModule(const std::string& name) {
    return framework::AssetFiles::LoadText("Resources/" + name);
}

}  // namespace

// Inside the initialisers the moved names are the parameters, which hide the members of the same
// name.
TsLoader::TsLoader(std::string debugPath, std::string bundle) : bundle(std::move(bundle)), debugPath(std::move(debugPath)) {}

bool TsLoader::FileExists(const std::string& path) {
    const std::string name = WithoutModuleExtension(path);
    return !IsRuntimeModule(name) || RuntimeModule(name) != nullptr;
}

std::string TsLoader::ReadFile(const std::string& path, std::string& debugPathOut) {
    const std::string name = WithoutModuleExtension(path);
    // The result is the folder itself, whatever module was asked for. An absolute debugPath would
    // replace the data path, as the path operator does.
    debugPathOut = (std::filesystem::path(engine::Application::dataPath()) / debugPath).string();
    std::replace(debugPathOut.begin(), debugPathOut.end(), '\\', '/');
    if (IsRuntimeModule(name)) {
        const auto builtin = RuntimeModule(name);
        // A runtime module without a resource gives empty text and never the bundle.
        return builtin ? builtin->text : std::string();
    }
    return bundle;
}

}  // namespace Ridgefell
