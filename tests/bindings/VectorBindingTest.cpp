// Value types: the blittable three-component vector, boxed values made by constructors, out
// and ref parameters through reference objects.

#include "BindingFixture.h"

namespace {

class ValueBinding : public bindings_testing::BindingFixture {
protected:
    ValueBinding() { env.Eval("var V3 = native.engine.Vector3;", "setup"); }
};

TEST_F(ValueBinding, ResultsAreBlittableCopiesWithFieldsAsOwnProperties) {
    EXPECT_EQ(EvalAs<double>("var v = V3.Cross(V3.right, V3.up); v.x * 100 + v.y * 10 + v.z"), 1);
    EXPECT_EQ(EvalAs<double>("v.x = 3; v.y = 4; v.z = 0; v.magnitude"), 5);
    // A mutating method on a copy writes the new fields back into the script object.
    EXPECT_EQ(EvalAs<double>("v.Normalize(); v.x"), 0.6f);
    EXPECT_EQ(env.Eval("V3.Scale(v, V3.one)", "test").As<script::ScriptValue>().IsEmpty(), false);
}

TEST_F(ValueBinding, CopyFieldsArePlainDataPropertiesAndBoxedFieldsAreChecked) {
    EXPECT_TRUE(EvalAs<bool>("var copy = V3.one; Object.getOwnPropertyDescriptor(copy, 'y').value === 1"));
    EXPECT_EQ(EvalAs<double>("copy.y = 4; copy.sqrMagnitude"), 18);
    // A table instance keeps its fields in the native object.
    EXPECT_EQ(EvalAs<double>("var boxed = new V3(1, 2, 3); boxed.y = 5; V3.Dot(boxed, V3.up)"), 5);
    EXPECT_EQ(ErrorOf("boxed.y = 'a'"), "invalid arguments to y");
}

TEST_F(ValueBinding, ConstructorsPickTheirOverloadByCount) {
    struct Row {
        const char* code;
        double answer;
    };
    const Row rows[] = {
        {"var a = new V3(); a.x + a.y + a.z", 0},
        {"var b = new V3(1, 2); b.x * 10 + b.y + b.z", 12},
        {"var c = new V3(1, 2, 3); c.x * 100 + c.y * 10 + c.z", 123},
        {"c.x = 7; V3.Dot(c, V3.right)", 7},
    };
    for (const Row& row : rows) EXPECT_EQ(EvalAs<double>(row.code), row.answer) << row.code;
    EXPECT_EQ(ErrorOf("new V3('a', 2, 3)"), "invalid arguments to Vector3");
    EXPECT_EQ(ErrorOf("new V3(1, 2, 3, 4)"), "invalid arguments to Vector3");
}

TEST_F(ValueBinding, RefParameterIsReadBeforeAndWrittenBackAfterTheCall) {
    EXPECT_EQ(EvalAs<std::string>("var velocity = { value: V3.zero };"
                                  "var p = V3.SmoothDamp(V3.zero, new V3(10, 0, 0), velocity, 0.5, 100, 0.1);"
                                  "(p.x > 0) + ',' + (velocity.value.x > 0)"),
              "true,true");
    // The reference must hold a value of the parameter's kind.
    EXPECT_EQ(ErrorOf("V3.SmoothDamp(V3.zero, V3.one, { value: 1 }, 0.5, 100, 0.1)"),
              "invalid arguments to SmoothDamp");
    EXPECT_EQ(ErrorOf("V3.SmoothDamp(V3.zero, V3.one, V3.zero, 0.5, 100, 0.1)"), "invalid arguments to SmoothDamp");
}

TEST_F(ValueBinding, StaticConstantsAndTypeObjectIsNoValue) {
    EXPECT_EQ(EvalAs<double>("V3.kEpsilon"), 0.00001f);
    EXPECT_EQ(ErrorOf("V3.Dot(V3, V3.one)"), "invalid arguments to Dot");
}

TEST_F(ValueBinding, ReleasedBoxedValueIsANativeExceptionNotABadRead) {
    // A handle whose table entry is gone (another environment's object, here forged by index).
    script::ObjectTable::Instance().RemoveOwnedBy(env.Index());
    EvalAs<bool>("var kept = new V3(1, 2, 3); true");
    script::ObjectTable::Instance().RemoveOwnedBy(env.Index());
    const std::string message = ErrorOf("V3.Dot(kept, V3.one)");
    EXPECT_NE(message.find("released"), std::string::npos) << message;
    EXPECT_EQ(message.rfind(script::kNativeExceptionPrefix, 0), 0u);
}

}  // namespace
