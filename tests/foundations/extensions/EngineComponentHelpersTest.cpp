// Clip lengths by name, timeline outputs by stream name, a player's root speed and the
// resolution-scaling settings.

#include <gtest/gtest.h>

#include "foundations/extensions/AnimatorExtension.h"
#include "foundations/extensions/TimelineExtension.h"
#include "foundations/quality/QualityUtil.h"
#include "platform/engine/Quality.h"
#include "tests/support/EngineFixture.h"

namespace {

using Ridgefell::QualityUtil;

class EngineComponentHelpersTest : public engine_test::EngineTest {};

TEST_F(EngineComponentHelpersTest, AnimationTimeAnswersTheFirstClipOfThatName) {
    auto heli = engine::SceneObject::Create("Helicopter")->AddComponent<engine::Animator>();
    heli->SetClip("Lift", 2.5f, {});
    heli->SetClip("Release", 1.25f, {});
    EXPECT_FLOAT_EQ(AnimatorExtension::AnimationTime(*heli, "Release"), 1.25f);
    EXPECT_FLOAT_EQ(AnimatorExtension::AnimationTime(*heli, "release"), 0.0f) << "names match case-sensitively";
    // An unknown clip name gives a length of 0 rather than an error, so a caller cannot tell it
    // from a clip of zero length.
    EXPECT_FLOAT_EQ(AnimatorExtension::AnimationTime(*heli, "Collect"), 0.0f);
}

TEST_F(EngineComponentHelpersTest, GetOutPutFindsAStreamOrLogsAndAnswersAnEmptyOne) {
    engine::TimelineOutput rider{"Rider", engine::TimelineOutputKind::Animation, {{0.0, 1.0, "Ride", "", {}, {}}}, {}};
    // The wanted stream comes second, so the search has to pass over an output whose name does not
    // match.
    const engine::TimelineAsset ride("Ride", 4.0, {{"Markers", engine::TimelineOutputKind::Marker, {}, {}}, rider});
    EXPECT_EQ(TimelineAssetExtension::GetOutPut(ride, "Rider").clips.size(), 1u);

    // The capture must exist before the failing look-up, or the logged error would not be
    // recorded.
    engine::LogCapture log;
    const engine::TimelineOutput none = TimelineAssetExtension::GetOutPut(ride, "Bike");
    // A miss returns a default output whose kind is Marker, the same kind as a real stream in this
    // asset. The empty name is what tells the two apart.
    EXPECT_TRUE(none.name.empty() && none.clips.empty() && none.kind == engine::TimelineOutputKind::Marker);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetOutPut 找不到key Bike 返回空"));
}

TEST_F(EngineComponentHelpersTest, SetSpeedSetsThePlayingRootSpeed) {
    auto player = engine::SceneObject::Create("Guide")->AddComponent<engine::TimelinePlayer>();
    // The speed belongs to the playing root, so the player gets its asset and is started before
    // SetSpeed is called.
    player->SetPlayableAsset(std::make_shared<engine::TimelineAsset>("Guide", 3.0, std::vector<engine::TimelineOutput>{}));
    player->Play();
    TimelineExtension::SetSpeed(*player, 2.0f);
    EXPECT_DOUBLE_EQ(player->GetRootSpeed(), 2.0);
}

TEST_F(EngineComponentHelpersTest, ResolutionScalingGoesToTheEngineSettings) {
    QualityUtil::SetResolutionScalingFixedDPIFactor(0.75f);
    EXPECT_FLOAT_EQ(QualityUtil::resolutionScalingFixedDPIFactor(), 0.75f);
    // One factor drives both width and height, which keeps the picture's proportions.
    QualityUtil::SetAutoDynamicResolution(0.5f);
    EXPECT_FLOAT_EQ(engine::ScalableBufferManager::widthScaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(engine::ScalableBufferManager::heightScaleFactor(), 0.5f);
    // Factors above 1 are cut to 1, so a request for 3 gives full resolution.
    QualityUtil::SetAutoDynamicResolution(3.0f);
    EXPECT_FLOAT_EQ(engine::ScalableBufferManager::widthScaleFactor(), 1.0f) << "never beyond the full size";
}

}  // namespace
