#pragma once
// Readers of engine values from a binary stream, in the order the data-table tools write them:
// four bytes (r, g, b, a) for a byte colour; little-endian singles for a colour (r, g, b, a), a
// quaternion (x, y, z, w), a rectangle (x, y, width, height) and two-, three- and
// four-component vectors; a 64-bit tick count for a date-time. Data that ends early raises
// framework::BinaryFormatError. Stateless; any thread.

#include "platform/engine/DateTime.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/framework/resource/BinaryFormat.h"

namespace Ridgefell {

class BinaryReaderExtension {
public:
    BinaryReaderExtension() = delete;

    static engine::Color32 ReadColor32(framework::BinaryReader& binaryReader);
    static engine::Color ReadColor(framework::BinaryReader& binaryReader);
    static engine::DateTime ReadDateTime(framework::BinaryReader& binaryReader);
    static engine::Quaternion ReadQuaternion(framework::BinaryReader& binaryReader);
    static engine::Rect ReadRect(framework::BinaryReader& binaryReader);
    static engine::Vector2 ReadVector2(framework::BinaryReader& binaryReader);
    static engine::Vector3 ReadVector3(framework::BinaryReader& binaryReader);
    static engine::Vector4 ReadVector4(framework::BinaryReader& binaryReader);
};

}  // namespace Ridgefell
