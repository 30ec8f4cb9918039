/*
 * Creates the overlay from a template and forwards later calls to its GuideCanvas. Init stores the
 * canvas handle, and the other operations fetch it through guideCanvas(), so one check and one log
 * message cover use before Init. ShowHints turns scene paths into objects and hands them on;
 * drawing the highlights is the canvas's work.
 */
#include "presentation/guide/GuideObjectManager.h"

#include <vector>

#include "foundations/text/SplitText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "startup/loaders/ResourceLoader.h"

namespace Vostra {

GuideObjectManager& GuideObjectManager::GetInstance() {
    static GuideObjectManager instance;
    return instance;
}

// Meant to be called once: each successful call makes another overlay object and points the handle
// at the newest.
void GuideObjectManager::Init(const framework::Asset& guideTemplate) {
    if (!guideTemplate) {
        engine::Log::Error("GuideObjectManager.Init: no overlay template.");
        return;
    }
    const auto object = framework::SceneFile::Instantiate(*guideTemplate);
    if (!object) return;
    object->transform().SetPosition(engine::Vector3::zero);
    object->transform().SetRotation(engine::Quaternion::identity);
    object->SetName("GuideCanvas");
    object->transform().SetLocalScale(engine::Vector3::one);
    // A screen-space overlay stands on the screen wherever it was put.
    if (const auto canvas = object->GetComponent<engine::Canvas>()) canvas->FitToScreen();
    // The template's root object itself must carry the GuideCanvas; otherwise the handle stays
    // empty and later calls log the same error as before Init.
    _guideCanvas = object->GetComponent<GuideCanvas>();
}

// A failed load is not passed on, so the missing-template error of the other Init is not logged as
// well.
void GuideObjectManager::Init(const std::string& templatePath) {
    if (const auto guideTemplate = Ridgefell::ResourceLoader::LoadAsset(templatePath, "Prefab")) Init(guideTemplate);
}

engine::Handle<GuideCanvas> GuideObjectManager::guideCanvas() const {
    if (!_guideCanvas) engine::Log::Error("_guideCanvas为null, 请先初始化GuideObjectManager");
    return _guideCanvas;
}

// Clears the previous hints first, so those of two steps do not add up.
void GuideObjectManager::ShowHints(const std::string& targetPath, const engine::Handle<engine::SceneObject>& hint) {
    const auto canvas = guideCanvas();
    if (!canvas) return;
    canvas->Clear();
    std::vector<engine::Handle<engine::SceneObject>> targets;
    // Empty paths become empty handles instead of being dropped, so each target keeps its
    // position: "A||B" gives three entries with the middle one empty.
    for (const auto& path : Ridgefell::SplitKeepingEmpty(targetPath, '|'))
        targets.push_back(path.empty() ? engine::Handle<engine::SceneObject>{} : engine::SceneObject::Find(path));
    canvas->Show(targets, hint);
}

void GuideObjectManager::ClearHints() {
    if (const auto canvas = guideCanvas()) canvas->Clear();
}

// Show and Hide only switch the canvas's raycast blocking; highlights come and go through
// ShowHints and ClearHints.
void GuideObjectManager::Show() {
    if (const auto canvas = guideCanvas()) canvas->BlockRaycast(true);
}

void GuideObjectManager::Hide() {
    if (const auto canvas = guideCanvas()) canvas->BlockRaycast(false);
}

void GuideObjectManager::ShowCurrentGuideName(const std::string& guidePurposeName, const std::string& guideStepName,
                                              const std::string& finishedGuideStepName) {
    const auto canvas = guideCanvas();
    if (!canvas) return;
    canvas->currentGuidePurposeName = guidePurposeName;
    canvas->currentGuideStepName = guideStepName;
    canvas->currentFinishedGuideStepName = finishedGuideStepName;
}

}  // namespace Vostra
