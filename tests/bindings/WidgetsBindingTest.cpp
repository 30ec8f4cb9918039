// The presentation widgets and the tutorial overlay in scripts: the leaderboard list filled by a
// script function, script listeners on the buttons' events, the tutorial helpers, and keyframe
// curves built from script keys.

#include "BindingFixture.h"

#include "platform/engine/EngineReset.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "presentation/buttons/PressButtonClick.h"
#include "presentation/buttons/SliderButtonClick.h"
#include "presentation/scene/PresentationSceneTypes.h"
#include "presentation/widgets/TopListController.h"

namespace {

// NameText is bound by the object path Row/Name to the child that carries the Text component, so a
// script can write cell.NameText.text on every row made from this template.
constexpr const char* kRow = R"({"$type": "Prefab", "name": "Row",
  "components": [{"type": "engine::RectTransform"}, {"type": "Ridgefell::TopListCellView",
                  "fields": {"NameText": {"$object": "Row/Name"}}}],
  "children": [{"name": "Name", "components": [{"type": "engine::Text"}]}]})";

// Scripts find objects by name in the engine's shared scene, so the engine is reset on both sides
// of each test: nothing left by another test can answer a Find, and nothing made here outlives the
// test. Both resets run while the base fixture is alive.
class WidgetsBinding : public bindings_testing::BindingFixture {
protected:
    WidgetsBinding() { engine::ResetEngine(); }
    ~WidgetsBinding() override { engine::ResetEngine(); }
};

