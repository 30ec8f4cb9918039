/*
 * Checks the launch procedure as a whole: what entering it sets up, which procedure follows, and
 * that a damaged scene does not stop it. Entering does all the setup work, and the change of
 * procedure waits for the machine's next update. Tests of the handover use the fixture's machine,
 * which has the recording successors; the others need only RunLaunch.
 */
#include "tests/startup/launch/LaunchFixture.h"

#include <filesystem>
#include <functional>

#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Lifetime.h"

namespace launch_testing {
namespace {

class LaunchProcedureTest : public LaunchTest {};

TEST_F(LaunchProcedureTest, EnterRunsEveryStepAndTheFirstUpdateHandsOver) {
    machine.Start("Ridgefell::ProcedureLaunch");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "---------------- ProcedureLaunch ................"));
    EXPECT_EQ(sdk::SocialNetworkSdk::InitCount(), 1);
    EXPECT_EQ(sdk::DesignEventSdk::InitializeCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(Persistent("savefile_version.txt")));  // the preference store is open
    Ridgefell::VoPrefs::SaveInt("Coins", 5);
    // The fallback of 0 differs from the saved 5, so the value must have come from the store.
    EXPECT_EQ(Ridgefell::VoPrefs::GetInt("Coins", 0), 5);
    EXPECT_TRUE(segmentation->Initialized);
    SendAnalytics();
    ASSERT_EQ(analytics->events().size(), 2u);
    EXPECT_EQ(analytics->events()[0].name, "UserCategory");  // the first start of the day
    EXPECT_EQ(analytics->events()[0].key, "Online");
    EXPECT_EQ(analytics->events()[1].name, "EnterGame");

    // Entering alone must not hand over yet.
    EXPECT_EQ(unzipEntered, 0);
    machine.Update(0.02f, 0.02f);
    EXPECT_EQ(unzipEntered, 1);
    EXPECT_EQ(tsEnvEntered, 0);
    EXPECT_EQ(machine.CurrentProcedureName(), kUnzipBaseFile);
}

TEST_F(LaunchProcedureTest, EditorResourceModeGoesStraightToTheScriptLaunch) {
    // This flag on the base component picks the successor, so it is set before the machine starts.
    base->SetEditorResourceMode(true);
    machine.Start("Ridgefell::ProcedureLaunch");
    machine.Update(0.02f, 0.02f);
    EXPECT_EQ(tsEnvEntered, 1);
    EXPECT_EQ(unzipEntered, 0);
    EXPECT_EQ(machine.CurrentProcedureName(), kLaunchTsEnv);
}

TEST_F(LaunchProcedureTest, AMissingPieceOfTheSceneIsLoggedAndTheLaunchStillCompletes) {
    WriteABTest(R"({"$type": "ABTestSO", "Enable": true, "Clear": true, "Tags": ["A"]})");
    // The removals add up: the second launch runs without segmentation and without settings. The
    // order does not blur the log check, as each case looks for a message of its own.
    const struct {
        const char* piece;
        std::function<void()> remove;
        const char* logged;
    } cases[] = {
        {"segmentation", [this] { engine::DestroyImmediate(*segmentation); },
         "UserCategoryManager is missing"},
        {"settings", [] { engine::DestroyImmediate(*Ridgefell::GameEntry::Setting()); },
         "The settings component is missing from the launch scene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        c.remove();
        RunLaunch();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        SendAnalytics();
        ASSERT_FALSE(analytics->events().empty());
        // Only the ending is compared because a tag may stand in front of the name. The event is
        // the last one queued, so seeing it shows that the launch got past the missing piece.
        EXPECT_TRUE(analytics->events().back().name.ends_with("EnterGame")) << analytics->events().back().name;
    }
}

}  // namespace
}  // namespace launch_testing
