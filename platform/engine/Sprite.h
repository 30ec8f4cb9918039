#pragma once
// A 2D image asset as the engine hands it out: an engine object with a name and its size in
// pixels (zero when unknown). Its owner (the asset loader that made it) holds it; everyone else
// holds a Handle<Sprite>.

#include <string>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

class Sprite : public Object {
public:
    explicit Sprite(std::string name = {}, Vector2 size = {}) : Object(std::move(name)), size_(size) {}

    // Width and height of the image's bounds, in pixels.
    const Vector2& size() const { return size_; }

private:
    void DestroyNow() override { MarkDestroyed(); }

    Vector2 size_;
};

}  // namespace engine
