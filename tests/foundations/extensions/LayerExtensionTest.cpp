// Layers set over a hierarchy: on every descendant and the object itself, or on the children
// only (with or without their descendants), the transform's own object keeping its layer.

#include <gtest/gtest.h>

#include "foundations/extensions/EngineObjectExtension.h"
#include "foundations/extensions/TransformExtension.h"
#include "platform/engine/LayerMask.h"
#include "tests/support/EngineFixture.h"

namespace {

class LayerExtensionTest : public engine_test::EngineTest {
protected:
    // Builds the chain Bike, Wheel, Spoke. Three levels are needed to tell the object itself, its
    // direct child and a deeper descendant apart.
    LayerExtensionTest() {
        bike = engine::SceneObject::Create("Bike");
        wheel = engine::SceneObject::Create("Wheel");
        wheel->transform().SetParent(&bike->transform());
        spoke = engine::SceneObject::Create("Spoke");
        spoke->transform().SetParent(&wheel->transform());
    }
    engine::Handle<engine::SceneObject> bike, wheel, spoke;
};

TEST_F(LayerExtensionTest, SetLayerAllCoversTheObjectAndEveryDescendant) {
    Ridgefell::EngineObjectExtension::SetLayerAll(*bike, "BigFall");
    const int bigFall = engine::LayerMask::NameToLayer("BigFall");
    EXPECT_EQ(bike->layer(), bigFall);
    EXPECT_EQ(wheel->layer(), bigFall);
    EXPECT_EQ(spoke->layer(), bigFall);
}

TEST_F(LayerExtensionTest, SetLayerAllChildrenLeavesTheTransformItselfAndDeeperOnesUnlessRecursive) {
    // Everything starts on a layer other than the default, so an object that was skipped can be
    // told from one that was set to 0.
    Ridgefell::EngineObjectExtension::SetLayerAll(*bike, "SmallFall");
    const int smallFall = engine::LayerMask::NameToLayer("SmallFall");
    // Without recursion only Wheel changes; Spoke is a child of Wheel, not of Bike, and keeps its
    // layer.
    TransformExtension::SetLayerAllChildren(bike->transform(), "Default", false);
    EXPECT_EQ(bike->layer(), smallFall);
    EXPECT_EQ(wheel->layer(), 0);
    EXPECT_EQ(spoke->layer(), smallFall);
    // Recursion reaches Spoke through Wheel, yet Bike still keeps its own layer, which is the
    // difference from SetLayerAll.
    TransformExtension::SetLayerAllChildren(bike->transform(), "Challenge", true);
    EXPECT_EQ(bike->layer(), smallFall);
    EXPECT_EQ(spoke->layer(), engine::LayerMask::NameToLayer("Challenge"));
}

}  // namespace
