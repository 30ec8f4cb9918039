#pragma once
// Makes the first button among its children glow through its own animator: SetGlow(true) plays
// the "Glow" state while the button is interactable, otherwise "Idle"; a click on the button and
// every enable or disable put it back to "Idle". Main thread; lives with its scene object.

#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

namespace Ridgefell {

class GlowButton : public engine::Component {
public:
    std::string IdleAnimName = "Idle";
    std::string GlowAnimName = "Glow";

    // Only while its object is active in the hierarchy.
    void SetGlow(bool glow);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Animator> _animator;
    engine::ListenerId clickListener_ = engine::ListenerId::New();
};

}  // namespace Ridgefell
