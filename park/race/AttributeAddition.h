#pragma once
// A named change of one race attribute of a rider, as a fraction of the base value (0.2 raises
// by a fifth, -0.3 lowers by three tenths). Built by the scripts and by the rider itself; two
// additions of one rider never share a name. A plain record.

#include <string>

namespace Ridgefell {

enum class AttributeType { MaxSpeed = 0, Acceleration = 1, Technique = 2, Barrier = 3, Speed = 4 };

class AttributeAddition {
public:
    AttributeAddition(std::string name, AttributeType type, float value)
        : Name(std::move(name)), Type(type), Value(value) {}

    std::string Name;
    AttributeType Type;
    float Value;
};

}  // namespace Ridgefell
