/*
 * Checks two small helpers: a list of scene configs looked up by serial, and a component that runs
 * a callback when its object is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneObject.h"
#include "startup/loaders/SceneConfigAsset.h"
#include "startup/loaders/TsDestroyHook.h"

namespace {

using Ridgefell::SceneConfigAsset;

TEST(SceneConfigAssetTest, AnUnknownSceneOpensAndTheFirstConfigOfASerialCounts) {
    SceneConfigAsset asset;
    EXPECT_FALSE(asset.IsExist(3));
    EXPECT_TRUE(asset.GetIsOpenScene(3));
    asset.AddSceneConfig(3);
    asset.AddSceneConfig(3);
    ASSERT_EQ(asset.SceneConfigs.size(), 2u);
    // Serial 3 has two entries and just the first is closed, yet both lookups below report closed.
    asset.SceneConfigs[0].isOpenScene = false;
    EXPECT_TRUE(asset.IsExist(3));
    EXPECT_FALSE(asset.GetIsOpenScene(3));
    EXPECT_FALSE(asset.GetSceneConfig(3)->isOpenScene);
    EXPECT_FALSE(asset.GetSceneConfig(4));
}

TEST(TsDestroyHookTest, TheLastActionRunsOnceWhenTheObjectIsDestroyed) {
    engine::ResetEngine();
    engine::FrameDriver driver;
    auto object = engine::SceneObject::Create("Panel");
    const auto hook = object->AddComponent<Ridgefell::TsDestroyHook>();
    int first = 0;
    int last = 0;
    hook->AddCallback([&first] { ++first; });
    // This replaces the callback added before it, which is why first stays 0.
    hook->AddCallback([&last] { ++last; });
    engine::Destroy(object);
    driver.Step(0.02f);
    // A second frame after the destruction would raise last to 2 if the hook ran again.
    driver.Step(0.02f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 1);
    engine::ResetEngine();
}

}  // namespace
