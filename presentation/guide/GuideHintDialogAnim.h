#pragma once
// The tutorial dialog: a box with the speaker's name, a 2D or 3D portrait and typewriter text.
// Its parts are found below its object by fixed paths ("Label/Dialog", "Label/DialogStartPos",
// "Label/DialogEndPos", "Label/Dialog/NameArea", "Label/Dialog/NameArea/NameText",
// "Label/Dialog/Text", "Label/Dialog/Arrow", "Label/People"). Each enable slides the box in
// from the start to the end position and fades it in, then fades the portraits in and types
// the text at 20 characters per second (all on unscaled time; at once with
// `skipAnimAndGoStraitToTypeText`). A tap on the full-screen button of its own object
// finishes the typing; a tap after that calls `clickFullSceneAction`, once more than
// `minDisplayTime` seconds of real time have passed since typing began. Main thread; lives
// with its scene object, and releases its 2D portrait's sprite when destroyed.
//
// Editor fields: "Player2dImage" (object reference), "skipAnimAndGoStraitToTypeText" (false),
// "minDisplayTime" (0.3).

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "presentation/guide/DialogHint.h"

namespace Vostra {

class GuideHintDialogAnim : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    engine::Handle<engine::Image> Player2dImage;
    float minDisplayTime = 0.3f;
    // Kept for the scripts; the dialog types at its own speed.
    float characterPerSec = 0.02f;
    std::string localizedKey;
    std::function<void()> clickFullSceneAction;

    // Called before the dialog shows. `extraStr` is "_,titleSprite,#titleColour without '#',
    // dialogSprite,textColour,arrowSprite" (sprites under "1/Public/"); with fewer than six
    // items it is left out, with a warning. `animation` "null" means none.
    void SetUp(const std::string& content, const std::string& animation, const std::string& npcName,
               const std::string& extraStr, bool is3d);
    // The 3D portrait's model, as a built-in resource path.
    void SetModel(const std::string& name) { modelname = name; }
    void SetClickAction(std::function<void()> act) { clickFullSceneAction = std::move(act); }
    void OnClickedFullScreen();
    void Init() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindParts();
    void ApplyExtras(const std::string& extraStr);
    void SetUpPortrait3d(const std::string& animation);
    void SetUpPortrait2d(const std::string& animation);
    // Plays the 3D portrait's animation once its model is there (tried every frame).
    void PlayPendingAnimation();
    void StartType();
    void SetPortraitsAlpha(float alpha);

    engine::Handle<engine::Button> fullScreen;
    engine::Handle<engine::Image> diaLogBg;
    engine::Handle<engine::Transform> dialogBoxStartPos, dialogBoxEndPos;
    engine::Handle<engine::Image> titleBg, arrowBg;
    engine::Handle<engine::Text> titleText, dialogText;
    engine::Handle<engine::RawImage> _man;
    engine::Handle<DialogHint> dialogHint;
    engine::Handle<engine::SceneObject> portraitObject_;
    framework::Asset portraitAsset_;

    float dialogBoxMoveDuration = 0.125f;
    float dialogBoxFadeDuration = 0.25f;
    float manFadeDuration = 0.25f;
    std::string textStr =
        "Welcome to <b>the park</b>! Tap the <color=#F2A23A>glowing button</color> to open your first trail.";
    std::string fullText;
    bool typeFinish = false;
    bool m_Typewriting = false;
    float m_Time = 0.0f;
    std::string modelname;
    std::string pendingAnimation_;
    bool is3DPlayer = false;
    bool skipAnimAndGoStraitToTypeText = false;

    engine::Tween boxMoveTween_, boxFadeTween_, portraitFadeTween_, _TypewritingTween;
};

}  // namespace Vostra
