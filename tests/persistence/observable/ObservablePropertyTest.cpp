/*
 * Pins down how an observable property stores, announces and compares its value, and how
 * properties are shared by name. A set first compares with the current value; only a change goes
 * on to the storage hook and then to the listeners. Properties created as global also enter a
 * static registry kept per value type, which the static calls search by name. As that registry
 * outlives a test, the fixture empties it after each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "persistence/observable/ObservableProperty.h"
#include "persistence/observable/TypedObservableProperties.h"
#include "platform/engine/Log.h"

namespace Ridgefell {
namespace {

using ::testing::ElementsAre;

// An int property that counts its storage hook, records the name seen by its starting-value
// hook and lets a test set the listeners that scene data would set.
class ProbeProperty : public IntObservableProperty {
public:
    using IntObservableProperty::IntObservableProperty;
    // Hides the inherited Create, which would build a plain int property without the hooks below.
    static std::shared_ptr<ProbeProperty> Create(int value, std::string name = {}, bool global = false) {
        return Make<ProbeProperty>(value, std::move(name), global);
    }
    void SetEditorListeners(std::vector<Observer> listeners) {
        valueChangeEvent().SetEditorListeners(std::move(listeners));
    }
    int stores = 0;
    std::string nameAtInit;

protected:
    // The factor of ten makes the hook's effect visible: Create(4) starts at 40. Tests using this
    // class must reckon with it, as Create(1) already holds 10.
    int GetInitValue(int initialValue) override {
        nameAtInit = Name;
        return initialValue * 10;
    }
    // Counts the call, then forwards it; without the base call the new value would not be stored.
    void SetValue(const int& value) override {
        ++stores;
        IntObservableProperty::SetValue(value);
    }
};

class ObservablePropertyTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    // A name left registered would be refused as a duplicate in a later test. Int and float are
    // the value types these tests register, so a test that registers another type has to clear
    // that registry too.
    void TearDown() override {
        ObservableProperty<int>::UnregisterAll();
        ObservableProperty<float>::UnregisterAll();
    }
    engine::LogCapture log;
};

TEST_F(ObservablePropertyTest, CreationTakesTheMostDerivedStartingValueWithTheNameAlreadySet) {
    auto property = ProbeProperty::Create(4, "coins");
    EXPECT_EQ(property->Value(), 40);
    EXPECT_EQ(property->nameAtInit, "coins");
    EXPECT_EQ(property->stores, 0) << "the starting value does not go through the storage hook";
}

TEST_F(ObservablePropertyTest, AnEqualValueIsNeitherStoredNorAnnounced) {
    auto property = ProbeProperty::Create(1);
    std::vector<int> heard;
    property->AddObserver([&](int value) { heard.push_back(value); });
    // The property started at 1 x 10 = 10, so this is the equal case.
    property->Value(10);
    EXPECT_EQ(property->stores, 0);
    // 10 to 11 and 11 to 12 are changes and the repeated 11 is not, which gives two stores and two
    // announcements.
    property->Value(11);
    property->Value(11);
    property->Value(12);
    EXPECT_EQ(property->stores, 2);
    EXPECT_THAT(heard, ElementsAre(11, 12));
}

TEST_F(ObservablePropertyTest, EditorListenersRunFirstThenRunTimeListenersInOrder) {
    auto property = ProbeProperty::Create(0);
    std::vector<std::string> calls;
    property->SetEditorListeners({[&](int) { calls.push_back("editor"); }});
    // One id serves two registrations with another listener between them, so the test can tell
    // removal of all of them from removal of just the first or last.
    const auto twice = engine::ListenerId::New();
    property->AddObserver(twice, [&](int) { calls.push_back("twice"); });
    property->AddObserver([&](int) { calls.push_back("once"); });
    property->AddObserver(twice, [&](int) { calls.push_back("twice"); });
    property->Value(1);
    EXPECT_THAT(calls, ElementsAre("editor", "twice", "once", "twice"));

    calls.clear();
    property->RemoveObserver(twice);
    property->Value(2);
    EXPECT_THAT(calls, ElementsAre("editor", "once")) << "removal takes every registration of the listener";

    calls.clear();
    property->RemoveAllObservers();
    property->Value(3);
    EXPECT_THAT(calls, ElementsAre("editor")) << "the editor's listeners stay";
}

TEST_F(ObservablePropertyTest, ListenersMayChangeTheListenersWhileBeingNotified) {
    auto property = IntObservableProperty::Create();
    std::vector<std::string> calls;
    // Captured by reference below and filled in only once the second listener is added, which is
    // early enough because no listener runs before the first set.
    engine::ListenerId later;
    property->AddObserver([&](int value) {
        calls.push_back("first " + std::to_string(value));
        // Edits the listeners once, at value 1. Without this condition, value 2 would add yet
        // another listener.
        if (value == 1) {
            property->RemoveObserver(later);
            property->AddObserver([&](int v) { calls.push_back("added " + std::to_string(v)); });
        }
    });
    later = property->AddObserver([&](int v) { calls.push_back("later " + std::to_string(v)); });
    // Value 1 goes to the listeners present when its announcement began, so the removed one still
    // hears it and the added one does not. Value 2 then reaches "first" and "added".
    property->Value(1);
    property->Value(2);
    EXPECT_THAT(calls, ElementsAre("first 1", "later 1", "first 2", "added 2"))
        << "changes to the listeners take effect from the next change";
}

TEST_F(ObservablePropertyTest, AListenerSettingTheValueAgainRunsTheWholeRuleBeforeLaterListeners) {
    auto property = IntObservableProperty::Create();
    std::vector<std::string> calls;
    property->AddObserver([&](int value) {
        calls.push_back("clamp " + std::to_string(value));
        // The nested set ends the recursion, as 10 is not above 10. It runs in full inside the
        // outer announcement: 15 is stored, the clamp sets 10, both listeners hear 10, and only
        // then does the outer loop hand 15 to "show". A later listener can therefore hear a value
        // older than the one now stored.
        if (value > 10) property->Value(10);
    });
    property->AddObserver([&](int value) { calls.push_back("show " + std::to_string(value)); });
    property->Value(15);
    EXPECT_EQ(property->Value(), 10);
    EXPECT_THAT(calls, ElementsAre("clamp 15", "clamp 10", "show 10", "show 15"))
        << "each listener receives the value as it was passed to the setter";
}

TEST_F(ObservablePropertyTest, AListenerMayDropTheLastOwnerOfTheProperty) {
    auto property = IntObservableProperty::Create();
    int heard = 0;
    // Drops the only shared pointer while the setter is still running. The setter has to keep what
    // it needs alive until the second listener has been called.
    property->AddObserver([&](int) { property.reset(); });
    property->AddObserver([&](int) { ++heard; });
    // The set goes through a raw pointer because the first listener empties `property` during the
    // call.
    IntObservableProperty* raw = property.get();
    raw->Value(3);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(property, nullptr);

    // The returned pointer is discarded, which leaves the registry as the owner, and the listener
    // then unregisters the name in the middle of the announcement. The set by name still answers
    // true, as the property was found.
    IntObservableProperty::Create(0, "short-lived", true);
    ObservableProperty<int>::AddObserver("short-lived", engine::ListenerId::New(),
                                         [](int) { ObservableProperty<int>::Unregister("short-lived"); });
    EXPECT_TRUE(ObservableProperty<int>::SetValue("short-lived", 3));
    EXPECT_FALSE(ObservableProperty<int>::IsRegistered("short-lived"));
}

TEST_F(ObservablePropertyTest, RegistryByName) {
    EXPECT_FALSE(ObservableProperty<int>::Unregister("coins")) << "before any registration";
    // Clearing a registry that holds nothing must work as well.
    ObservableProperty<int>::UnregisterAll();
    EXPECT_FALSE(ObservableProperty<int>::IsRegistered("coins"));
    EXPECT_EQ(ObservableProperty<int>::GetGlobal("coins"), nullptr);
    // An unknown name reads as 0, so GetValue alone cannot tell a missing property from one that
    // holds 0; IsRegistered or GetGlobal can.
    EXPECT_EQ(ObservableProperty<int>::GetValue("coins"), 0);
    EXPECT_FALSE(ObservableProperty<int>::SetValue("coins", 1));
    EXPECT_FALSE(ObservableProperty<int>::AddObserver("coins", engine::ListenerId::New(), [](int) {}));
    EXPECT_FALSE(ObservableProperty<int>::RemoveObserver("coins", engine::ListenerId::New()));
    EXPECT_FALSE(ObservableProperty<int>::RemoveAllObservers("coins"));

    auto coins = IntObservableProperty::Create(5, "coins", true);
    EXPECT_TRUE(ObservableProperty<int>::IsRegistered("coins"));
    EXPECT_FALSE(ObservableProperty<int>::IsRegistered("Coins")) << "names are case-sensitive";
    EXPECT_EQ(ObservableProperty<int>::GetGlobal("coins"), coins);
    EXPECT_EQ(ObservableProperty<int>::GetValue("coins"), 5);

    std::vector<int> heard;
    const auto id = engine::ListenerId::New();
    EXPECT_TRUE(ObservableProperty<int>::AddObserver("coins", id, [&](int value) { heard.push_back(value); }));
    EXPECT_TRUE(ObservableProperty<int>::SetValue("coins", 5)) << "an equal value still answers true";
    EXPECT_TRUE(ObservableProperty<int>::SetValue("coins", 6));
    EXPECT_TRUE(ObservableProperty<int>::RemoveObserver("coins", id));
    EXPECT_TRUE(ObservableProperty<int>::SetValue("coins", 7));
    // The equal 5 is not announced and 7 comes after the removal, so only 6 is heard. The answer
    // of SetValue says that the name was found, not that the value changed.
    EXPECT_THAT(heard, ElementsAre(6));
    EXPECT_EQ(coins->Value(), 7);

    EXPECT_TRUE(ObservableProperty<int>::Unregister("coins"));
    // The first call took the name out, so the second finds nothing to remove.
    EXPECT_FALSE(ObservableProperty<int>::Unregister("coins"));
    EXPECT_FALSE(ObservableProperty<int>::IsRegistered("coins"));
}

TEST_F(ObservablePropertyTest, ADuplicateNameIsRefusedAndTheFirstPropertyKeepsIt) {
    auto first = IntObservableProperty::Create(1, "level", true);
    auto second = IntObservableProperty::Create(2, "level", true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Duplicated global observable property: level"));
    EXPECT_EQ(ObservableProperty<int>::GetGlobal("level"), first);
    EXPECT_EQ(second->Value(), 2);
    second->Value(3);
    EXPECT_EQ(second->Value(), 3) << "the refused property is otherwise complete";
    // Registering by hand follows the same rule as creation and logs a second warning, which the
    // count at the end relies on.
    EXPECT_FALSE(ObservableProperty<int>::Register("level", second));

    auto sameNameOtherType = FloatObservableProperty::Create(1.5f, "level", true);
    EXPECT_EQ(ObservableProperty<float>::GetGlobal("level"), sameNameOtherType) << "one registry per value type";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u) << "one per refused registration";
}

TEST_F(ObservablePropertyTest, AnEmptyNameOrAMissingPropertyIsNeverRegistered) {
    auto unnamed = IntObservableProperty::Create(1, "", true);
    EXPECT_FALSE(ObservableProperty<int>::IsRegistered(""));
    EXPECT_FALSE(ObservableProperty<int>::Unregister(""));
    EXPECT_FALSE(ObservableProperty<int>::Register("", unnamed));
    EXPECT_FALSE(ObservableProperty<int>::Register("nothing", nullptr));
    EXPECT_FALSE(ObservableProperty<int>::IsRegistered("nothing"));
    // Unlike a duplicate name, these refusals are silent.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(ObservablePropertyTest, EqualityWithValuesAndOtherProperties) {
    auto three = IntObservableProperty::Create(3);
    auto derivedThree = ProbeProperty::Create(0);
    // ProbeProperty multiplies only the starting value, so this set stores a plain 3.
    derivedThree->Value(3);
    auto otherType = FloatObservableProperty::Create(3.0f);

    EXPECT_TRUE(*three == 3);
    EXPECT_TRUE(3 == *three);
    EXPECT_TRUE(*three != 4);
    EXPECT_FALSE(*three != 3);
    EXPECT_TRUE(three->Equals(3));
    EXPECT_TRUE(three->Equals(derivedThree.get())) << "a derived class of the same value type compares values";
    // 3.0f and 3 are equal as numbers, but a property of another value type never reaches the
    // value comparison.
    EXPECT_FALSE(three->Equals(otherType.get()));
    EXPECT_FALSE(three->Equals(nullptr));
    EXPECT_EQ(three->GetHashCode(), 3);

    const int plain = *three;
    EXPECT_EQ(plain, 3) << "a property converts to its value";
}

// The float rule: NaN equals NaN and -0 equals +0, and equal values hash alike.
template <class Property>
void ExpectFloatRule() {
    using T = typename Property::ValueType;
    const T nan = std::numeric_limits<T>::quiet_NaN();
    // The flipped sign gives this NaN other bits than `nan`, so a comparison by bits would see a
    // change. Plain == would see one too, since it is false for any two NaNs.
    const T otherNan = -std::numeric_limits<T>::signaling_NaN();
    auto property = Property::Create(nan);
    int changes = 0;
    property->AddObserver([&](T) { ++changes; });
    property->Value(otherNan);
    EXPECT_EQ(changes, 0) << "NaN over NaN";
    EXPECT_EQ(property->equalityComparer().GetHashCode(nan), property->equalityComparer().GetHashCode(otherNan));
    // NaN to +0 is the first change, -0 after it adds none, and 1 below is the second.
    property->Value(T(0));
    property->Value(-T(0));
    EXPECT_EQ(changes, 1) << "-0 over +0";
    EXPECT_EQ(property->equalityComparer().GetHashCode(T(0)), property->equalityComparer().GetHashCode(-T(0)));
    property->Value(T(1));
    EXPECT_EQ(changes, 2);
}

TEST_F(ObservablePropertyTest, FloatsAndDoublesFollowTheNaNAndSignedZeroRule) {
    ExpectFloatRule<FloatObservableProperty>();
    ExpectFloatRule<DoubleObservableProperty>();
    // The plain template has to follow the rule too, not only the typed classes built on it.
    ExpectFloatRule<ObservableProperty<double>>();
}

TEST_F(ObservablePropertyTest, DateTimesCompareTicksAndIgnoreTheKind) {
    auto property = DateTimeObservableProperty::Create(engine::DateTime(1000, engine::DateTimeKind::Utc));
    int changes = 0;
    property->AddObserver([&](engine::DateTime) { ++changes; });
    // Both dates hold 1000 ticks and differ only in kind, so the set counts as equal and the Utc
    // value stays.
    property->Value(engine::DateTime(1000, engine::DateTimeKind::Local));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(property->Value().Kind(), engine::DateTimeKind::Utc) << "the equal value is not stored";
    EXPECT_EQ(property->equalityComparer().GetHashCode(engine::DateTime(1000, engine::DateTimeKind::Local)),
              property->GetHashCode());
}

TEST_F(ObservablePropertyTest, TextNoneDiffersFromEmptyText) {
    auto property = ObservableProperty<NullableText>::Create();
    EXPECT_EQ(property->Value(), std::nullopt) << "a plain text property starts from none";
    std::vector<NullableText> heard;
    property->AddObserver([&](NullableText value) { heard.push_back(value); });
    // From none, the empty text is a change, going back to none is another and "a" is the third.
    // Each repeat is equal and silent, so three values are heard.
    property->Value(std::string());
    property->Value(std::nullopt);
    property->Value(std::nullopt);
    property->Value("a");
    property->Value("a");
    EXPECT_THAT(heard, ElementsAre(std::string(), std::nullopt, "a"));
}

}  // namespace
}  // namespace Ridgefell
