#pragma once
// A sample component that grows a tree of copies of its own object: when it starts it names its
// object, and while its depth is 2 or more it makes five half-size copies (up, right, left,
// forward, back) and puts them under itself; each copy starts with one level less, so a depth
// of 4 gives 156 objects. Main thread; the start count is shared by every tree in the run.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

class Fractal : public engine::Component, public engine::CopyableComponent {
public:
    Fractal() = default;

    // A copy of this object, one level less deep, at `direction` × 0.75 with `rotation` and
    // half the scale (local values; the copy is a root object until it is parented).
    engine::Handle<Fractal> CreateChild(const engine::Vector3& direction, const engine::Quaternion& rotation);

protected:
    void Start() override;
    void CopyOnto(engine::SceneObject& copy) const override;

private:
    static inline int Serial = 0;
    int depth = 4;
};
