/*
 * Turns the saved JSON members of one component into typed values. The readers share one member
 * lookup, and those for plain values, vectors and texts check the JSON kind before converting, so
 * a bad member ends in a warning and an untouched field rather than an nlohmann exception. Object
 * references are resolved against the path table of the objects being built, so that table must be
 * filled before a component reads its fields. Asset references go through a loader chosen by the
 * type of the field.
 */
#include "platform/framework/scenefile/SceneFields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/framework/FrameworkLog.h"

namespace framework {

// Keeps references to `fields` and `objects`, not copies: both must outlive this reader and the
// records made from it. Only the owner's name is held by value.
SceneFields::SceneFields(const nlohmann::json& fields, const SceneObjectPaths& objects, std::string owner)
    : fields_(fields), objects_(objects), owner_(std::move(owner)) {}

void SceneFields::Read(const std::string& name, bool& field) const {
    if (const auto* member = Member(name)) {
        if (member->is_boolean()) field = member->get<bool>();
        else WrongKind(name, "a bool");
    }
}

void SceneFields::Read(const std::string& name, int& field) const {
    if (const auto* member = Member(name)) {
        // The range is checked before get<int>(), which would narrow without an error: 2147483648
        // is refused instead of wrapping to a negative number. A number written with a fraction,
        // even 3.0, is a JSON float and is refused too.
        if (member->is_number_integer() && *member >= INT32_MIN && *member <= INT32_MAX) field = member->get<int>();
        else WrongKind(name, "an int");
    }
}

void SceneFields::Read(const std::string& name, float& field) const {
    if (const auto* member = Member(name)) {
        // A number past the float's range has no float value (the cast would be undefined).
        const bool fits = member->is_number() && std::abs(member->get<double>()) <= std::numeric_limits<float>::max();
        // Whole numbers pass as well, so 5 is read as 5.0f. The cast may round, as with 0.1.
        if (fits) field = static_cast<float>(member->get<double>());
        else WrongKind(name, "a number within a float's range");
    }
}

void SceneFields::Read(const std::string& name, engine::Vector2& field) const {
    float values[2];
    // `values` is filled only when ReadFloats succeeds, so a vector is taken whole or not at all:
    // [1, "a"] leaves both coordinates as they were.
    if (ReadFloats(name, 2, "two numbers within a float's range", values)) field = {values[0], values[1]};
}

void SceneFields::Read(const std::string& name, engine::Vector3& field) const {
    float values[3];
    if (ReadFloats(name, 3, "three numbers within a float's range", values)) field = {values[0], values[1], values[2]};
}

// Checks the kind, the count and every item before writing anything to `values`, which must have
// room for `count` floats. A missing member fails silently, a wrong one with a warning.
bool SceneFields::ReadFloats(const std::string& name, std::size_t count, const char* kind, float* values) const {
    const auto* member = Member(name);
    if (!member) return false;
    const auto isFloat = [](const nlohmann::json& item) {
        return item.is_number() && std::abs(item.get<double>()) <= std::numeric_limits<float>::max();
    };
    // The count must match exactly: [1, 2] is no Vector3, and neither is a list of four numbers.
    if (!member->is_array() || member->size() != count || !std::all_of(member->begin(), member->end(), isFloat)) {
        WrongKind(name, kind);
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) values[i] = static_cast<float>((*member)[i].get<double>());
    return true;
}

void SceneFields::Read(const std::string& name, std::string& field) const {
    if (const auto* member = Member(name)) {
        if (member->is_string()) field = member->get<std::string>();
        else WrongKind(name, "a text");
    }
}

void SceneFields::Read(const std::string& name, std::vector<std::string>& field) const {
    const auto* member = Member(name);
    if (!member) return;
    // One item that is not a text rejects the whole list, unlike the list of object references
    // below, which keeps its other items. An empty list is valid and replaces the default.
    const bool texts = member->is_array() &&
                       std::all_of(member->begin(), member->end(), [](const nlohmann::json& item) { return item.is_string(); });
    if (texts) field = member->get<std::vector<std::string>>();
    else WrongKind(name, "a list of texts");
}

void SceneFields::Read(const std::string& name, nlohmann::json& field) const {
    // Takes any JSON kind, null included, so the component has to check the structure itself.
    if (const auto* member = Member(name)) field = *member;
}

void SceneFields::Read(const std::string& name, engine::Handle<engine::SceneObject>& field) const {
    if (const auto* member = Member(name)) ReadObject(name, *member, field);
}

void SceneFields::Read(const std::string& name, std::vector<engine::Handle<engine::SceneObject>>& field) const {
    const auto* member = Member(name);
    if (!member) return;
    if (!member->is_array()) {
        WrongKind(name, "a list of object references");
        return;
    }
    // The default list is dropped first, then each item is resolved on its own, so positions match
    // the file: a valid reference, the number 7 and a null give three entries, the last two empty,
    // with a warning for the 7.
    field.assign(member->size(), {});
    for (std::size_t i = 0; i < member->size(); ++i) ReadObject(name, (*member)[i], field[i]);
}

std::vector<SceneFields> SceneFields::Records(const std::string& name) const {
    std::vector<SceneFields> records;
    const auto* member = Member(name);
    if (!member) return records;
    if (!member->is_array()) {
        WrongKind(name, "a list of records");
        return records;
    }
    for (const auto& item : *member) {
        // The record refers to the item inside this component's JSON and shares its object table
        // and owner name, so warnings about nested members still name the component. Skipped items
        // leave no gap, so an index here may differ from the one in the file.
        if (item.is_object()) records.emplace_back(item, objects_, owner_);
        else WrongKind(name, "a list of records");
    }
    return records;
}

void SceneFields::ReadObject(const std::string& name, const nlohmann::json& member,
                             engine::Handle<engine::SceneObject>& field) const {
    std::string path;
    if (!ReferencePath(name, member, "$object", "an object reference", path)) return;
    // ReferencePath accepts null and leaves `path` empty, so null has to be handled before the
    // lookup.
    if (member.is_null()) {
        field = {};
        return;
    }
    // A path that is not in the table leaves the field as it was; only an explicit null clears it.
    const auto found = objects_.find(path);
    if (found == objects_.end()) {
        FrameworkLog::Warning("Field '" + name + "' of '" + owner_ + "' names the object '" + path +
                              "', which the scene does not have.");
        return;
    }
    field = found->second;
}

void SceneFields::Read(const std::string& name, std::shared_ptr<const AssetDocument>& field) const {
    ReadAsset(name, field, [](const std::string& path) { return AssetFiles::Load(path); });
}

void SceneFields::Read(const std::string& name, std::shared_ptr<const TextAsset>& field) const {
    ReadAsset(name, field, [](const std::string& path) { return AssetFiles::LoadText(path); });
}

template <class Asset, class Loader>
void SceneFields::ReadAsset(const std::string& name, std::shared_ptr<const Asset>& field, Loader load) const {
    const auto* member = Member(name);
    std::string path;
    if (!member || !ReferencePath(name, *member, "$asset", "an asset reference", path)) return;
    if (member->is_null()) {
        field = nullptr;
        return;
    }
    // The result is stored before it is checked, so a missing asset leaves the field null and the
    // default is lost, unlike an object reference that is not found.
    field = load(path);
    if (!field)
        FrameworkLog::Warning("Field '" + name + "' of '" + owner_ + "' names the asset '" + path + "', which is missing.");
}

const nlohmann::json* SceneFields::Member(const std::string& name) const {
    const auto found = fields_.find(name);
    // A member that is present but null gives a pointer to a JSON null, which is how the readers
    // tell "clear this" from "not saved".
    return found == fields_.end() ? nullptr : &*found;
}

bool SceneFields::ReferencePath(const std::string& name, const nlohmann::json& member, const char* kind,
                                const char* description, std::string& path) const {
    if (member.is_null()) return true;
    // The reference must be the object's only member: {"$object": "A", "x": 1} is refused. Using
    // end() for other kinds lets one test cover both a wrong shape and a missing key.
    const auto target = member.is_object() && member.size() == 1 ? member.find(kind) : member.end();
    if (target == member.end() || !target->is_string()) {
        WrongKind(name, description);
        return false;
    }
    path = target->get<std::string>();
    return true;
}

void SceneFields::WrongKind(const std::string& name, const char* kind) const {
    FrameworkLog::Warning("Field '" + name + "' of '" + owner_ + "' is not " + kind + "; it keeps its default.");
}

}  // namespace framework
