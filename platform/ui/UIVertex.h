#pragma once
// The records of a UI mesh and of a text layout: one vertex, one laid-out character (its cursor
// place and advance) and one line. Plain values; copied freely.

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
};

struct UICharInfo {
    // The upper-left corner of the character's cell.
    Vector2 cursorPos;
    float charWidth = 0.0f;
};

struct UILineInfo {
    // Index (UTF-16 code unit) of the line's first character.
    int startCharIdx = 0;
    int height = 0;
    float topY = 0.0f;
};

}  // namespace engine
