// Script forms of the native value kinds that have no generated member to show them all:
// every integer width, pairs and optionals.

#include "tests/platform/script/ScriptFixture.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace script_testing {
namespace {

using ValueKindsConvert = ScriptFixture;

// Calls From directly without asking Fits first, so the wrapping seen below is From's own. T
// appears only in the return type, so callers must name it.
template <class T>
T Read(script::ScriptEnv& env, const char* code) {
    return script::Convert<T>::From(env.Context(), env.Eval(code, "t").Value());
}

TEST_F(ValueKindsConvert, NarrowIntegersWrapToTheirWidth) {
    // 200 does not fit in eight signed bits and wraps to 200 - 256 = -56.
    EXPECT_EQ(Read<std::int8_t>(env, "200"), -56);
    EXPECT_EQ(Read<std::uint8_t>(env, "-1"), 255);
    EXPECT_EQ(Read<char>(env, "65"), 'A');
    // 70000 - 65536 = 4464.
    EXPECT_EQ(Read<short>(env, "70000"), 4464);
    EXPECT_EQ(Read<unsigned short>(env, "-1"), 65535);
    EXPECT_EQ(Read<std::uint32_t>(env, "4000000000"), 4000000000u);
    EXPECT_EQ(Read<int>(env, "NaN"), 0);
    // BigInt is needed for these limits, as a script number holds integers exactly only up to
    // 2^53.
    EXPECT_EQ(Read<long long>(env, "-(2n ** 63n)"), INT64_MIN);
    EXPECT_EQ(Read<unsigned long long>(env, "2n ** 64n - 1n"), UINT64_MAX);
    // A 64-bit integer becomes a BigInt even when the value is as small as 5.
    const JSValueRef big = script::Convert<long long>::To(env.Context(), 5);
    EXPECT_TRUE(JSValueIsBigInt(env.Context(), big));
}

TEST_F(ValueKindsConvert, PairsAreTwoItemArrays) {
    JSContextRef ctx = env.Context();
    // Fits judges without converting: the array must have exactly two items, each of the right
    // kind in its own position.
    auto fits = [&](const char* code) {
        return script::Convert<std::pair<float, bool>>::Fits(ctx, env.Eval(code, "t").Value());
    };
    EXPECT_TRUE(fits("[1.5, true]"));
    EXPECT_FALSE(fits("[1.5]"));
    EXPECT_FALSE(fits("[1.5, true, 1]"));
    EXPECT_FALSE(fits("[true, 1.5]"));
    using FloatAndFlag = std::pair<float, bool>;
    EXPECT_EQ(Read<FloatAndFlag>(env, "[2.5, true]"), FloatAndFlag(2.5f, true));
    // The check runs on the script side to show the form a native pair takes there; === also rules
    // out a 3 passed as text.
    env.Eval("var check = p => Array.isArray(p) && p.length === 2 && p[0] === 'a' && p[1] === 3", "t");
    EXPECT_TRUE(env.Eval("check", "t").As<script::Delegate>().Call<bool>(std::make_pair(std::string("a"), 3)));
}

TEST_F(ValueKindsConvert, OptionalsAreNullWhenEmpty) {
    JSContextRef ctx = env.Context();
    EXPECT_EQ(Read<std::optional<int>>(env, "undefined"), std::nullopt);
    EXPECT_EQ(Read<std::optional<int>>(env, "7"), 7);
    // Text is refused even where its content is a number, so no coercion takes place.
    EXPECT_FALSE(script::Convert<std::optional<int>>::Fits(ctx, env.Eval("'7'", "t").Value()));
    EXPECT_TRUE(JSValueIsNull(ctx, script::Convert<std::optional<int>>::To(ctx, std::nullopt)));
}

}  // namespace
}  // namespace script_testing
