/*
 * Converts the JSON members of one task record into typed C++ fields, keeping the field's default
 * and logging the owner's name when a member does not fit. Each Read looks its member up through
 * Member, where a missing one ends the read silently, then checks the JSON kind before converting.
 * Shared fields try a link to one of the run's variables first and a plain value second. The
 * reader holds references to the JSON and the variable map, so both must outlive it and the nested
 * readers made by Record.
 */
#include "platform/behavior/TaskFields.h"

#include "platform/behavior/TreeAsset.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
// Static, because a TaskFields keeps only a reference to its record and a local object would be
// gone after the return.
const nlohmann::json& EmptyRecord() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

bool ReadVector3(const nlohmann::json& json, Vector3& value) {
    if (!json.is_array() || json.size() != 3) return false;
    // All three parts are checked before value is written, so a refused array such as [1, "a", 3]
    // leaves the caller's default whole.
    for (const auto& part : json)
        if (!part.is_number()) return false;
    value = Vector3(json[0].get<float>(), json[1].get<float>(), json[2].get<float>());
    return true;
}
}  // namespace

// The alternative that like holds on entry selects the accepted JSON form, and the result is
// written back into it. The type therefore never changes, and on false the old value is still
// there.
bool ReadVariableValue(const nlohmann::json& json, VariableValue& like) {
    return std::visit(
        [&](auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                if (!json.is_boolean()) return false;
                value = json.get<bool>();
            } else if constexpr (std::is_same_v<T, int>) {
                // Stricter than the float case below: 2 fits both an Int and a Float, while 2.5 or
                // 2.0 fits a Float only.
                if (!json.is_number_integer()) return false;
                value = json.get<int>();
            } else if constexpr (std::is_same_v<T, float>) {
                if (!json.is_number()) return false;
                value = json.get<float>();
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!json.is_string()) return false;
                value = json.get<std::string>();
            } else if constexpr (std::is_same_v<T, Vector3>) {
                return ReadVector3(json, value);
            } else if constexpr (std::is_same_v<T, Quaternion>) {
                // A rotation is written as its Euler angles in degrees, [x, y, z].
                Vector3 angles;
                // Read into a local first, so a malformed array leaves the rotation untouched.
                if (!ReadVector3(json, angles)) return false;
                value = Quaternion::Euler(angles);
            } else {
                // An object variable names a scene object by its path; null leaves it empty.
                if (json.is_null()) return true;
                if (!json.is_string()) return false;
                value = SceneObject::Find(json.get<std::string>());
            }
            return true;
        },
        like);
}

// Anything but a JSON object is replaced by the empty record, on which every lookup misses and all
// fields keep their defaults.
TaskFields::TaskFields(const nlohmann::json& fields, const RunVariables& variables, std::string owner)
    : fields_(fields.is_object() ? fields : EmptyRecord()), variables_(variables), owner_(std::move(owner)) {}

// The pointer leads into the referenced JSON and is null when the member is missing. A member
// written as JSON null is still found, so most readers treat it as the wrong kind.
const nlohmann::json* TaskFields::Member(const std::string& name) const {
    const auto found = fields_.find(name);
    return found == fields_.end() ? nullptr : &*found;
}

void TaskFields::WrongKind(const std::string& name, const char* kind) const {
    Log::Error(owner_ + ": field " + name + " is not " + kind);
}

void TaskFields::Read(const std::string& name, bool& field) const {
    if (const auto* member = Member(name)) {
        if (member->is_boolean()) field = member->get<bool>();
        else WrongKind(name, "a bool");
    }
}

void TaskFields::Read(const std::string& name, int& field) const {
    if (const auto* member = Member(name)) {
        if (member->is_number_integer()) field = member->get<int>();
        else WrongKind(name, "an integer");
    }
}

void TaskFields::Read(const std::string& name, float& field) const {
    if (const auto* member = Member(name)) {
        if (member->is_number()) field = member->get<float>();
        else WrongKind(name, "a number");
    }
}

