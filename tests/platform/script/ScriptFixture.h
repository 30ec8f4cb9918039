/*
 * Gives script tests control over time, module files and log output. The environment's clock reads
 * `nowMs`, and Advance moves it and then ticks, so callbacks that fell due have run when it
 * returns.
 */
#pragma once
// A script environment over an in-memory module loader, a hand-driven clock and a log capture.

#include "platform/engine/Log.h"
#include "platform/script/ScriptEnv.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace script_testing {

class MemoryLoader : public script::ModuleLoader {
public:
    std::map<std::string, std::string> files;
    std::vector<std::string> reads;

    bool FileExists(const std::string& name) override { return files.count(name) != 0; }
    std::string ReadFile(const std::string& name, std::string& debugPath) override {
        reads.push_back(name);
        debugPath = "debug/" + name;
        // A name absent from `files` throws std::out_of_range here, after the read was recorded.
        return files.at(name);
    }
};

class ScriptFixture : public ::testing::Test {
protected:
    ScriptFixture() : loader(std::make_shared<MemoryLoader>()), env(loader, -1) {
        engine::Log::SetEcho(false);
        env.SetClock([this] { return nowMs; });
    }
    ~ScriptFixture() override { engine::Log::SetEcho(true); }

    template <class T>
    T EvalAs(const std::string& code) { return env.Eval(code, "test").As<T>(); }

    void Advance(double ms) {
        nowMs += ms;
        env.Tick();
    }

    double nowMs = 0;
    engine::LogCapture log;
    std::shared_ptr<MemoryLoader> loader;
    // Declared last because it is built from `loader`, and so that it is destroyed before the
    // members its clock and loader use.
    script::ScriptEnv env;
};

}  // namespace script_testing
