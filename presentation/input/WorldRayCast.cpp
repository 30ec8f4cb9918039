/*
 * Holds one caster in a function-local static, built on first use and replaced whole by each set.
 */
#include "presentation/input/WorldRayCast.h"

namespace Ridgefell {
namespace {

WorldRayCast& Cast() {
    static WorldRayCast cast;
    return cast;
}

}  // namespace

const WorldRayCast& CurrentWorldRayCast() { return Cast(); }
void SetWorldRayCast(WorldRayCast cast) { Cast() = std::move(cast); }

}  // namespace Ridgefell
