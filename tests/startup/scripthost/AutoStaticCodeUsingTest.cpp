// The callback shapes: all of them at start (every callback hub slot among them), and
// further ones by type name with the host's messages for names it does not know.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>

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

class ShapesTest : public ::testing::Test {
protected:
    script::ScriptEnv env{std::make_shared<NoModules>(), -1};
};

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
        typeid(std::function<void()>),
    };
    for (const std::type_index& shape : shapes) EXPECT_TRUE(env.HasShape(shape)) << shape.name();
}

TEST_F(ShapesTest, FurtherShapesByTypeNameWithArgumentsThenResult) {
    AutoStaticCodeUsing::UsingAction(env, {"std::string", "float"});
    AutoStaticCodeUsing::UsingFunc(env, {"std::string", "int", "float"});
    AutoStaticCodeUsing::UsingAction(env, {"engine::Transform", "std::string", "float"});
    EXPECT_TRUE(env.HasShape(typeid(std::function<void(std::string, float)>)));
    EXPECT_TRUE(env.HasShape(typeid(std::function<float(std::string, int)>)));
    EXPECT_TRUE(env.HasShape(ShapeOf(TSBridge::EmotionAction)));
    EXPECT_FALSE(env.HasShape(typeid(std::function<void(bool)>)));
}

TEST_F(ShapesTest, UnknownNamesAndShapesRaiseTheHostsMessages) {
    struct Case {
        bool action;
        std::vector<std::string> names;
        const char* message;
    };
    const Case cases[] = {
        {true, {"int", "Ridgefell::Unknown"}, "Not found type: 'Ridgefell::Unknown'"},
        {false, {"System.Single"}, "Not found type: 'System.Single'"},
        {true, {"bool", "bool", "bool"}, "Not found method: 'UsingAction', ArgsLength=3"},
        {false, {"engine::Color", "int"}, "Not found method: 'UsingFunc', ArgsLength=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            if (c.action) AutoStaticCodeUsing::UsingAction(env, c.names);
            else AutoStaticCodeUsing::UsingFunc(env, c.names);
            ADD_FAILURE() << "no exception";
        } catch (const Ridgefell::ScriptHostError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
