/*
 * Makes sprites from sprite assets and keeps them in a table that lives as long as the process, so
 * a path's size is read on the first request and later requests ignore the asset's fields.
 */
#include "platform/framework/resource/SpriteAssets.h"

#include <memory>
#include <unordered_map>

#include "platform/engine/Log.h"

namespace framework {

engine::Handle<engine::Sprite> SpriteAssets::Of(const Asset& asset) {
    if (!asset) return {};
    if (asset->type != "Sprite") {
        engine::Log::Warning("Not a sprite asset: " + asset->path);
        return {};
    }
    static std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> sprites;
    // Inserts an empty pointer for a new path; the reference lets the code below fill that same
    // entry.
    auto& sprite = sprites[asset->path];
    if (!sprite) {
        engine::Vector2 size;
        const auto& field = asset->fields.find("size");
        if (field != asset->fields.end() && field->is_array() && field->size() == 2 && (*field)[0].is_number() &&
            (*field)[1].is_number())
            size = {(*field)[0].get<float>(), (*field)[1].get<float>()};
        // "UI/Icons/coin" gives "coin". Without a slash, npos + 1 wraps to 0 and the whole path is
        // the name.
        sprite = std::make_shared<engine::Sprite>(asset->path.substr(asset->path.find_last_of('/') + 1), size);
    }
    return sprite;
}

}  // namespace framework
