// The installed creation hook gives every new environment the generated bindings.

#include "BindingFixture.h"

namespace {

// Empties the process-wide slot again so that the other tests' environments stay as they are.
struct InstalledHook {
    InstalledHook() { StaticWrap::BindingRegistry::InstallCreationHook(); }
    ~InstalledHook() { script::ScriptEnv::SetCreationHook(nullptr); }
};

bool HasVoPrefs(script::ScriptEnv& env) {
    env.AddModuleSupport();
    return env.Eval("typeof require('native').Ridgefell?.VoPrefs?.GetInt === 'function'", "probe").As<bool>();
}

TEST(CreationHook, EveryEnvironmentCreatedAfterInstallHasTheBindings) {
    {
        script::ScriptEnv before(std::make_shared<bindings_testing::NoModules>(), -1);
        EXPECT_FALSE(HasVoPrefs(before));
    }
    InstalledHook hook;
    InstalledHook again;  // installing twice keeps one registration per environment
    for (int i = 0; i < 2; ++i) {
        engine::LogCapture log;
        script::ScriptEnv env(std::make_shared<bindings_testing::NoModules>(), -1);
        EXPECT_TRUE(HasVoPrefs(env));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
}

}  // namespace
