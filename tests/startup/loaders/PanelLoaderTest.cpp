/*
 * Opens panels through the panel loader and follows them from request to release. A request is
 * known by its path and sender together while it is pending, and its callback receives the panel
 * only if the form opened and its logic is a TsPanel. Opening takes some frames, so tests step the
 * engine before they look at the results. Later tests check visibility, layout and destruction,
 * and the older loader working beside the new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/ui/UIFormEvents.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSceneTypes.h"
#include "presentation/adaptation/UIAdapter.h"
#include "startup/entry/UIFormLoader.h"
#include "startup/loaders/AssetUtility.h"
#include "startup/loaders/TsPanel.h"
#include "tests/startup/loaders/LoadersFixture.h"

namespace loaders_testing {

// A form logic of another kind than the scripts' panels.
class OtherLogic : public framework::UIFormLogic {};

namespace {

using Ridgefell::AssetUtility;
using Ridgefell::TsPanel;

// A panel whose root and "FrontPanel" are UI rectangles placed off the defaults.
std::string Panel(const std::string& logic, bool frontPanel = true) {
    // Centred anchors, an offset and a fixed size all differ from a stretched rectangle, so any
    // adjustment made on opening can be seen.
    const std::string rect = R"({"type": "engine::RectTransform", "fields": {"anchorMin": [0.5, 0.5],
                                 "anchorMax": [0.5, 0.5], "anchoredPosition": [10, 20], "sizeDelta": [300, 400]}})";
    return R"({"$type": "Prefab", "name": "Panel", "components": [)" + rect + R"(, {"type": ")" + logic +
           R"("}], "children": [)" +
           (frontPanel ? R"({"name": "FrontPanel", "components": [)" + rect + "]}" : std::string()) + "]}";
}

class PanelLoaderTest : public LoadersTest {
protected:
    PanelLoaderTest() {
        // Prefabs name their components as text, so these types must be registered before a panel
        // is instantiated.
        engine::RegisterUiSceneTypes();
        framework::SceneTypeRegistry::Register<OtherLogic>();
        WriteAsset(kShop, Panel("Ridgefell::TsPanel"));
        WriteAsset(kBare, Panel("Ridgefell::TsPanel", false));
        WriteAsset(kOther, Panel("loaders_testing::OtherLogic"));
    }
    void Open(const std::string& path, const std::string& sender) {
        // Both lists grow together, so opened[i] is the sender that got received[i].
        panels->OpenPanel(path, "Default", false, sender, [this, sender](engine::Handle<TsPanel> panel) {
            opened.push_back(sender);
            received.push_back(panel);
        });
    }

    // Member initialisers run before the constructor body, so the paths are ready when it writes
    // the assets.
    const std::string kShop = AssetUtility::GetPanelAsset("Shop");
    const std::string kBare = AssetUtility::GetPanelAsset("Bare");
    const std::string kOther = AssetUtility::GetPanelAsset("Other");
    std::vector<std::string> opened;
    std::vector<engine::Handle<TsPanel>> received;
};

TEST_F(PanelLoaderTest, EachSenderGetsItsOwnPanelOfThePath) {
    Open(kShop, "shop button");
    Open(kShop, "tutorial");
    Step(3);
    EXPECT_EQ(opened, (std::vector<std::string>{"shop button", "tutorial"}));
    ASSERT_EQ(received.size(), 2u);
    ASSERT_TRUE(received[0] && received[1]);
    // The two senders share a path but not an instance; one panel handed to both would fail here.
    EXPECT_NE(received[0], received[1]);
    // The pending entry must go once the panel is delivered, or this sender could never ask for
    // the path again.
    EXPECT_FALSE(panels->IsWaiting(kShop, "tutorial"));
}

TEST_F(PanelLoaderTest, ASendersSecondRequestWhileTheFirstIsPendingIsDropped) {
    Open(kShop, "shop button");
    Open(kShop, "shop button");
    Step(3);
    EXPECT_EQ(opened, std::vector<std::string>{"shop button"});
    // The second request is dropped altogether: it brings neither a callback nor another form in
    // the group.
    EXPECT_EQ(ui->Manager().GetUIGroup("Default")->UIFormCount(), 1);
}

TEST_F(PanelLoaderTest, AFailedOpenIsLoggedAndTheSenderMayAskAgain) {
    const engine::LogCapture log;
    // No asset is written for this path, so the open has to fail.
    const std::string missing = AssetUtility::GetPanelAsset("Missing");
    Open(missing, "shop button");
    Step(3);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OpenUIForm Error-> assetPath: " + missing + " message: "));
    // A failure ends the wait just as a success does.
    EXPECT_FALSE(panels->IsWaiting(missing, "shop button"));
}

TEST_F(PanelLoaderTest, AFormOfAnotherLogicNeverReachesItsRequester) {
    const engine::LogCapture log;
    // The form itself can be opened; only its logic is of the wrong kind, so the error is logged
    // and the callback is not called.
    Open(kOther, "shop button");
    Step(3);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the form's logic is no TsPanel"));
}

TEST_F(PanelLoaderTest, APanelShowsAtTheEndOfItsOpeningFrameAndHidesWhenClosed) {
    const engine::LogCapture log;
    Open(kShop, "shop button");
    Step(3);
    ASSERT_EQ(received.size(), 1u);
    const auto panel = received[0];
    const auto group = panel->sceneObject().GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(group) << "the panel adds its canvas group";
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(panel->Alpha(), 1.0f);
    int updates = 0;
    // Set after the opening frames, so the count starts at zero with the two steps below.
    panel->onUpdate = [&updates](float, float) { ++updates; };
    Step(2);
    EXPECT_EQ(updates, 2);
    panels->ClosePanel(panel);
    // The panel turns transparent within the close call, before another frame runs.
    EXPECT_EQ(group->alpha(), 0.0f);
    Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "关闭界面成功 " + kShop));
    // The count stays at 2 although two more frames have passed: a closed panel gets no updates.
    EXPECT_EQ(updates, 2);
}

TEST_F(PanelLoaderTest, TheFormIsStretchedOverItsParentAndTheFrontPanelTakesTheSafeAreaAnchors) {
    // No adapter: the whole screen.
    Open(kShop, "a");
    // The same sender may wait for two panels at once because their paths differ.
    Open(kBare, "a");
    Step(3);
    ASSERT_EQ(received.size(), 2u);
    const auto front = engine::RectTransform::Of(*received[0]->transform().Find("FrontPanel"));
    ASSERT_TRUE(front);
    EXPECT_EQ(front->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(front->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(front->sizeDelta(), engine::Vector2(300, 400)) << "only the anchors change";
    // The minimum corner comes first, then the maximum: (0, 0) and (1, 1) span the whole screen.
    EXPECT_EQ(received[0]->FrontPanelAnchor(), engine::Vector4(0, 0, 1, 1));
    EXPECT_FALSE(received[1]->FrontPanelAnchor()) << "a panel without FrontPanel keeps its layout";
    const auto form = engine::RectTransform::Of(received[1]->transform());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(form->anchorMax(), engine::Vector2(1, 1));
    // The prefab placed the root at (10, 20) with size 300 by 400. Once its anchors span the
    // parent, offset and size must be zero for it to fill the parent exactly.
    EXPECT_EQ(form->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(form->sizeDelta(), engine::Vector2(0, 0));
}

TEST_F(PanelLoaderTest, ReleasingAClosedPanelDestroysItsInstance) {
    Open(kShop, "a");
    Step(3);
    ASSERT_EQ(received.size(), 1u);
    const auto panel = received[0];
    bool destroyed = false;
    panel->onDestroy = [&destroyed] { destroyed = true; };
    panels->ClosePanel(panel);
    // Closing alone keeps the instance in the pool for reuse; the release takes it out, and the
    // object is gone after the next frame.
    panels->ReleaseUI(panel);
    Step();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(ui->Manager().InstancePool().Count(), 0);
}

TEST_F(PanelLoaderTest, TheOlderLoaderHandsOutPanelsAlikeAndLogsNoClose) {
    const engine::LogCapture log;
    auto older = engine::SceneObject::Create("UIFormLoader")->AddComponent<Ridgefell::UIFormLoader>();
    // The older loader is set up by an explicit call, which has to come before its first request.
    older->Init();
    engine::Handle<TsPanel> panel;
    const auto keep = [&panel](engine::Handle<TsPanel> opened) { panel = opened; };
    older->OpenPanel(kShop, "Default", false, "shop button", keep);
    // The older loader drops a sender's repeated request as well, hence the single form below.
    older->OpenPanel(kShop, "Default", false, "shop button", keep);
    Step(3);
    ASSERT_TRUE(panel);
    EXPECT_EQ(ui->Manager().GetUIGroup("Default")->UIFormCount(), 1);
    older->ClosePanel(panel);
    Step(2);
    const auto messages = log.Messages(engine::LogLevel::Info);
    // Both loaders are in the scene when the form closes, so a count of 2 would mean that the
    // older one logs too.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "关闭界面成功 " + kShop), 1)
        << "the panel loader beside it logs the close, the older loader does not";
}

}  // namespace
}  // namespace loaders_testing
