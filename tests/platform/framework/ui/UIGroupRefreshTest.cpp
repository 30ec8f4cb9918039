/*
 * Checks what a UI group tells its forms when the stack changes. After an open, a close or a depth
 * change, the group goes through its forms from the top down and passes on changes of depth, pause
 * and cover, which the logic here writes to a journal. Depth 0 is the top form and the numbers
 * grow downwards. Tests empty the journal between actions, so a comparison sees the steps of one
 * action. Group helpers, open and close events and load priority are checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/event/EventComponent.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/engine/Log.h"
#include "platform/framework/ui/UIFormEvents.h"
#include "platform/framework/ui/UIGroupHelperBase.h"
#include "tests/platform/framework/ui/UIFixture.h"

namespace ui_testing {

// Notes "<asset title>:<step>" for the steps a group runs.
class LayeredLogic : public framework::UIFormLogic, public framework::EditorFields {
public:
    // Kept apart from the fixture's journal, and static because the logic objects are created from
    // assets, out of the test's hands.
    static inline std::vector<std::string> journal;

    void ReadEditorFields(const framework::SceneFields& fields) override { fields.Read("title", title); }
    void OnPause() override { journal.push_back(title + ":pause"); }
    void OnResume() override { journal.push_back(title + ":resume"); }
    void OnCover() override { journal.push_back(title + ":cover"); }
    void OnReveal() override { journal.push_back(title + ":reveal"); }
    // Written as group depth, then place in the stack: "Map:depth 0/2" is the third form from the
    // top in a group of depth 0.
    void OnDepthChanged(int groupDepth, int depth) override {
        journal.push_back(title + ":depth " + std::to_string(groupDepth) + "/" + std::to_string(depth));
    }
    void OnUpdate(float, float) override { ++updates; }

    std::string title;
    int updates = 0;
};

// Notes each depth its group tells it.
class DepthHelper : public framework::UIGroupHelperBase {
public:
    void SetDepth(int depth) override { depths.push_back(depth); }
    std::vector<int> depths;
};

namespace {

using Steps = std::vector<std::string>;

class UIGroupRefreshTest : public UITest {
protected:
    UIGroupRefreshTest() {
        framework::SceneTypeRegistry::Register<LayeredLogic>();
        LayeredLogic::journal.clear();
        // Asset("Shop") is the same path as kShop, so this text replaces the fixture's shop with
        // one that runs LayeredLogic.
        for (const char* title : {"Map", "Shop", "Popup"})
            WriteAsset(Asset(title), R"({"$type": "Prefab", "name": "Form", "components": [{"type": "ui_testing::LayeredLogic",
                                         "fields": {"title": ")" + std::string(title) + R"("}}]})");
    }
    static std::string Asset(const std::string& title) { return "Assets/_Project_Assets/UI/UIPanels/" + title + ".prefab"; }
    // The 0 is the load priority; pauseCovered says whether this form pauses the ones beneath it.
    engine::Handle<framework::UIForm> Open(const std::string& title, bool pauseCovered) {
        const int serialId = ui->OpenUIForm(Asset(title), "Default", 0, pauseCovered);
        RunUntilLoaded(serialId);
        return ui->GetUIForm(serialId);
    }
    static Steps Take() { return std::exchange(LayeredLogic::journal, {}); }
};

TEST_F(UIGroupRefreshTest, FormsBelowArePausedOnlyUnderAPausingFormAndCoveredUnderAny) {
    const auto map = Open("Map", false);
    EXPECT_EQ(Take(), Steps{"Map:depth 0/0"});
    const auto shop = Open("Shop", false);
    // The new form takes 0 and pushes the map to 1. It does not pause, so the map is covered but
    // goes on running.
    EXPECT_EQ(Take(), (Steps{"Shop:depth 0/0", "Map:depth 0/1", "Map:cover"}));
    EXPECT_FALSE(map->Paused());
    const auto popup = Open("Popup", true);
    // The shop had already covered the map, so the map is paused but gets no second cover: these
    // steps mark a change of state.
    EXPECT_EQ(Take(), (Steps{"Popup:depth 0/0", "Shop:depth 0/1", "Shop:pause", "Shop:cover", "Map:depth 0/2",
                             "Map:pause"}));
    EXPECT_TRUE(shop->Paused() && map->Paused() && !popup->Paused());

    ui->CloseUIForm(popup);
    // The shop is on top again and gets both resume and reveal. The map just resumes, because the
    // shop still covers it.
    EXPECT_EQ(Take(), (Steps{"Shop:depth 0/0", "Shop:resume", "Shop:reveal", "Map:depth 0/1", "Map:resume"}));
}

TEST_F(UIGroupRefreshTest, APausingFormStopsTheUpdatesOfTheFormsItCovers) {
    const auto map = Open("Map", false);
    const auto shop = Open("Shop", true);
    // The pausing form now sits in the middle: the map below it stops, while the shop itself is
    // covered by a form that does not pause and keeps running.
    const auto popup = Open("Popup", false);
    EXPECT_TRUE(map->Paused());
    EXPECT_FALSE(shop->Paused());
    Take();
    const auto updates = [](const engine::Handle<framework::UIForm>& form) {
        return form->Logic().As<LayeredLogic>()->updates;
    };
    // Frames run while opening may have counted updates already, so the test compares with a
    // baseline taken here.
    const int mapBefore = updates(map);
    const int popupBefore = updates(popup);
    driver.Step(0.02f);
    EXPECT_EQ(updates(map), mapBefore);
    EXPECT_EQ(updates(popup), popupBefore + 1);

    ui->CloseUIForm(shop);
    // The map moves from 2 to 1 and resumes, but the popup still covers it, so there is no reveal.
    // The popup stays at 0 and is told nothing.
    EXPECT_EQ(Take(), (Steps{"Map:depth 0/1", "Map:resume"}));
    EXPECT_FALSE(map->Paused());
}

TEST_F(UIGroupRefreshTest, AGroupsDepthReachesItsForms) {
    ASSERT_TRUE(ui->AddUIGroup("Popups", 5));
    const int serialId = ui->OpenUIForm(Asset("Popup"), "Popups", 0, false);
    RunUntilLoaded(serialId);
    EXPECT_EQ(Take(), Steps{"Popup:depth 5/0"});
    EXPECT_TRUE(ui->SetUIGroupDepth("Popups", 7));
    // A new group depth is passed on to a form already open, with its place unchanged.
    EXPECT_EQ(Take(), Steps{"Popup:depth 7/0"});
    EXPECT_FALSE(ui->SetUIGroupDepth("Nowhere", 1));
}

TEST_F(UIGroupRefreshTest, AGroupsHelperIsToldItsDepthAtCreationAndEachChange) {
    framework::SceneTypeRegistry::Register<DepthHelper>();
    // Needed before AddUIGroup, because the helper is made along with the group and then told its
    // first depth, 5.
    ui->Manager().SetUIGroupHelperTypeName("ui_testing::DepthHelper");
    ASSERT_TRUE(ui->AddUIGroup("Popups", 5));
    const auto helper = ui->Manager().GetUIGroup("Popups")->Helper();
    ASSERT_TRUE(helper);
    EXPECT_EQ(&helper->sceneObject(), ui->Manager().GetUIGroup("Popups")->Holder().get());
    ui->SetUIGroupDepth("Popups", 7);
    EXPECT_EQ(static_cast<DepthHelper&>(*helper).depths, (std::vector<int>{5, 7}));
    EXPECT_FALSE(ui->Manager().GetUIGroup("Default")->Helper()) << "made before the helper type was named";

    // The first name is not registered. The second is, by this fixture, but it belongs to a form
    // logic and not a group helper. Either way no group may be left behind without its helper.
    for (const char* typeName : {"ui_testing::Unregistered", "ui_testing::LayeredLogic"}) {
        ui->Manager().SetUIGroupHelperTypeName(typeName);
        const engine::LogCapture log;
        EXPECT_FALSE(ui->AddUIGroup("Other")) << typeName;
        EXPECT_FALSE(ui->HasUIGroup("Other")) << typeName;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Can not create UI group helper '") + typeName))
            << typeName;
    }
}

TEST_F(UIGroupRefreshTest, OpensAndClosesAreRaisedWithTheirUserData) {
    const auto events = ui->sceneObject().AddComponent<framework::EventComponent>();
    Steps raised;
    events->Subscribe<framework::OpenUIFormSuccessEventArgs>([&raised](const framework::OpenUIFormSuccessEventArgs& e) {
        raised.push_back("open " + e.UIForm->UIFormAssetName() + (e.UserData.Is("me") ? " mine" : ""));
    });
    events->Subscribe<framework::OpenUIFormFailureEventArgs>([&raised](const framework::OpenUIFormFailureEventArgs& e) {
        raised.push_back("failed " + e.UIFormAssetName + (e.UserData.Is("me") ? " mine" : ""));
    });
    events->Subscribe<framework::CloseUIFormCompleteEventArgs>(
        [&raised](const framework::CloseUIFormCompleteEventArgs& e) { raised.push_back("closed " + e.UIFormAssetName); });
    const int serialId = ui->OpenUIForm(Asset("Map"), "Default", 0, false, framework::UserData("me"));
    RunUntilLoaded(serialId);
    ui->OpenUIForm(Asset("Missing"), "Default", 0, false, framework::UserData("me"));
    driver.Step(0.02f);
    ui->CloseUIForm(serialId);
    // The expected list fixes the order of the events, not the frames in which they arrive.
    driver.Step(0.02f);
    driver.Step(0.02f);
    EXPECT_EQ(raised, (Steps{"open " + Asset("Map") + " mine", "failed " + Asset("Missing") + " mine",
                             "closed " + Asset("Map")}));
}

TEST_F(UIGroupRefreshTest, HigherPriorityFormsLoadFirst) {
    // Both requests are made before a frame runs, so priority can override the order of asking.
    const int low = ui->OpenUIForm(Asset("Map"), "Default", 0, false);
    const int high = ui->OpenUIForm(Asset("Shop"), "Default", 10, false);
    // A busy frame may leave the second load for the next one.
    RunUntilLoaded(low);
    // The low one loads last, so once it is in, the high one must be too.
    ASSERT_TRUE(ui->HasUIForm(low) && ui->HasUIForm(high));
    // The later-loaded form lies on top.
    EXPECT_EQ(ui->GetUIForm(low)->DepthInUIGroup(), 0);
    // The shop, with priority 10, opened first at 0, then the map landed on it and pushed it to 1.
    // Loading in the order of asking would give the opposite numbers.
    EXPECT_EQ(ui->GetUIForm(high)->DepthInUIGroup(), 1);
}

}  // namespace
}  // namespace ui_testing
