// Animation events of a clip reaching the scripts' callbacks through the relays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "park/relays/AnimationEventRelays.h"
#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using Ridgefell::RelayAction;

// Plays a short animation clip on a scene object that carries a relay component and checks which
// registered callbacks run. Clip events name relay members, the relay passes each on to the
// callback stored for it, and the callbacks append their text to one shared list, so a test
// compares both content and order. Registration has to come before the clip is played.
class AnimationEventRelaysTest : public engine_test::EngineTest {
protected:
    AnimationEventRelaysTest() { engine::RegisterAnimationSceneTypes(); }

    // An animator whose one-second clip calls the named members at 0.25 and 0.75, played for a second.
    void PlayClipCalling(engine::SceneObject& prop, const std::string& first, const std::string& second) {
        auto animator = prop.AddComponent<engine::Animator>();
        animator->SetStates({"Run"});
        // Ten steps of 0.1 s add up to the clip's full second, so playback passes both the 0.25
        // and the 0.75 mark.
        animator->SetClip("Run", 1.0f, {{0.25f, first}, {0.75f, second}});
        for (int i = 0; i < 10; ++i) driver.Step(0.1f);
    }
    RelayAction Note(const std::string& what) {
        return [this, what] { calls.push_back(what); };
    }
    std::vector<std::string> calls;
};

TEST_F(AnimationEventRelaysTest, CableCarEventsCallTheirPairsCallbacks) {
    auto car = engine::SceneObject::Create("CableCar");
    auto relay = car->AddComponent<Ridgefell::CableCarEvent>();
    relay->RegisterMountainDown(Note("down/up"), Note("down/down"));
    relay->RegisterMountainUp(Note("up/up"), nullptr);
    relay->RegisterMountainDown(Note("down/up again"), Note("down/down again"));  // replaces both
    PlayClipCalling(*car, "MountainDownUpPoint", "MountainUpDownPoint");  // the second has no callback
    // The clip carries two event names, so the remaining two members are called directly. "up/up"
    // shows that registering the down pair again left the up pair alone.
    relay->MountainDownDownPoint();
    relay->MountainUpUpPoint();
    EXPECT_EQ(calls, (std::vector<std::string>{"down/up again", "down/down again", "up/up"}));
}

TEST_F(AnimationEventRelaysTest, ClearedWingsuitEventsAndUnsetPropEventsDoNothing) {
    auto wingsuit = engine::SceneObject::Create("Wingsuit");
    auto relay = wingsuit->AddComponent<Ridgefell::WingsuitingEvent>();
    relay->RegisterAction(Note("up"), Note("down"));
    PlayClipCalling(*wingsuit, "MountainDownUpPoint", "MountainUpDownPoint");
    relay->ClearAction();
    relay->MountainDownUpPoint();
    relay->MountainUpDownPoint();
    EXPECT_EQ(calls, (std::vector<std::string>{"up", "down"}));

    auto prop = engine::SceneObject::Create("Prop");
    auto door = prop->AddComponent<Ridgefell::OrvaneAnimatorEvent>();
    // OnExit stays unset, so the clip's second event must pass without effect. The list still
    // holds the wingsuit's two entries, hence 2 + 1 = 3 below.
    door->OnEnter = Note("enter");
    PlayClipCalling(*prop, "Enter", "Exit");
    EXPECT_EQ(calls.back(), "enter");
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
