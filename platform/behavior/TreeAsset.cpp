/*
 * Turns an asset document into a checked, shared TreeAsset. Load looks in the table of held assets
 * first and otherwise hands the file's document to FromDocument, which checks the asset type and
 * lets a TreeReader fill the variables and then the task tree. The reader stops at the first fault
 * it reports, logs it with the asset path and returns false, and the caller then gets null instead
 * of a half-read asset.
 */
#include "platform/behavior/TreeAsset.h"

#include <unordered_map>

#include "platform/behavior/TaskFields.h"
#include "platform/behavior/TaskTypes.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
// Assets held by someone, by path: a second load gives the same object.
std::unordered_map<std::string, std::weak_ptr<TreeAsset>>& Held() {
    // Weak entries, so the table keeps no asset alive; once the last holder lets go, the next load
    // reads the path again.
    static std::unordered_map<std::string, std::weak_ptr<TreeAsset>> held;
    return held;
}

std::string LastPart(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

class TreeReader {
public:
    explicit TreeReader(std::string path) : path_(std::move(path)) {}

    bool ReadVariables(const nlohmann::json& json, std::vector<VariableSpec>& variables) {
        // A tree without variables is valid: the caller passes null when the key is absent.
        if (json.is_null()) return true;
        if (!json.is_array()) return Fail("\"variables\" is not an array");
        for (const auto& entry : json) {
            const auto name = entry.is_object() ? entry.value("name", std::string{}) : std::string{};
            const auto type = entry.is_object() ? entry.value("type", std::string{}) : std::string{};
            auto value = DefaultVariableValue(type);
            if (name.empty() || !value) return Fail("a variable needs a name and a known type: " + entry.dump());
            const auto given = entry.value("value", nlohmann::json());
            // The written value is tried on a copy, so the stored type keeps its default; the JSON
            // itself is kept and read again when a run starts.
            if (VariableValue check = *value; !given.is_null() && !ReadVariableValue(given, check))
                return Fail("variable " + name + " holds no " + type + ": " + given.dump());
            variables.push_back({name, std::move(*value), given});
        }
        return true;
    }

    bool ReadTask(const nlohmann::json& json, TaskSpec& task, int depth) {
        if (depth > kMaxDepth) return Fail("the task tree is nested too deeply");
        if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
            return Fail("a task needs a \"type\": " + json.dump());
        task.type = json["type"].get<std::string>();
        // The probe is made only to learn that the type exists and how many children it takes;
        // this function lets go of it on return.
        const auto probe = TaskTypes::Create(task.type);
        if (!probe) return Fail("unknown task type " + task.type);
        if (const auto comment = json.find("comment"); comment != json.end() && comment->is_string())
            task.comment = comment->get<std::string>();
        task.fields = json.value("fields", nlohmann::json::object());
        if (!task.fields.is_object()) return Fail(task.type + ": \"fields\" is not an object");
        const auto children = json.value("children", nlohmann::json::array());
        if (!children.is_array()) return Fail(task.type + ": \"children\" is not an array");
        const auto rule = probe->ChildRule();
        // For example, a Children::One type with two children does not fit, nor does a
        // Children::Many type with none.
        const bool fits = (rule == Task::Children::None && children.empty()) ||
                          (rule == Task::Children::One && children.size() == 1) ||
                          (rule == Task::Children::Many && !children.empty());
        if (!fits) return Fail(task.type + " cannot take " + std::to_string(children.size()) + " children");
        for (const auto& child : children) {
            // The child is filled in place; the recursion adds only to the child's own list, so
            // the reference to back() stays valid.
            task.children.emplace_back();
            if (!ReadTask(child, task.children.back(), depth + 1)) return false;
        }
        return true;
    }

private:
    // The root is depth 0, so 65 levels are accepted and a task at depth 65 is refused.
    static constexpr int kMaxDepth = 64;

    bool Fail(const std::string& reason) const {
        Log::Error("tree asset " + path_ + ": " + reason);
        return false;
    }

    std::string path_;
};
}  // namespace

std::shared_ptr<TreeAsset> TreeAsset::Load(const std::string& assetPath) {
    if (auto held = Held()[assetPath].lock()) return held;
    // Read whatever the file holds: an asset of another type is logged by FromDocument.
    const auto document = framework::AssetFiles::Load(assetPath);
    return document ? FromDocument(*document) : nullptr;
}

std::shared_ptr<TreeAsset> TreeAsset::FromDocument(const framework::AssetDocument& document) {
    // The reference stays good while the tree is read, since an unordered_map does not move its
    // elements when it grows.
    auto& held = Held()[document.path];
    if (auto asset = held.lock()) return asset;
    TreeReader reader(document.path);
    if (document.type != kAssetType) {
        Log::Error("tree asset " + document.path + ": the asset is a " + document.type);
        return nullptr;
    }
    auto asset = std::make_shared<TreeAsset>();
    asset->path_ = document.path;
    const auto& fields = document.fields;
    const auto name = fields.find("name");
    asset->name_ = name != fields.end() && name->is_string() ? name->get<std::string>() : LastPart(document.path);
    if (!reader.ReadVariables(fields.value("variables", nlohmann::json()), asset->variables_) ||
        !reader.ReadTask(fields.value("root", nlohmann::json()), asset->root_, 0))
        return nullptr;
    // Entered only after both parts were read; a refused asset leaves the slot empty, so a later
    // load tries again.
    held = asset;
    return asset;
}

}  // namespace engine
