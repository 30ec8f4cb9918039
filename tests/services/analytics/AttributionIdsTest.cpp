/*
 * Compares the older and the newer table that turn an event name into an attribution token,
 * checking which names exist in both, which changed token and what a token looks like.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "services/analytics/AttributionIds.h"

namespace {

using Ridgefell::AttributionIds;

TEST(AttributionIdsTest, TablesAnswerTokensOrUnknown) {
    EXPECT_EQ(AttributionIds::GetAttributionId("noads2"), "Unknown");
    EXPECT_NE(AttributionIds::GetAttributionIdNew("noads2"), "Unknown");
    // Names must match exactly: the empty name, another letter case, a trailing space and an
    // unlisted number all give "Unknown" in both tables.
    for (const char* unknown : {"", "NOADS", "noads ", "gem7"}) {
        EXPECT_EQ(AttributionIds::GetAttributionId(unknown), "Unknown") << unknown;
        EXPECT_EQ(AttributionIds::GetAttributionIdNew(unknown), "Unknown") << unknown;
    }
    for (const char* kept : {"IMP6", "IMP11", "IMP17", "RepairCenter1Rank2", "Track1Rank2", "UnlockBuffet1"})
        EXPECT_EQ(AttributionIds::GetAttributionId(kept), AttributionIds::GetAttributionIdNew(kept)) << kept;
    for (const char* changed : {"noads", "gem1", "vault3", "builder2"})
        EXPECT_NE(AttributionIds::GetAttributionId(changed), AttributionIds::GetAttributionIdNew(changed)) << changed;
    const std::string token = AttributionIds::GetAttributionIdNew("cashpack1");
    // Asserted before the loop, because "Unknown" would fail here on its length of seven.
    ASSERT_EQ(token.size(), 6u);
    for (char c : token) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << token;
}

}  // namespace
