// The park's ground in scripts: the staff member's walk with script callbacks, the mesh sample
// and the placeholder registry, on the sample park scene.

#include "BindingFixture.h"

#include "park/scene/ParkSceneTypes.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "tests/support/GameCopy.h"

namespace {

// Runs a staff member's walk, a ground sample and the placeholder registry from scripts on a
// loaded park scene. The engine is reset before the scene is loaded and again after each test, so
// no scene objects pass from one test to the next. The constructor copies the assets, registers
// the scene types and loads the scene before the script looks up Staff, which exists only from
// then on.
class ParkGroundBinding : public bindings_testing::BindingFixture {
protected:
    ParkGroundBinding() {
        env.RegisterAction<>();
        testing_support::UseGameCopy(folder, {testing_support::kParkGroundAsset, testing_support::kParkSceneAsset});
        Ridgefell::RegisterParkSceneTypes();
        framework::SceneFile::Load(testing_support::kParkSceneAsset);
        env.Eval("var R = native.Ridgefell, E = native.engine;"
                 "var staff = E.SceneObject.Find('Staff'); var server = R.Server.Of(staff);",
                 "setup");
    }
    ~ParkGroundBinding() override { engine::ResetEngine(); }

    // Declared ahead of the folder and the driver, because members are built in order of
    // declaration: the reset then runs before the driver exists and before the constructor body
    // loads the scene.
    struct FreshEngine {
        FreshEngine() { engine::ResetEngine(); }
    } fresh;
    testing_support::TempFolder folder;
    engine::FrameDriver driver;
};

TEST_F(ParkGroundBinding, StaffWalkCallsTheScriptCallbacksOnceEach) {
    env.Eval("var calls = []; var nav = server.navMove;"
             "nav.SetDestination(new E.Vector3(-1, 0, -10), () => calls.push('start'), () => calls.push('end'), 0.1);",
             "test");
    EXPECT_TRUE(EvalAs<bool>("nav.m_Agent.enabled && nav.Speed() === 3 && nav.BaseSpeed() === 3"));
    // 150 frames of 1/30 s are five seconds, enough for 15 units at speed 3. Each callback may
    // still appear only once.
    for (int i = 0; i < 150; ++i) driver.Step(1.0f / 30);
    ExpectTexts({
        {"calls.join()", "start,end"},
        {"String(E.Vector3.Distance(staff.transform.position, new E.Vector3(-1, 0, -10)) <= 0.1)", "true"},
        {"server.Move(); String(nav.m_Agent.enabled)", "true"},
        {"nav.threshold = 0.5; String(nav.threshold)", "0.5"},
    });
}

TEST_F(ParkGroundBinding, AreaSampleAndPlaceholders) {
    // With no ground near (100, 0, 100) the sample answers a far-off position and logs an error,
    // which is checked below. The point at height 3 is brought down to the ground at 0.
    ExpectTexts({
        {"String(Math.abs(R.NavMove.GetAreaPosition(new E.Vector3(100, 0, 100)).x) > 1e7)", "true"},
        {"String(Math.round(R.NavMove.GetAreaPosition(new E.Vector3(2, 3, 2)).y))", "0"},
        {"var places = R.PlaceholderManager.GetInstance(); places.Place('Cafe', 1, 'Seat', '3', staff);"
         "places.Get('Cafe', 1, 'Seat', '3').name + ',' + places.GetAreaPlaceCount('Cafe', 1, 'Seat')",
         "Staff,1"},
        {"String(places.Get('Cafe', 1, 'Seat', '4'))", "null"},
    });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "采样失败:(100.00, 0.00, 100.00)"));
}

}  // namespace
