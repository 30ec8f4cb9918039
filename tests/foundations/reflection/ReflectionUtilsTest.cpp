// Dotted field paths through bound objects: declared types for the look-ups, runtime values for
// the reads, the cache of resolved paths, and the errors raised part-way.

#include <gtest/gtest.h>

#include "foundations/reflection/ReflectionError.h"
#include "foundations/reflection/ReflectionUtils.h"
#include "tests/foundations/reflection/ReflectionFixture.h"

namespace reflection_test {
namespace {

using Vostra::ReflectionUtils;

// The objects form a short chain: `source` wraps `part`, whose Next holds `wheel`. Next is
// declared as Part but holds a Wheel, so a path such as "Next.Spokes" gives different answers
// depending on whether the declared or the runtime type is asked.
class ReflectionUtilsTest : public ReflectionFixture {
protected:
    ReflectionUtilsTest() {
        wheel->Label = "front";
        wheel->Spokes = 36;
        part->Next = wheel;
    }
    bool IsNull(const script::ScriptValue& value) { return JSValueIsNull(env.Context(), value.Value()); }
    std::string Text(const script::ScriptValue& value) { return value.As<std::string>(); }
    // Strict equality on two script objects compares identity, so this tells a stored description
    // from a fresh one with the same contents.
    bool Same(const script::ScriptValue& a, const script::ScriptValue& b) {
        return JSValueIsStrictEqual(env.Context(), a.Value(), b.Value());
    }

    std::shared_ptr<Wheel> wheel = std::make_shared<Wheel>();
    std::shared_ptr<Part> part = std::make_shared<Part>();
    // Members are initialised in declaration order, so `part` must stay above this line. The
    // constructor body links Next only afterwards, and the paths still see the wheel because the
    // object crosses by handle.
    script::ScriptValue source = Wrap(part);
};

TEST_F(ReflectionUtilsTest, FieldInfoFollowsDeclaredTypesAndIsKeptPerSourceAndPath) {
    const script::ScriptValue label = ReflectionUtils::GetFieldInfoFromPath(source, "Next.Label");
    ASSERT_FALSE(IsNull(label));
    EXPECT_EQ(Text(label.Get("Name")), "Label");
    EXPECT_TRUE(IsNull(label.Get("FieldType"))) << "a text has no class object";
    EXPECT_TRUE(Same(label.Get("DeclaringType"), TypeObject("Test.Part")));
    EXPECT_TRUE(Same(ReflectionUtils::GetFieldInfoFromPath(source, "Next").Get("FieldType"), TypeObject("Test.Part")));

    EXPECT_TRUE(IsNull(ReflectionUtils::GetFieldInfoFromPath(source, "Next.Spokes")))
        << "Next is declared as Part, which has no Spokes, whatever it holds";
    // An unresolvable path gives null here and does not throw, including the empty path and one
    // that ends in a dot.
    for (const char* path : {"Missing", "Next.", "", "heavy"})
        EXPECT_TRUE(IsNull(ReflectionUtils::GetFieldInfoFromPath(source, path))) << path;

    EXPECT_TRUE(Same(ReflectionUtils::GetFieldInfoFromPath(source, "Next.Label"), label)) << "the stored description";
    wheel->Next = std::make_shared<Part>();  // the same path now resolves differently for a new source
    EXPECT_TRUE(IsNull(ReflectionUtils::GetFieldInfoFromPath(source, "Missing")));
    // Wrap makes a second script object for the same `part`. The cache goes by the script object,
    // so an equal path on it gives a separate description.
    const script::ScriptValue other = ReflectionUtils::GetFieldInfoFromPath(Wrap(part), "Next.Label");
    EXPECT_FALSE(Same(other, label)) << "another script object of the same type is resolved again";
}

TEST_F(ReflectionUtilsTest, FieldValuesAreReadFromTheRuntimeObjects) {
    EXPECT_EQ(Text(ReflectionUtils::GetFieldValue(source, "Label")), "frame");
    EXPECT_EQ(ReflectionUtils::GetFieldValue(Wrap(wheel), "Spokes").As<int>(), 36);
    // `source` is a plain Part at run time, so the field that was just read from the wheel is
    // absent here and the read gives null.
    EXPECT_TRUE(IsNull(ReflectionUtils::GetFieldValue(source, "Spokes")));

    script::ScriptValue baseType = TypeObject("Test.Part");
    EXPECT_EQ(Text(ReflectionUtils::GetFieldValueFromPath(source, baseType, "Next.Label")), "front");
    EXPECT_TRUE(IsNull(baseType)) << "a text's declared type has no class object";
    // The type argument is both input and output: it goes in as the class to start from and comes
    // back as the declared type of the last field. It is therefore set again before the next call.
    baseType = TypeObject("Test.Part");
    EXPECT_EQ(ReflectionUtils::GetFieldValueFromPath(source, baseType, "Next").Get("Spokes").As<int>(), 36)
        << "the value read is the wheel itself";
    EXPECT_TRUE(Same(baseType, TypeObject("Test.Part")));

    baseType = TypeObject("Test.Part");
    EXPECT_TRUE(IsNull(ReflectionUtils::GetFieldValueFromPath(source, baseType, "Next.Spokes")))
        << "Spokes is looked up on the declared type";
    EXPECT_TRUE(IsNull(baseType));
    baseType = TypeObject("Test.Wheel");
    EXPECT_EQ(ReflectionUtils::GetFieldValueFromPath(Wrap(wheel), baseType, "Spokes").As<int>(), 36);

    // Next and Label both exist on Part, so the declared look-up has nothing to object to. The
    // failure comes from the values: source, then the wheel, then a null Next that has no Label to
    // read.
    baseType = TypeObject("Test.Part");
    EXPECT_THROW(ReflectionUtils::GetFieldValueFromPath(source, baseType, "Next.Next.Label"), ReflectionError)
        << "the wheel's Next is null part-way along the path";
}

TEST_F(ReflectionUtilsTest, ParentObjectIsTheHolderOfTheLastField) {
    // With a single name in the path there is nothing to step through, and the source itself comes
    // back.
    EXPECT_TRUE(Same(ReflectionUtils::GetParentObject("Label", source), source));
    // Spokes is not a field of the declared type Part, yet this path is accepted, whereas
    // GetFieldInfoFromPath gives null for it.
    EXPECT_EQ(ReflectionUtils::GetParentObject("Next.Spokes", source).Get("Spokes").As<int>(), 36)
        << "the holder is the runtime object";
    // A missing name before the last dot throws, because there is no holder to return. An
    // undefined source throws too, unlike an unknown field name on a valid source.
    EXPECT_THROW(ReflectionUtils::GetParentObject("Missing.Label", source), ReflectionError);
    EXPECT_THROW(ReflectionUtils::GetFieldInfoFromPath(Eval("undefined"), "Label"), ReflectionError);
}

}  // namespace
}  // namespace reflection_test
