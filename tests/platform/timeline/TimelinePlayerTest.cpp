// The timeline player: signals, the end of a play, speeds and time modes, outputs by position.

#include <gtest/gtest.h>

#include "tests/platform/timeline/TimelineFixture.h"

namespace {

using engine::TimelinePlayer;
using timeline_test::TimelineTest;

// The emitters are out of time order on purpose, and two share the time 1.0. The marker output
// takes position 0, which puts the signal output at position 1, the number used for its binding.
constexpr const char* kSignals = R"({"$type": "TimelineAsset", "name": "Track1", "duration": 2.0, "outputs": [
    {"name": "Markers", "kind": "marker"},
    {"name": "Signals", "kind": "signal", "emitters": [
        {"time": 1.0, "signal": "B"}, {"time": 0.5, "signal": "A"}, {"time": 1.0, "signal": "C"},
        {"time": 2.0, "signal": "End"}]}]})";

// Each test starts with a player that is bound but not yet playing. Signals and stops end up in
// the same journal, so their relative order can be checked.
class TimelinePlayerTest : public TimelineTest {
protected:
    TimelinePlayerTest() {
        rider = engine::SceneObject::Create("Ride");
        // The order of the names sets the reaction indices: A is 0, B is 1, C is 2 and End is 3.
        receiver = Receiver(*rider, {"A", "B", "C", "End"});
        player = rider->AddComponent<TimelinePlayer>();
        player->SetPlayableAsset(Timeline("Assets/Track1.playable", kSignals));
        player->SetGenericBinding(1, receiver);
        player->stopped().AddListener([this](TimelinePlayer* stopped) {
            journal.push_back("stopped@" + std::to_string(stopped->time()));
        });
    }
    engine::Handle<engine::SceneObject> rider;
    engine::Handle<engine::SignalReceiver> receiver;
    engine::Handle<TimelinePlayer> player;
};