TEST_F(WidgetsBinding, AScriptFillsTheLeaderboardRowsInView) {
    Ridgefell::RegisterPresentationSceneTypes();
    // The script assigns a plain function to SetCellView. Its signature, a row index and a cell
    // view, has to be registered before the script runs so that the function can be turned into a
    // native action.
    env.RegisterAction<int, engine::Handle<Ridgefell::TopListCellView>>();
    auto view = engine::SceneObject::Create("Ranking");
    // The object stays inactive while it is wired. Scroller, CellViewTemplate and the scroll
    // content are set before SetActive(true), so activation finds them in place.
    view->SetActive(false);
    view->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 500});
    auto content = engine::SceneObject::Create("Content");
    content->transform().SetParent(&view->transform(), false);
    auto scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content->AddComponent<engine::RectTransform>();
    auto list = view->AddComponent<engine::RecyclingList>();
    auto controller = view->AddComponent<Ridgefell::TopListController>();
    controller->Scroller = list;
    controller->CellViewTemplate = framework::AssetFiles::Parse("Assets/UI/Row", kRow);
    view->SetActive(true);

    // In a view 500 high four rows are filled at a time: LoadData asks for 0 to 3 and the jump to
    // row 20 asks for 20 to 23. Row 21 reads "Rider 22" because the text is index + 1. Row 0 has
    // left the view, so the list has no cell for it and answers null.
    EXPECT_EQ(EvalAs<std::string>(R"(
        var list = native.engine.SceneObject.Find('Ranking').GetComponent(native.Ridgefell.TopListController);
        var filled = [];
        list.SetCellView = (index, cell) => { filled.push(index); cell.NameText.text = 'Rider ' + (index + 1); };
        list.LoadData();
        list.JumpTo(20, 0);
        filled.join(',') + ';' + list.GetCellViewAtDataIndex(21).NameText.text + ';' + list.GetCellViewAtDataIndex(0))"),
              "0,1,2,3,20,21,22,23;Rider 22;null");
    // Read from the native side, to show that the script wrote to the real Text component and not
    // to a copy of its own.
    EXPECT_EQ(controller->GetCellViewAtDataIndex(23)->NameText->text(), "Rider 24");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(WidgetsBinding, ScriptListenersHearTheButtonsEventsUntilTheyAreRemoved) {
    // onClick passes nothing to its listeners and onValueChanged passes a float; each needs its
    // own registered signature before a script function can listen.
    env.RegisterAction<>();
    env.RegisterAction<float>();
    auto panel = engine::SceneObject::Create("Panel");
    auto button = panel->AddComponent<Ridgefell::PressDownhillButtonClick>();
    auto slider = panel->AddComponent<Ridgefell::SliderButtonClick>();
    engine::PointerEventData click;
    // The script's variables are globals, so clicks, ride, sound and onClick stay usable in the
    // later evaluations. ride is added twice on purpose: duplicates are kept, which makes the
    // count 3.
    ExpectTexts({
        {R"(var panel = native.engine.SceneObject.Find('Panel');
            var clicks = [];
            var ride = () => clicks.push('ride'), sound = () => clicks.push('sound');
            var onClick = panel.GetComponent(native.Ridgefell.PressDownhillButtonClick).onClick;
            onClick.AddListener(ride); onClick.AddListener(sound); onClick.AddListener(ride);
            panel.GetComponent(native.Ridgefell.SliderButtonClick).onValueChanged.AddListener(v => clicks.push(v));
            String(onClick.listenerCount))",
         "3"},
    });
    button->OnPointerClick(click);
    // 0.5 has an exact float form, so the script prints it back as 0.5 with no stray digits.
    slider->SetValue(0.5f);
    // The second RemoveListener gets a new function with the same text as ride. Functions are
    // matched by identity, so it takes nothing off and the count goes from 3 to 1.
    ExpectTexts({
        // Removing a function takes off every registration of it and nothing else; a function
        // never added removes nothing.
        {"var seen = clicks.join(','); onClick.RemoveListener(ride); onClick.RemoveListener(() => clicks.push('ride')); "
         "seen + ';' + onClick.listenerCount",
         "ride,sound,ride,0.5;1"},
    });
    button->OnPointerClick(click);
    EXPECT_EQ(EvalAs<std::string>("clicks.join(',')"), "ride,sound,ride,0.5,sound");
    // slice(5) drops the five entries recorded so far. The first Invoke adds one "sound"; the
    // second, after RemoveAllListeners, adds nothing.
    ExpectTexts({
        {"onClick.Invoke(); onClick.RemoveAllListeners(); onClick.Invoke(); clicks.slice(5).join(',') + ';' + onClick.listenerCount",
         "sound;0"},
    });
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
    // The event is a part of its button: it goes with it.
    engine::DestroyImmediate(panel);
    // The script still holds onClick from before the panel was destroyed. Using it must raise a
    // script error that names the destruction, while the engine's error log stays empty.
    EXPECT_NE(ErrorOf("onClick.AddListener(() => {})").find("was destroyed"), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The save key is the guide's name with "Skip" appended. Nothing in this test records a skip, and
// the answer is false.
TEST_F(WidgetsBinding, TutorialHelpersAndTheOverlayBeforeItExists) {
    ExpectTexts({
        {"native.Vostra.GuideSetting.GetSaveKey('FirstRide')", "FirstRideSkip"},
        {"String(native.Vostra.GuideSetting.GetIsSkip('FirstRide'))", "false"},
        {"native.Vostra.GuideObjectManager.GetInstance().Show(); String(native.Vostra.GuideObjectManager.GetInstance().guideCanvas)",
         "null"},
    });
    // Using the overlay before it is set up is not a script exception: the script gets null and
    // the trouble goes to the log. The message says that _guideCanvas is null and that
    // GuideObjectManager must be initialised first.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_guideCanvas为null, 请先初始化GuideObjectManager"));
}

// The three twos have different sources: the number of keys, the value at the last key (time 1,
// value 2), and the value at time 5, where the curve holds its last key instead of continuing the
// slope.
TEST_F(WidgetsBinding, AWordMatchCurveIsBuiltFromScriptKeys) {
    ExpectTexts({
        {R"(var E = native.engine; var curve = new E.AnimationCurve();
            [[0, 0], [1, 2]].forEach(([time, value]) => { var key = new E.Keyframe(); key.time = time; key.value = value;
                                                          curve.AddKey(key); });
            var match = new native.WordMatchSO(); match.Curve = curve;
            match.Curve.length + ',' + match.Curve.Evaluate(1) + ',' + match.Curve.Evaluate(5))",
         "2,2,2"},
    });
}

}  // namespace
