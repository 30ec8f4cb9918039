/*
 * Drives the static sound calls and checks their effect on a sound layer in the scene. The fixture
 * creates the layer with one bus and two groups, plus a source object at a known position. Calls
 * go through TypedSoundPlayer, while the results are read from the layer itself: the recorded
 * requests, the playing sounds and the volume at which they are heard. The fades need the engine
 * to be stepped, and the last test disables the layer to see the calls fail.
 */
#include <gtest/gtest.h>

#include "platform/audio/SoundLayer.h"
#include "platform/engine/Log.h"
#include "presentation/sound/TypedSoundPlayer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SoundLayer;
using Ridgefell::TypedSoundPlayer;

class TypedSoundPlayerTest : public engine_test::EngineTest {
protected:
    TypedSoundPlayerTest() {
        layer = engine::SceneObject::Create("Sound")->AddComponent<SoundLayer>();
        layer->CreateBus("Sfx", 0.5f);
        // Coin runs through Sfx, so its own 0.8 is multiplied by the bus's 0.5. Music has no bus
        // and no volume given, and is heard at the volume of the call.
        layer->CreateGroup("Coin", "Sfx", 0.8f);
        layer->CreateGroup("Music");
        source = engine::SceneObject::Create("Rider");
        source->transform().SetPosition({1, 2, 3});
    }
    engine::Handle<SoundLayer> layer;
    engine::Handle<engine::SceneObject> source;
};

TEST_F(TypedSoundPlayerTest, PlayForwardsTheDefaultsAsTheyStand) {
    TypedSoundPlayer::PlaySound("Coin");
    ASSERT_EQ(layer->requests().size(), 1u);
    const auto& request = layer->requests()[0];
    EXPECT_EQ(request.placement, engine::SoundPlacement::TwoD);
    EXPECT_EQ(request.volumePercentage, 1.0f);
    EXPECT_FALSE(request.pitch);
    EXPECT_EQ(request.delaySoundTime, 0.0f);
    EXPECT_FALSE(request.variationName);
    EXPECT_FALSE(request.timeToSchedulePlay);
    EXPECT_FALSE(request.isChaining);
    EXPECT_FALSE(request.isSingleSubscribedPlay);

    // After the transform the arguments are volume 0.5, pitch 1.2, delay 0.1, variation "b",
    // scheduled time 2.0 and the two flags. The position is not passed but comes from the source's
    // transform.
    TypedSoundPlayer::PlaySound3DAtTransform("Coin", source->transform(), 0.5f, 1.2f, 0.1f, "b", 2.0, true, true);
    const auto& full = layer->requests()[1];
    EXPECT_EQ(full.placement, engine::SoundPlacement::AtTransform);
    EXPECT_EQ(full.pitch, 1.2f);
    EXPECT_EQ(full.variationName, "b");
    EXPECT_EQ(full.timeToSchedulePlay, 2.0);
    EXPECT_TRUE(full.isChaining && full.isSingleSubscribedPlay);
    EXPECT_EQ(full.position, (engine::Vector3{1, 2, 3}));
}

TEST_F(TypedSoundPlayerTest, GroupsBusesAndTheMixerSetWhatIsHeard) {
    engine::LogCapture log;
    EXPECT_TRUE(TypedSoundPlayer::PlaySound3DFollowTransformAndForget("Coin", source->transform()));
    EXPECT_FALSE(TypedSoundPlayer::PlaySound3DFollowTransformAndForget("Nope", source->transform()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Nope\""));
    TypedSoundPlayer::PlaySound3DAtVector3("Music", {0, 0, 0}, 0.5f);
    // Two sounds play, Coin and Music: the unknown group was refused with a warning and started
    // nothing.
    ASSERT_EQ(layer->playing().size(), 2u);
    EXPECT_FLOAT_EQ(layer->HeardVolume(layer->playing()[0]), 0.8f * 0.5f);
    // Muting the bus silences Coin but leaves Music at 0.5, since Music is not routed through Sfx.
    TypedSoundPlayer::MuteBus("Sfx");
    EXPECT_FLOAT_EQ(layer->HeardVolume(layer->playing()[0]), 0.0f);
    EXPECT_FLOAT_EQ(layer->HeardVolume(layer->playing()[1]), 0.5f);
    TypedSoundPlayer::UnmuteBus("Sfx");
    // StopAll brings the heard volume to zero but keeps the sounds in the playing list, so OpenAll
    // can bring Coin back to 0.8 * 0.5 = 0.4.
    TypedSoundPlayer::StopAll();
    EXPECT_FLOAT_EQ(layer->HeardVolume(layer->playing()[1]), 0.0f);
    TypedSoundPlayer::OpenAll();
    EXPECT_FLOAT_EQ(layer->HeardVolume(layer->playing()[0]), 0.4f);
    EXPECT_TRUE(TypedSoundPlayer::SoundGroupExists("Music"));
    EXPECT_FALSE(TypedSoundPlayer::SoundGroupExists("music"));
}

TEST_F(TypedSoundPlayerTest, StopsByGroupByTransformAndAfterAFade) {
    auto other = engine::SceneObject::Create("Other");
    TypedSoundPlayer::PlaySound3DAtTransform("Coin", source->transform());
    TypedSoundPlayer::PlaySound3DAtTransform("Coin", other->transform());
    TypedSoundPlayer::PlaySound("Music");
    // Both the group and the transform must match: the other object's Coin and the Music keep
    // playing, which leaves two.
    TypedSoundPlayer::StopSoundGroupOfTransform(source->transform(), "Coin");
    EXPECT_EQ(layer->playing().size(), 2u);
    TypedSoundPlayer::FadeOutAllOfSound("Music", 0.5f);
    // After 0.3 s the 0.5 s fade is still running and Music counts as playing. The second step
    // reaches 0.6 s, the fade ends and just the other Coin is left.
    driver.Step(0.3f);
    EXPECT_EQ(layer->playing().size(), 2u);
    driver.Step(0.3f);
    EXPECT_EQ(layer->playing().size(), 1u);
    TypedSoundPlayer::StopAllOfSound("Coin");
    EXPECT_TRUE(layer->playing().empty());
}

TEST_F(TypedSoundPlayerTest, WithoutARunningLayerCallsLogAndDoNothing) {
    layer->SetEnabled(false);
    engine::LogCapture log;
    EXPECT_FALSE(TypedSoundPlayer::PlaySound3DFollowTransformAndForget("Coin", source->transform()));
    EXPECT_FALSE(TypedSoundPlayer::SoundGroupExists("Coin"));
    // One error for each of the two calls above. The play call also leaves no request behind.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(layer->requests().empty());
}

}  // namespace
