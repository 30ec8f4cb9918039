#pragma once
// A timed change driven by its owner: each Advance moves it on by the frame's scaled or
// unscaled delta time and hands the eased progress (0 at the start, 1 at the end) to `apply`;
// the frame it reaches its end it applies 1, calls `onComplete` once and becomes inactive. A
// zero or negative duration ends on the first Advance. Kill stops it, applying the end first
// when asked to complete it. A sequence runs its tweens one after another. Main thread; the
// owner keeps it as a member and advances it from its own frame callback, so a tween never
// outlives what it changes.

#include <functional>
#include <vector>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InSine, OutSine };

// The eased value of t in [0, 1].
float Evaluate(Ease ease, float t);

class Tween {
public:
    Tween() = default;
    Tween(float duration, Ease ease, bool unscaled, std::function<void(float)> apply, std::function<void()> onComplete = {});

    bool IsActive() const { return active_; }
    void Advance();
    // Advances by the given time instead of the frame's.
    void Advance(float deltaSeconds);
    void Kill(bool complete = false);

private:
    void Finish();

    float duration_ = 0.0f;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    float elapsed_ = 0.0f;
    bool active_ = false;
    std::function<void(float)> apply_;
    std::function<void()> onComplete_;
};

class TweenSequence {
public:
    void Append(Tween tween) { steps_.push_back(std::move(tween)); }
    bool IsActive() const;
    void Advance();
    // With `complete`, every step left applies its end (and completes) first.
    void Kill(bool complete = false);

private:
    std::vector<Tween> steps_;
    std::size_t current_ = 0;
};

}  // namespace engine
