/*
 * Ties the type names written in tree assets to the alternatives of VariableValue, and guards a
 * variable's type on writes.
 */
#include "platform/behavior/SharedVariable.h"

#include <array>

#include "platform/engine/Log.h"

namespace engine {

namespace {
// Must keep the order of the variant's alternatives, because index() picks the name: an int has
// index 1 and so gives Int.
constexpr std::array<const char*, std::variant_size_v<VariableValue>> kTypeNames = {
    "Bool", "Int", "Float", "String", "Vector3", "Object", "Quaternion"};

template <std::size_t... I>
std::optional<VariableValue> DefaultAt(std::size_t index, std::index_sequence<I...>) {
    std::optional<VariableValue> value;
    ((index == I ? (value = VariableValue(std::in_place_index<I>), 0) : 0), ...);
    return value;
}
}  // namespace

const char* VariableTypeName(const VariableValue& value) { return kTypeNames[value.index()]; }

std::optional<VariableValue> DefaultVariableValue(const std::string& typeName) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i)
        if (typeName == kTypeNames[i])
            return DefaultAt(i, std::make_index_sequence<std::variant_size_v<VariableValue>>{});
    return std::nullopt;
}

void SharedVariable::SetValue(const VariableValue& value) {
    // Nothing is converted, so a Float variable refuses an int. Shared relies on the fixed type,
    // as its std::get throws on any other.
    if (value.index() != value_.index()) {
        Log::Error("shared variable " + name_ + " holds " + VariableTypeName(value_) + ", not " +
                   VariableTypeName(value));
        return;
    }
    value_ = value;
}

}  // namespace engine
