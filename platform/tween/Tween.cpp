/*
 * Drives values over time by turning elapsed seconds into eased progress for a callback. The
 * owner's Advance calls lead to Finish at the end, and Kill can take the same path early. A
 * sequence advances its current tween and moves on when that one is inactive.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Time.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    const float half = std::numbers::pi_v<float> / 2.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InSine: return 1.0f - std::cos(t * half);
        case Ease::OutSine: return std::sin(t * half);
    }
    return t;
}

Tween::Tween(float duration, Ease ease, bool unscaled, std::function<void(float)> apply, std::function<void()> onComplete)
    : duration_(duration), ease_(ease), unscaled_(unscaled), active_(true), apply_(std::move(apply)), onComplete_(std::move(onComplete)) {}

void Tween::Advance() { Advance(unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Tween::Advance(float deltaSeconds) {
    if (!active_) return;
    elapsed_ += deltaSeconds;
    // This test comes before the division below, so a zero duration never divides.
    if (elapsed_ >= duration_) {
        Finish();
        return;
    }
    if (apply_) apply_(Evaluate(ease_, std::clamp(elapsed_ / duration_, 0.0f, 1.0f)));
}

void Tween::Finish() {
    // Cleared before the callbacks, so a Kill made inside them returns at once and cannot finish
    // the tween twice.
    active_ = false;
    if (apply_) apply_(1.0f);
    if (onComplete_) onComplete_();
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete) Finish();
    active_ = false;
}

bool TweenSequence::IsActive() const { return current_ < steps_.size(); }

void TweenSequence::Advance() {
    if (!IsActive()) return;
    steps_[current_].Advance();
    // Time beyond a tween's end is not carried over; the next tween starts on the next Advance.
    if (!steps_[current_].IsActive()) ++current_;
}

void TweenSequence::Kill(bool complete) {
    for (; current_ < steps_.size(); ++current_) steps_[current_].Kill(complete);
}

}  // namespace engine
