#pragma once
// The fields of one task as a tree asset writes them, read by member name into the task's
// fields when its run is built. A missing member leaves the field at its default; a member of
// the wrong kind does too, with an error naming the task. Forms:
//   numbers, text, bool as JSON values; 3-vectors as [x, y, z]; enums as their number or name;
//   arrays of text as JSON arrays; arrays of shared values and of asset references likewise;
//   {"$shared": "Name"}    links the field to the run's variable of that name (same type);
//   {"$tree": "Assets/..."} a tree asset (TreeAsset.h), {"$asset": "Assets/..."} any asset file;
//   a JSON object for a record field, read through Record(name).
// Main thread only.

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/behavior/SharedVariable.h"
#include "platform/framework/scenefile/AssetFiles.h"

namespace engine {

class TreeAsset;

// Reads a variable value of the type of `like` from its JSON form; false when it does not fit.
bool ReadVariableValue(const nlohmann::json& json, VariableValue& like);

using RunVariables = std::unordered_map<std::string, std::shared_ptr<SharedVariable>>;

// A named shared variable given in a task's field list, of any type:
// {"name": "speed", "type": "Float", "value": 2} or {"name": "speed", "$shared": "Speed"}.
struct NamedVariable {
    std::string name;
    std::shared_ptr<SharedVariable> variable;
};

class TaskFields {
public:
    // `owner` names the task in log texts.
    TaskFields(const nlohmann::json& fields, const RunVariables& variables, std::string owner);

    void Read(const std::string& name, bool& field) const;
    void Read(const std::string& name, int& field) const;
    void Read(const std::string& name, float& field) const;
    void Read(const std::string& name, std::string& field) const;
    void Read(const std::string& name, Vector3& field) const;
    void Read(const std::string& name, std::vector<std::string>& field) const;
    void Read(const std::string& name, std::vector<NamedVariable>& field) const;
    void Read(const std::string& name, std::shared_ptr<TreeAsset>& field) const;
    void Read(const std::string& name, std::shared_ptr<const framework::AssetDocument>& field) const;
    // Each entry an {"$asset": ...} reference; entries naming no asset are logged and left out.
    void Read(const std::string& name, std::vector<std::shared_ptr<const framework::AssetDocument>>& field) const;
    template <class T>
    void Read(const std::string& name, Shared<T>& field) const {
        if (auto linked = Linked(name, VariableValue(std::in_place_type<T>))) {
            field.Link(std::move(linked));
            return;
        }
        VariableValue value(field.Value());
        if (ReadValue(name, value)) field.SetValue(std::get<T>(std::move(value)));
    }
    // Each entry a value or a {"$shared": ...} link; entries that fit neither are logged and
    // left out.
    template <class T>
    void Read(const std::string& name, std::vector<Shared<T>>& field) const {
        const auto* member = Member(name);
        if (!member) return;
        if (!member->is_array()) return WrongKind(name, "an array");
        field.clear();
        for (const auto& entry : *member) {
            if (auto linked = LinkedEntry(name, entry, VariableValue(std::in_place_type<T>))) {
                field.emplace_back().Link(std::move(linked));
                continue;
            }
            VariableValue value(std::in_place_type<T>);
            if (ReadVariableValue(entry, value)) field.emplace_back(std::get<T>(std::move(value)));
            else WrongKind(name, (std::string("an array of ") + VariableTypeName(value)).c_str());
        }
    }
    // Whether the asset gives the field at all.
    bool Has(const std::string& name) const { return Member(name) != nullptr; }
    template <class Enum>
    void ReadEnum(const std::string& name, Enum& field, std::initializer_list<std::string_view> names) const {
        int value = static_cast<int>(field);
        if (ReadEnumNumber(name, value, names)) field = static_cast<Enum>(value);
    }
    // The fields of a record member; an empty record when missing or not an object.
    TaskFields Record(const std::string& name) const;

private:
    const nlohmann::json* Member(const std::string& name) const;
    // The run's variable a {"$shared": ...} member names, when it holds the type of `like`.
    std::shared_ptr<SharedVariable> Linked(const std::string& name, const VariableValue& like) const;
    // The same for one JSON entry of the field `name`.
    std::shared_ptr<SharedVariable> LinkedEntry(const std::string& name, const nlohmann::json& entry,
                                                const VariableValue& like) const;
    // A value member of the type of `value`; false (logged when present) when it does not fit.
    bool ReadValue(const std::string& name, VariableValue& value) const;
    bool ReadEnumNumber(const std::string& name, int& value, std::initializer_list<std::string_view> names) const;
    std::shared_ptr<SharedVariable> ReadNamedVariable(const nlohmann::json& entry) const;
    std::string ReferencePath(const std::string& name, const char* kind) const;
    void WrongKind(const std::string& name, const char* kind) const;

    const nlohmann::json& fields_;
    const RunVariables& variables_;
    std::string owner_;
};


}  // namespace engine
