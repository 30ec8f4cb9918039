/*
 * Writes scene files as JSON into a data folder, loads them with SceneFile::Load and checks the
 * objects, components and references that result. FieldsProbe takes one field of each kind and
 * records what it held on waking, which shows the order of filling and waking. Component and
 * procedure types are found by the names in the JSON, so the fixture registers them before any
 * load. Loading builds the objects, but the entrance procedure waits until the frame driver runs a
 * frame. Faults in the outline of a scene refuse the whole file, while faults in a component's
 * fields are only logged.
 */
#include <gtest/gtest.h>


#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/procedure/ProcedureRegistry.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "tests/support/DataFolderEngine.h"

using namespace framework;

namespace scenefile_testing {

// Editor fields of every kind; notes whether its fields were there when it awoke.
class FieldsProbe : public engine::Component, public EditorFields {
public:
    // The keys match those in the scene text. A value that can't be read leaves its member as it
    // was, so the initialisers below serve as the defaults.
    void ReadEditorFields(const SceneFields& fields) override {
        fields.Read("flag", flag);
        fields.Read("count", count);
        fields.Read("speed", speed);
        fields.Read("label", label);
        fields.Read("names", names);
        fields.Read("target", target);
        fields.Read("text", text);
    }
    bool flag = false;
    // Not zero, so that a kept default can be told from a field that was cleared.
    int count = 7;
    float speed = 0;
    std::string label = "default";
    std::vector<std::string> names;
    engine::Handle<engine::SceneObject> target;
    std::shared_ptr<const TextAsset> text;
    // Copied from count in Awake. A value of 3 shows that the fields were read first; had Awake
    // come earlier, it would hold the default 7.
    int countAtAwake = 0;

protected:
    void Awake() override { countAtAwake = count; }
};

// Notes whether the probe had started when the procedure was entered.
class EntranceProbe : public Procedure {
public:
    // Static because the procedure is created from its type name and the test holds no instance to
    // ask. SetUp sets it back to zero, so counts do not carry over between tests.
    static inline int entered = 0;
    void OnEnter(ProcedureMachine&) override { ++entered; }
};

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registered names carry their namespace, as in "scenefile_testing::FieldsProbe" in
        // the scene texts. A type missing here would be logged as unknown and left out.
        SceneTypeRegistry::Register<FieldsProbe>();
        SceneTypeRegistry::Register<ProcedureComponent>();
        ProcedureRegistry::Register<EntranceProbe>();
        EntranceProbe::entered = 0;
    }

    void Write(const std::string& assetPath, const std::string& json) { data.WriteAsset(assetPath, json); }

    testing_support::DataFolderEngine data;
    engine::LogCapture log;
    engine::FrameDriver driver;
};

TEST_F(SceneFileTest, CreatesObjectsAndComponentsWithTheirFieldsBeforeTheyAwake) {
    Write("Assets/Texts/Note.txt", R"({"$type": "TextAsset", "text": "hello"})");
    // Root refers to "Later/Child", which stands further down in the file, so references can only
    // be settled once the later objects exist. Odd collects the faults: a string for an int, a
    // number too large for a float, a path to no object and an unregistered type.
    Write("Assets/Scenes/Park.scene", R"({"$type": "Scene", "objects": [
        {"name": "Root", "components": [{"type": "scenefile_testing::FieldsProbe", "fields": {
            "flag": true, "count": 3, "speed": 1.5, "label": "x", "names": ["a", "b"],
            "target": {"$object": "Later/Child"}, "text": {"$asset": "Assets/Texts/Note.txt"}}}]},
        {"name": "Later", "children": [{"name": "Child", "active": false}]},
        {"name": "Odd", "components": [
            {"type": "scenefile_testing::FieldsProbe", "fields": {"count": "three", "speed": 1e300, "target": {"$object": "Nowhere"}}},
            {"type": "scenefile_testing::Unknown"}]}]})");
    const auto scene = SceneFile::Load("Assets/Scenes/Park.scene");
    ASSERT_TRUE(scene);
    // A scene is named after its file without folder or extension, whereas the text asset below
    // keeps its extension, "Note.txt".
    EXPECT_EQ(scene->name(), "Park");

    const auto root = engine::SceneObject::Find("Root")->GetComponent<FieldsProbe>();
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->flag);
    EXPECT_EQ(root->countAtAwake, 3);
    EXPECT_FLOAT_EQ(root->speed, 1.5f);
    EXPECT_EQ(root->label, "x");
    EXPECT_EQ(root->names, (std::vector<std::string>{"a", "b"}));
    // The child is inactive and is still found, so a reference does not depend on its target being
    // active.
    ASSERT_TRUE(root->target);
    EXPECT_EQ(root->target->name(), "Child");
    EXPECT_FALSE(root->target->activeSelf());
    ASSERT_TRUE(root->text);
    EXPECT_EQ(root->text->text, "hello");
    EXPECT_EQ(root->text->name, "Note.txt");

    // Fields of the wrong kind and unknown references keep their defaults; unknown types are left out.
    const auto odd = engine::SceneObject::Find("Odd");
    EXPECT_EQ(odd->GetComponent<FieldsProbe>()->count, 7);
    // 1e300 is a valid JSON number and fits a double, but a float ends near 3.4e38. It is reported
    // as not a number and the default 0 stays.
    EXPECT_EQ(odd->GetComponent<FieldsProbe>()->speed, 0.0f);  // past a float's range
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Field 'speed' of 'Odd/scenefile_testing::FieldsProbe' is not a number"));
    EXPECT_FALSE(odd->GetComponent<FieldsProbe>()->target);
    // The unknown component is skipped alone; the FieldsProbe listed before it on the same object
    // remains.
    EXPECT_EQ(odd->componentCount(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Field 'count' of 'Odd/scenefile_testing::FieldsProbe' is not an int"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown component type 'scenefile_testing::Unknown'"));
}

