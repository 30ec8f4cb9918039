/*
 * Fills the dialog from SetUp's arguments, then plays its entrance as a chain of tweens that
 * Update advances. OnEnable starts the box's slide and fade together; the end of the fade starts
 * the portrait fade, and the end of that starts the typing. SetUp only stores the text and
 * StartType copies it, so SetUp has to run before typing begins for its text to be the one typed.
 * m_Typewriting and typeFinish tell the tap handler which stage it is in: not begun, typing, or
 * finished.
 */
#include "presentation/guide/GuideHintDialogAnim.h"

#include <cmath>
#include <vector>

#include "foundations/text/SplitText.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/ColorUtility.h"
#include "platform/framework/resource/SpriteAssets.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/ui/RichText.h"
#include "presentation/widgets/ModelDisplayOnUi.h"
#include "startup/loaders/AssetUtility.h"
#include "startup/loaders/ResourceLoader.h"

namespace Vostra {
namespace {

constexpr float kCharactersPerSecond = 20.0f;
// ApplyExtras reads items by index up to 5, so it needs six.
constexpr std::size_t kExtraItems = 6;

// A path that finds nothing gives an empty handle rather than an error, which is why the code
// below tests each part before using it.
template <class T>
engine::Handle<T> Part(const engine::Transform& root, std::string_view path) {
    const engine::Transform* found = root.Find(path);
    return found ? found->sceneObject().GetComponent<T>() : engine::Handle<T>{};
}

engine::Handle<engine::Transform> PartTransform(const engine::Transform& root, std::string_view path) {
    return engine::Handle<engine::Transform>::From(root.Find(path));
}

framework::Asset LoadSprite(const std::string& name) {
    return Ridgefell::ResourceLoader::LoadAsset(Ridgefell::AssetUtility::GetSpriteAsset(name), "Sprite");
}

// Replaces the whole colour, not just the alpha: a graphic faded through here ends up white, and a
// tint set on it earlier is lost.
void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

}  // namespace

void GuideHintDialogAnim::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("Player2dImage", portraitObject_);
    fields.Read("skipAnimAndGoStraitToTypeText", skipAnimAndGoStraitToTypeText);
    fields.Read("minDisplayTime", minDisplayTime);
}

void GuideHintDialogAnim::Awake() {
    fullScreen = sceneObject().GetComponent<engine::Button>();
    if (fullScreen) fullScreen->onClick.AddListener([this] { OnClickedFullScreen(); });
}

// Runs from both SetUp and OnEnable, so the parts are there whichever comes first. The lookups
// repeat each time, except that a portrait image already held in _man or Player2dImage is kept.
void GuideHintDialogAnim::FindParts() {
    const auto& root = transform();
    diaLogBg = Part<engine::Image>(root, "Label/Dialog");
    dialogBoxStartPos = PartTransform(root, "Label/DialogStartPos");
    dialogBoxEndPos = PartTransform(root, "Label/DialogEndPos");
    titleBg = Part<engine::Image>(root, "Label/Dialog/NameArea");
    titleText = Part<engine::Text>(root, "Label/Dialog/NameArea/NameText");
    dialogText = Part<engine::Text>(root, "Label/Dialog/Text");
    arrowBg = Part<engine::Image>(root, "Label/Dialog/Arrow");
    if (!_man) _man = Part<engine::RawImage>(root, "Label/People");
    // The scene data names the portrait's object, whose image may be made after this component.
    if (!Player2dImage && portraitObject_) Player2dImage = portraitObject_->GetComponent<engine::Image>();
    dialogHint = sceneObject().GetComponent<DialogHint>();
}

// FindParts has to come first, since the steps after it write through the handles it fills.
// Calling this while text is being typed does not change that text, because the typing works on
// its own copy.
void GuideHintDialogAnim::SetUp(const std::string& content, const std::string& animation, const std::string& npcName,
                                const std::string& extraStr, bool is3d) {
    FindParts();
    is3DPlayer = is3d;
    textStr = content;
    ApplyExtras(extraStr);
    if (is3DPlayer) SetUpPortrait3d(animation);
    else SetUpPortrait2d(animation);
    if (titleText) titleText->SetText(npcName);
}

