// The game itself, run on data and game folders where a file it reads is damaged: a folder, a
// device or hostile content in its place. Each run must end on its own, with the reason logged.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// One case: which file is replaced, by what, and how the game must then end. `name` becomes part
// of the test's name, so it may hold only letters and digits.
struct Damage {
    const char* name;
    const char* file;  // under the run's folder: "data/..." or "game/..."
    enum { Folder, Device, DeepJson } kind;
    int exitCode;
    const char* logged;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedFoldersTest : public ::testing::TestWithParam<Damage> {
protected:
    struct Run {
        int exitCode;
        std::string output;
    };

    // Runs the game through the shell and waits for it to end; there is no time limit here. The
    // paths stand in single quotes, so they must not contain one themselves.
    Run RunGame() const {
        const std::string command = std::string("'") + RIDGEFELL_EXECUTABLE + "' --frames 30 --editor-resource-mode" +
                                    " --data '" + folder.File("data") + "' --game '" + folder.File("game") + "' 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return {-1, "cannot start " + command};
        Run run{-1, ""};
        char chunk[4096];
        while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, pipe)) run.output.append(chunk, count);
        const int status = ::pclose(pipe);
        // A run killed by a signal gets 128 plus its number, so a segmentation fault (11) gives
        // 139 and cannot pass for the expected 0 or 1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return run;
    }

    // The method's name hides the type's inside this class, hence `struct Damage` in the
    // parameter.
    void Damage(const struct Damage& damage) const {
        const fs::path target = folder.File(damage.file);
        // The data folder does not exist yet, as the test copies only the game folder.
        fs::create_directories(target.parent_path());
        fs::remove(target);
        switch (damage.kind) {
            case Damage::Folder:
                // The inner folder makes the target a folder that is not empty.
                fs::create_directories(target / "inside");
                break;
            case Damage::Device:
                // /dev/zero never reaches an end, so reading it whole would never finish.
                fs::create_symlink("/dev/zero", target);
                break;
            case Damage::DeepJson:
                // The 100000 nested arrays go far beyond the 512 levels named in the expected
                // message.
                std::ofstream(target) << R"({"$type": "Scene", "objects": )" << std::string(100000, '[')
                                      << std::string(100000, ']') << "}";
                break;
        }
    }

    testing_support::TempFolder folder;
};

TEST_P(DamagedFoldersTest, TheGameEndsOnItsOwnAndLogsWhy) {
    const char* source = std::getenv("RIDGEFELL_SOURCE_DIR");
    // The damage is done to a copy, so the source tree stays intact. Without the variable, the
    // test must run from the source root.
    fs::copy(fs::path(source ? source : ".") / "game", folder.File("game"), fs::copy_options::recursive);
    Damage(GetParam());

    const Run run = RunGame();
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    EXPECT_NE(run.output.find(GetParam().logged), std::string::npos) << run.output;
    // A sanitizer's report would show up in the captured output even where the exit code matches.
    EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.output;
}

constexpr const char* kLaunchScene = "game/Assets/Scenes/Launch.scene.json";

// A damaged file under data is logged and the game still exits with 0; one under game ends the run
// with 1.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFoldersTest,
    ::testing::Values(
        Damage{"VersionFileIsAFolder", "data/savefile_version.txt", Damage::Folder, 0,
               "savefile_version.txt' is not a regular file"},
        Damage{"DebugConfigIsAFolder", "data/debug_config.txt", Damage::Folder, 0,
               "debug_config.txt' is not a regular file"},
        Damage{"DebugConfigIsADevice", "data/debug_config.txt", Damage::Device, 0,
               "debug_config.txt' is not a regular file"},
        Damage{"LaunchSceneIsAFolder", kLaunchScene, Damage::Folder, 1, "Launch.scene.json' is not a regular file"},
        Damage{"LaunchSceneNestsTooDeep", kLaunchScene, Damage::DeepJson, 1, "nested deeper than 512 levels"},
        Damage{"EnvironmentConfigIsAFolder", "game/Resources/Env/TsEnvConfig.json", Damage::Folder, 1,
               "TsEnvConfig.json' is not a regular file"},
        Damage{"BundleIsAFolder", "game/Assets/_Project_Assets/Scripts/bundle.txt.json", Damage::Folder, 1,
               "bundle.txt.json' is not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
