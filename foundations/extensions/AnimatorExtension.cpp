/*
 * Scans the clip list afresh on each call; a zero-length clip and a missing name give the caller
 * the same answer.
 */
#include "foundations/extensions/AnimatorExtension.h"

float AnimatorExtension::AnimationTime(const engine::Animator& animator, const std::string& animationName) {
    for (const engine::AnimationClip& clip : animator.animationClips())
        if (clip.name == animationName) return clip.length;
    return 0.0f;
}
