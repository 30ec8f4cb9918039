// Taken places of the park: placing, freeing and looking up holders, and the scene's managers.

#include "ParkFixture.h"
#include "park/placeholder/PlaceholderManager.h"
#include "park/placeholder/SceneManagers.h"
#include "platform/engine/Lifetime.h"

namespace {

using engine::LogLevel;
using Ridgefell::PlaceholderManager;

// Engine state is global, so it is reset before and after a test. The manager under test is an
// ordinary member here, separate from the one the park scene makes current.
class PlaceholderTest : public ::testing::Test {
protected:
    PlaceholderTest() {
        engine::ResetEngine();
        engine::Log::SetEcho(false);
        a = engine::SceneObject::Create("A");
        b = engine::SceneObject::Create("B");
    }
    ~PlaceholderTest() override {
        engine::ResetEngine();
        engine::Log::SetEcho(true);
    }

    PlaceholderManager places;
    engine::Handle<engine::SceneObject> a;
    engine::Handle<engine::SceneObject> b;
    engine::LogCapture log;
};

TEST_F(PlaceholderTest, TakenPlaceRefusesAnotherHolderAndItsRemoval) {
    places.Place("Cafe", 1, "Seat", "3", a);
    // A second Place on a taken key logs and changes nothing: a stays the holder and the area
    // count stays at 1.
    places.Place("Cafe", 1, "Seat", "3", b);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key:Cafe1Seat3 已被占位"));
    EXPECT_TRUE(places.Get("Cafe", 1, "Seat", "3") == a);
    EXPECT_EQ(places.GetAreaPlaceCount("Cafe", 1, "Seat"), 1);

    // Remove compares the object it is given with the stored holder. With b it refuses and a keeps
    // the place; with a it frees the place and lowers the count to 0; repeating that call finds no
    // entry and logs a different error.
    places.Remove("Cafe", 1, "Seat", "3", b);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "从占位管理器中移除的不是同一个物体,key:Cafe1Seat3 go:B"));
    EXPECT_TRUE(places.Get("Cafe", 1, "Seat", "3") == a);

    places.Remove("Cafe", 1, "Seat", "3", a);
    EXPECT_FALSE(places.Get("Cafe", 1, "Seat", "3"));
    EXPECT_EQ(places.GetAreaPlaceCount("Cafe", 1, "Seat"), 0);
    places.Remove("Cafe", 1, "Seat", "3", a);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "从占位管理器中移除失败,key:Cafe1Seat3 go:A"));
}

TEST_F(PlaceholderTest, DestroyedHolderFreesItsPlaceButStillCounts) {
    places.Place("Wash", 2, "Bay", "left", a);
    places.Place("Wash", 2, "Bay", "right", b);
    // Destruction bypasses Remove, so the count is not lowered. The dead holder reads as none and
    // its key can be taken again without an error, but left, right and left again count as 3 while
    // two places are held.
    engine::DestroyImmediate(a);
    EXPECT_FALSE(places.Get("Wash", 2, "Bay", "left"));
    auto c = engine::SceneObject::Create("C");
    places.Place("Wash", 2, "Bay", "left", c);
    EXPECT_TRUE(places.Get("Wash", 2, "Bay", "left") == c);
    EXPECT_EQ(places.GetAreaPlaceCount("Wash", 2, "Bay"), 3);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST_F(PlaceholderTest, KeysAreConcatenatedWithoutSeparators) {
    places.Place("Cafe", 12, "Seat", "3", a);
    // "Cafe" + 1 + "2Seat" + "3" is the same text.
    EXPECT_TRUE(places.Get("Cafe", 1, "2Seat", "3") == a);
    // Area counts use joined text as well: area 12 "Seat" and area 1 "2Seat" both become
    // "Cafe12Seat" and share the count of 1.
    EXPECT_EQ(places.GetAreaPlaceCount("Cafe", 1, "2Seat"), 1);
    EXPECT_FALSE(places.Get("Cafe", 12, "Seat", "4"));
    EXPECT_EQ(places.GetAreaPlaceCount("Cafe", 13, "Seat"), 0);
}

TEST_F(PlaceholderTest, MissingObjectsAreRefused) {
    places.Place("Cafe", 1, "Seat", "3", {});
    places.Remove("Cafe", 1, "Seat", "3", {});
    // A handle whose object was destroyed is refused like an empty one, with the same message and
    // no change to the count.
    engine::DestroyImmediate(a);
    places.Place("Cafe", 1, "Seat", "3", a);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"不能添加空物体", "不能移除空物体", "不能添加空物体"}));
    EXPECT_EQ(places.GetAreaPlaceCount("Cafe", 1, "Seat"), 0);
}

class SceneManagersTest : public park_testing::ParkFixture {};

TEST_F(SceneManagersTest, ParkSceneMakesThePlaceholderManagerCurrentUntilItEnds) {
    const auto current = PlaceholderManager::GetInstance();
    ASSERT_NE(current, nullptr);
    auto managers = engine::SceneObject::Find("Managers")->GetComponent<Ridgefell::SceneManagers>();
    ASSERT_EQ(managers->Managers.size(), 1u);
    EXPECT_EQ(managers->Managers.front(), current);
    // Resetting inside the test ends the scene early, which shows that the current instance goes
    // with it. The fixture's destructor then resets once more.
    engine::ResetEngine();
    EXPECT_EQ(PlaceholderManager::GetInstance(), nullptr);
}

// Uses no fixture, so no scene is loaded; the reset drops whatever an earlier test left behind.
TEST(SceneManagersBeforeScene, NoInstanceBeforeTheManagersWereInitialised) {
    engine::ResetEngine();
    EXPECT_EQ(PlaceholderManager::GetInstance(), nullptr);
}

}  // namespace