void TaskFields::Read(const std::string& name, std::string& field) const {
    if (const auto* member = Member(name)) {
        if (member->is_string()) field = member->get<std::string>();
        else WrongKind(name, "a text");
    }
}

void TaskFields::Read(const std::string& name, Vector3& field) const {
    if (const auto* member = Member(name))
        if (!ReadVector3(*member, field)) WrongKind(name, "a 3-vector");
}

void TaskFields::Read(const std::string& name, std::vector<std::string>& field) const {
    const auto* member = Member(name);
    if (!member) return;
    std::vector<std::string> items;
    if (member->is_array())
        for (const auto& item : *member)
            if (item.is_string()) items.push_back(item.get<std::string>());
    // Entries that are not texts were skipped above, so a size difference reveals them: ["a", 3]
    // yields one item out of two and the whole array is refused. An empty array passes and empties
    // the field.
    if (!member->is_array() || items.size() != member->size()) return WrongKind(name, "an array of texts");
    field = std::move(items);
}

// Gives null for any entry that does not fit and leaves the logging to the caller, which knows the
// field's name.
std::shared_ptr<SharedVariable> TaskFields::ReadNamedVariable(const nlohmann::json& entry) const {
    // The order matters: the const operator[] used on entry requires that the key exists.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) return nullptr;
    const auto name = entry["name"].get<std::string>();
    // A link wins over type and value when an entry has both. It returns the run's own variable,
    // so writes through it are seen by every task that links the same one.
    if (const auto shared = entry.find("$shared"); shared != entry.end()) {
        const auto found = shared->is_string() ? variables_.find(shared->get<std::string>()) : variables_.end();
        return found == variables_.end() ? nullptr : found->second;
    }
    const auto type = entry.find("type");
    auto value = type != entry.end() && type->is_string() ? DefaultVariableValue(type->get<std::string>()) : std::nullopt;
    if (!value) return nullptr;
    // Without a value member the variable starts at its type's default. A value of the wrong kind
    // rejects the entry instead of falling back to that default.
    if (const auto given = entry.find("value"); given != entry.end() && !ReadVariableValue(*given, *value))
        return nullptr;
    return std::make_shared<SharedVariable>(name, std::move(*value));
}

void TaskFields::Read(const std::string& name, std::vector<NamedVariable>& field) const {
    const auto* member = Member(name);
    if (!member) return;
    if (!member->is_array()) return WrongKind(name, "an array of named variables");
    // Cleared only once the member is known to be an array, so a wrong kind keeps the default
    // list. Entries that do not fit are left out, and later ones move up: positions in the field
    // may differ from those in the asset.
    field.clear();
    for (const auto& entry : *member) {
        if (auto variable = ReadNamedVariable(entry)) {
            // The name comes from the entry, not from the variable: a linked variable keeps its
            // name in the tree, so the two can differ.
            field.push_back({entry["name"].get<std::string>(), std::move(variable)});
        } else {
            Log::Error(owner_ + ": field " + name + " has an entry that is not a named variable: " + entry.dump());
        }
    }
}

// Gives the path inside a one-key reference such as {"$tree": path}, where kind is the key. A
// missing or null member gives an empty path silently, any other misfit gives one with an error,
// and callers take empty as nothing to load.
std::string TaskFields::ReferencePath(const std::string& name, const char* kind) const {
    const auto* member = Member(name);
    if (!member || member->is_null()) return {};
    const auto path = member->is_object() ? member->find(kind) : member->end();
    if (!member->is_object() || path == member->end() || !path->is_string()) {
        WrongKind(name, (std::string("a {\"") + kind + "\": path} reference").c_str());
        return {};
    }
    return path->get<std::string>();
}

void TaskFields::Read(const std::string& name, std::shared_ptr<TreeAsset>& field) const {
    const auto path = ReferencePath(name, "$tree");
    if (path.empty()) return;
    // From here the default is given up: a path that fails to load leaves the field null.
    field = TreeAsset::Load(path);
    if (!field) Log::Error(owner_ + ": field " + name + " names no tree asset: " + path);
}

