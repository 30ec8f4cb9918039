// The presentation widgets and the tutorial overlay in scripts: the leaderboard list filled by a
// script function, the tutorial helpers, and keyframe curves built from script keys.

#include "BindingFixture.h"

#include "platform/engine/EngineReset.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "presentation/scene/PresentationSceneTypes.h"
#include "presentation/widgets/TopListController.h"

namespace {

constexpr const char* kRow = R"({"$type": "Prefab", "name": "Row",
  "components": [{"type": "engine::RectTransform"}, {"type": "Ridgefell::TopListCellView",
                  "fields": {"NameText": {"$object": "Row/Name"}}}],
  "children": [{"name": "Name", "components": [{"type": "engine::Text"}]}]})";

class WidgetsBinding : public bindings_testing::BindingFixture {
protected:
    WidgetsBinding() { engine::ResetEngine(); }
    ~WidgetsBinding() override { engine::ResetEngine(); }
};

TEST_F(WidgetsBinding, AScriptFillsTheLeaderboardRowsInView) {
    Ridgefell::RegisterPresentationSceneTypes();
    env.RegisterAction<int, engine::Handle<Ridgefell::TopListCellView>>();
    auto view = engine::SceneObject::Create("Ranking");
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

    EXPECT_EQ(EvalAs<std::string>(R"(
        var list = native.engine.SceneObject.Find('Ranking').GetComponent(native.Ridgefell.TopListController);
        var filled = [];
        list.SetCellView = (index, cell) => { filled.push(index); cell.NameText.text = 'Rider ' + (index + 1); };
        list.LoadData();
        list.JumpTo(20, 0);
        filled.join(',') + ';' + list.GetCellViewAtDataIndex(21).NameText.text + ';' + list.GetCellViewAtDataIndex(0))"),
              "0,1,2,3,20,21,22,23;Rider 22;null");
    EXPECT_EQ(controller->GetCellViewAtDataIndex(23)->NameText->text(), "Rider 24");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(WidgetsBinding, TutorialHelpersAndTheOverlayBeforeItExists) {
    ExpectTexts({
        {"native.Vostra.GuideSetting.GetSaveKey('FirstRide')", "FirstRideSkip"},
        {"String(native.Vostra.GuideSetting.GetIsSkip('FirstRide'))", "false"},
        {"native.Vostra.GuideObjectManager.GetInstance().Show(); String(native.Vostra.GuideObjectManager.GetInstance().guideCanvas)",
         "null"},
    });
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_guideCanvas为null, 请先初始化GuideObjectManager"));
}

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
