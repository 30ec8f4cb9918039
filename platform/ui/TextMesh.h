#pragma once
// A text shown in the 3D world, headless: it keeps the text that the scene or the game gives it.
// Main thread; lives with its object.
//
// Editor field: "text" (empty).

#include <string>

#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace engine {

class TextMesh : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace engine
