#pragma once
// A material's render settings as the game switches them: override tags, integer and float
// shader properties, shader keywords and the render queue. Plain object; main thread.

#include <map>
#include <set>
#include <string>

namespace engine {

class Material {
public:
    // The render queue that means "the shader's own queue".
    static constexpr int kShaderQueue = -1;

    explicit Material(std::string name = {}) : name_(std::move(name)) {}
    // A copy of every setting of `source` under another name.
    Material(const Material& source, std::string name) : Material(source) { name_ = std::move(name); }

    const std::string& name() const { return name_; }

    // An empty value removes the override.
    void SetOverrideTag(const std::string& tag, const std::string& value);
    // The override, or empty.
    std::string GetTag(const std::string& tag) const;

    void SetInt(const std::string& name, int value) { ints_[name] = value; }
    // 0 for a property never set.
    int GetInt(const std::string& name) const;

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    // 0 for a property never set.
    float GetFloat(const std::string& name) const;

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.contains(keyword); }

    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

private:
    std::string name_;
    std::map<std::string, std::string> tags_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::set<std::string> keywords_;
    int renderQueue_ = kShaderQueue;
};

}  // namespace engine
