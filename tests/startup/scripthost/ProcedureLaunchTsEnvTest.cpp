// The script-launch procedure: the starts (normal and debug), the bundle behind every module
// name, the per-frame tick, the failures that leave the game without scripts, teardown, and
// bundle loads that end after it.

#include "ScriptHostFixture.h"

#include "startup/scripthost/ApplicationEvent.h"

namespace {

using scripthost_testing::ScriptHostTest;

// The bundle notes each run with the module name it was loaded under, and counts the ticks
// with a timer that is due at every tick.
constexpr const char* kRecordingBundle =
    "globalThis.runs = (globalThis.runs || []).concat(module.id);"
    "globalThis.ticks = 0;"
    "setInterval(function () { globalThis.ticks++; }, 0);";

class LaunchTsEnvTest : public ScriptHostTest {
protected:
    void SetUp() override {
        WriteConfig({{"assetBundlePath", scripthost_testing::kBundleAsset}});
        WriteBundle(kRecordingBundle);
    }
};

TEST_F(LaunchTsEnvTest, NormalStartRunsTheStartChunkOnceAndTicksEveryUpdate) {
    Launch();
    ASSERT_NE(Env(), nullptr);
    EXPECT_EQ(Eval("runs.join(',')"), "bundle");
    EXPECT_EQ(Eval("String(ticks)"), "1");  // the frame in which the bundle loaded
    Update(2);
    EXPECT_EQ(Eval("String(ticks)"), "3");
    EXPECT_EQ(Eval("runs.join(',')"), "bundle");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "---------------- ProcedureLaunchTsEnv ................"));
}

// Only the editor with script debugging on makes a debug start; no debugging session can be
// served, so it says so and the start chunk runs at once.
TEST_F(LaunchTsEnvTest, OnlyTheEditorWithScriptDebuggingMakesADebugStart) {
    struct Case {
        bool isEditor;
        bool debugScript;
        bool debugStart;
    };
    const Case cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("editor ") + (c.isEditor ? "yes" : "no") + ", debugScript " +
                     (c.debugScript ? "on" : "off"));
        Configure(c.isEditor);
        WriteConfig({{"assetBundlePath", scripthost_testing::kBundleAsset},
                     {"debugScript", c.debugScript},
                     {"debuggerPort", 47913}});
        log.Clear();
        Launch(2);
        ASSERT_NE(Env(), nullptr);
        EXPECT_EQ(Eval("String(typeof runs)"), "object");
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "---------------- 等待连接调试 ................"), c.debugStart);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "no debugging session can be served on port 47913"),
                  c.debugStart);
        machine->Shutdown();
    }
}

TEST_F(LaunchTsEnvTest, EveryModuleNameTheChunkAsksForRunsTheBundle) {
    WriteConfig({{"assetBundlePath", scripthost_testing::kBundleAsset},
                 {"chunk", "require('./ui/panel.mjs'); require('bundle'); require('rides/lift.cjs')"}});
    Launch();
    EXPECT_EQ(Eval("runs.join(',')"), "ui/panel.mjs,bundle,rides/lift.cjs");
}

TEST_F(LaunchTsEnvTest, BundleThatFailsToLoadIsLoggedAndNoEnvironmentIsMade) {
    WriteConfig({{"assetBundlePath", "Assets/Scripts/missing.txt"}});
    Launch(1);
    EXPECT_EQ(Env(), nullptr);
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().rfind("加载Ts失败:", 0), 0u) << errors.back();
    EXPECT_NE(errors.back().find(" LoadResourceStatus:NotExist"), std::string::npos) << errors.back();
}

TEST_F(LaunchTsEnvTest, MissingConfigurationIsLoggedAndNoEnvironmentIsMade) {
    std::filesystem::remove(game.path() / "Resources/Env/TsEnvConfig.json");
    Launch(1);
    EXPECT_EQ(Env(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Env/TsEnvConfig"));
}

TEST_F(LaunchTsEnvTest, ABundleLoadThatEndsAfterShutdownStartsNothing) {
    // A bundle that leaves its mark in the log when it runs.
    WriteBundle("throw new Error('the bundle ran');");
    for (const bool procedureFreed : {false, true}) {
        SCOPED_TRACE(procedureFreed ? "procedure freed" : "procedure kept");
        log.Clear();
        machine = std::make_unique<framework::ProcedureMachine>();
        auto owned = std::make_unique<Ridgefell::ProcedureLaunchTsEnv>();
        procedure = owned.get();
        machine->AddState(scripthost_testing::kProcedure, std::move(owned));
        machine->Start(scripthost_testing::kProcedure);  // the bundle load is under way
        machine->Shutdown();
        if (procedureFreed) {
            machine.reset();
            procedure = nullptr;
        }
        driver.Step(1.0f / 60);  // the resource component finishes the load
        driver.Step(1.0f / 60);
        if (procedure) {
            EXPECT_EQ(procedure->Env(), nullptr);
        }
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "the bundle ran"));
        EXPECT_EQ(log.Messages(engine::LogLevel::Error).back(), "---------------- TS Env Destroy ................");
    }
}

