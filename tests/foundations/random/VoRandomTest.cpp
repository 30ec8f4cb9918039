/*
 * Tests the random helpers: weighted rolls, values near a centre, permutations, positions, picking
 * from lists, the weighted bag and the random comparer. Since single draws cannot be predicted,
 * the tests draw many times, check the limits on each draw and compare the frequencies with a
 * tolerance. The generator is shared and seeded before most of them, which makes those runs
 * repeatable. Inputs without a sensible answer are expected to give a default value, in several
 * cases with a logged error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "foundations/random/RandomComparer.h"
#include "foundations/random/VoRandom.h"
#include "foundations/random/WeightedRandomBag.h"
#include "platform/engine/Log.h"

using engine::Random;
using engine::Vector2;
using engine::Vector3;

namespace {

// Large enough for narrow frequency bounds: a chance of 0.25 over 2000 draws has a standard
// deviation of about 0.01, against the 0.05 allowed below.
constexpr int Draws = 2000;

class VoRandomTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so no test depends on how many numbers an earlier one
    // drew.
    void SetUp() override { Random::InitState(1234); }
};

}  // namespace

TEST_F(VoRandomTest, RollPicksTheIntervalHoldingTheRoll) {
    // The total is 4: rolls below 1 belong to index 0 and rolls from 1 up to 4 to index 2. The
    // zero chance in between has no width and can never be picked.
    std::array<float, 3> chances{1, 0, 3};
    std::map<int, int> seen;
    for (int i = 0; i < Draws; ++i) {
        float roll = -1;
        const int index = VoRandom::GetRoll(chances, roll);
        ASSERT_GE(roll, 0.0f);
        ASSERT_LT(roll, 4.0f);
        ASSERT_EQ(index, roll < 1 ? 0 : 2) << roll;
        ++seen[index];
    }
    // Uses count because the subscript would insert the missing key.
    EXPECT_EQ(seen.count(1), 0u);
    EXPECT_NEAR(seen[0] / static_cast<double>(Draws), 0.25, 0.05);
}

TEST_F(VoRandomTest, RollNeverReportsTheTotalItself) {
    // A single chance: every draw, the top end included, lands in it.
    std::array<float, 1> chances{0.5f};
    for (int i = 0; i < Draws; ++i) ASSERT_EQ(VoRandom::Roll(chances), 0);
}

TEST_F(VoRandomTest, RollWithTakeAwayClearsThePickedChance) {
    std::array<float, 2> chances{2, 2};
    // Taking away sets the picked chance to 0 in the caller's array. The second roll can then only
    // find the other index, and the third meets a total of 0 and gives -1.
    const int first = VoRandom::Roll(chances, true);
    ASSERT_GE(first, 0);
    EXPECT_EQ(chances[static_cast<std::size_t>(first)], 0.0f);
    const int second = VoRandom::Roll(chances, true);
    EXPECT_EQ(second, 1 - first);
    EXPECT_EQ(VoRandom::Roll(chances, true), -1);
}

TEST_F(VoRandomTest, RollWithoutPositiveTotalGivesMinusOne) {
    std::array<float, 3> zeros{0, 0, 0};
    // Starts at a value no roll could leave, which proves the output is reset to 0 even when
    // nothing is picked.
    float roll = 7;
    EXPECT_EQ(VoRandom::GetRoll(zeros, roll), -1);
    EXPECT_EQ(roll, 0.0f);
    EXPECT_EQ(VoRandom::Roll(std::span<float>()), -1);
}

TEST_F(VoRandomTest, CoinsSignsAndNearValuesStayInTheirRanges) {
    std::map<int, int> nearInts;
    bool sawTrue = false, sawFalse = false;
    for (int i = 0; i < Draws; ++i) {
        // The spread comes first and the centre second: 10 give or take 2, both ends included.
        const int value = VoRandom::Near(2, 10);
        ASSERT_GE(value, 8);
        ASSERT_LE(value, 12);
        ++nearInts[value];
        const float f = VoRandom::Near(0.5f, 1.0f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
        const float s = VoRandom::sign();
        ASSERT_TRUE(s == 1.0f || s == -1.0f);
        (VoRandom::whether() ? sawTrue : sawFalse) = true;
    }
    EXPECT_EQ(nearInts.size(), 5u);  // both bounds come
    EXPECT_TRUE(sawTrue && sawFalse);
}

TEST_F(VoRandomTest, PermIsAShuffledRange) {
    // The end is exclusive, so equal bounds make an empty range and not an error.
    EXPECT_TRUE(VoRandom::Perm(3, 3).empty());
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < Draws; ++i) {
        std::vector<int> values = VoRandom::Perm(0, 3);
        ++orders[values];
        std::sort(values.begin(), values.end());
        ASSERT_EQ(values, (std::vector<int>{0, 1, 2}));
    }
    // All six orders, each about equally often.
    ASSERT_EQ(orders.size(), 6u);
    // Each order is expected about 333 times, give or take 100, while chance alone strays by about
    // 17.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, Draws / 6.0, Draws / 20.0);
    std::vector<int> wide = VoRandom::Perm(-2, 3);
    std::sort(wide.begin(), wide.end());
    EXPECT_EQ(wide, (std::vector<int>{-2, -1, 0, 1, 2}));
}

TEST_F(VoRandomTest, InvertedPermIsLoggedAndEmpty) {
    engine::LogCapture log;
    // Keeps the expected error out of the test output; the capture still records it. Echo is
    // switched back on afterwards because it is a global setting.
    engine::Log::SetEcho(false);
    EXPECT_TRUE(VoRandom::Perm(5, 1).empty());
    engine::Log::SetEcho(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inverted"));
}

TEST_F(VoRandomTest, PositionsLieInTheBoxOrOnGridCorners) {
    for (int i = 0; i < Draws; ++i) {
        const Vector3 p = VoRandom::Position(Vector3(0, 10, -5), Vector3(1, 20, -4));
        ASSERT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 10 && p.y <= 20 && p.z >= -5 && p.z <= -4);
        // Five by two cells over a 10 by 4 box are 2 wide and 2 high. The result is a cell's lower
        // corner, so x is one of 0, 2, 4, 6, 8 and y is 0 or 2; the box's maximum never comes.
        const Vector2 corner = VoRandom::Position(Vector2(0, 0), Vector2(10, 4), 5, 2);
        ASSERT_EQ(std::fmod(corner.x, 2.0f), 0.0f);
        ASSERT_TRUE(corner.x >= 0 && corner.x < 10);
        ASSERT_TRUE(corner.y == 0 || corner.y == 2);
        // A single cell along y leaves only the minimum there, while x and z can be 0, 1 or 2.
        const Vector3 cell = VoRandom::Position(Vector3(0, 0, 0), Vector3(3, 3, 3), 3, 1, 3);
        ASSERT_EQ(cell.y, 0.0f);
        ASSERT_TRUE(cell.x < 3 && cell.z < 3);
    }
}

TEST_F(VoRandomTest, GridWithoutCellsIsLoggedAndGivesMin) {
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    // One axis without a positive cell count, 0 here and -1 in the next call, is enough to refuse
    // the whole grid. Each call logs one error and returns the minimum.
    const Vector2 p = VoRandom::Position(Vector2(1, 2), Vector2(3, 4), 0, 2);
    const Vector3 q = VoRandom::Position(Vector3(1, 2, 3), Vector3(4, 5, 6), 1, -1, 1);
    engine::Log::SetEcho(true);
    EXPECT_TRUE(p.Equals(Vector2(1, 2)));
    EXPECT_TRUE(q.Equals(Vector3(1, 2, 3)));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(VoRandomTest, PickTakesAndSelectLeaves) {
    std::vector<std::string> empty;
    EXPECT_EQ(VoRandom::Pick(empty), "");
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one{"only"};
    EXPECT_EQ(VoRandom::Pick(one), "only");
    EXPECT_TRUE(one.empty());
    std::vector<int> many{1, 2, 3, 4};
    // The values are distinct, so the picked one must be gone entirely from the list.
    const int picked = VoRandom::Pick(many);
    EXPECT_EQ(many.size(), 3u);
    EXPECT_EQ(std::count(many.begin(), many.end(), picked), 0);

    const std::array<int, 3> fixed{7, 8, 9};
    for (int i = 0; i < 50; ++i) {
        const int chosen = VoRandom::Select(fixed);
        ASSERT_TRUE(chosen >= 7 && chosen <= 9);
        ASSERT_EQ(VoRandom::Select(std::vector<int>{5}), 5);
    }
}

TEST_F(VoRandomTest, SelectFromNothingIsLoggedAndGivesTheDefault) {
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    EXPECT_EQ(VoRandom::Select(std::vector<std::string>{}), "");
    engine::Log::SetEcho(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "empty"));
}

TEST(WeightedRandomBag, DrawsByWeightAndGivesTheDefaultWhenEmpty) {
    WeightedRandomBag<std::string> empty;
    EXPECT_EQ(empty.GetRandom(), "");

    // The total weight is 4, so light is expected in a quarter of the draws and heavy in three
    // quarters.
    WeightedRandomBag<std::string> bag;
    bag.AddEntry("never", 0);
    bag.AddEntry("light", 1);
    bag.AddEntry("heavy", 3);
    std::map<std::string, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[bag.GetRandom()];
    EXPECT_EQ(seen.count("never"), 0u);
    EXPECT_NEAR(seen["light"] / 4000.0, 0.25, 0.03);
    EXPECT_NEAR(seen["heavy"] / 4000.0, 0.75, 0.03);

    // Entries exist although their total is 0, so one of them is returned and not the default of
    // the type.
    WeightedRandomBag<int> zeroTotal;
    zeroTotal.AddEntry(1, 0);
    zeroTotal.AddEntry(2, 0);
    EXPECT_EQ(zeroTotal.GetRandom(), 1);  // r = 0: the first entry wins
}

TEST(RandomComparer, AnswersEachOfItsThreeValues) {
    Random::InitState(99);
    RandomComparer<int> comparer;
    std::map<int, int> answers;
    // The arguments are equal, yet all three answers are expected, so the result does not come
    // from comparing them.
    for (int i = 0; i < 300; ++i) ++answers[comparer.Compare(1, 1)];
    EXPECT_EQ(answers.size(), 3u);
    // Together with the size of 3 this rules out any value besides -1, 0 and 1.
    EXPECT_EQ(answers.count(-1) + answers.count(0) + answers.count(1), 3u);
}
