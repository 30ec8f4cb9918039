#pragma once
// A polyline drawn through world points, headless: it keeps the points that the game gives it
// (the positions first, then the count that is drawn). Main thread; lives with its object.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class LineRenderer : public Component {
public:
    // The points drawn; a larger count adds points at the origin, a smaller one drops the last.
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    // Replaces the points and the count.
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
