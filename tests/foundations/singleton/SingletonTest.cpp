/*
 * Two ways of reaching a single shared object are exercised here. Component singletons are found
 * by searching for a live component on access, and the result is cached per type until that
 * component is destroyed. Plain managers are never searched for: Init installs one as current, and
 * Remove or destruction clears it. The component tests need the engine fixture for their scene
 * objects, while the manager tests work on local objects and must leave no current manager behind.
 */
#include <gtest/gtest.h>

#include "foundations/singleton/BaseManager.h"
#include "foundations/singleton/Constant.h"
#include "foundations/singleton/Singleton.h"
#include "platform/engine/LayerMask.h"
#include "tests/support/EngineFixture.h"

namespace {

// Passing the class to its own base gives each type a separate instantiation, and with it separate
// static state. The second type exists to show that one cache does not answer for the other.
class QueueComponent : public Singleton<QueueComponent> {};
class OtherComponent : public Singleton<OtherComponent> {};

class PlaceholderRegistry : public Ridgefell::BaseManager<PlaceholderRegistry> {
public:
    // The call list is held by reference, so it must be declared before the managers that write to
    // it and outlive them.
    explicit PlaceholderRegistry(std::vector<std::string>& calls, std::string label)
        : calls_(calls), label_(std::move(label)) {}

protected:
    void OnInit() override { calls_.push_back(label_ + ":init"); }
    void OnRemove() override { calls_.push_back(label_ + ":remove"); }

private:
    std::vector<std::string>& calls_;
    std::string label_;
};

using SingletonTest = engine_test::EngineTest;

// A failed search is not remembered: two accesses log two identical errors, and a component added
// afterwards is found without any reset.
TEST_F(SingletonTest, MissingInstanceLogsOnEveryAccessAndIsFoundOnceItExists) {
    engine::LogCapture log;
    EXPECT_FALSE(QueueComponent::instance());
    EXPECT_FALSE(QueueComponent::instance());
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              std::vector<std::string>(2, "Cannot find singleton instance of QueueComponent in scene or resources"));

    auto component = engine::SceneObject::Create("Queues")->AddComponent<QueueComponent>();
    EXPECT_EQ(QueueComponent::instance(), component);
}

TEST_F(SingletonTest, KeepsTheCachedInstanceWhileItLivesThenSearchesAgain) {
    auto first = engine::SceneObject::Create("A")->AddComponent<QueueComponent>();
    auto second = engine::SceneObject::Create("B")->AddComponent<QueueComponent>();
    const auto cached = QueueComponent::instance();
    // Either component may be found first, so the test accepts both and works from whichever was
    // cached.
    ASSERT_TRUE(cached == first || cached == second);

    // Immediate destruction matters, since the next access must already see the cached component
    // as dead and search again, finding the other one.
    engine::DestroyImmediate(cached->sceneObject());
    const auto replacement = QueueComponent::instance();
    ASSERT_TRUE(replacement);
    EXPECT_FALSE(replacement == cached);

    engine::DestroyImmediate(replacement->sceneObject());
    // The capture starts after both components are gone, so the error it holds comes from the
    // access below.
    engine::LogCapture log;
    EXPECT_FALSE(QueueComponent::instance());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "QueueComponent"));
}

TEST_F(SingletonTest, EachTypeHasItsOwnCache) {
    auto queue = engine::SceneObject::Create("Q")->AddComponent<QueueComponent>();
    engine::LogCapture log;
    EXPECT_EQ(QueueComponent::instance(), queue);
    EXPECT_FALSE(OtherComponent::instance());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OtherComponent"));
}

TEST(BaseManager, InitReplacesAndAnyRemoveClears) {
    std::vector<std::string> calls;
    PlaceholderRegistry a(calls, "a");
    PlaceholderRegistry b(calls, "b");
    EXPECT_EQ(PlaceholderRegistry::Instance(), nullptr) << "construction installs nothing";

    a.Init();
    EXPECT_EQ(PlaceholderRegistry::Instance(), &a);
    b.Init();
    EXPECT_EQ(PlaceholderRegistry::Instance(), &b);
    // At this point `b` is current, yet removing `a` still clears the instance. Callers that swap
    // managers must therefore remove the old one before they initialise the new one.
    a.Remove();
    EXPECT_EQ(PlaceholderRegistry::Instance(), nullptr) << "remove does not check who is current";
    EXPECT_EQ(calls, (std::vector<std::string>{"a:init", "b:init", "a:remove"}));

    // Removing a manager when none is current is allowed and leaves the instance null.
    b.Remove();
    EXPECT_EQ(PlaceholderRegistry::Instance(), nullptr);
}

// The manager leaves its scope without a call to Remove, so the destructor has to clear the
// instance or the pointer would dangle.
TEST(BaseManager, DestroyedCurrentManagerIsNoLongerTheInstance) {
    std::vector<std::string> calls;
    {
        PlaceholderRegistry gone(calls, "gone");
        gone.Init();
    }
    EXPECT_EQ(PlaceholderRegistry::Instance(), nullptr);
}

TEST(Constant, LayerIdsComeFromTheEngineLayers) {
    EXPECT_EQ(Ridgefell::Constant::Layer::DefaultLayerId(), 0);
    EXPECT_EQ(Ridgefell::Constant::Layer::UILayerId(), 5);
    EXPECT_EQ(Ridgefell::Constant::Layer::TargetableObjectLayerId(),
              engine::LayerMask::NameToLayer("Targetable Object"));
    // The comparison above would also hold if both sides gave the same wrong id, so the lower
    // bound is checked as well.
    EXPECT_GE(Ridgefell::Constant::Layer::TargetableObjectLayerId(), 8);
}

}  // namespace
