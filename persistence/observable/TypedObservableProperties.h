/*
 * Builds one class per value type from macros; each derives from ObservableProperty<ValueT> and
 * adds what depends on its type: the event, the default and, for engine value types, the comparer.
 * Create hands value, name and global to Make in that order, as PersistentProperty::Create does
 * too, so a change to the order must reach both. The event is a member of the derived class,
 * reached through the virtual valueChangeEvent, and so is not available while the base is still
 * being constructed. PersistentProperty inherits the constructor and calls DefaultValue, so both
 * must stay accessible to it.
 */
#pragma once
// The 22 observable properties that fix the value type. Each owns its change event (its own
// event class, the one that scene data fills with the editor's listeners); the thirteen for
// engine value types also share one component-wise comparer per class.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "foundations/comparers/ValueEqualityComparers.h"
#include "persistence/observable/ObservableProperty.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

// The members every typed property has: its event class, its creation with the class's
// defaults, and the change event that every listener operation and notification uses.
#define RIDGEFELL_TYPED_PROPERTY_MEMBERS(Prefix, ValueT, defaultValue)                                  \
public:                                                                                                \
    class Prefix##ValueChangeEvent : public engine::Event<ValueT> {};                                  \
    static ValueT DefaultValue() { return defaultValue; }                                              \
    static std::shared_ptr<Prefix##ObservableProperty> Create(ValueT value = DefaultValue(),           \
                                                              std::string name = {}, bool global = false) { \
        return Make<Prefix##ObservableProperty>(std::move(value), std::move(name), global);            \
    }                                                                                                  \
    Prefix##ObservableProperty(Key key, std::string name) : ObservableProperty(key, std::move(name)) {} \
                                                                                                       \
protected:                                                                                             \
    engine::Event<ValueT>& valueChangeEvent() override { return onValueChanged; }                      \
                                                                                                       \
private:                                                                                               \
    Prefix##ValueChangeEvent onValueChanged;

// Prefix is pasted into the class names: RIDGEFELL_TYPED_PROPERTY(Int, int, 0) defines
// IntObservableProperty, derived from ObservableProperty<int>, with a nested IntValueChangeEvent,
// and its Create() without arguments passes 0, an empty name and false to Make. The member block
// opens with public and ends in private, so whatever follows it in a class is private until a new
// label; that is why the compared variant below writes public again before equalityComparer.
// ValueT and the default are macro arguments, so a comma outside parentheses in either would split
// it in two.
#define RIDGEFELL_TYPED_PROPERTY(Prefix, ValueT, defaultValue)             \
    class Prefix##ObservableProperty : public ObservableProperty<ValueT> { \
        RIDGEFELL_TYPED_PROPERTY_MEMBERS(Prefix, ValueT, defaultValue)     \
    };

// An engine value type: its default is all zero, and one comparer serves the whole class.
#define RIDGEFELL_COMPARED_TYPED_PROPERTY(Prefix, ValueT, Comparer, comparerField)                       \
    class Prefix##ObservableProperty : public ObservableProperty<ValueT> {                              \
        RIDGEFELL_TYPED_PROPERTY_MEMBERS(Prefix, ValueT, ValueT())                                      \
                                                                                                        \
    public:                                                                                             \
        const Comparer& equalityComparer() const override { return comparerField; }                    \
                                                                                                        \
    private:                                                                                            \
        static inline const Comparer comparerField{};                                                   \
    };

namespace Ridgefell {

// Each use expands to a whole class with its closing semicolon, so none is written here. The first
// argument fixes the class name, on which the aliases in PersistentProperty.h rely; the second
// must fit the get and save pair named there, as std::int64_t for Long fits GetLong and SaveLong.
// The third is an expression placed in DefaultValue, so it is evaluated anew on each call. Types
// listed without a comparer keep the equalityComparer they inherit. A new type must go above the
// #undef lines.
RIDGEFELL_TYPED_PROPERTY(Bool, bool, false)
RIDGEFELL_TYPED_PROPERTY(Int, int, 0)
RIDGEFELL_TYPED_PROPERTY(Float, float, 0.0f)
RIDGEFELL_TYPED_PROPERTY(Long, std::int64_t, 0)
RIDGEFELL_TYPED_PROPERTY(Double, double, 0.0)
// The typed text starts from "", unlike a plain text property, which starts from none.
RIDGEFELL_TYPED_PROPERTY(String, NullableText, NullableText(std::string()))
RIDGEFELL_TYPED_PROPERTY(DateTime, engine::DateTime, engine::DateTime())
RIDGEFELL_TYPED_PROPERTY(TimeSpan, engine::TimeSpan, engine::TimeSpan())
RIDGEFELL_COMPARED_TYPED_PROPERTY(Vector2, engine::Vector2, Vector2EqualityComparer, vector2EqualityComparer)
RIDGEFELL_COMPARED_TYPED_PROPERTY(Vector3, engine::Vector3, Vector3EqualityComparer, vector3EqualityComparer)
RIDGEFELL_COMPARED_TYPED_PROPERTY(Vector4, engine::Vector4, Vector4EqualityComparer, vector4EqualityComparer)
RIDGEFELL_COMPARED_TYPED_PROPERTY(Color, engine::Color, ColorEqualityComparer, colorEqualityComparer)
RIDGEFELL_COMPARED_TYPED_PROPERTY(Rect, engine::Rect, RectEqualityComparer, rectEqualityComparer)
RIDGEFELL_COMPARED_TYPED_PROPERTY(Bounds, engine::Bounds, BoundsEqualityComparer, boundsEqualityComparer)
RIDGEFELL_COMPARED_TYPED_PROPERTY(Quaternion, engine::Quaternion, QuaternionEqualityComparer,
                                  quaternionEqualityComparer)
RIDGEFELL_COMPARED_TYPED_PROPERTY(Color32, engine::Color32, Color32EqualityComparer, color32EqualityComparer)
RIDGEFELL_TYPED_PROPERTY(Sprite, SpriteRef, SpriteRef())
RIDGEFELL_COMPARED_TYPED_PROPERTY(Vector2Int, engine::Vector2Int, Vector2IntEqualityComparer,
                                  vector2IntEqualityComparer)
RIDGEFELL_COMPARED_TYPED_PROPERTY(Vector3Int, engine::Vector3Int, Vector3IntEqualityComparer,
                                  vector3IntEqualityComparer)
RIDGEFELL_COMPARED_TYPED_PROPERTY(RangeInt, engine::RangeInt, RangeIntEqualityComparer, rangeIntEqualityComparer)
RIDGEFELL_COMPARED_TYPED_PROPERTY(RectInt, engine::RectInt, RectIntEqualityComparer, rectIntEqualityComparer)
RIDGEFELL_COMPARED_TYPED_PROPERTY(BoundsInt, engine::BoundsInt, BoundsIntEqualityComparer, boundsIntEqualityComparer)

}  // namespace Ridgefell

#undef RIDGEFELL_COMPARED_TYPED_PROPERTY
#undef RIDGEFELL_TYPED_PROPERTY
#undef RIDGEFELL_TYPED_PROPERTY_MEMBERS
