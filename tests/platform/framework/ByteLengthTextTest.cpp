/*
 * Checks the text for byte counts at the borders between units, which are powers of 1024.
 */
#include <gtest/gtest.h>

#include "platform/framework/ByteLengthText.h"

namespace {

TEST(ByteLengthTextTest, EachLengthTakesTheLargestUnitItReaches) {
    // 1048575 is one byte short of a megabyte, so it stays in KB and rounds up to 1024.00.
    const struct {
        std::int64_t length;
        const char* text;
    } cases[] = {
        {0, "0 Bytes"},           {1023, "1023 Bytes"},          {1024, "1.00 KB"},
        {1536, "1.50 KB"},        {1048575, "1024.00 KB"},       {1048576, "1.00 MB"},
        {5LL << 30, "5.00 GB"},   {3LL << 40, "3.00 TB"},        {7LL << 50, "7.00 PB"},
        {INT64_MAX, "8.00 EB"},
    };
    for (const auto& [length, text] : cases) EXPECT_EQ(framework::ByteLengthText(length), text) << length;
}

}  // namespace
