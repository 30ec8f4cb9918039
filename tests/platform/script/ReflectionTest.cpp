/*
 * Checks how scripts reach a C++ object through members registered by name. The fixture registers
 * the type and then compiles a handler; tests wrap a shared_ptr, pass it to a script function held
 * as a Delegate, and compare what each side sees. Wrapping depends on that earlier registration,
 * since an unregistered type yields null and a logged error.
 */
#include "platform/script/Reflection.h"
#include "tests/platform/script/ScriptFixture.h"

#include <stdexcept>

namespace script_testing {
namespace {

using engine::LogLevel;

// A task implemented by a script, reached without a generated binding.
struct ScriptTask {
    std::string ScriptName = "wash";
    int Status = 3;
    script::Delegate UpdateAction;
    std::map<std::string, std::string> variables{{"speed", "fast"}};

    std::string GetVariable(const std::string& name) const {
        const auto found = variables.find(name);
        return found == variables.end() ? std::string() : found->second;
    }
    void Explode() { throw std::runtime_error("task broke"); }
};

class ReflectionTest : public ScriptFixture {
protected:
    ReflectionTest() {
        env.RegisterReflected(script::Reflected<ScriptTask>("ScriptTask")
                                  .Field("ScriptName", &ScriptTask::ScriptName)
                                  .Field("Status", &ScriptTask::Status)
                                  .Field("UpdateAction", &ScriptTask::UpdateAction)
                                  .Method("GetVariable", &ScriptTask::GetVariable)
                                  .Method("Explode", &ScriptTask::Explode));
        // The outer parentheses make the code an expression whose value is the function, which can
        // then be held as a Delegate. The inner arrow closes over `task`, so it still reaches the
        // object when C++ calls it later.
        handler = env.Eval("(function (task) {"
                           "  task.UpdateAction = dt => { if (task.GetVariable('speed') === 'fast') task.Status = 2; };"
                           "  return task.ScriptName + ':' + task.Status;"
                           "})",
                           "t")
                      .As<script::Delegate>();
    }
    script::Delegate handler;
};

TEST_F(ReflectionTest, ScriptsReadWriteAndCallMembersByName) {
    auto task = std::make_shared<ScriptTask>();
    // The arrow has only been stored at this point, so Status is still 3 and the text is "wash:3".
    EXPECT_EQ(handler.Call<std::string>(env.Wrap(task)), "wash:3");
    ASSERT_TRUE(task->UpdateAction.IsFunction());
    // Runs the stored closure: GetVariable('speed') gives "fast", so Status on this same object
    // goes from 3 to 2.
    task->UpdateAction.Call(0.016f);
    EXPECT_EQ(task->Status, 2);
}

TEST_F(ReflectionTest, UnknownMembersBehaveAsPlainProperties) {
    // One joined string carries three answers: an unknown name reads as undefined without raising,
    // a registered method is a function, and toString is present although it was not registered.
    const auto probe = env.Eval("(t => [typeof t.Missing, typeof t.GetVariable, String(t.toString !== undefined)].join())",
                                "t")
                           .As<script::Delegate>();
    EXPECT_EQ(probe.Call<std::string>(env.Wrap(std::make_shared<ScriptTask>())), "undefined,function,true");
}

TEST_F(ReflectionTest, NativeExceptionsReachTheScript) {
    const auto explode = env.Eval("(t => { try { t.Explode(); return 'quiet'; } catch (e) { return e.message; } })", "t")
                             .As<script::Delegate>();
    const std::string message = explode.Call<std::string>(env.Wrap(std::make_shared<ScriptTask>()));
    // rfind from position 0 can match only at the start, so this is a prefix test and the stack
    // text after it may vary.
    EXPECT_EQ(message.rfind("NativeException: task broke,stack:", 0), 0u) << message;
}

TEST_F(ReflectionTest, UnregisteredTypesAreRefused) {
    struct Unknown {};
    EXPECT_TRUE(JSValueIsNull(env.Context(), env.Wrap(std::make_shared<Unknown>())));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no native class or reflected type"));
}

}  // namespace
}  // namespace script_testing
