#include "tests/platform/script/ScriptFixture.h"

namespace script_testing {
namespace {

using engine::LogLevel;

class ModuleTest : public ScriptFixture {
protected:
    ModuleTest() { env.AddModuleSupport(); }
};

TEST_F(ModuleTest, RequireRunsAModuleOnceAndCachesIt) {
    loader->files["counter.js"] = "globalThis.runs = (globalThis.runs || 0) + 1; exports.value = 7;";
    EXPECT_EQ(EvalAs<int>("require('counter.js').value + require('counter').value"), 14);
    EXPECT_EQ(EvalAs<int>("runs"), 1);
    EXPECT_EQ(loader->reads, std::vector<std::string>{"counter.js"});
}

TEST_F(ModuleTest, ModuleExportsReplacesTheAnswer) {
    loader->files["greet.js"] = "module.exports = function (name) { return 'hi ' + name; };";
    EXPECT_EQ(EvalAs<std::string>("require('greet')('rider')"), "hi rider");
}

TEST_F(ModuleTest, RelativeNamesResolveAgainstTheCallingModule) {
    loader->files["ui/panel.js"] = "exports.name = require('./theme').name + '/' + require('../core/util').name;";
    loader->files["ui/theme.js"] = "exports.name = 'theme:' + __dirname;";
    loader->files["core/util.js"] = "exports.name = 'util:' + __filename;";
    EXPECT_EQ(EvalAs<std::string>("require('ui/panel').name"), "theme:ui/util:core/util.js");
}

TEST_F(ModuleTest, CyclesSeeTheExportsMadeSoFar) {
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
        {"require('bad')", "module broke"},
        {"require(42)", "require expects a module name"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(EvalAs<std::string>(std::string("try { ") + c.code + "; 'no error' } catch (e) { e.message }"),
                  c.message)
            << c.code;
    }
    env.Eval("try { require('bad') } catch (e) {}", "again");
    EXPECT_EQ(std::count(loader->reads.begin(), loader->reads.end(), "bad.js"), 2);
}

TEST_F(ModuleTest, StackTracesNameTheLoadersDebugPath) {
    loader->files["thrower.js"] = "exports.go = function go() { throw new Error('x'); };";
    env.Eval("require('thrower').go()", "chunk");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "go@debug/thrower.js:1"));
}

TEST_F(ModuleTest, RuntimePrefixNamesAreNotResolvedRelatively) {
    loader->files["ridgefell-runtime/helpers.js"] = "exports.ok = true;";
    loader->files["game/main.js"] = "exports.ok = require('ridgefell-runtime/helpers').ok;";
    EXPECT_TRUE(EvalAs<bool>("require('game/main').ok"));
}

TEST(ModuleSupport, RequireIsAbsentUntilAdded) {
    engine::LogCapture log;
    script::ScriptEnv env(std::make_shared<MemoryLoader>(), -1);
    EXPECT_EQ(env.Eval("typeof require", "t").As<std::string>(), "undefined");
    env.AddModuleSupport();
    EXPECT_EQ(env.Eval("typeof require", "t").As<std::string>(), "function");
}

}  // namespace
}  // namespace script_testing
