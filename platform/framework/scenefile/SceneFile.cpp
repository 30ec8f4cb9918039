/*
 * Checks scene and object assets and builds them into live objects. The whole JSON tree is
 * validated first; the builder then reads members without checking them again, so a member it
 * comes to rely on needs a check in the validators too. Building takes two passes: the first
 * creates the objects with their transforms, tags and layers and records their paths, the second
 * adds components and lets them read their fields. Saved inactivity is applied after that. Each
 * load or instantiation uses its own builder, so paths from one never resolve in another.
 */
#include "platform/framework/scenefile/SceneFile.h"

#include <filesystem>
#include <vector>

#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/FrameworkLog.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"

namespace framework {
namespace {

using nlohmann::json;

bool IsListOf(const json& object, const char* member, bool (*valid)(const json&)) {
    const auto list = object.find(member);
    // A missing list is valid and counts as empty, matching ListOf, which the builder reads it
    // with.
    if (list == object.end()) return true;
    return list->is_array() && std::all_of(list->begin(), list->end(), valid);
}

bool IsComponent(const json& component) {
    // contains() comes before the index because operator[] on a const json must not be given a
    // missing key. Whether the type is registered is not checked here: an unknown type costs one
    // component, not the whole file.
    if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) return false;
    const auto fields = component.find("fields");
    return fields == component.end() || fields->is_object();
}

bool IsVector3(const json& object, const char* member) {
    const auto vector = object.find(member);
    if (vector == object.end()) return true;
    return vector->is_array() && vector->size() == 3 &&
           std::all_of(vector->begin(), vector->end(), [](const json& number) { return number.is_number(); });
}

engine::Vector3 Vector3Of(const json& vector) {
    return {vector[0].get<float>(), vector[1].get<float>(), vector[2].get<float>()};
}

// Calls itself through IsListOf for the children, so one bad descendant makes the whole tree
// invalid.
bool IsObject(const json& object) {
    if (!object.is_object() || !object.contains("name") || !object["name"].is_string()) return false;
    const auto active = object.find("active");
    // The builder reads this with value("active", true), which throws when the member is there but
    // not a boolean.
    if (active != object.end() && !active->is_boolean()) return false;
    if (!IsVector3(object, "position") || !IsVector3(object, "rotation")) return false;
    for (const char* text : {"tag", "layer"})
        if (const auto member = object.find(text); member != object.end() && !member->is_string()) return false;
    return IsListOf(object, "components", IsComponent) && IsListOf(object, "children", IsObject);
}

void SetLayer(engine::SceneObject& object, const std::string& name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    // An unknown layer is not fatal: the object keeps the layer it has.
    if (layer < 0) FrameworkLog::Warning("Scene object '" + object.name() + "' names the unknown layer '" + name + "'.");
    else object.SetLayer(layer);
}

const json& ListOf(const json& object, const char* member) {
    // Static because the function returns a reference, which a local empty list would leave
    // dangling.
    static const json empty = json::array();
    const auto list = object.find(member);
    return list == object.end() ? empty : *list;
}

// Builds scene objects from their file data in two passes, so that fields may refer to any object.
class SceneBuilder {
public:
    // The root objects of a scene.
    void Build(const json& objects, engine::Scene& scene) {
        for (const auto& object : objects) CreateObject(object, scene.CreateObject(object["name"].get<std::string>()), "");
        AddAllComponents();
    }

    // One object with its children under `parent`. It stays inactive while its components are
    // added, so that they awake with their fields read, as in a scene being built.
    engine::Handle<engine::SceneObject> Instantiate(const json& data, engine::Transform* parent) {
        auto root = engine::SceneObject::Create(data["name"].get<std::string>());
        root->SetActive(false);
        if (parent) root->transform().SetParent(parent, false);
        // The empty parent path makes the instance's root the top of its own paths, whatever
        // `parent` is: a child "Title" of the root "Dialog" is "Dialog/Title". Fields can
        // therefore refer only to objects of the same instance.
        CreateObject(data, root, "");
        AddAllComponents();
        // Comes last, when components and fields are complete and inactive children have been
        // switched off, so activating the root does not wake those children.
        root->SetActive(data.value("active", true));
        return root;
    }

private:
    // Components of every object created, then the saved activity of all but an instance's root.
    void AddAllComponents() {
        // Starts only after every object has been created, since a field may name an object that
        // comes later in the file.
        for (const auto& [object, data] : created_) AddComponents(*object, *data);
        for (const auto& [object, data] : created_)
            if (!data->value("active", true) && object->activeSelf()) object->SetActive(false);
    }