// Items are read by position, so an empty one must still hold its place. For example
// "_,a,FFCC00,b,333333,c" gives the title area sprite "1/Public/a" and colour #FFCC00, the dialog
// sprite "1/Public/b" and text colour #333333, and the arrow "1/Public/c"; item 0 is not used.
void GuideHintDialogAnim::ApplyExtras(const std::string& extraStr) {
    const auto items = Ridgefell::SplitKeepingEmpty(extraStr, ',');
    // Checked before anything is changed, so a short string such as "_,a,b" (three items) leaves
    // every sprite and colour as it was. Items past the sixth are ignored.
    if (items.size() < kExtraItems) {
        engine::Log::Warning("GuideHintDialogAnim.SetUp: extraStr needs " + std::to_string(kExtraItems) +
                             " items, got " + std::to_string(items.size()) + ": " + extraStr);
        return;
    }
    const std::pair<engine::Image*, const std::string*> sprites[] = {
        {titleBg.get(), &items[1]}, {diaLogBg.get(), &items[3]}, {arrowBg.get(), &items[5]}};
    for (const auto& [image, name] : sprites)
        if (image) image->SetSprite(framework::SpriteAssets::Of(LoadSprite("1/Public/" + *name)));
    const std::pair<engine::Text*, const std::string*> colours[] = {{titleText.get(), &items[2]},
                                                                     {dialogText.get(), &items[4]}};
    for (const auto& [text, html] : colours) {
        engine::Color colour;
        // A colour that does not parse leaves the text in its present colour.
        if (text && engine::ColorUtility::TryParseHtmlString("#" + *html, colour)) text->SetColor(colour);
    }
}

// Reads modelname at once, so SetModel has to be called before SetUp; a later SetModel takes
// effect with the next 3D SetUp. The animation is only noted here, and "null" becomes the empty
// string that PlayPendingAnimation takes as nothing to play.
void GuideHintDialogAnim::SetUpPortrait3d(const std::string& animation) {
    if (_man) _man->sceneObject().SetActive(true);
    if (Player2dImage) Player2dImage->sceneObject().SetActive(false);
    if (const auto display = sceneObject().GetComponentInChildren<Ridgefell::ModelDisplayOnUi>(true)) {
        display->Setup(modelname, true);
        if (_man) _man->SetTexture(Ridgefell::ModelDisplayOnUi::TEX());
    }
    pendingAnimation_ = animation == "null" ? std::string() : animation;
}

// While "Label/Camera/Model" is not found the name stays pending and the next Update tries again.
// Once it is found the name is cleared, so the animation is not restarted every frame.
void GuideHintDialogAnim::PlayPendingAnimation() {
    if (pendingAnimation_.empty()) return;
    const engine::Transform* model = transform().Find("Label/Camera/Model");
    if (!model) return;
    if (const auto animator = model->sceneObject().GetComponentInChildren<engine::Animator>())
        animator->Play(pendingAnimation_);
    pendingAnimation_.clear();
}

void GuideHintDialogAnim::SetUpPortrait2d(const std::string& animation) {
    if (_man) _man->sceneObject().SetActive(false);
    if (!Player2dImage) return;
    if (animation == "null") {
        Player2dImage->sceneObject().SetActive(false);
        return;
    }
    Player2dImage->sceneObject().SetActive(true);
    // The previous portrait is released before its handle is overwritten, so at most one portrait
    // asset is held; OnDestroy releases the last. Choosing "null" above hides the image but keeps
    // the asset until then.
    if (portraitAsset_) Ridgefell::ResourceLoader::UnloadAsset(portraitAsset_);
    portraitAsset_ = LoadSprite("1/Guide/" + animation);
    Player2dImage->SetSprite(framework::SpriteAssets::Of(portraitAsset_));
    // Must follow SetSprite, because the native size is taken from the sprite now shown.
    Player2dImage->SetNativeSize();
}

void GuideHintDialogAnim::SetPortraitsAlpha(float alpha) {
    SetAlpha(_man.get(), alpha);
    SetAlpha(Player2dImage.get(), alpha);
}

