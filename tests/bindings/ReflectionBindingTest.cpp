// Scripts read fields along dotted paths of bound objects through ReflectionUtils: the values
// of the live objects, the declared types of the fields as class objects, and errors raised as
// script exceptions.

#include "tests/bindings/BindingFixture.h"

namespace bindings_testing {
namespace {

// Looks up fields of a bound object by name or dotted path and checks the values, the field
// descriptions and the types that come back. The constructor fills one BehaviorInfo with a
// category and a nested level of 4, and both tests for presence and absence use that object. Types
// appear in scripts as the bound class objects themselves, so they can be compared with ===.
class ReflectionBindingTest : public BindingFixture {
protected:
    ReflectionBindingTest() {
        env.Eval("var R = native.Vostra.ReflectionUtils; var B = native.BehaviorLogic;"
                 "var info = new B.BehaviorInfo(); info.Category = 'ride'; info.TestUpgradeData.CurLevel = 4;",
                 "setup");
    }
};

TEST_F(ReflectionBindingTest, ScriptsWalkFieldPathsOfBoundObjects) {
    // ref.value goes in as the type to start from and comes back as the type of the field found.
    // It becomes the class for TestUpgradeData, but null for CurLevel, a number without a class
    // object, and null for a missing field. GetParentObject stops one step before the end of the
    // path, so a path of one name answers info itself.
    ExpectTexts({
        {"String(R.GetFieldValue(info, 'Category'))", "ride"},
        {"String(R.GetFieldValue(info, 'Nothing'))", "null"},
        {"String(R.GetFieldValue(info, 'TestUpgradeData').CurLevel)", "4"},
        {"R.GetFieldInfoFromPath(info, 'TestUpgradeData.CurLevel').Name", "CurLevel"},
        {"String(R.GetFieldInfoFromPath(info, 'TestUpgradeData').FieldType === B.TestUpgradeData)", "true"},
        {"String(R.GetFieldInfoFromPath(info, 'TestUpgradeData.CurLevel').DeclaringType === B.TestUpgradeData)", "true"},
        {"String(R.GetFieldInfoFromPath(info, 'A.B'))", "null"},
        {"String(R.GetFieldInfoFromPath(info, 'Category') === R.GetFieldInfoFromPath(info, 'Category'))", "true"},
        {"var ref = { value: B.BehaviorInfo }; String(R.GetFieldValueFromPath(info, ref, 'TestUpgradeData.CurLevel'))",
         "4"},
        {"String(ref.value)", "null"},
        {"ref.value = B.BehaviorInfo; R.GetFieldValueFromPath(info, ref, 'TestUpgradeData'); "
         "String(ref.value === B.TestUpgradeData)",
         "true"},
        {"String(R.GetFieldValueFromPath(info, ref, 'Missing')) + ',' + String(ref.value)", "null,null"},
        {"String(R.GetParentObject('TestUpgradeData.CurLevel', info).CurLevel)", "4"},
        {"String(R.GetParentObject('Category', info) === info)", "true"},
    });
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the prefix of native exceptions.
    EXPECT_EQ(ErrorOf("R.GetParentObject('Missing.CurLevel', info)").rfind(script::kNativeExceptionPrefix, 0), 0u);
    EXPECT_NE(ErrorOf("R.GetFieldValue(null, 'Category')"), "");
}

}  // namespace
}  // namespace bindings_testing