    // Records the object before its children, so `created_` runs from parents to children in file
    // order and components are added in that order.
    void CreateObject(const json& data, const engine::Handle<engine::SceneObject>& object, const std::string& parentPath) {
        const std::string path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
        // emplace keeps the first entry: when two siblings share a name, references reach the one
        // that comes first in the file. Both are still in `created_` and get their components.
        paths_.emplace(path, object);
        // Points into the file's JSON, which must stay alive and unchanged until the components
        // have been added.
        created_.emplace_back(object, &data);
        if (const auto position = data.find("position"); position != data.end())
            object->transform().SetLocalPosition(Vector3Of(*position));
        if (const auto rotation = data.find("rotation"); rotation != data.end())
            object->transform().SetLocalEulerAngles(Vector3Of(*rotation));
        if (const auto tag = data.find("tag"); tag != data.end()) object->SetTag(tag->get<std::string>());
        if (const auto layer = data.find("layer"); layer != data.end()) SetLayer(*object, layer->get<std::string>());
        for (const auto& child : ListOf(data, "children")) {
            auto childObject = engine::SceneObject::Create(child["name"].get<std::string>());
            childObject->transform().SetParent(&object->transform(), false);
            CreateObject(child, childObject, path);
        }
    }

    void AddComponents(engine::SceneObject& object, const json& data) {
        for (const auto& component : ListOf(data, "components")) {
            const auto type = component["type"].get<std::string>();
            auto added = SceneTypeRegistry::AddComponent(object, type);
            if (!added) {
                FrameworkLog::Error("Scene object '" + object.name() + "' names the unknown component type '" + type + "'.");
                continue;
            }
            // EditorFields is not derived from Component, so this casts across to the other base
            // of the same object. A component without that interface is still added, and its
            // "fields" are ignored.
            if (auto* editable = dynamic_cast<EditorFields*>(added.get())) {
                static const json none = json::object();
                const auto fields = component.find("fields");
                // Called even when "fields" is left out, with an empty object, so the component
                // sees every member as missing. `none` is static and outlives the SceneFields that
                // refers to it.
                editable->ReadEditorFields(SceneFields(fields == component.end() ? none : *fields, paths_,
                                                       object.name() + "/" + type));
            }
        }
    }

    SceneObjectPaths paths_;
    std::vector<std::pair<engine::Handle<engine::SceneObject>, const json*>> created_;
};

}  // namespace

engine::Handle<engine::Scene> SceneFile::Load(const std::string& assetPath, engine::LoadSceneMode mode) {
    const auto document = AssetFiles::Load(assetPath, "Scene");
    if (!document) {
        FrameworkLog::Error("Scene '" + assetPath + "' can not be found in '" + AssetFiles::FilePath(assetPath) + "'.");
        return {};
    }
    // Checked before LoadScene is called, so a malformed file can't disturb the loaded scenes. A
    // document without "objects" passes and gives a scene with no objects.
    if (!IsListOf(document->fields, "objects", IsObject)) {
        FrameworkLog::Error("Scene '" + assetPath + "' is malformed.");
        return {};
    }
    SceneBuilder builder;
    const std::string name = std::filesystem::path(assetPath).stem().string();
    // The callback borrows `builder` and `document` from this function, so it must run before Load
    // returns.
    return engine::SceneManager::LoadScene(name, mode, [&](engine::Scene& scene) {
        builder.Build(ListOf(document->fields, "objects"), scene);
    });
}

engine::Handle<engine::SceneObject> SceneFile::Instantiate(const AssetDocument& asset, engine::Transform* parent) {
    // The whole tree is checked before anything is created, so a malformed asset leaves no partly
    // built object behind.
    if (!IsObject(asset.fields)) {
        FrameworkLog::Error("Asset '" + asset.path + "' is not a scene object.");
        return {};
    }
    return SceneBuilder().Instantiate(asset.fields, parent);
}

}  // namespace framework
