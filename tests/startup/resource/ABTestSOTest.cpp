/*
 * Checks the tag choices of a test asset and what happens to the chosen tag when the list changes.
 */
#include <gtest/gtest.h>

#include "startup/resource/ABTestSO.h"

using Ridgefell::ABTestSO;

namespace {

TEST(ABTestSOTest, EditingOperationsOfferRandomBeforeTheTags) {
    ABTestSO asset;
    asset.Tags = {"A", "B"};
    EXPECT_EQ(asset.GetTestTags(), (std::vector<std::string>{"Random", "A", "B"}));
    EXPECT_EQ(asset.Tags.size(), 2u);  // a new list each time

    asset.TestTag = "B";
    asset.OnTagsChanged();
    EXPECT_EQ(asset.TestTag, "B");
    // B is no longer listed, so the choice falls back to Random; above, it was listed and stayed.
    asset.Tags = {"A", "C"};
    asset.OnTagsChanged();
    EXPECT_EQ(asset.TestTag, "Random");

    EXPECT_FALSE(ABTestSO::CheckTagsInput({}));
    EXPECT_FALSE(ABTestSO::CheckTagsInput({"A"}));
    EXPECT_TRUE(ABTestSO::CheckTagsInput({"A", "B"}));
}

}  // namespace
