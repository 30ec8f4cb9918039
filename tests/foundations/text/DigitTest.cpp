/*
 * Large numbers are shortened to a value and a unit symbol taken from a table of powers of ten.
 * Format picks a row by the magnitude of the number, divides by that row's unit and writes the
 * result with the current culture's separators. The tests first pin the order and contents of the
 * tables, on which the choice of row depends, and then the rounding, the top of the range and
 * unusual tables.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundations/text/Digit.h"
#include "platform/engine/Culture.h"

namespace {

struct Case {
    double value;
    const std::vector<Digit>* table;
    const char* text;
};

}  // namespace

// Row 0 is the plain unit 1 with no symbol, used for numbers too small for the next row. The
// places must rise strictly for the largest fitting unit to be well defined.
TEST(Digit, TablesHaveTheirRowsInAscendingPlaces) {
    ASSERT_EQ(Digit::DIGITS_EN.size(), 21u);
    ASSERT_EQ(Digit::DIGITS_CN.size(), 13u);
    ASSERT_EQ(Digit::DIGITS_CT.size(), 13u);
    EXPECT_EQ(&Digit::DIGITS(), &Digit::DIGITS_EN);
    for (const auto* table : {&Digit::DIGITS_EN, &Digit::DIGITS_CN, &Digit::DIGITS_CT}) {
        EXPECT_EQ((*table)[0].symbol, "");
        EXPECT_EQ((*table)[0].unit, 1.0);
        for (std::size_t i = 1; i < table->size(); ++i) EXPECT_GT((*table)[i].place, (*table)[i - 1].place);
    }
    EXPECT_EQ(Digit::DIGITS_EN[14].name, "Quattuordecillion");
    EXPECT_EQ(Digit::DIGITS_EN[14].symbol, "Qt");
    EXPECT_EQ(Digit::DIGITS_EN[20].place, 63);
    EXPECT_EQ(Digit::DIGITS_CN[12].name, "极");
    EXPECT_EQ(Digit::DIGITS_CT[12].symbol, "極");
    EXPECT_EQ(Digit::DIGITS_CN[12].place, 48);
    // The unit is derived from the place as a power of ten: 3 gives 1000.
    EXPECT_EQ(Digit("K", 3).unit, 1000.0);
    EXPECT_EQ(Digit("K", 3).symbol, "K");
}

TEST(Digit, FormatsWithTheLargestUnitNotAboveTheMagnitude) {
    // One decimal is shown for the middle rows, none for the first and last. For example, 123456 /
    // 10^4 = 12.3456 gives 12.3, while 1.5e64 / 10^63 gives 15. The value 999950000 is 999.95
    // million, which rounding would turn into 1,000.0M. The row is chosen before rounding, so
    // 999999.95 stays in the plain row and prints as 1,000,000.
    const Case cases[] = {
        {0, &Digit::DIGITS_EN, "0"},
        {0, &Digit::DIGITS_CN, "0"},
        {999999, &Digit::DIGITS_EN, "999,999"},
        {1000000, &Digit::DIGITS_EN, "1.0M"},
        {1500000, &Digit::DIGITS_EN, "1.5M"},
        {-2500000000, &Digit::DIGITS_EN, "-2.5B"},
        {999950000, &Digit::DIGITS_EN, "999.9M"},  // capped below the next unit
        {999999.95, &Digit::DIGITS_EN, "1,000,000"},
        {5e63, &Digit::DIGITS_EN, "5v"},
        {1.5e64, &Digit::DIGITS_EN, "15v"},
        {1.234e66, &Digit::DIGITS_EN, "1,234v"},
        {123456, &Digit::DIGITS_CN, "12.3万"},
        {123456789, &Digit::DIGITS_CN, "1.2亿"},
        {123456789, &Digit::DIGITS_CT, "1.2億"},
        {-5e52, &Digit::DIGITS_CN, "-50,000极"},
    };
    for (const Case& c : cases) EXPECT_EQ(Digit::Format(c.value, *c.table), c.text) << c.value;
    EXPECT_EQ(Digit::Format(1500000), "1.5M");
    EXPECT_EQ(DoubleExtension::ToBigNumber(1500000), "1.5M");
    EXPECT_EQ(DoubleExtension::ToBigNumber(123456, Digit::DIGITS_CN), "12.3万");
}

TEST(Digit, FollowsTheCurrentCulture) {
    engine::ScopedCulture german(engine::Culture::German());
    EXPECT_EQ(Digit::Format(1500000), "1,5M");
    EXPECT_EQ(Digit::Format(999999), "999.999");
    // A result with neither a decimal nor a group separator reads the same in both cultures.
    EXPECT_EQ(Digit::Format(1.5e64), "15v");
}

TEST(Digit, OneRowTablesAndEmptyTables) {
    // With a single row, that row is both first and last, so large numbers stay whole and grouped.
    // An empty table has no row to fall back on and throws.
    const std::vector<Digit> units{Digit("", 0)};
    EXPECT_EQ(Digit::Format(1234567, units), "1,234,567");
    EXPECT_THROW(Digit::Format(1, std::span<const Digit>()), std::out_of_range);
}