TEST_F(SceneFileTest, PositionsAndRotationsAreLocalToTheParent) {
    Write("Assets/Scenes/Park.scene", R"({"$type": "Scene", "objects": [
        {"name": "Points", "position": [10, 0, 0], "rotation": [0, 90, 0],
         "children": [{"name": "Gate", "position": [0, 1, 2]}]}]})");
    ASSERT_TRUE(SceneFile::Load("Assets/Scenes/Park.scene"));
    const auto gate = engine::SceneObject::Find("Points/Gate");
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->transform().localPosition(), engine::Vector3(0, 1, 2));
    // Turned a quarter to the right, the parent's forward (z) is the world's x.
    EXPECT_NEAR(gate->transform().position().x, 12.0f, 1e-4f);
    // The local position (0, 1, 2) turns into (2, 1, 0); adding the parent's (10, 0, 0) gives (12,
    // 1, 0). The tolerance absorbs the float rounding of the rotation.
    EXPECT_NEAR(gate->transform().position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(gate->transform().position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(engine::SceneObject::Find("Points")->transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(SceneFileTest, AMissingOrMalformedSceneLoadsNothing) {
    Write("Assets/Scenes/Kept.scene", R"({"$type": "Scene", "objects": [{"name": "Kept"}]})");
    ASSERT_TRUE(SceneFile::Load("Assets/Scenes/Kept.scene"));
    // One fault per text: an object without a name, a component without a type, a position of two
    // numbers, a rotation holding a string, a file of another kind, and text that is not complete
    // JSON.
    const std::string broken[] = {
        R"({"$type": "Scene", "objects": [{"components": []}]})",
        R"({"$type": "Scene", "objects": [{"name": "A", "components": [{"fields": {}}]}]})",
        R"({"$type": "Scene", "objects": [{"name": "A", "position": [1, 2]}]})",
        R"({"$type": "Scene", "objects": [{"name": "A", "rotation": [0, "90", 0]}]})",
        R"({"$type": "TextAsset", "text": ""})",
        "{",
    };
    for (const auto& text : broken) {
        Write("Assets/Scenes/Broken.scene", text);
        EXPECT_FALSE(SceneFile::Load("Assets/Scenes/Broken.scene")) << text;
    }
    EXPECT_FALSE(SceneFile::Load("Assets/Scenes/Absent.scene"));
    // The failed loads must leave the scene loaded before them in place.
    EXPECT_TRUE(engine::SceneObject::Find("Kept"));
}

TEST_F(SceneFileTest, TheEntranceProcedureIsEnteredOnceEveryComponentHasStarted) {
    // The list also names an unregistered procedure. That costs one error in the log, while the
    // registered one is still created and entered.
    Write("Assets/Scenes/Launch.scene", R"({"$type": "Scene", "objects": [
        {"name": "Procedure", "components": [{"type": "framework::ProcedureComponent", "fields": {
            "m_AvailableProcedureTypeNames": ["scenefile_testing::EntranceProbe", "scenefile_testing::Nothing"],
            "m_EntranceProcedureTypeName": "scenefile_testing::EntranceProbe"}}]}]})");
    const auto scene = SceneFile::Load("Assets/Scenes/Launch.scene");
    const auto procedures = engine::SceneObject::Find("Procedure")->GetComponent<ProcedureComponent>();
    EXPECT_EQ(EntranceProbe::entered, 0);
    driver.Step(0.02f);  // every component starts; the entrance comes at the end of this frame
    EXPECT_EQ(EntranceProbe::entered, 1);
    EXPECT_TRUE(procedures->HasProcedure("scenefile_testing::EntranceProbe"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can not create procedure instance 'scenefile_testing::Nothing'"));
    // A second frame must not enter the procedure again.
    driver.Step(0.02f);
    EXPECT_EQ(EntranceProbe::entered, 1);

    engine::SceneManager::UnloadScene(scene);
    // The handle outlives the component and reads as null once the scene is unloaded, rather than
    // pointing at a destroyed object.
    EXPECT_TRUE(procedures.get() == nullptr);
}

}  // namespace scenefile_testing
