/*
 * Holds the parts of the float colour that need its byte counterpart, index checks or the vector
 * type.
 */
#include "platform/engine/math/Color.h"

#include <stdexcept>
#include <string>

#include "platform/engine/math/Color32.h"

namespace engine {

Color::Color(const Color32& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

float& Color::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color index(" + std::to_string(index) + ")!");
    }
}

// Shares the switch and its exception; the cast does no harm since the channel is only read and
// returned by value.
float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

bool Color::Equals(const Color& other) const {
    return static_cast<Vector4>(*this).Equals(static_cast<Vector4>(other));
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // Clamping t here keeps the result between both ends.
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

}  // namespace engine
