// The game executable against hostile game folders: each is a copy of the sample game with one
// thing broken, run headless until it ends by itself. Limits are short through the options.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

// POSIX leaves this declaration to the program; posix_spawn gets it below so that the game
// inherits the test's whole environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// These paths are relative to the game folder, so they are joined to game() and reach only the
// copy.
const char* const kBundleAsset = "Assets/_Project_Assets/Scripts/bundle.txt.json";
const char* const kConfigAsset = "Resources/Env/TsEnvConfig.json";
const char* const kLaunchScene = "Assets/Scenes/Launch.scene.json";

// Every hostile bundle says when it runs and when its teardown listener (the game's save) ran.
const std::string kPrologue =
    "const { ApplicationEvent } = require('native').Ridgefell;\n"
    "ApplicationEvent.AddListener_OnDisposeTsEnv(() => console.log('hostile: teardown save'));\n"
    "console.log('hostile: running');\n";

// The exit code stays -1 when the game could not be started, which no case expects.
struct Outcome {
    int exitCode = -1;
    std::string log;
    // Counts matches that do not overlap, since the search resumes behind the last one: "aa"
    // occurs once in "aaa". The text must not be empty, or the search would find the same place
    // forever.
    std::size_t Count(const std::string& text) const {
        std::size_t count = 0;
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++count;
        return count;
    }
};

// Each test owns a temporary copy of the sample game, so a helper can delete or rewrite its files
// without touching the source tree.
class HostileGameTest : public ::testing::Test {
public:
    HostileGameTest() {
        const char* source = std::getenv("RIDGEFELL_SOURCE_DIR");
        fs::copy(fs::path(source ? source : ".") / "game", game(), fs::copy_options::recursive);
    }

    fs::path game() const { return folder.path() / "game"; }

    // The JSON dump escapes quotes and newlines, so callers pass plain script text. The prologue
    // comes first, so its listener is registered before the broken part runs.
    void WriteBundle(const std::string& text) const {
        std::ofstream(game() / kBundleAsset) << nlohmann::json{{"$type", "TextAsset"}, {"text", kPrologue + text}}.dump();
    }

    // Replaces the field as text, so the scene must hold it with exactly this spacing. The
    // assertion leaves only this helper, not the calling test, which then goes on to run the
    // unchanged scene.
    void SetEntranceProcedure(const std::string& name) const {
        std::ifstream in(game() / kLaunchScene);
        std::stringstream text;
        text << in.rdbuf();
        std::string scene = text.str();
        const std::string field = "\"m_EntranceProcedureTypeName\": \"Ridgefell::ProcedureLaunch\"";
        const auto at = scene.find(field);
        ASSERT_NE(at, std::string::npos);
        scene.replace(at, field.size(), "\"m_EntranceProcedureTypeName\": \"" + name + "\"");
        std::ofstream(game() / kLaunchScene) << scene;
    }

    // Runs the game with `frames` (0: until it ends by itself); `signal` is sent once the
    // bundle runs. Killed (and failed) after a minute.
    Outcome Run(int frames, int signal = 0) const {
        const std::string logFile = folder.File("run.log");
        // The time and heap limits are kept low so that runaway scripts are stopped well within
        // the minute that Run allows. Runs of one test share the data folder; only the game folder
        // is copied afresh between cases.
        const std::vector<std::string> arguments = {RIDGEFELL_EXECUTABLE,   "--editor-resource-mode",
                                                    "--frames",             std::to_string(frames),
                                                    "--game",               game().string(),
                                                    "--data",               folder.File("persistent"),
                                                    "--script-time-limit",  "0.3",
                                                    "--script-heap-limit",  "64"};
        // The pointers lead into the strings of `arguments`, which must stay unchanged until the
        // spawn. The closing null ends the list for posix_spawn.
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Truncating drops the log of an earlier run in the same test, which would otherwise spoil
        // the counts and trigger the signal too early.
        posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Must follow the open. Both streams then share one file offset, so errors and ordinary
        // output follow each other instead of overwriting.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = 0;
        // Returns an error number instead of setting errno; the pid counts only when the result is
        // 0.
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        Outcome outcome;
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return outcome;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        // Without a signal to send, this starts as true and the loop only waits.
        bool signalled = signal == 0;
        int status = 0;
        // With WNOHANG the call answers 0 while the game still runs; once it has ended, the same
        // call reaps it and fills in the status.
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                // The blocking wait after the kill reaps the child and sets the status, so the
                // outcome reads 128 + 9 = 137.
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                ADD_FAILURE() << "the game did not end within a minute";
                break;
            }
            // Waits for the prologue's line because only then is the teardown listener registered;
            // an earlier signal could end the game with no save to count. The flag keeps later
            // polls from sending it again.
            if (!signalled && Read(logFile).find("hostile: running") != std::string::npos) {
                kill(pid, signal);
                signalled = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        outcome.log = Read(logFile);
        return outcome;
    }

