// Same-count overloads chosen by the kind of a reference's value: StringExtension.ConvertTo.

#include "BindingFixture.h"

namespace {

// Checks how one script call finds its native overload when the signatures have the same number of
// arguments. ConvertTo looks at the kind of value the reference object holds before the call and
// then overwrites that value on success. The readers show the defaults used when a text does not
// parse.
class StringExtensionBinding : public bindings_testing::BindingFixture {
protected:
    StringExtensionBinding() { env.Eval("var S = native.Ridgefell.StringExtension; var E = native.engine;", "setup"); }
};

TEST_F(StringExtensionBinding, ConvertToPicksTheSignatureByTheReferenceValue) {
    // The reference is read after the call because the text is joined from left to right.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so that row would fail if the
    // value passed through a number.
    ExpectTexts({
        // A number always selects the int signature: "12.5" is no int and the value stays.
        {"var r = { value: 0 }; S.ConvertTo('12', r) + ':' + r.value", "true:12"},
        {"r = { value: 3 }; S.ConvertTo('12.5', r) + ':' + r.value", "false:3"},
        {"r = { value: false }; S.ConvertTo(' TRUE ', r) + ':' + r.value", "true:true"},
        {"r = { value: 0n }; S.ConvertTo('9007199254740993', r) + ':' + r.value", "true:9007199254740993"},
        {"r = { value: E.Vector3.zero }; S.ConvertTo('(1, 2, 3)', r) + ':' + r.value.z", "true:3"},
        {"r = { value: E.Vector2.zero }; S.ConvertTo('4,5', r) + ':' + r.value.y", "true:5"},
        {"r = { value: E.TimeSpan.Zero() }; S.ConvertTo('01:30:00', r) + ':' + r.value.TotalMinutes()", "true:90"},
    });
    EXPECT_EQ(EvalAs<std::string>("typeof r.value"), "object");
    // Refused in turn: a reference whose value has no matching signature, a bare number in place
    // of a reference, and a missing reference.
    EXPECT_EQ(ErrorOf("S.ConvertTo('12', { value: 'text' })"), "invalid arguments to ConvertTo");
    EXPECT_EQ(ErrorOf("S.ConvertTo('12', 5)"), "invalid arguments to ConvertTo");
    EXPECT_EQ(ErrorOf("S.ConvertTo('12')"), "invalid arguments to ConvertTo");
}

TEST_F(StringExtensionBinding, ReadersTakeTheirDefaults) {
    EXPECT_EQ(EvalAs<double>("S.ToInt('x')"), 0);
    EXPECT_EQ(EvalAs<double>("S.ToInt('x', 7)"), 7);
    EXPECT_EQ(EvalAs<std::string>("typeof S.ToLong('5')"), "bigint");
    // The default has to be a bigint like the result, so the plain number 5 is refused before the
    // text is looked at.
    EXPECT_EQ(ErrorOf("S.ToLong('x', 5)"), "invalid arguments to ToLong");
}

}  // namespace
