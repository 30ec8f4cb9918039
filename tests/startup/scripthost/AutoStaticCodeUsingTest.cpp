// The callback shapes: all of them at start (every callback hub slot among them), further
// ones by type name with the host's messages for names it does not know, and script functions
// of those shapes called by native code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>

#include "StaticWrap/BindingRegistry.h"
#include "StaticWrap/ExposedConversions.h"
#include "persistence/cloud/SaveFileProcesser.h"
#include "platform/framework/resource/ResourceUpdater.h"
#include "platform/script/ScriptEnv.h"
#include "startup/bridge/TSBridge.h"
#include "startup/scripthost/ApplicationEvent.h"
#include "startup/scripthost/AutoStaticCodeUsing.h"
#include "startup/scripthost/ScriptHostErrors.h"
#include "NoModules.h"

namespace {

using scripthost_testing::NoModules;

using StaticWrap::AutoStaticCodeUsing;
using Ridgefell::TSBridge;

// GoogleTest builds a new fixture for each test, so each starts with its own environment and sees
// no shapes that another test registered.
class ShapesTest : public ::testing::Test {
protected:
    script::ScriptEnv env{std::make_shared<NoModules>(), -1};
};

// Takes the type from the argument, so a slot's callback type need not be spelled out. The slot is
// not called and may be empty, as only its declared type matters.
template <class T>
std::type_index ShapeOf(const T&) {
    return typeid(T);
}

TEST_F(ShapesTest, AutoUsingRegistersTheShapeOfEveryCallbackHubSlotAndApplicationEvent) {
    AutoStaticCodeUsing::AutoUsing(env);
    const std::type_index shapes[] = {
        ShapeOf(TSBridge::CircleFunc),          ShapeOf(TSBridge::ProgressBarAction),
        ShapeOf(TSBridge::EmotionAction),       ShapeOf(TSBridge::AreaIntFunc),
        ShapeOf(TSBridge::AreaRankIntFunc),     ShapeOf(TSBridge::AreaFloatFunc),
        ShapeOf(TSBridge::GlobalFloatFunc),     ShapeOf(TSBridge::WashCapacityIntFunc),
        ShapeOf(TSBridge::UpgradeIndexFunc),    ShapeOf(TSBridge::AreaSceneObjectFunc),
        ShapeOf(TSBridge::RideManagerFunc),     ShapeOf(TSBridge::TimelineSpeedFunc),
        typeid(std::function<void(float, float)>), typeid(std::function<void(bool)>),
        typeid(std::function<void()>),             typeid(framework::UpdateResourcesCompleteCallback),
        typeid(Ridgefell::SaveFileProcesser::RecordCallback),
        typeid(std::function<bool(engine::LogLevel, script::ScriptValue)>),
    };
    // Each shape is checked on its own, and the type name in the message tells which one is
    // absent.
    for (const std::type_index& shape : shapes) EXPECT_TRUE(env.HasShape(shape)) << shape.name();
}

TEST_F(ShapesTest, FurtherShapesByTypeNameWithArgumentsThenResult) {
    // For an action the names are all arguments, so this one gives void(std::string, float).
    AutoStaticCodeUsing::UsingAction(env, {"std::string", "float"});
    // For a function the last name is the result: std::string, int, float gives float(std::string,
    // int).
    AutoStaticCodeUsing::UsingFunc(env, {"std::string", "int", "float"});
    AutoStaticCodeUsing::UsingAction(env, {"engine::Transform", "std::string", "float"});
    AutoStaticCodeUsing::UsingAction(env, {"framework::ResourceGroup", "bool"});
    AutoStaticCodeUsing::UsingFunc(env, {"engine::LogLevel", "script::ScriptValue", "bool"});
    // The names say "framework::ResourceGroup" and "bool", and the shape they register is that of
    // the update callback.
    EXPECT_TRUE(env.HasShape(typeid(framework::UpdateResourcesCompleteCallback)));
    EXPECT_TRUE(env.HasShape(typeid(std::function<bool(engine::LogLevel, script::ScriptValue)>)));
    EXPECT_TRUE(env.HasShape(typeid(std::function<void(std::string, float)>)));
    EXPECT_TRUE(env.HasShape(typeid(std::function<float(std::string, int)>)));
    EXPECT_TRUE(env.HasShape(ShapeOf(TSBridge::EmotionAction)));
    // AutoUsing would have registered this shape, but it was not called here, so naming shapes
    // adds no more than was asked for.
    EXPECT_FALSE(env.HasShape(typeid(std::function<void(bool)>)));
}

TEST_F(ShapesTest, UnknownNamesAndShapesRaiseTheHostsMessages) {
    struct Case {
        bool action;
        std::vector<std::string> names;
        const char* message;
    };
    // Two kinds of failure: a name that is not known, reported by itself, and known names for
    // which no shape exists, reported with their number. That number includes a function's result,
    // so Color and int give 2, and an empty list gives 0.
    const Case cases[] = {
        {true, {"int", "Ridgefell::Unknown"}, "Not found type: 'Ridgefell::Unknown'"},
        {false, {"System.Single"}, "Not found type: 'System.Single'"},
        {true, {"bool", "bool", "bool"}, "Not found method: 'UsingAction', ArgsLength=3"},
        {true, {}, "Not found method: 'UsingAction', ArgsLength=0"},
        {false, {}, "Not found method: 'UsingFunc', ArgsLength=0"},
        {false, {"engine::Color", "int"}, "Not found method: 'UsingFunc', ArgsLength=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            if (c.action) AutoStaticCodeUsing::UsingAction(env, c.names);
            else AutoStaticCodeUsing::UsingFunc(env, c.names);
            // Reached only when the call returned normally; without it a case that raised nothing
            // would pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const Ridgefell::ScriptHostError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Script functions handed over as the resource update's completion, a log filter and the
// cloud save's record answer, called by native code with native values.
TEST(ShapesInScripts, ScriptFunctionsOfTheRegisteredShapesReceiveNativeValues) {
    script::ScriptEnv env(std::make_shared<NoModules>(), -1);
    env.AddModuleSupport();
    // The first callback below calls methods on a native group, so the environment is given the
    // class bindings as well as the shapes.
    StaticWrap::BindingRegistry::AddRegisterInfoGetters(env);
    AutoStaticCodeUsing::AutoUsing(env);
    env.Eval("var seen = [];", "setup");
    // Evaluates to the function itself without calling it; the conversions below turn that value
    // into a native callback.
    const auto function = [&](const char* code) { return env.Eval(code, "callback"); };

    const auto updated = script::Convert<framework::UpdateResourcesCompleteCallback>::From(
        env.Context(), function("(group, ok) => { seen.push(group.Name() + ':' + group.TotalCount() + ':' + ok); }").Value());
    ASSERT_TRUE(updated);
    // The group has two names, so TotalCount gives 2 and the script notes "Rides:2:true".
    updated(std::make_shared<framework::ResourceGroup>("Rides", std::vector<std::string>{"lift", "trail"},
                                                       std::make_shared<framework::ResourceTable>()),
            true);

    // The level arrives in the script as a number, 2 for Error and 0 for Info, and the script's
    // boolean comes back as the native result.
    const auto filter = script::Convert<std::function<bool(engine::LogLevel, script::ScriptValue)>>::From(
        env.Context(), function("(type, message) => { seen.push(type + ':' + message); return type === 2; }").Value());
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter(engine::LogLevel::Error, env.Eval("'disk full'", "message")));
    // The message is an object here, so joining it to a string runs its toString and notes
    // "0:saved"; the result is false because 0 is not 2.
    EXPECT_FALSE(filter(engine::LogLevel::Info, env.Eval("({ toString: () => 'saved' })", "message")));

    const auto record = script::Convert<Ridgefell::SaveFileProcesser::RecordCallback>::From(
        env.Context(), function("(record) => { seen.push('record ' + record); }").Value());
    ASSERT_TRUE(record);
    record("1000");

    // The joined list shows that each native call ran its script function once, in call order.
    EXPECT_EQ(env.Eval("seen.join('|')", "check").As<std::string>(), "Rides:2:true|2:disk full|0:saved|record 1000");
}

}  // namespace
