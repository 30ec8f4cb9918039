// The sample ride in scripts: the callback hub's ride slot, a ride started with script callbacks
// (riding level, money, fall information built by the script, result, finish) on the sample
// park's track, and the pooled effects and tourist grips as the scripts see them.

#include "BindingFixture.h"

#include "park/scene/ParkSceneTypes.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/objectpool/ObjectPoolComponent.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "startup/bridge/TSBridge.h"
#include "startup/scripthost/AutoStaticCodeUsing.h"
#include "tests/support/GameCopy.h"

namespace {

// Plays a whole ride from script code and checks what the native side reports back. The fixture
// loads the park scene into a fresh engine and hands the scripts a ride, a tourist and a function
// in the callback hub's ride slot. One test starts the ride with script callbacks that append to
// arrays, steps the engine and compares those arrays as joined text. The other calls effects and
// grips directly, without stepping frames. Script globals persist between evaluations, so later
// expressions build on earlier ones.
const std::string kTrack = "Assets/_Project_Assets/Animation/1/MountainRideTimeline/Track10";
const std::string kEffects = "Assets/_Project_Assets/Prefabs/1/Other/Effect/";

class RideBinding : public bindings_testing::BindingFixture {
protected:
    // The order matters: the game copy, the park's scene types and the framework components are in
    // place before the scene loads, and the script setup comes last because it finds objects of
    // that scene by path.
    RideBinding() {
        StaticWrap::AutoStaticCodeUsing::AutoUsing(env);
        testing_support::UseGameCopy(
            folder, {testing_support::kParkGroundAsset, testing_support::kParkSceneAsset, kTrack + "1.playable",
                     kTrack + "2.playable", kTrack + "3.playable", kTrack + "4.playable", kEffects + "curvesmoke.prefab",
                     kEffects + "jumpsmoke.prefab", kEffects + "biketrails01.prefab"});
        Ridgefell::RegisterParkSceneTypes();
        auto framework = engine::SceneObject::Create("GameFramework");
        framework->AddComponent<framework::BaseComponent>()->SetEditorResourceMode(true);
        framework->AddComponent<framework::ResourceComponent>();
        framework->AddComponent<framework::ObjectPoolComponent>();
        framework::SceneFile::Load(testing_support::kParkSceneAsset, engine::LoadSceneMode::Additive);
        // The slot's function answers by category alone: 'Downhill' gives the ride whatever the
        // serial, and other categories give null.
        env.Eval("var R = native.Ridgefell, E = native.engine;"
                 "var ride = R.RideManager.Of(E.SceneObject.Find('Rides/MountainRide1'));"
                 "var tourist = E.SceneObject.Find('Tourists/Tourist01');"
                 "R.TSBridge.RideManagerFunc = (category, serial) => (category === 'Downhill' ? ride : null);",
                 "setup");
    }
    ~RideBinding() override {
        // The slot is static and holds a script function, so it is emptied here, while the base
        // fixture with its script environment still exists.
        Ridgefell::TSBridge::RideManagerFunc = nullptr;
        engine::ResetEngine();
    }

    // Members are built in declaration order, so this reset runs before the folder and driver
    // exist and before the constructor body creates scene objects.
    struct FreshEngine {
        FreshEngine() { engine::ResetEngine(); }
    } fresh;
    testing_support::TempFolder folder;
    engine::FrameDriver driver;
};

TEST_F(RideBinding, AScriptRideReceivesItsCallbacksWithTheFragmentNames) {
    env.Eval("var calls = [], asked = []; var manager = R.TSBridge.GetRideManager('Downhill', 1);"
             "manager.StartRide(tourist, 1.5, (now, next) => calls.push('level ' + now + '>' + next),"
             "    (name) => calls.push('money ' + name),"
             "    (name) => { asked.push(name); if (name !== 'Track103') return null;"
             "               const info = new R.FallInfo(); info.Type = 0; info.RecoveryPos = new E.Vector3(1, 2, 3);"
             "               return info; },"
             "    (name) => calls.push('result ' + name), (type) => calls.push('finish ' + type));",
             "test");
    // Read before the first frame: starting the ride has already moved the tourist under 'people'.
    ExpectTexts({
        {"String(manager.FragIndex())", "0"},
        {"manager.Tourist().name + ',' + tourist.transform.parent.name", "Tourist01,people"},
        {"String(Math.round(manager.GetCurrentTime() * 10))", "55"},
    });
    for (int frame = 0; frame < 150; ++frame) driver.Step(1.0f / 30);
    // Each fragment reports its level and then its money. The last one has an empty next name,
    // hence 'Track104>', and is followed by the result and the finish type. Fall information is
    // asked for once per fragment, and null is an accepted answer.
    ExpectTexts({
        {"calls.join('|')",
         "level Track101>Track102|money Track101|level Track102>Track103|money Track102|level Track103>Track104|"
         "money Track103|level Track104>|money Track104|result Track104|finish 0"},
        {"asked.join()", "Track101,Track102,Track103,Track104"},
        {"tourist.transform.parent.name", "Tourists"},
        {"String(tourist.GetComponent(R.TouristAniamtor).IsOpenIK())", "true"},
    });
}

TEST_F(RideBinding, EffectsAndGripsReachTheScripts) {
    // The rows run in order and share smoke and grips. In the last one a text plus a number joins,
    // so type 0 and y 1 read '01'.
    ExpectTexts({
        {"var smoke = ride.SpawnEffect('1/Other/Effect/curvesmoke'); smoke.Name() + ',' + smoke.sceneObject.activeSelf",
         "1/Other/Effect/curvesmoke,false"},
        {"ride.Unspawn(smoke); smoke.transform.parent.name", "PoolNode"},
        {"var grips = tourist.GetComponent(R.TouristAniamtor); grips.deviationNum = 0.25; grips.AddIkPoint();"
         "grips.IsOpenIK() + ',' + grips.LeftHand.name + ',' + grips.RightHand.name", "true,Front,Back"},
        {"grips.SetOpenIk(false); String(grips.IsOpenIK())", "false"},
        {"var info = new R.FallInfo(); info.Velocity = new E.Vector3(0, 1, 0); String(info.Type) + info.Velocity.y", "01"},
    });
}

}  // namespace
