#pragma once
// Parsers of the engine values that data-table rows hold as comma-separated numbers in the
// current culture (engine::Culture; its decimal separator must not be ','): "r,g,b,a" with
// bytes 0-255 for a byte colour, "r,g,b,a" for a colour, "x,y,z,w" for a quaternion,
// "x,y,width,height" for a rectangle, and "x,y", "x,y,z", "x,y,z,w" for vectors. Text with
// another number of parts or a part that is no number is logged and gives the zero value.
// Stateless; main thread.

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace Ridgefell {

class DataTableExtension {
public:
    DataTableExtension() = delete;

    static engine::Color32 ParseColor32(const std::string& value);
    static engine::Color ParseColor(const std::string& value);
    static engine::Quaternion ParseQuaternion(const std::string& value);
    static engine::Rect ParseRect(const std::string& value);
    static engine::Vector2 ParseVector2(const std::string& value);
    static engine::Vector3 ParseVector3(const std::string& value);
    static engine::Vector4 ParseVector4(const std::string& value);
};

}  // namespace Ridgefell
