// The bundle's module loader: every name is the bundle, the runtime's own modules are
// built-in text resources (those only), and debuggers see the configured folder.

#include "ScriptHostFixture.h"

#include "startup/scripthost/TsLoader.h"

namespace {

using scripthost_testing::ScriptHostTest;

TEST_F(ScriptHostTest, EveryModuleNameOutsideTheRuntimePrefixYieldsTheBundle) {
    Ridgefell::TsLoader loader("scripts", "the bundle");
    // The last two names are the edge cases: an empty name is still the bundle, and
    // "ridgefell-runtimeX/a" shows that the prefix counts only as a whole folder name, up to its
    // slash.
    for (const char* name : {"bundle", "./ui/panel", "../up/one.js", "x.mjs", "y.cjs", "", "ridgefell-runtimeX/a"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(loader.FileExists(name));
        std::string debugPath;
        EXPECT_EQ(loader.ReadFile(name, debugPath), "the bundle");
    }
}

TEST_F(ScriptHostTest, RuntimeModulesAreBuiltInTextResourcesReadWithoutTheirModuleExtension) {
    WriteAsset("Resources/ridgefell-runtime/timers", {{"$type", "TextAsset"}, {"text", "exports.ok = 1;"}});
    Ridgefell::TsLoader loader("scripts", "the bundle");
    std::string debugPath;
    // Both names lead to the one asset written above: the extension is dropped, which leaves
    // "ridgefell-runtime/timers" to look up as a resource.
    EXPECT_EQ(loader.ReadFile("ridgefell-runtime/timers.mjs", debugPath), "exports.ok = 1;");
    EXPECT_EQ(loader.ReadFile("ridgefell-runtime/timers.cjs", debugPath), "exports.ok = 1;");
    // A missing runtime module reads as empty text and does not fall back to the bundle, so
    // FileExists is what tells a missing module from an empty one.
    EXPECT_EQ(loader.ReadFile("ridgefell-runtime/missing", debugPath), "");
    // Only the runtime modules that exist are found.
    EXPECT_TRUE(loader.FileExists("ridgefell-runtime/timers.mjs"));
    EXPECT_FALSE(loader.FileExists("ridgefell-runtime/missing"));
    EXPECT_FALSE(loader.FileExists("ridgefell-runtime/missing.js"));
}

// The path names the folder alone, without the module, so two different modules report the same
// one. Nothing creates that folder here: the path is put together as text, with the backslash
// turned into a forward slash, and needs nothing on disk.
TEST_F(ScriptHostTest, DebugPathIsTheDebugFolderUnderTheDataFolderWithForwardSlashes) {
    Ridgefell::TsLoader loader("Scripts\\Out", "the bundle");
    std::string first;
    std::string second;
    loader.ReadFile("bundle", first);
    loader.ReadFile("ui/panel", second);
    std::string expected = game.path().string() + "/Scripts/Out";
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
}

}  // namespace
