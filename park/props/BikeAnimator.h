#pragma once
// A fallen bike that flips over and lands on a target: the scripts call
// OpenDownBikeAnimator(target), and the bike first flips up and aside (0.25 s) and then turns
// right side up onto the target's position (0.3 s), on unscaled time. Main thread; the flip
// routine and the per-frame pose belong to the component.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace Ridgefell {

class BikeAnimator : public engine::Component {
public:
    // World Euler angles and position where the current phase starts.
    engine::Vector3 originQuaternion;
    engine::Vector3 originPosition;
    // Unscaled start times of the two phases; far ahead until a flip begins.
    float Begin1 = 1000000.0f;
    float Begin2 = 1000000.0f;
    // The sideways jump of the first phase, turned along the bike's forward axis.
    engine::Vector3 deviation;
    engine::Handle<engine::Transform> targetTran;
    // Where the first phase ends.
    engine::Vector3 tempVector3;

    // 0.55: the two phases together.
    float GetDuration() const { return 0.55f; }
    void OpenDownBikeAnimator(engine::Handle<engine::Transform> target);

protected:
    void Update() override;

private:
    engine::Routine Flip();
    engine::Vector3 Deviation() const;
};

}  // namespace Ridgefell
