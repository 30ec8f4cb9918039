/*
 * Reads engine values part by part straight from the stream, moving the reader on by the size of
 * the value. Nothing read here marks a value's type or length, so callers have to make the calls
 * in the order in which the row was written; one wrong call shifts what is read after it. A new
 * reader should keep the braces, because with parentheses the parts could be read in another
 * order.
 */
#include "startup/loaders/BinaryReaderExtension.h"

// Braced initialisers read their parts left to right (function arguments have no such order).

namespace Ridgefell {

// Takes 4 bytes, where ReadColor takes 16 for the same four channels, so the two cannot stand in
// for each other.
engine::Color32 BinaryReaderExtension::ReadColor32(framework::BinaryReader& binaryReader) {
    return engine::Color32{binaryReader.ReadByte(), binaryReader.ReadByte(), binaryReader.ReadByte(),
                           binaryReader.ReadByte()};
}

engine::Color BinaryReaderExtension::ReadColor(framework::BinaryReader& binaryReader) {
    return engine::Color{binaryReader.ReadSingle(), binaryReader.ReadSingle(), binaryReader.ReadSingle(),
                         binaryReader.ReadSingle()};
}

// Takes 8 bytes and hands the signed count to the date-time unchanged.
engine::DateTime BinaryReaderExtension::ReadDateTime(framework::BinaryReader& binaryReader) {
    return engine::DateTime(binaryReader.ReadInt64());
}

engine::Quaternion BinaryReaderExtension::ReadQuaternion(framework::BinaryReader& binaryReader) {
    return engine::Quaternion{binaryReader.ReadSingle(), binaryReader.ReadSingle(), binaryReader.ReadSingle(),
                              binaryReader.ReadSingle()};
}

engine::Rect BinaryReaderExtension::ReadRect(framework::BinaryReader& binaryReader) {
    return engine::Rect{binaryReader.ReadSingle(), binaryReader.ReadSingle(), binaryReader.ReadSingle(),
                        binaryReader.ReadSingle()};
}

engine::Vector2 BinaryReaderExtension::ReadVector2(framework::BinaryReader& binaryReader) {
    return engine::Vector2{binaryReader.ReadSingle(), binaryReader.ReadSingle()};
}

engine::Vector3 BinaryReaderExtension::ReadVector3(framework::BinaryReader& binaryReader) {
    return engine::Vector3{binaryReader.ReadSingle(), binaryReader.ReadSingle(), binaryReader.ReadSingle()};
}

engine::Vector4 BinaryReaderExtension::ReadVector4(framework::BinaryReader& binaryReader) {
    return engine::Vector4{binaryReader.ReadSingle(), binaryReader.ReadSingle(), binaryReader.ReadSingle(),
                           binaryReader.ReadSingle()};
}

}  // namespace Ridgefell
