#pragma once
// A script environment with every generated binding registered, its module support, and the
// native namespaces at hand as `native`.

#include "StaticWrap/BindingRegistry.h"
#include "StaticWrap/ExposedConversions.h"
#include "platform/engine/Log.h"
#include "platform/script/ScriptEnv.h"
#include "platform/script/ScriptException.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace bindings_testing {

struct NoModules : script::ModuleLoader {
    bool FileExists(const std::string&) override { return false; }
    std::string ReadFile(const std::string&, std::string&) override { return {}; }
};

class BindingFixture : public ::testing::Test {
protected:
    BindingFixture() : env(std::make_shared<NoModules>(), -1) {
        engine::Log::SetEcho(false);
        env.AddModuleSupport();
        StaticWrap::BindingRegistry::AddRegisterInfoGetters(env);
        env.Eval("var native = require('native');", "setup");
    }
    ~BindingFixture() override { engine::Log::SetEcho(true); }

    template <class T>
    T EvalAs(const std::string& code) {
        return env.Eval(code, "test").As<T>();
    }

    struct TextCase {
        const char* code;
        const char* text;
    };
    // Evaluates each case's code, in order, expecting its text as the completion value.
    void ExpectTexts(std::initializer_list<TextCase> cases) {
        for (const TextCase& c : cases) EXPECT_EQ(EvalAs<std::string>(c.code), c.text) << c.code;
    }

    // The message of the error that `code` throws; empty when it throws none.
    std::string ErrorOf(const std::string& code) {
        return EvalAs<std::string>("(function () { try { " + code + "; return ''; } catch (e) { return e.message; } })()");
    }

    engine::LogCapture log;
    script::ScriptEnv env;
};

}  // namespace bindings_testing