// Clears the text and makes the box and portraits transparent before any tween runs, so nothing
// from an earlier showing is seen. The skip flag leaves before the alphas are touched, so box and
// portraits then stay as they are.
void GuideHintDialogAnim::OnEnable() {
    FindParts();
    if (dialogText) dialogText->SetText({});
    if (skipAnimAndGoStraitToTypeText) {
        StartType();
        return;
    }
    SetAlpha(diaLogBg.get(), 0.0f);
    SetPortraitsAlpha(0.0f);
    // If the box or either marker is missing, only the slide is dropped; the fade below still runs
    // and leads on to the typing.
    if (diaLogBg && dialogBoxStartPos && dialogBoxEndPos) {
        auto box = engine::Handle<engine::Transform>::From(&diaLogBg->transform());
        const engine::Vector3 from = dialogBoxStartPos->localPosition();
        const engine::Vector3 to = dialogBoxEndPos->localPosition();
        box->SetLocalPosition(from);
        // The handle is captured by value and tested on each step, in case the box goes away
        // during the slide. With y from -200 to 0, an eased t of 0.25 puts the box at -150.
        boxMoveTween_ = engine::Tween(dialogBoxMoveDuration, engine::Ease::InSine, true, [box, from, to](float t) {
            if (box) box->SetLocalPosition(from + (to - from) * t);
        });
    }
    // With the default durations the box arrives (0.125 s) halfway through its fade (0.25 s), and
    // typing begins about 0.5 s after the enable. Each stage has its own tween member, so starting
    // the next one from a completion callback does not overwrite the tween that is calling it.
    boxFadeTween_ = engine::Tween(dialogBoxFadeDuration, engine::Ease::InSine, true,
                                  [this](float t) { SetAlpha(diaLogBg.get(), t); },
                                  [this] {
                                      portraitFadeTween_ = engine::Tween(manFadeDuration, engine::Ease::InSine, true,
                                                                         [this](float t) { SetPortraitsAlpha(t); },
                                                                         [this] { StartType(); });
                                  });
}

// The tweens are advanced in the order they start one another, so one begun by the completion of
// an earlier one gets its first Advance in the same frame.
void GuideHintDialogAnim::Update() {
    boxMoveTween_.Advance();
    boxFadeTween_.Advance();
    portraitFadeTween_.Advance();
    _TypewritingTween.Advance();
    PlayPendingAnimation();
}

// Copies the text so that a SetUp during typing cannot change it midway. The duration follows from
// the length: 50 characters at 20 per second take 2.5 s, and t = 0.5 shows 25 of them. Rounding
// down means a character appears only once its full share of time has passed.
void GuideHintDialogAnim::StartType() {
    m_Typewriting = true;
    typeFinish = false;
    fullText = textStr;
    const int count = engine::RichTextCharacterCount(fullText);
    _TypewritingTween = engine::Tween(
        static_cast<float>(count) / kCharactersPerSecond, engine::Ease::Linear, true,
        [this, count](float t) {
            if (dialogText)
                dialogText->SetText(engine::RichTextTypedPart(fullText, static_cast<int>(std::floor(t * count))));
        },
        [this] { typeFinish = true; });
    m_Time = engine::Time::realtimeSinceStartup();
}

// Taps before typing has begun are ignored. During typing, the full text and typeFinish are set
// here directly, so the finished state does not depend on what killing the tween calls.
void GuideHintDialogAnim::OnClickedFullScreen() {
    if (!m_Typewriting) return;
    if (!typeFinish) {
        _TypewritingTween.Kill(true);
        if (dialogText) dialogText->SetText(fullText);
        typeFinish = true;
        return;
    }
    // The wait counts from the start of typing, not its end: with 0.3 s and typing begun at 10.0,
    // a tap at 10.2 does nothing and one at 10.4 calls the action. After a long text the wait is
    // usually over already.
    if (engine::Time::realtimeSinceStartup() - m_Time > minDisplayTime && clickFullSceneAction) clickFullSceneAction();
}

// Drops the click action so that whatever it captured is let go, and empties the portrait handle
// after unloading so the same asset is not released twice.
void GuideHintDialogAnim::OnDestroy() {
    _TypewritingTween.Kill();
    clickFullSceneAction = nullptr;
    if (portraitAsset_) Ridgefell::ResourceLoader::UnloadAsset(portraitAsset_);
    portraitAsset_ = nullptr;
}

}  // namespace Vostra
