/*
 * Checks the comparison rule and the starting value of each typed property class. Most cases pass
 * through ExpectChangeRule, which tests the class's comparer directly and then sets values through
 * the property, counting announcements with Watched. This ties the two together: values the
 * comparer calls equal must hash alike and must not be announced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "persistence/observable/TypedObservableProperties.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"

namespace Ridgefell {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Counts the changes that a typed property announces.
template <class Property>
struct Watched {
    using T = typename Property::ValueType;
    explicit Watched(const T& start) : property(Property::Create(start)) {
        // The listener captures this, so a Watched has to stay where it was built; in a copy, the
        // count would still go to the first object.
        property->AddObserver([this](T) { ++changes; });
    }
    std::shared_ptr<Property> property;
    int changes = 0;
};

// Setting `same` over `start` raises nothing and stores nothing; setting `other` is a change.
// Equal values hash alike.
template <class Property>
void ExpectChangeRule(const typename Property::ValueType& start, const typename Property::ValueType& same,
                      const typename Property::ValueType& other) {
    Watched<Property> watched(start);
    const auto& comparer = watched.property->equalityComparer();
    EXPECT_TRUE(comparer.Equals(start, same));
    // Equal values must share a hash for use as keys. Nothing is asked of the hash of `other`,
    // since different values may collide.
    EXPECT_EQ(comparer.GetHashCode(start), comparer.GetHashCode(same));
    watched.property->Value(same);
    EXPECT_EQ(watched.changes, 0);
    // The property still holds `start`, so this is one change from it and the count goes from 0 to
    // 1.
    watched.property->Value(other);
    EXPECT_EQ(watched.changes, 1);
}

TEST(TypedObservableProperties, EngineValueTypesCompareComponentWise) {
    using namespace engine;
    {
        SCOPED_TRACE("vectors with NaN and signed zeros");
        ExpectChangeRule<Vector2ObservableProperty>({kNaN, 0.0f}, {kNaN, -0.0f}, {kNaN, 1.0f});
        // A difference of 1e-7 counts as a change, so there is no tolerance for nearly equal
        // vectors.
        ExpectChangeRule<Vector3ObservableProperty>({1, 2, 0.0f}, {1, 2, -0.0f}, {1, 2, 1e-7f});
        ExpectChangeRule<Vector4ObservableProperty>({1, kNaN, 3, 4}, {1, kNaN, 3, 4}, {1, kNaN, 3, 5});
        // Negating all four components of a quaternion gives the same rotation, yet it is a change
        // here: components are compared, not rotations.
        ExpectChangeRule<QuaternionObservableProperty>({0, 0, 0, 1}, {-0.0f, 0, 0, 1}, {0, 0, 0, -1});
        ExpectChangeRule<ColorObservableProperty>({1, 0.5f, kNaN, 1}, {1, 0.5f, kNaN, 1}, {1, 0.5f, 0, 1});
        ExpectChangeRule<RectObservableProperty>({0, 0, 10, 10}, {-0.0f, 0, 10, 10}, {0, 0, 10, 11});
    }
    {
        SCOPED_TRACE("integer and byte types");
        ExpectChangeRule<Color32ObservableProperty>({10, 20, 30, 255}, {10, 20, 30, 255}, {10, 20, 30, 254});
        // The same numbers in another order are a change, which a comparison of sums would miss.
        ExpectChangeRule<Vector2IntObservableProperty>({1, 2}, {1, 2}, {2, 1});
        ExpectChangeRule<Vector3IntObservableProperty>({1, 2, 3}, {1, 2, 3}, {1, 2, -3});
        ExpectChangeRule<RangeIntObservableProperty>({5, 3}, {5, 3}, {5, 4});
        ExpectChangeRule<RectIntObservableProperty>({1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 4, 3});
        ExpectChangeRule<BoundsIntObservableProperty>({{1, 2, 3}, {4, 5, 6}}, {{1, 2, 3}, {4, 5, 6}},
                                                      {{1, 2, 3}, {4, 5, 7}});
    }
    {
        SCOPED_TRACE("the float box");
        // The box accepts -0 for +0 as the vectors do, but it treats NaN differently, as the next
        // test shows.
        ExpectChangeRule<BoundsObservableProperty>({{0, 0, 0}, {2, 2, 2}}, {{-0.0f, 0, 0}, {2, 2, 2}},
                                                   {{0, 0, 0}, {2, 2, 3}});
    }
}

TEST(TypedObservableProperties, AFloatBoxHoldingNaNDiffersEvenFromItself) {
    const engine::Bounds withNaN(engine::Vector3(kNaN, 0, 0), engine::Vector3(1, 1, 1));
    Watched<BoundsObservableProperty> watched(withNaN);
    // Sets the very value already held. The vector classes would stay silent, but a box with NaN
    // is unequal to itself, so each repeated set is announced.
    watched.property->Value(withNaN);
    EXPECT_EQ(watched.changes, 1);
}

TEST(TypedObservableProperties, OneComparerServesEveryPropertyOfAClass) {
    auto a = Vector2ObservableProperty::Create();
    auto b = Vector2ObservableProperty::Create({1, 2});
    // Compares addresses, not contents: the comparer is one shared object, so it must not hold
    // state that belongs to a single property.
    EXPECT_EQ(&a->equalityComparer(), &b->equalityComparer());
    EXPECT_NE(dynamic_cast<const Vector2EqualityComparer*>(&a->equalityComparer()), nullptr);
    EXPECT_EQ(a->Value(), engine::Vector2(0, 0));
    EXPECT_EQ(QuaternionObservableProperty::Create()->Value().w, 0.0f) << "all zero, not the identity";
}

TEST(TypedObservableProperties, DefaultsOfTheScalarClasses) {
    EXPECT_FALSE(BoolObservableProperty::Create()->Value());
    EXPECT_EQ(LongObservableProperty::Create()->Value(), 0);
    EXPECT_EQ(DateTimeObservableProperty::Create()->Value().Ticks(), 0);
    EXPECT_EQ(TimeSpanObservableProperty::Create()->Value().Ticks(), 0);
    // An empty sprite reference tests false.
    EXPECT_FALSE(SpriteObservableProperty::Create()->Value());

    auto unnamed = DoubleObservableProperty::Create();
    EXPECT_EQ(unnamed->Value(), 0.0);
    EXPECT_EQ(unnamed->Name, "");
    EXPECT_FALSE(ObservableProperty<double>::IsRegistered(""));
}

TEST(TypedObservableProperties, TheTypedTextStartsFromEmptyTextAndNoneIsAChange) {
    // The typed class starts from empty text where the plain text property starts from none, so
    // setting none here is a real change.
    Watched<StringObservableProperty> watched(StringObservableProperty::DefaultValue());
    EXPECT_EQ(StringObservableProperty::Create()->Value(), std::string());
    watched.property->Value(std::nullopt);
    EXPECT_EQ(watched.changes, 1);
}

TEST(TypedObservableProperties, SpritesAreEqualWhenTheyAreTheSameObject) {
    auto ridge = std::make_shared<engine::Sprite>("ridge");
    auto sameName = std::make_shared<engine::Sprite>("ridge");
    // Two sprites named "ridge" are different values because the object is compared and not its
    // name. Two empty references, on the next line, are equal.
    ExpectChangeRule<SpriteObservableProperty>(SpriteRef(ridge), SpriteRef(ridge), SpriteRef(sameName));
    ExpectChangeRule<SpriteObservableProperty>(SpriteRef(), SpriteRef(), SpriteRef(ridge));
}

TEST(TypedObservableProperties, GlobalTypedAndPlainPropertiesShareTheirValueTypesRegistry) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    auto typed = RangeIntObservableProperty::Create({1, 2}, "range", true);
    EXPECT_EQ(ObservableProperty<engine::RangeInt>::GetGlobal("range"), typed);
    // The typed property already holds the name in the registry both classes use, so this one is
    // refused and the lookup below still finds length 2.
    auto plain = ObservableProperty<engine::RangeInt>::Create({}, "range", true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Duplicated global observable property: range"));
    EXPECT_EQ(ObservableProperty<engine::RangeInt>::GetValue("range").length, 2);
    // There is no fixture to clean up here, so the test clears the static registry itself.
    ObservableProperty<engine::RangeInt>::UnregisterAll();
}

}  // namespace
}  // namespace Ridgefell
