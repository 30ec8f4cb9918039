// The persistence layer's scene components as a scene file names them: the cloud save
// transfer with its request component, and the scripts' persistent data, with the editor
// fields the file sets.

#include <filesystem>

#include "persistence/cloud/SaveFileProcesser.h"
#include "persistence/cloud/SaveServiceAddress.h"
#include "persistence/cloud/WebRequest.h"
#include "persistence/observable/PersistentData.h"
#include "persistence/scene/PersistenceSceneTypes.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "tests/persistence/SaveFolderFixture.h"

namespace {

class PersistenceSceneTypesTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // The engine is reset before and after each test, because the cloud save object outlives
        // its scene: unloading the scene alone would leave it for the next test to find.
        engine::ResetEngine();
        Ridgefell::RegisterPersistenceSceneTypes();
    }
    void TearDown() override {
        engine::ResetEngine();
        SaveFolderTest::TearDown();
    }

    // Wraps `objects`, the comma-separated JSON of the scene's objects, in a scene file and loads
    // it. The file is written below data/game with the ending .json, while Load takes the path
    // relative to that folder and without that ending. Callers assert the returned handle before
    // they look at any component.
    engine::Handle<engine::Scene> LoadScene(const std::string& objects) {
        std::filesystem::create_directories(folder.File("data/game/Assets/Scenes"));
        WriteText(folder.File("data/game/Assets/Scenes/Cloud.scene.json"),
                  R"({"$type": "Scene", "objects": [)" + objects + "]}");
        return framework::SceneFile::Load("Assets/Scenes/Cloud.scene");
    }
};

TEST_F(PersistenceSceneTypesTest, SceneFileSetsTheCloudSaveAddressesAndTheParentStateName) {
    // The time offset and both flags are set to something other than their defaults, 12.5 against
    // 6.0 and false against true, so a field the loader passed over would be noticed.
    const auto scene = LoadScene(R"(
        {"name": "CloudSave", "components": [
            {"type": "WebRequest"},
            {"type": "Ridgefell::SaveFileProcesser", "fields": {
                "uploadUrl": "http://127.0.0.1:8765/v1/upload",
                "uploadReport": "http://127.0.0.1:8765/v1/upload/complete",
                "downloadUrl": "http://127.0.0.1:8765/v1/download",
                "recordUrl": "http://127.0.0.1:8765/v1/get_info",
                "maxTimeOffset": 12.5, "IsEditorOpen": false, "isDebug": false}}]},
        {"name": "Panel", "components": [
            {"type": "Ridgefell::PersistentData", "fields": {"ParentStateName": "ShopState"}}]})");
    ASSERT_TRUE(scene);
    // A type name without a registration is reported in the log, so this one check covers all
    // three component types of the scene.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "unknown component type"));

    const auto processer = Ridgefell::SaveFileProcesser::Instance;
    ASSERT_TRUE(processer);
    EXPECT_EQ(processer->uploadUrl, "http://127.0.0.1:8765/v1/upload");
    EXPECT_EQ(processer->uploadReport, "http://127.0.0.1:8765/v1/upload/complete");
    EXPECT_EQ(processer->downloadUrl, "http://127.0.0.1:8765/v1/download");
    EXPECT_EQ(processer->recordUrl, "http://127.0.0.1:8765/v1/get_info");
    EXPECT_FLOAT_EQ(processer->maxTimeOffset, 12.5f);
    EXPECT_FALSE(processer->IsEditorOpen);
    EXPECT_FALSE(processer->isDebug);
    // The handle is kept past the unload below, where it tells whether the component behind it is
    // still alive.
    const auto data = engine::FindFirstObjectByType<Ridgefell::PersistentData>();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ParentStateName, "ShopState");

    // The transfer's object outlives its scene, its request component with it.
    engine::SceneManager::UnloadScene(scene);
    EXPECT_TRUE(processer);
    EXPECT_TRUE(WebRequest::instance());
    // Panel belongs to the scene alone, so its component is destroyed and the handle turns false.
    // This also proves that the unload took place, without which the two checks above would mean
    // nothing.
    EXPECT_FALSE(data);
}

TEST_F(PersistenceSceneTypesTest, FieldsTheSceneFileLeavesOutKeepTheirDefaults) {
    ASSERT_TRUE(LoadScene(R"({"name": "CloudSave", "components": [
        {"type": "WebRequest"}, {"type": "Ridgefell::SaveFileProcesser"}]})"));
    const auto processer = Ridgefell::SaveFileProcesser::Instance;
    ASSERT_TRUE(processer);
    // The expected address is built from Base() instead of a literal, so the test holds whatever
    // base address is in effect.
    EXPECT_EQ(processer->recordUrl, Ridgefell::SaveServiceAddress::Base() + "/v1/get_info");
    EXPECT_FLOAT_EQ(processer->maxTimeOffset, 6.0f);
    EXPECT_TRUE(processer->IsEditorOpen);
    EXPECT_TRUE(processer->isDebug);
}

}  // namespace
