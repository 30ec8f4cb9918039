#pragma once
// The saved editor fields of one component in a scene file, read by member name. A member that
// is missing leaves the field at its default; a member of the wrong kind does too, with a
// warning. References: {"$object": "Parent/Child"} names a scene object of the same scene by
// its path, {"$asset": "Assets/..."} an asset file (AssetFiles.h); null clears the reference.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/AssetFiles.h"

namespace framework {

// The objects of the scene being built, by their path from the root ("Parent/Child").
using SceneObjectPaths = std::unordered_map<std::string, engine::Handle<engine::SceneObject>>;

class SceneFields {
public:
    // `owner` names the component in log texts.
    SceneFields(const nlohmann::json& fields, const SceneObjectPaths& objects, std::string owner);

    void Read(const std::string& name, bool& field) const;
    void Read(const std::string& name, int& field) const;
    void Read(const std::string& name, float& field) const;
    // Numbers within a float's range: [x, y] and [x, y, z].
    void Read(const std::string& name, engine::Vector2& field) const;
    void Read(const std::string& name, engine::Vector3& field) const;
    void Read(const std::string& name, std::string& field) const;
    void Read(const std::string& name, std::vector<std::string>& field) const;
    void Read(const std::string& name, engine::Handle<engine::SceneObject>& field) const;
    // A list of object references; an item that is not one stays empty.
    void Read(const std::string& name, std::vector<engine::Handle<engine::SceneObject>>& field) const;
    void Read(const std::string& name, std::shared_ptr<const AssetDocument>& field) const;
    void Read(const std::string& name, std::shared_ptr<const TextAsset>& field) const;
    // A structured member as it stands, for components that read their own nested records.
    void Read(const std::string& name, nlohmann::json& field) const;
    // A list of nested records, each read like a component's fields (object references
    // included); items that are not records are left out with a warning.
    std::vector<SceneFields> Records(const std::string& name) const;

private:
    void ReadObject(const std::string& name, const nlohmann::json& member,
                    engine::Handle<engine::SceneObject>& field) const;
    // The member, or null when it is missing.
    const nlohmann::json* Member(const std::string& name) const;
    // The path of a {"<kind>": "path"} reference; false (with a warning) when the member is not one.
    bool ReferencePath(const std::string& name, const nlohmann::json& member, const char* kind, const char* description,
                       std::string& path) const;
    template <class Asset, class Loader>
    void ReadAsset(const std::string& name, std::shared_ptr<const Asset>& field, Loader load) const;
    void WrongKind(const std::string& name, const char* kind) const;
    // The member as `count` numbers within a float's range; false (with a warning) when it is
    // present but not that, or when it is missing.
    bool ReadFloats(const std::string& name, std::size_t count, const char* kind, float* values) const;

    const nlohmann::json& fields_;
    const SceneObjectPaths& objects_;
    std::string owner_;
};

}  // namespace framework