void TaskFields::Read(const std::string& name, std::shared_ptr<const framework::AssetDocument>& field) const {
    const auto path = ReferencePath(name, "$asset");
    if (path.empty()) return;
    field = framework::AssetFiles::Load(path);
    if (!field) Log::Error(owner_ + ": field " + name + " names no asset: " + path);
}

void TaskFields::Read(const std::string& name,
                      std::vector<std::shared_ptr<const framework::AssetDocument>>& field) const {
    const auto* member = Member(name);
    if (!member) return;
    if (!member->is_array()) return WrongKind(name, "an array of asset references");
    field.clear();
    for (const auto& entry : *member) {
        const auto path = entry.is_object() && entry.contains("$asset") && entry["$asset"].is_string()
                              ? entry["$asset"].get<std::string>()
                              : std::string{};
        auto asset = path.empty() ? nullptr : framework::AssetFiles::Load(path);
        if (asset) field.push_back(std::move(asset));
        else Log::Error(owner_ + ": field " + name + " has an entry that names no asset: " + entry.dump());
    }
}

// Null covers a missing member, a plain value and a bad link alike. The Shared reader then tries
// the member as a plain value, and since a link object fits no value type, a bad link ends with
// the field at its default.
std::shared_ptr<SharedVariable> TaskFields::Linked(const std::string& name, const VariableValue& like) const {
    const auto* member = Member(name);
    return member ? LinkedEntry(name, *member, like) : nullptr;
}

std::shared_ptr<SharedVariable> TaskFields::LinkedEntry(const std::string& name, const nlohmann::json& entry,
                                                        const VariableValue& like) const {
    if (!entry.is_object() || !entry.contains("$shared")) return nullptr;
    const auto& linkName = entry["$shared"];
    // A link name that is not a text is sent to end(), so it shares the error for an unknown name.
    const auto found = linkName.is_string() ? variables_.find(linkName.get<std::string>()) : variables_.end();
    if (found == variables_.end()) {
        Log::Error(owner_ + ": field " + name + " links no variable of the tree: " + entry.dump());
        return nullptr;
    }
    // Only the type of like counts, not its value. The types must match exactly, so an Int
    // variable cannot feed a Shared<float>, whose std::get<float> would throw on it.
    if (found->second->Value().index() != like.index()) {
        Log::Error(owner_ + ": field " + name + " links " + found->first + " of type " + found->second->TypeName() +
                   ", not " + VariableTypeName(like));
        return nullptr;
    }
    return found->second;
}

bool TaskFields::ReadValue(const std::string& name, VariableValue& value) const {
    const auto* member = Member(name);
    if (!member) return false;
    // value brings in the type wanted and carries out the result; false tells the caller to leave
    // its field alone.
    if (ReadVariableValue(*member, value)) return true;
    WrongKind(name, VariableTypeName(value));
    return false;
}

// A number is taken as written, while a text becomes its position in names: with {"Idle", "Walk",
// "Run"}, "Run" gives 2. The list must therefore follow the enumeration's values from 0 without
// gaps.
bool TaskFields::ReadEnumNumber(const std::string& name, int& value,
                                std::initializer_list<std::string_view> names) const {
    const auto* member = Member(name);
    if (!member) return false;
    if (member->is_number_integer()) {
        value = member->get<int>();
        return true;
    }
    if (member->is_string()) {
        int index = 0;
        for (const auto& candidate : names) {
            if (candidate == member->get<std::string>()) {
                value = index;
                return true;
            }
            ++index;
        }
    }
    WrongKind(name, "one of the enumeration's names or numbers");
    return false;
}

// A missing record is silent and one of another kind is logged, but both give a usable reader over
// the empty record. The name is appended to the owner, so an error inside a nested record shows
// its full path, as in owner.outer.inner.
TaskFields TaskFields::Record(const std::string& name) const {
    const auto* member = Member(name);
    if (member && !member->is_object()) WrongKind(name, "a record");
    return TaskFields(member && member->is_object() ? *member : EmptyRecord(), variables_, owner_ + "." + name);
}

}  // namespace engine
