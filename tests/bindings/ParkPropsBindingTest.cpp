// The park props as the scripts use them: a recovery snapshot of an object's children, the bike
// flip, the unlock model, the mesh combiner, the debug annotations (both AddInfo forms), the
// upgrade touch data, and the spline follower's snapshot.

#include "BindingFixture.h"

#include "park/props/BehaviorRecovery.h"
#include "park/props/BikeAnimator.h"
#include "park/props/UnlockModelController.h"
#include "park/props/UpgradeTouchPoint.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneObject.h"
#include "platform/path/PathFollower.h"
#include "platform/path/WaypointPath.h"

namespace {

using engine::SceneObject;

// Builds small scenes natively, lets scripts work on their components and checks the effects from
// both sides. Objects are found by name from the script, so the names given in the native part
// must match those in the script text. Effects that take time are checked after the frame driver
// has stepped. The engine is reset after each test, which keeps the named objects of one test out
// of the next.
class ParkPropsBinding : public bindings_testing::BindingFixture {
protected:
    ParkPropsBinding() { env.Eval("var R = native.Ridgefell, E = native.engine, B = native.BehaviorLogic;", "setup"); }
    ~ParkPropsBinding() override { engine::ResetEngine(); }

    engine::FrameDriver driver;
};

TEST_F(ParkPropsBinding, ScriptsParkAndRestoreChildrenFlipBikesAndShowUnlockParts) {
    auto stand = SceneObject::Create("Stand");
    auto shelf = SceneObject::Create("Shelf");
    shelf->transform().SetParent(&stand->transform());
    for (const char* name : {"Cup", "Plate"}) SceneObject::Create(name)->transform().SetParent(&shelf->transform());
    // The children to be recorded are those of the shelf, not of the stand that carries the
    // component.
    stand->AddComponent<Ridgefell::BehaviorRecoveryAnimator>()->recoveryParent =
        engine::Handle<engine::Transform>::From(&shelf->transform());
    auto bike = SceneObject::Create("Bike");
    bike->AddComponent<Ridgefell::BikeAnimator>();
    SceneObject::Create("Landing")->transform().SetPosition({4, 0, 0});
    auto unlock = SceneObject::Create("Unlock")->AddComponent<Ridgefell::UnlockModelController>();
    unlock->Jia01 = SceneObject::Create("Jia01");
    // The serial is set natively and the target size by the script. Reading both back in the
    // script shows that it holds the live component and not a copy.
    SceneObject::Create("Gate")->AddComponent<Ridgefell::UpgradeTouchPoint>()->serial = 3;

    // The child count is read right after the snapshot is taken. It is 0, since taking the
    // snapshot also moves Cup and Plate off the shelf. The flip's deviation is set before the flip
    // starts.
    env.Eval("var recovery = E.SceneObject.Find('Stand').GetComponent(R.BehaviorRecoveryAnimator);"
             "var node = recovery.GetBehaviorRecoveryNode();"
             "var parked = E.SceneObject.Find('Shelf').transform.childCount;"
             "var flip = E.SceneObject.Find('Bike').GetComponent(R.BikeAnimator);"
             "flip.deviation = new E.Vector3(0, 1, 0);"
             "flip.OpenDownBikeAnimator(E.SceneObject.Find('Landing').transform);"
             "var unlock = E.SceneObject.Find('Unlock').GetComponent(R.UnlockModelController); unlock.BoxVisible(false);"
             "var touch = E.SceneObject.Find('Gate').GetComponent(R.UpgradeTouchPoint); touch.targetSize = 2.5;",
             "test");
    ExpectTexts({
        {"node.listNode.map((kept) => kept.tran.name).join() + ' ' + node.shortNameHash + ' ' + parked", "Cup,Plate -1 0"},
        {"flip.GetDuration().toFixed(2)", "0.55"},
        {"String(unlock.Jia01.activeSelf)", "false"},
        {"touch.serial + ' ' + touch.targetSize", "3 2.5"},
    });
    // Thirty frames of 1/30 s make one second, longer than the flip's 0.55 s, so the bike should
    // have landed.
    for (int frame = 0; frame < 30; ++frame) driver.Step(1.0f / 30);
    // Giving the snapshot back returns both children to the shelf. The landing is at x = 4, and
    // any x above 3 counts as reached. Otherwise the text shows where the bike is, which makes a
    // failure readable.
    ExpectTexts({
        {"recovery.SetBehaviorRecoveryNode(node); E.SceneObject.Find('Shelf').transform.childCount", "2"},
        {"flip.targetTran.name + (flip.transform.position.x > 3 ? ' reached' : ' short at ' + flip.transform.position.x)",
         "Landing reached"},
    });
}

TEST_F(ParkPropsBinding, CombinesMeshesAnnotatesAndPausesAWalkersFollower) {
    SceneObject::Create("Scenery");
    SceneObject::Create("Trees");
    auto road = SceneObject::Create("Road");
    // The two waypoints lie 50 units apart and become children of the road before the path
    // component is added to it.
    for (const engine::Vector3& at : {engine::Vector3(0, 0, 0), engine::Vector3(50, 0, 0)}) {
        auto waypoint = SceneObject::Create("Waypoint");
        waypoint->transform().SetParent(&road->transform());
        waypoint->transform().SetPosition(at);
    }
    auto follower = SceneObject::Create("Walker")->AddComponent<engine::PathFollower>();
    follower->SetPath(road->AddComponent<engine::WaypointPath>());
    // The follower has its path and is moving before the script takes a snapshot of it, so there
    // is a running tween to act on.
    follower->StartMove();

    // AddInfo is called once with an object and once with a transform, to reach both forms. The
    // closing texts 'accepted' and 'reverted' are answered only if no call before them has thrown.
    ExpectTexts({
        {"var combined = R.MeshesHelper.CombineMeshes(E.SceneObject.Find('Scenery').transform,"
         "    E.SceneObject.Find('Trees'), true); combined.transform.parent.name",
         "Scenery"},
        {"var walker = E.SceneObject.Find('Walker');"
         "native.StateExtension.AddInfo(walker, 'Visit', 'Walk', 'to the cafe');"
         "native.StateExtension.AddInfo(walker.transform, 'Visit', 'Walk', 'to the cafe');"
         "native.StateExtension.AddStringInfo(walker, 'note'); native.StateExtension.ClearData(walker); 'accepted'",
         "accepted"},
        {"new B.SplineFollowSnapshot(walker.GetComponent(E.PathFollower)).Revert(); 'reverted'", "reverted"},
    });
    // The annotations could also fail by logging instead of throwing, so the error log has to be
    // empty too.
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
    driver.Step(1.0f / 30);
    // Trees was handed to the combiner with true as last argument, and is gone once a frame has
    // run.
    EXPECT_FALSE(SceneObject::Find("Trees"));
    // A tween that exists but does not play means that the follower is paused: reverting the
    // snapshot has not ended its movement.
    EXPECT_TRUE(follower->hasTween());
    EXPECT_FALSE(follower->isPlaying());
}

}  // namespace
