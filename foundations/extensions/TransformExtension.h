#pragma once
// Operations on a transform's children. Main thread.

#include <string_view>

#include "platform/engine/Transform.h"

class TransformExtension {
public:
    // Sets the named layer on each child of `self` and, when `recursive`, on their descendants;
    // `self` keeps its layer. An unknown name is refused by each object with an error.
    static void SetLayerAllChildren(engine::Transform& self, std::string_view layerName, bool recursive);
};