    // A file that cannot be opened reads as empty text, so polling simply goes on.
    static std::string Read(const std::string& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing_support::TempFolder folder;
};

TEST_F(HostileGameTest, ScriptsThatCannotStartOrRunAwayEndTheGameWithTheReason) {
    struct Case {
        const char* name;
        std::function<void(HostileGameTest&)> breakGame;
        int exitCode;
        std::vector<const char*> logged;
    };
    // Exit code 1 goes with a logged reason. Where a running script is stopped, the teardown save
    // is expected as well, so the player's progress is still written. The endless promise jobs are
    // the exception: they end with code 3 and no save is looked for.
    const std::vector<Case> cases = {
        {"no environment configuration", [](HostileGameTest& t) { fs::remove(t.game() / kConfigAsset); }, 1,
         {"ridgefell: failed: the scripts cannot start: no script environment configuration"}},
        {"no bundle", [](HostileGameTest& t) { fs::remove(t.game() / kBundleAsset); }, 1,
         {"加载Ts失败:", "ridgefell: failed: the scripts cannot start: the script bundle"}},
        {"syntax error", [](HostileGameTest& t) { t.WriteBundle("const broken = ;"); }, 1,
         {"SyntaxError", "ridgefell: failed: the scripts cannot start: the start chunk failed"}},
        {"throw at load", [](HostileGameTest& t) { t.WriteBundle("throw new Error('park closed');"); }, 1,
         {"Error: park closed", "ridgefell: failed: the scripts cannot start: the start chunk failed"}},
        {"unknown entrance procedure", [](HostileGameTest& t) { t.SetEntranceProcedure("Ridgefell::Nowhere"); }, 1,
         {"ridgefell: failed: the procedures cannot start: entrance procedure 'Ridgefell::Nowhere' is invalid"}},
        {"endless loop at load", [](HostileGameTest& t) { t.WriteBundle("function spin() { for (;;) {} }\nspin();"); },
         1, {"spin() at ", "ridgefell: failed: scripts stopped: a script call ran for", "hostile: teardown save"}},
        {"endless loop in a frame listener",
         [](HostileGameTest& t) {
             // The function has a name so that the logged stack can be checked for it.
             t.WriteBundle("ApplicationEvent.AddListener_OnUpdate(function onFrame() { for (;;) {} });");
         },
         1, {"onFrame() at ", "ridgefell: failed: scripts stopped: a script call ran for", "hostile: teardown save"}},
        {"allocating without bound",
         [](HostileGameTest& t) {
             // Each frame keeps 64 arrays of 4096 numbers, 262,144 in all. `keep` still refers to
             // them, so no collection can free them, and as each call is short the heap limit is
             // met rather than the time limit.
             t.WriteBundle("const keep = [];\n"
                           "ApplicationEvent.AddListener_OnUpdate(() => { for (let i = 0; i < 64; i++) "
                           "keep.push(new Array(4096).fill(i)); });");
         },
         1, {"ridgefell: failed: scripts stopped: the script heap holds", "hostile: teardown save"}},
        {"endless promise jobs",
         [](HostileGameTest& t) {
             // The listener itself returns at once, but each job queues the next, so the job queue
             // never runs empty.
             t.WriteBundle("ApplicationEvent.AddListener_OnUpdate(function onFrame() {\n"
                           "  const again = () => Promise.resolve().then(again);\n  again();\n});");
         },
         3, {"cannot be stopped"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps the damage from adding up: the configuration removed by
        // the first case would make all later ones fail for that reason.
        fs::remove_all(game());
        const char* source = std::getenv("RIDGEFELL_SOURCE_DIR");
        fs::copy(fs::path(source ? source : ".") / "game", game(), fs::copy_options::recursive);
        c.breakGame(*this);
        const Outcome outcome = Run(0);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.log;
        // Exactly one match is wanted, so a reason reported twice fails just like a missing one.
        for (const char* text : c.logged) EXPECT_EQ(outcome.Count(text), 1u) << text << "\n" << outcome.log;
    }
}

// 120 frames pass the notes at 10 and 100 repeats. The text may appear four times: in the full
// report with its stack, in the closing total, and twice more for the two notes.
TEST_F(HostileGameTest, AnErrorThrownEveryFrameIsLoggedOnceWithItsCount) {
    WriteBundle("ApplicationEvent.AddListener_OnUpdate(function onFrame() { throw new Error('every frame'); });");
    const Outcome outcome = Run(120);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    EXPECT_EQ(outcome.Count("Error: every frame\nonFrame@"), 1u) << outcome.log;
    EXPECT_EQ(outcome.Count("(repeated 10 times so far)"), 1u);
    EXPECT_EQ(outcome.Count("(repeated 100 times so far)"), 1u);
    EXPECT_EQ(outcome.Count(" times in all) script error in delegate: Error: every frame"), 1u) << outcome.log;
    EXPECT_EQ(outcome.Count("every frame"), 4u) << outcome.log;
}

// Exit code 0 shows that the game handled the signal itself; dying from SIGTERM would give 128 +
// 15 = 143. The empty bundle leaves just the prologue, which never asks to quit, so the signal is
// what ends the run.
TEST_F(HostileGameTest, QuitSignalsRunTheNormalTeardownOnce) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        WriteBundle("");
        const Outcome outcome = Run(0, signal);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
        EXPECT_EQ(outcome.Count("hostile: teardown save"), 1u) << outcome.log;
        EXPECT_EQ(outcome.Count("---------------- TS Env Destroy ................"), 1u);
    }
}

}  // namespace