// A step fires the emitters after its start time up to and including its end time. With an open
// start, A at 0.5 is not fired again by the step from 0.5 to 0.75.
TEST_F(TimelinePlayerTest, SignalsFireOnceInTimeOrderAndTheEndStopsSynchronously) {
    player->Play();
    driver.Step(0.5f);  // (0, 0.5]
    EXPECT_EQ(TakeJournal(), (engine_test::Journal{"A"}));
    driver.Step(0.25f);
    EXPECT_TRUE(TakeJournal().empty());
    driver.Step(0.25f);  // (0.75, 1]: both emitters at 1, in file order
    EXPECT_EQ(TakeJournal(), (engine_test::Journal{"B", "C"}));
    driver.Step(5.0f);  // clamped at the duration: the emitter at the end fires, then the stop
    EXPECT_EQ(TakeJournal(), (engine_test::Journal{"End", "stopped@0.000000"}));
    EXPECT_FALSE(player->isGraphValid());
    // The graph is gone after the stop, so further frames must neither fire signals nor report a
    // second stop.
    driver.Step(1.0f);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(TimelinePlayerTest, AStopInsideAReactionEndsTheFramesSignals) {
    // Registering under a name already in use replaces the fixture's method, so "B" is noted once
    // and then stops the player from inside the signal.
    rider->GetComponent<Noter>()->RegisterMethod("B", [this] {
        journal.push_back("B");
        player->Stop();
    });
    player->Play();
    // The step covers A at 0.5 and both B and C at 1.0. C is due in the same frame but comes after
    // B, so the stop drops it.
    driver.Step(1.5f);
    EXPECT_EQ(TakeJournal(), (engine_test::Journal{"A", "B", "stopped@0.000000"}));
    player->Stop();  // not playing: no second stop
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(TimelinePlayerTest, AReplacedReactionAnswersItsSignalWithItsOwnResponse) {
    // Index 1 is the reaction to "B". Its response is replaced while its signal name stays, so the
    // same emitter now reaches the new function.
    receiver->ChangeReactionAtIndex(1, [this] { journal.push_back("B from elsewhere"); });
    engine::LogCapture log;
    // Four reactions have the indices 0 to 3, so 4 is the first one out of range: it is refused
    // with a warning and adds nothing.
    receiver->ChangeReactionAtIndex(4, [] {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "there is no reaction 4"));
    player->Play();
    driver.Step(1.0f);
    EXPECT_EQ(TakeJournal(), (engine_test::Journal{"A", "B from elsewhere", "C"}));
    EXPECT_EQ(receiver->GetReactionAtIndex(1).signal, "B");
}

TEST_F(TimelinePlayerTest, SpeedZeroHoldsTimeAndUnscaledModeIgnoresTheTimeScale) {
    // The speed belongs to the graph, which Play() creates; the value 3.0 is dropped, not kept for
    // later, and the play starts at 1.0.
    player->SetRootSpeed(3.0);  // refused: no graph yet
    player->Play();
    EXPECT_EQ(player->GetRootSpeed(), 1.0);
    player->SetRootSpeed(0.0);
    driver.Step(1.0f);
    EXPECT_EQ(player->time(), 0.0);
    EXPECT_TRUE(TakeJournal().empty());

    player->SetRootSpeed(1.0);
    // At time scale 0 the scaled frame time is 0, so the player stands still although its own
    // speed is 1 again.
    engine::Time::SetTimeScale(0.0f);
    driver.Step(0.5f);
    EXPECT_EQ(player->time(), 0.0);
    player->SetTimeUpdateMode(engine::TimelineUpdateMode::UnscaledGameTime);
    // The mode changes in the middle of a play and takes effect with this step: 0.5 of unscaled
    // time moves the player from 0 to 0.5, which reaches A.
    driver.Step(0.5f);
    EXPECT_DOUBLE_EQ(player->time(), 0.5);
    EXPECT_EQ(TakeJournal(), (engine_test::Journal{"A"}));
}

TEST_F(TimelinePlayerTest, PauseHoldsAndPlayedHandlersRunInsidePlay) {
    player->played().AddListener([this](TimelinePlayer*) { journal.push_back("played"); });
    player->Play();
    // No frame has run yet, so the note can come just from inside Play().
    EXPECT_EQ(TakeJournal(), (engine_test::Journal{"played"}));
    player->Pause();
    driver.Step(1.0f);
    EXPECT_EQ(player->time(), 0.0);
    player->Resume();
    // Ends at 0.6 and fires A alone. Had the paused second counted, the time would be 1.6 and B
    // and C would be in the journal too.
    driver.Step(0.6f);
    EXPECT_EQ(TakeJournal(), (engine_test::Journal{"A"}));
}

// The handler destroys the player while the player is still notifying its listeners, so the stop
// must not touch the player afterwards. The handle then tests false, and the extra step shows that
// the frame loop copes without it.
TEST_F(TimelinePlayerTest, AStoppedHandlerMayDestroyThePlayerAtOnce) {
    player->stopped().AddListener([this](TimelinePlayer*) { engine::DestroyImmediate(player); });
    player->Play();
    driver.Step(3.0f);
    EXPECT_FALSE(player);
    driver.Step(1.0f);
}

TEST_F(TimelineTest, ClipsDriveTheObjectsBoundByPositionAndControlReferences) {
    const auto asset = Timeline("Assets/Clips.playable", R"({"$type": "TimelineAsset", "duration": 4, "outputs": [
        {"name": "Markers", "kind": "activation", "clips": [{"start": 0, "duration": 4}]},
        {"name": "Rider", "kind": "animation", "clips": [
            {"start": 0, "duration": 2, "state": "Ride", "from": [0, 0, 0], "to": [0, 0, 10]},
            {"start": 2, "duration": 2, "state": "Jump"}]},
        {"name": "Smoke", "kind": "activation", "clips": [{"start": 1, "duration": 1}]},
        {"name": "Props", "kind": "control", "clips": [{"start": 3, "duration": 1, "source": "Flag"}]}]})");
    ASSERT_TRUE(asset);
    // The asset text gives no name, so it is taken from the file name without folder and
    // extension.
    EXPECT_EQ(asset->name(), "Clips");
    auto rider = engine::SceneObject::Create("Rider");
    auto animator = rider->AddComponent<engine::Animator>();
    animator->SetStates({"Idle", "Ride", "Jump"});
    auto smoke = engine::SceneObject::Create("Smoke");
    auto flag = engine::SceneObject::Create("Flag");
    auto never = engine::SceneObject::Create("Never");
    auto player = engine::SceneObject::Create("Director")->AddComponent<TimelinePlayer>();
    player->SetPlayableAsset(asset);
    player->SetGenericBinding(0, never);  // the marker output is never driven
    player->SetGenericBinding(1, animator);
    player->SetGenericBinding(2, smoke);
    player->SetReferenceValue("Flag", flag);
    player->Play();
    // Play() evaluates time 0 at once, before any step: the "Ride" clip starts there, while the
    // smoke and the flag are switched off because their clips begin at 1 and 3.
    EXPECT_EQ(animator->currentStateName(), "Ride");
    EXPECT_FALSE(smoke->activeSelf());
    EXPECT_FALSE(flag->activeSelf());
    driver.Step(1.0f);
    // At time 1 the first clip is halfway through its 2 seconds, so z is halfway from 0 to 10. The
    // smoke's clip starts at exactly this time and already counts.
    EXPECT_FLOAT_EQ(rider->transform().localPosition().z, 5.0f);
    EXPECT_TRUE(smoke->activeSelf());
    // Time 2.5: "Jump" took over at 2, and the smoke's clip, 1 long from 1, ended at 2.
    driver.Step(1.5f);
    EXPECT_EQ(animator->currentStateName(), "Jump");
    EXPECT_FALSE(smoke->activeSelf());
    // Time 3.5, inside the control clip from 3 to 4. Its "source" names the reference set above,
    // not a position in the outputs.
    driver.Step(1.0f);
    EXPECT_TRUE(flag->activeSelf());
    EXPECT_TRUE(never->activeSelf());
}

TEST_F(TimelineTest, MalformedTimelinesAreRefusedWithAnError) {
    // Each text is valid JSON with one thing wrong in its content, so the refusal has to come from
    // reading the timeline. In "bad point" the array has two numbers where three are needed.
    const std::pair<const char*, const char*> cases[] = {
        {"unknown kind", R"({"$type": "TimelineAsset", "duration": 1, "outputs": [{"kind": "audio"}]})"},
        {"no duration", R"({"$type": "TimelineAsset", "outputs": []})"},
        {"negative duration", R"({"$type": "TimelineAsset", "duration": -1})"},
        {"bad point", R"({"$type": "TimelineAsset", "duration": 1, "outputs": [{"kind": "animation",
            "clips": [{"start": 0, "duration": 1, "from": [1, 2]}]}]})"},
        {"other type", R"({"$type": "TextAsset", "text": ""})"},
    };
    for (const auto& [label, text] : cases) {
        // A new capture for each case, so an error logged for an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        EXPECT_FALSE(Timeline("Assets/Bad.playable", text)) << label;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Assets/Bad.playable")) << label;
    }
}

}  // namespace
