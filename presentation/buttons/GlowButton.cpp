/*
 * The click listener is added on enabling and removed on disabling under the same clickListener_
 * id, so that repeated enabling does not pile up listeners. Each change of state goes through
 * SetGlow.
 */
#include "presentation/buttons/GlowButton.h"

#include "platform/engine/SceneObject.h"

namespace Ridgefell {

void GlowButton::Awake() {
    // Children may not be marked active yet while their parent is being activated.
    _button = sceneObject().GetComponentInChildren<engine::Button>(true);
    _animator = sceneObject().GetComponent<engine::Animator>();
}

void GlowButton::OnEnable() {
    if (_button) _button->onClick.AddListener(clickListener_, [this] { SetGlow(false); });
    SetGlow(false);
}

void GlowButton::OnDisable() {
    if (_button) _button->onClick.RemoveListener(clickListener_);
    SetGlow(false);
}

void GlowButton::SetGlow(bool glow) {
    if (!sceneObject().activeInHierarchy() || !_animator) return;
    // Without a button the idle state is played, even when a glow is asked for.
    _animator->Play(glow && _button && _button->IsInteractable() ? GlowAnimName : IdleAnimName);
}

}  // namespace Ridgefell
