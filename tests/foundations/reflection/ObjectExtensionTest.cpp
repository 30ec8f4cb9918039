// Reading, writing and calling members by name through the bound classes' member records, with
// the log lines for missing members and the errors raised for misuse.

#include <gtest/gtest.h>

#include "foundations/reflection/ObjectExtension.h"
#include "foundations/reflection/ObjectUtility.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneObject.h"
#include "tests/foundations/reflection/ReflectionFixture.h"

namespace reflection_test {
namespace {

using engine::LogLevel;

class ObjectExtensionTest : public ReflectionFixture {
protected:
    // Must stay declared before self, whose initialiser uses it. Keeping the native object lets
    // the tests see directly what a write through the script value did.
    std::shared_ptr<Part> part = std::make_shared<Part>();
    // The base fixture has already registered the classes when this runs, so the part can be
    // wrapped.
    script::ScriptValue self = Wrap(part);
};

TEST_F(ObjectExtensionTest, FieldsReadSilentlyAndWritesToMissingFieldsAreLogged) {
    EXPECT_EQ(ObjectExtension::GetFieldValue<std::string>(self, "Label"), "frame");
    EXPECT_EQ(ObjectExtension::GetFieldValue<int>(self, "Weight"), 3);
    // Reading a missing field gives the type's default without a log line, whereas writing one is
    // logged.
    EXPECT_EQ(ObjectExtension::GetFieldValue<int>(self, "Missing"), 0);
    EXPECT_EQ(ObjectExtension::GetFieldValue<std::string>(self, "Count"), "") << "a property is not a field";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    ObjectExtension::SetFieldValue<std::string>(self, "Label", "fork");
    EXPECT_EQ(part->Label, "fork");
    ObjectExtension::SetFieldValue<int>(self, "Missing", 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot find field 'Missing' in 'Part' class"));
    // Label belongs to instances of Part. The target here is the type object, so the lookup runs
    // on the type description and the message names that class.
    ObjectExtension::SetFieldValue<int>(TypeObject("Test.Part"), "Label", 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot find field 'Label' in 'Type' class"))
        << "a type's fields are those of the type description itself";

    EXPECT_TRUE(ObjectExtension::GetFieldValue<script::ScriptValue>(self, "Next").IsEmpty())
        << "a null value gives the default";
    // A field that exists but holds another type raises an error, unlike a missing one, which only
    // yields a default.
    EXPECT_THROW(ObjectExtension::GetFieldValue<int>(self, "Label"), ReflectionError) << "a text is not an int";
    EXPECT_THROW(ObjectExtension::SetFieldValue<int>(self, "Label", 5), ReflectionError)
        << "the field refuses the value";
}

TEST_F(ObjectExtensionTest, PropertiesAreLookedUpOnTheTargetTypeAndCheckedForAccess) {
    // Set on the native object because the record gives Weight no setter; 12 is above the limit of
    // 10 that heavy tests for.
    part->Weight = 12;
    EXPECT_TRUE(ObjectExtension::GetPropertyValue<bool>(self, "heavy"));
    ObjectExtension::SetPropertyValue<std::string>(self, "paint", "red");
    EXPECT_EQ(part->painted, "red");

    const script::ScriptValue type = TypeObject("Test.Part");
    ObjectExtension::SetPropertyValue<int>(type, "Count", 7);
    EXPECT_EQ(Part::Count, 7);
    EXPECT_EQ(ObjectExtension::GetPropertyValue<int>(type, "Count"), 7) << "a type reaches its static members";
    // Heavy belongs to instances, so through the type object it is not found: the call logs and
    // returns false, even though the part is heavy at this point.
    EXPECT_FALSE(ObjectExtension::GetPropertyValue<bool>(type, "heavy"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot find property 'heavy' in 'Part' class"));

    // A row names a member, whether to write or read it, and the log line the refusal must leave.
    // None of these refusals throws.
    struct Case {
        const char* name;
        bool write;
        const char* message;
    };
    // The rows cover a member without a getter, one without a setter, and a field asked for as a
    // property.
    for (const Case& c : {Case{"paint", false, "Property 'paint' is not readable!"},
                          Case{"heavy", true, "Property 'heavy' is not writable!"},
                          Case{"Label", false, "Cannot find property 'Label' in 'Part' class"}}) {
        // Emptied on each pass so that a line from an earlier row cannot satisfy the check.
        log.Clear();
        if (c.write) ObjectExtension::SetPropertyValue<bool>(self, c.name, true);
        else EXPECT_EQ(ObjectExtension::GetPropertyValue<std::string>(self, c.name), "");
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.name;
    }
}

TEST_F(ObjectExtensionTest, InvokeCallsTheInstanceOrTheStaticMethod) {
    const script::ScriptValue two = Eval("2");
    // The instance method puts the part's label before the number of turns, while the static one
    // returns a fixed text, so the result tells which of the two ran.
    EXPECT_EQ(ObjectExtension::Invoke<std::string>(self, "Spin", {two}), "frame x2");
    EXPECT_EQ(ObjectExtension::Invoke<std::string>(TypeObject("Test.Part"), "Spin", {two}), "all spin");
    // A missing method is logged and gives the default of the requested type, here 0.
    EXPECT_EQ(ObjectExtension::Invoke<int>(self, "Roll", {}), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot find method 'Roll' in 'Part' class"));

    EXPECT_THROW(ObjectExtension::Invoke<std::string>(self, "Spin", {}), ReflectionError)
        << "by name alone, an instance and a static Spin are ambiguous";
    EXPECT_THROW(ObjectExtension::Invoke<std::string>(self, "Spin", {Eval("null")}), ReflectionError)
        << "a null argument has no type";
    // A null or empty target has no type to search, so the call throws instead of logging a
    // missing member.
    EXPECT_THROW(ObjectExtension::GetFieldValue<int>(Eval("null"), "Weight"), ReflectionError);
    EXPECT_THROW(ObjectExtension::GetFieldValue<int>(script::ScriptValue(), "Weight"), ReflectionError);
}

TEST(ObjectUtilityTest, AnObjectDestroyedByTheEngineIsNotAliveThoughStillReferenced) {
    auto object = engine::SceneObject::Create("Kept");
    // Shares ownership with the object's own shared pointer while pointing at the object itself.
    // This keeps the memory valid after the engine destroys it, so the last check can still refer
    // to it.
    const std::shared_ptr<engine::SceneObject> held(object.get()->shared_from_this(), object.get());
    EXPECT_TRUE(ObjectUtility::IsObjectAlive(*held));
    // Ends the object's life for the engine only; the C++ object remains because held still owns
    // it.
    engine::DestroyImmediate(*held);
    EXPECT_FALSE(ObjectUtility::IsObjectAlive(*held));
}

}  // namespace
}  // namespace reflection_test
