/*
 * Gives indexed access to the two components of the int vector.
 */
#include "platform/engine/math/Vector2Int.h"

#include <stdexcept>
#include <string>

namespace engine {

int& Vector2Int::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Invalid Vector2Int index addressed: " +
                                         std::to_string(index) + "!");
    }
}

// Shares the switch of the non-const overload; the cast is harmless because the reference is only
// read.
int Vector2Int::operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

}  // namespace engine
