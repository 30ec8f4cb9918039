#pragma once
// A behaviour tree as an asset: its own name, the shared variables it declares and its task
// tree. The asset file is {"$type": "TreeAsset", "name": ..., "variables": [{"name", "type",
// "value"}...], "root": task}, a task being {"type": "<registered task type>", "comment": ...,
// "fields": {...} (TaskFields.h), "children": [task...]}. The name defaults to the last part of
// the asset path.
//
// The asset is checked when it is read: every task type must be registered (TaskTypes.h) and
// take as many children as it has; a damaged asset is logged and gives null. Assets are shared:
// loading a path that is already held gives the same object, so assets compare by identity.
// Main thread only; immutable once read.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/behavior/SharedVariable.h"
#include "platform/framework/scenefile/AssetFiles.h"

namespace engine {

struct TaskSpec {
    std::string type;
    std::string comment;
    nlohmann::json fields;
    std::vector<TaskSpec> children;
};

struct VariableSpec {
    std::string name;
    VariableValue type;    // the type's default value
    nlohmann::json value;  // as written; object paths are looked up when a run starts
};

class TreeAsset {
public:
    static constexpr const char* kAssetType = "TreeAsset";

    // The asset at that path (read through the asset files), or null.
    static std::shared_ptr<TreeAsset> Load(const std::string& assetPath);
    // The tree held in an asset document already read, or null when it is not a valid tree.
    static std::shared_ptr<TreeAsset> FromDocument(const framework::AssetDocument& document);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    const std::vector<VariableSpec>& variables() const { return variables_; }
    const TaskSpec& root() const { return root_; }

private:
    std::string name_;
    std::string path_;
    std::vector<VariableSpec> variables_;
    TaskSpec root_;
};

}  // namespace engine
