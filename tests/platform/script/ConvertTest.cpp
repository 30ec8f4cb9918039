/*
 * Sends C++ values into the script engine and back through script::Convert, and checks which
 * script values each C++ type accepts. RoundTrip chains To and From in one context, while the
 * other tests make their values with Eval. 64-bit integers get their own test because they travel
 * as BigInt instead of as numbers.
 */
#include "tests/platform/script/ScriptFixture.h"

#include <limits>

namespace script_testing {
namespace {

using ConvertTest = ScriptFixture;

template <class T>
T RoundTrip(script::ScriptEnv& env, const T& value) {
    // Script values belong to a context, so both directions must use the same one. T is deduced
    // from the argument, which means the literal's type picks the converter: 4000000000u tests
    // unsigned int, as it is too large for a signed one.
    JSContextRef ctx = env.Context();
    return script::Convert<T>::From(ctx, script::Convert<T>::To(ctx, value));
}

TEST_F(ConvertTest, ValuesRoundTrip) {
    EXPECT_EQ(RoundTrip(env, -7), -7);
    EXPECT_EQ(RoundTrip(env, 4000000000u), 4000000000u);
    EXPECT_FLOAT_EQ(RoundTrip(env, 1.25f), 1.25f);
    EXPECT_DOUBLE_EQ(RoundTrip(env, 0.1), 0.1);
    EXPECT_TRUE(RoundTrip(env, true));
    EXPECT_EQ(RoundTrip(env, std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(RoundTrip(env, std::numeric_limits<std::uint64_t>::max()), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(RoundTrip(env, std::string("ümlaut ✓ 🚵")), "ümlaut ✓ 🚵");
    EXPECT_EQ(RoundTrip(env, std::vector<int>{1, 2, 3}), (std::vector<int>{1, 2, 3}));
    const std::map<std::string, std::string> members{{"a", "x"}, {"b", "y"}};
    EXPECT_EQ(RoundTrip(env, members), members);
}

TEST_F(ConvertTest, SixtyFourBitValuesCrossAsBigInt) {
    JSContextRef ctx = env.Context();
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. A detour through
    // a script number would change it and fail the comparison.
    env.Eval("var check = v => typeof v === 'bigint' && v === 9007199254740993n", "t");
    const auto check = env.Eval("check", "t").As<script::Delegate>();
    EXPECT_TRUE(check.Call<bool>(std::int64_t{9007199254740993}));
    EXPECT_EQ(EvalAs<std::int64_t>("2n ** 62n"), std::int64_t{1} << 62);
    EXPECT_TRUE(script::Convert<std::int64_t>::Fits(ctx, env.Eval("1n", "t").Value()));
    // A plain number does not fit a 64-bit parameter, even when its value is small and whole.
    EXPECT_FALSE(script::Convert<std::int64_t>::Fits(ctx, env.Eval("1", "t").Value()));
}

TEST_F(ConvertTest, KindsFitTheirParameters) {
    JSContextRef ctx = env.Context();
    auto value = [&](const char* code) { return env.Eval(code, "t").Value(); };
    // Null and undefined both fit a string parameter, and null arrives as the empty string. Other
    // kinds are not coerced: a number is no string, and 1 is no bool.
    EXPECT_TRUE(script::Convert<std::string>::Fits(ctx, value("null")));
    EXPECT_TRUE(script::Convert<std::string>::Fits(ctx, value("undefined")));
    EXPECT_FALSE(script::Convert<std::string>::Fits(ctx, value("5")));
    EXPECT_FALSE(script::Convert<int>::Fits(ctx, value("'5'")));
    EXPECT_FALSE(script::Convert<bool>::Fits(ctx, value("1")));
    EXPECT_TRUE(script::Convert<script::Delegate>::Fits(ctx, value("(() => 1)")));
    EXPECT_EQ(EvalAs<std::string>("null"), "");
}

}  // namespace
}  // namespace script_testing
