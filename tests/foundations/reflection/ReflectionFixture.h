#pragma once
// A script environment with two small bound classes, registered as the generated bindings
// register theirs: Test.Part (fields Label, Next declared as Part, Weight; a read-only and a
// write-only property; an instance Spin and a static Spin; a static Count) and Test.Wheel, a
// Part with Spokes. Their instances cross by handle, each with its runtime type's tag.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/script/ModuleLoader.h"
#include "platform/script/ScriptEnv.h"

namespace reflection_test {

struct Part {
    virtual ~Part() = default;
    virtual script::TypeTag Tag() const { return script::TypeTagOf<Part>(); }
    std::string Label = "frame";
    std::shared_ptr<Part> Next;
    int Weight = 3;
    std::string painted;
    static inline int Count = 0;
};

struct Wheel : Part {
    script::TypeTag Tag() const override { return script::TypeTagOf<Wheel>(); }
    int Spokes = 32;
};

class NoFiles : public script::ModuleLoader {
public:
    bool FileExists(const std::string&) override { return false; }
    std::string ReadFile(const std::string&, std::string&) override { return {}; }
};

class ReflectionFixture : public ::testing::Test {
protected:
    ReflectionFixture();
    ~ReflectionFixture() override { engine::Log::SetEcho(true); }

    // A script value of `part` (by its runtime type).
    script::ScriptValue Wrap(const std::shared_ptr<Part>& part);
    script::ScriptValue Eval(const std::string& code) { return env.Eval(code, "test"); }
    // The class object of a type, as scripts reach it.
    script::ScriptValue TypeObject(const char* path) { return Eval("require('native')." + std::string(path)); }

    engine::LogCapture log;
    script::ScriptEnv env{std::make_shared<NoFiles>(), -1};
};

}  // namespace reflection_test
