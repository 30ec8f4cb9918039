/*
 * Gives indexed access to the three components of the int vector.
 */
#include "platform/engine/math/Vector3Int.h"

#include <stdexcept>
#include <string>

namespace engine {

int& Vector3Int::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Invalid Vector3Int index addressed: " +
                                         std::to_string(index) + "!");
    }
}

// Reuses the switch and range check of the non-const overload; the cast is only read through.
int Vector3Int::operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }

}  // namespace engine
