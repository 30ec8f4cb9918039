/*
 * Drives tweens by hand through Advance() and Kill() and records what their callbacks receive. A
 * tween passes eased progress to its first callback on each advance and calls the second when it
 * finishes; a sequence chains several of them. No engine frame is needed, so each value follows
 * from the steps given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/Tween.h"

namespace {

using engine::Ease;
using engine::Tween;

TEST(TweenTest, AppliesEasedProgressAndCompletesOnce) {
    std::vector<float> applied;
    int completed = 0;
    // The advances add up to 0.25, 0.75 and 1.25; the last is held at the duration, so the final
    // value is exactly 1.
    Tween tween(1.0f, Ease::Linear, true, [&](float t) { applied.push_back(t); }, [&] { ++completed; });
    tween.Advance(0.25f);
    tween.Advance(0.5f);
    tween.Advance(0.5f);
    tween.Advance(0.5f);  // finished: nothing more
    EXPECT_EQ(applied, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenTest, KillingCompletesOnlyWhenAsked) {
    float last = -1.0f;
    int completed = 0;
    Tween stopped(1.0f, Ease::OutQuad, false, [&](float t) { last = t; }, [&] { ++completed; });
    stopped.Advance(0.5f);
    // OutQuad at half time: 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(last, 0.75f);
    stopped.Kill();
    Tween finished(1.0f, Ease::InSine, false, [&](float t) { last = t; }, [&] { ++completed; });
    // Killing with true jumps to the end value and runs the completion. The count of 1 below also
    // shows that the plain Kill() ran none.
    finished.Kill(true);
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_EQ(completed, 1);
    // With no duration, even an advance by 0 must finish at progress 1, which gives 2 here,
    // instead of dividing by zero.
    Tween instant(0.0f, Ease::Linear, false, [&](float t) { last = t * 2; });
    instant.Advance(0.0f);
    EXPECT_FLOAT_EQ(last, 2.0f);
}

TEST(TweenTest, ASequenceRunsItsStepsInTurnAndKillCanFinishThemAll) {
    std::vector<int> ends;
    engine::TweenSequence sequence;
    for (int step = 0; step < 3; ++step) sequence.Append(Tween(0.1f, Ease::Linear, true, {}, [&ends, step] { ends.push_back(step); }));
    EXPECT_TRUE(sequence.IsActive());
    // No step has been advanced, yet each one completes, in the order appended.
    sequence.Kill(true);
    EXPECT_EQ(ends, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