// Without its scripts the game cannot go on: the run is marked failed with the reason (the
// app exits non-zero); a start that works leaves the run alone.
TEST_F(LaunchTsEnvTest, ScriptsThatCannotStartFailTheRun) {
    struct Case {
        const char* name;
        const char* bundle;  // null: no bundle asset
        bool config;
        const char* reason;
    };
    const Case cases[] = {
        {"no configuration", "exports.ok = 1;", false, "the scripts cannot start: no script environment configuration"},
        {"no bundle", nullptr, true, "the scripts cannot start: the script bundle 'Assets/Scripts/bundle1.txt' did not load"},
        {"syntax error", "exports.ok = ;", true, "the scripts cannot start: the start chunk failed"},
        {"throw at load", "throw new Error('broken park');", true, "the scripts cannot start: the start chunk failed"},
        {"a working start", "exports.ok = 1;", true, ""},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::ClearQuitRequest();
        std::filesystem::remove_all(game.path() / "Resources");
        // A bundle of its own each time: the resource component keeps what it loaded.
        const std::string bundleAsset = "Assets/Scripts/bundle" + std::to_string(run++) + ".txt";
        if (c.config) WriteConfig({{"assetBundlePath", bundleAsset}});
        if (c.bundle) WriteAsset(bundleAsset, {{"$type", "TextAsset"}, {"text", c.bundle}});
        Launch(1);
        const std::string& reason = engine::Application::FailureReason();
        EXPECT_EQ(*c.reason ? reason.rfind(c.reason, 0) : reason.size(), 0u) << reason;
        EXPECT_EQ(engine::Application::QuitRequested(), *c.reason != '\0');
        machine->Shutdown();
    }
}

TEST_F(LaunchTsEnvTest, ScriptsStoppedByALimitEndTheRunWithTheNormalTeardown) {
    script::ScriptEnv::SetDefaultLimits({0.2, script::ScriptLimits{}.heapBytes});
    WriteBundle("setInterval(function frameListener() { for (;;) {} }, 0);");
    Launch(0);
    script::ScriptEnv::SetDefaultLimits({});
    EXPECT_EQ(engine::Application::FailureReason().rfind("scripts stopped: a script call ran for", 0), 0u)
        << engine::Application::FailureReason();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "frameListener()"));
    ASSERT_NE(Env(), nullptr);
    machine->Shutdown();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "---------------- TS Env Destroy ................"));
}

// The teardown event, seen by a listener that stays for the life of the process.
struct TeardownProbe {
    int raised = 0;
    bool environmentAlive = false;
    Ridgefell::ProcedureLaunchTsEnv* procedure = nullptr;
};

TeardownProbe& Probe() {
    static TeardownProbe probe;
    static const bool listening = [] {
        Ridgefell::ApplicationEvent::AddListener_OnDisposeTsEnv([] {
            TeardownProbe& p = Probe();
            ++p.raised;
            p.environmentAlive = p.procedure && p.procedure->Env() && !p.procedure->Env()->IsDisposed();
        });
        return true;
    }();
    (void)listening;
    return probe;
}

TEST_F(LaunchTsEnvTest, TeardownEventComesBeforeDisposalAndTheDestroyMessageAfter) {
    Launch(1);
    Probe() = {0, false, procedure};
    const std::shared_ptr<const script::EnvironmentToken> token = Env()->Token();
    machine->Shutdown();
    Probe().procedure = nullptr;
    EXPECT_EQ(Probe().raised, 1);
    EXPECT_TRUE(Probe().environmentAlive);
    EXPECT_TRUE(token->disposed);
    EXPECT_EQ(procedure->Env(), nullptr);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).back(), "---------------- TS Env Destroy ................");
}

TEST_F(LaunchTsEnvTest, ShutdownWithoutAnEnvironmentStillRaisesTeardownAndLogs) {
    WriteConfig({{"assetBundlePath", "Assets/Scripts/missing.txt"}});
    Launch(1);
    Probe() = {0, false, procedure};
    machine->Shutdown();
    Probe().procedure = nullptr;
    EXPECT_EQ(Probe().raised, 1);
    EXPECT_FALSE(Probe().environmentAlive);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).back(), "---------------- TS Env Destroy ................");
}

}  // namespace
