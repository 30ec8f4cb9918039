/*
 * Exercises `require`, which AddModuleSupport installs, against modules held in an in-memory
 * loader. A name is resolved against the calling module, read through the loader, run once and
 * cached by its resolved file. Failures reach the calling script as exceptions. The tests look at
 * the answers, at the loader's list of reads and at the logged stacks.
 */
#include "tests/platform/script/ScriptFixture.h"

namespace script_testing {
namespace {

using engine::LogLevel;

class ModuleTest : public ScriptFixture {
protected:
    // `require` does not exist in an environment until this call, so it has to come before a
    // test's first script.
    ModuleTest() { env.AddModuleSupport(); }
};

TEST_F(ModuleTest, RequireRunsAModuleOnceAndCachesIt) {
    loader->files["counter.js"] = "globalThis.runs = (globalThis.runs || 0) + 1; exports.value = 7;";
    // Both spellings lead to the same file, so the second is answered from the cache: 7 + 7 = 14,
    // with one run and one read.
    EXPECT_EQ(EvalAs<int>("require('counter.js').value + require('counter').value"), 14);
    EXPECT_EQ(EvalAs<int>("runs"), 1);
    EXPECT_EQ(loader->reads, std::vector<std::string>{"counter.js"});
}

TEST_F(ModuleTest, ModuleExportsReplacesTheAnswer) {
    loader->files["greet.js"] = "module.exports = function (name) { return 'hi ' + name; };";
    EXPECT_EQ(EvalAs<std::string>("require('greet')('rider')"), "hi rider");
}

TEST_F(ModuleTest, RelativeNamesResolveAgainstTheCallingModule) {
    // From ui/panel.js, './theme' becomes ui/theme.js and '../core/util' becomes core/util.js.
    // __dirname is then 'ui' and __filename 'core/util.js', both without a leading slash.
    loader->files["ui/panel.js"] = "exports.name = require('./theme').name + '/' + require('../core/util').name;";
    loader->files["ui/theme.js"] = "exports.name = 'theme:' + __dirname;";
    loader->files["core/util.js"] = "exports.name = 'util:' + __filename;";
    EXPECT_EQ(EvalAs<std::string>("require('ui/panel').name"), "theme:ui/util:core/util.js");
}

TEST_F(ModuleTest, CyclesSeeTheExportsMadeSoFar) {
    // a.js sets early to 1 before it requires b.js. That module requires a.js in turn and gets the
    // unfinished exports, where early is already 1, so seen and then fromB become 1. Were the
    // exports cached only after a run, the two would load each other endlessly.
    loader->files["a.js"] = "exports.early = 1; exports.fromB = require('./b').seen;";
    loader->files["b.js"] = "exports.seen = require('./a').early;";
    EXPECT_EQ(EvalAs<int>("require('a').fromB"), 1);
}

TEST_F(ModuleTest, FailuresReachTheScriptAndAreNotCached) {
    struct Case {
        const char* code;
        const char* message;
    };
    loader->files["bad.js"] = "throw new Error('module broke');";
    const Case cases[] = {
        {"require('missing')", "Cannot find module 'missing'"},
        {"require('../escape')", "Cannot find module '../escape'"},
        {"require('ridgefell-runtime/../../Env/TsEnvConfig')",
         "Cannot find module 'ridgefell-runtime/../../Env/TsEnvConfig'"},
        {"require('')", "Cannot find module ''"},
        {"require('bad')", "module broke"},
        {"require(42)", "require expects a module name"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // The value of the try statement is the answer: the caught message, or 'no error' if
        // nothing was thrown.
        EXPECT_EQ(EvalAs<std::string>(std::string("try { ") + c.code + "; 'no error' } catch (e) { e.message }"),
                  c.message)
            << c.code;
    }
    env.Eval("try { require('bad') } catch (e) {}", "again");
    // The loop above read the file once and this second attempt reads it again, which shows that a
    // failed module is not kept in the cache.
    EXPECT_EQ(std::count(loader->reads.begin(), loader->reads.end(), "bad.js"), 2);
}

TEST_F(ModuleTest, StackTracesNameTheLoadersDebugPathAndTheModulesOwnPositions) {
    struct Case {
        const char* source;
        const char* position;
    };
    // The Error is made at the column of `new` (line 1: the wrapper must not shift it).
    const Case cases[] = {
        {"exports.go = function go() { throw new Error('x'); };", "go@debug/thrower.js:1:45"},
        {"// first\n\nexports.go = function go() {\n  null.x;\n};", "go@debug/thrower.js:4:7"},
        // A syntax error has no stack: the place where parsing stopped.
        {"exports.go = 1;\nvar = ;", "debug/thrower.js:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A fresh environment per case starts with an empty module cache. Otherwise the second
        // source, stored under the same file name, might never be read.
        script::ScriptEnv fresh(loader, -1);
        fresh.AddModuleSupport();
        loader->files["thrower.js"] = c.source;
        log.Clear();
        fresh.Eval("require('thrower').go()", "chunk");
        const auto errors = log.Messages(LogLevel::Error);
        // The failure inside the module and its passage through `require` must together give one
        // log entry, not one for each level.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.position), std::string::npos) << errors[0];
    }
}

TEST_F(ModuleTest, ModulesFoundByTheLoaderOnlyAndNeverAboveTheirRoot) {
    loader->files["ridgefell-runtime/helpers.js"] = "exports.where = 'runtime';";
    // This file does exist in the loader, so the refusals below come from the path rules and not
    // from a missing file. In 'ridgefell-runtime/../../Env/TsEnvConfig' the first '..' returns to
    // the root and the second would leave it.
    loader->files["Env/TsEnvConfig.js"] = "exports.where = 'outside';";
    struct Case {
        const char* name;
        const char* answer;
    };
    const Case cases[] = {
        {"ridgefell-runtime/helpers", "runtime"},
        {"ridgefell-runtime/./helpers.js", "runtime"},
        {"ridgefell-runtime/unknown", "Cannot find module 'ridgefell-runtime/unknown'"},
        {"ridgefell-runtime/../../Env/TsEnvConfig", "Cannot find module 'ridgefell-runtime/../../Env/TsEnvConfig'"},
        {"../Env/TsEnvConfig", "Cannot find module '../Env/TsEnvConfig'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvalAs<std::string>(std::string("try { require('") + c.name + "').where } catch (e) { e.message }"),
                  c.answer)
            << c.name;
    }
}

TEST_F(ModuleTest, RuntimePrefixNamesAreNotResolvedRelatively) {
    loader->files["ridgefell-runtime/helpers.js"] = "exports.ok = true;";
    // Resolved against the caller, the name would become game/ridgefell-runtime/helpers, which the
    // loader does not hold.
    loader->files["game/main.js"] = "exports.ok = require('ridgefell-runtime/helpers').ok;";
    EXPECT_TRUE(EvalAs<bool>("require('game/main').ok"));
}

TEST(ModuleSupport, RequireIsAbsentUntilAdded) {
    engine::LogCapture log;
    script::ScriptEnv env(std::make_shared<MemoryLoader>(), -1);
    // `typeof` answers 'undefined' for an undeclared name instead of throwing, so this is a quiet
    // way to ask.
    EXPECT_EQ(env.Eval("typeof require", "t").As<std::string>(), "undefined");
    env.AddModuleSupport();
    EXPECT_EQ(env.Eval("typeof require", "t").As<std::string>(), "function");
}

}  // namespace
}  // namespace script_testing
