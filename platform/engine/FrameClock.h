#pragma once
// The real-time clock behind the frame driver: a steady system clock for the game, a manual
// one that tests move by hand.

#include <chrono>

namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since some fixed point of this clock.
    virtual double Now() const = 0;
};

class SteadyFrameClock final : public FrameClock {
public:
    double Now() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class ManualFrameClock final : public FrameClock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

}  // namespace engine
