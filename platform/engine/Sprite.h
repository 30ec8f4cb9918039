#pragma once
// A 2D image asset as the engine hands it out: an engine object with a name. Its owner (the
// asset loader that made it) holds it; everyone else holds a Handle<Sprite>.

#include <string>
#include <utility>

#include "platform/engine/Object.h"

namespace engine {

class Sprite : public Object {
public:
    explicit Sprite(std::string name = {}) : Object(std::move(name)) {}

private:
    void DestroyNow() override { MarkDestroyed(); }
};

}  // namespace engine
