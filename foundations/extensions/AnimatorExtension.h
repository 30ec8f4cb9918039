#pragma once
// Clip lengths of an animator by clip name. Stateless; main thread.

#include <string>

#include "platform/animation/Animator.h"

class AnimatorExtension {
public:
    // Seconds of the first of the animator's clips named exactly `animationName`; 0 when none is.
    static float AnimationTime(const engine::Animator& animator, const std::string& animationName);
};
