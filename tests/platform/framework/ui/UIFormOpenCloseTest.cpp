/*
 * Follows a form through its life: an open request gets a serial id, the asset loads in a later
 * frame, the form is initialised and opened, a close hides and queues it, and the next frame
 * recycles it into the instance pool for another open of the same asset. Tests watch this through
 * the step journal, the counts of queue, pool and loaded assets, and the error log. Recycling here
 * needs a frame, so it matters where driver.Step stands between a close and an open.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "tests/platform/framework/ui/UIFixture.h"

using namespace framework;
using namespace ui_testing;
using Steps = std::vector<std::string>;

namespace {

using UIFormOpenCloseTest = UITest;

TEST_F(UIFormOpenCloseTest, OpensAFormFromItsAssetInALaterFrame) {
    const int serialId = ui->OpenUIForm(kShop, "Default", UserData("shop"));
    // Ids start at 1 and a new fixture has opened nothing yet, which is why tests here can name
    // forms by plain numbers.
    EXPECT_EQ(serialId, 1);
    EXPECT_TRUE(ui->IsLoadingUIForm(serialId));
    EXPECT_FALSE(ui->HasUIForm(serialId));

    RunUntilLoaded(serialId);
    ASSERT_TRUE(ui->HasUIForm(serialId));
    const auto form = ui->GetUIForm(serialId);
    EXPECT_EQ(form->SerialId(), serialId);
    EXPECT_EQ(form->UIFormAssetName(), kShop);
    EXPECT_EQ(form->UIGroupName(), "Default");
    EXPECT_TRUE(form->sceneObject().activeInHierarchy());
    EXPECT_EQ(form->transform().parent()->name(), "UI Group - Default");
    EXPECT_EQ(ui->Manager().GetUIGroup("Default")->UIFormCount(), 1);
    EXPECT_EQ(TakeJournal(), (Steps{"1:OnInit", "1:OnOpen"}));

    // The instance is the asset's object: its fields were read before it awoke.
    const auto logic = form->Logic().As<RecordingLogic>();
    ASSERT_TRUE(logic);
    // "untitled" is the logic's own default and would show here if Awake ran before the fields
    // were read.
    EXPECT_EQ(logic->titleAtAwake, "Shop");
    EXPECT_TRUE(logic->initUserData.Is("shop"));
    EXPECT_TRUE(logic->openUserData.Is("shop"));
    ASSERT_EQ(form->transform().childCount(), 1);
    EXPECT_FALSE(form->transform().GetChild(0)->sceneObject().activeSelf());  // as saved
    // The pool counts an instance while it is in use, not just when it is free.
    EXPECT_EQ(Pool().Count(), 1);
    EXPECT_EQ(LoadedAssets(), 1u);
}

TEST_F(UIFormOpenCloseTest, CloseHidesTheFormAndTheNextFrameRecyclesItIntoThePool) {
    const auto form = OpenNow(kShop);
    ASSERT_TRUE(form);
    TakeJournal();

    ui->CloseUIForm(form->SerialId());
    EXPECT_EQ(TakeJournal(), (Steps{"1:OnClose"}));
    EXPECT_FALSE(ui->HasUIForm(1));
    EXPECT_FALSE(form->sceneObject().activeSelf());
    // Closed but not yet recycled: the instance waits in the queue and does not count as
    // releasable. The frame below takes the queue from 1 to 0 and the releasable count from 0 to
    // 1.
    EXPECT_EQ(ui->Manager().RecycleQueueCount(), 1);
    EXPECT_EQ(Pool().CanReleaseCount(), 0);

    driver.Step(0.02f);
    EXPECT_EQ(TakeJournal(), (Steps{"1:OnRecycle"}));
    EXPECT_EQ(ui->Manager().RecycleQueueCount(), 0);
    EXPECT_EQ(Pool().CanReleaseCount(), 1);
    EXPECT_TRUE(form);  // kept for reuse, asset and all
    EXPECT_EQ(LoadedAssets(), 1u);
}

TEST_F(UIFormOpenCloseTest, TheNextOpenOfTheSameAssetReusesARecycledInstanceAtOnce) {
    const auto first = OpenNow(kShop);
    ui->CloseUIForm(first);
    // This frame recycles the instance; without it the shop would still wait in the queue instead
    // of lying free in the pool.
    driver.Step(0.02f);
    TakeJournal();

    const int serialId = ui->OpenUIForm(kShop, "Default", UserData("again"));
    // The id belongs to the open, not to the instance: the same object was 1 before and is 2 now.
    EXPECT_EQ(serialId, 2);
    // No load is needed, so the form is open when the call returns and no frame has to run.
    EXPECT_FALSE(ui->IsLoadingUIForm(serialId));
    const auto second = ui->GetUIForm(serialId);
    ASSERT_TRUE(second);
    EXPECT_EQ(second, first);  // the same instance, with its form and logic
    EXPECT_TRUE(second->sceneObject().activeSelf());
    EXPECT_EQ(TakeJournal(), (Steps{"2:OnOpen"}));  // inited once, when it was made
    EXPECT_TRUE(second->Logic().As<RecordingLogic>()->openUserData.Is("again"));
    EXPECT_EQ(Pool().Count(), 1);

    // An instance in use is not handed out again: a second open makes another.
    const auto third = OpenNow(kShop);
    ASSERT_TRUE(third);
    EXPECT_FALSE(third == second);
    EXPECT_EQ(TakeJournal(), (Steps{"3:OnInit", "3:OnOpen"}));
    EXPECT_EQ(Pool().Count(), 2);
    // Another asset never takes a kept instance.
    ui->CloseUIForm(third);
    driver.Step(0.02f);
    const auto mail = OpenNow(kMail);
    ASSERT_TRUE(mail);
    EXPECT_FALSE(mail == third);
    // Two shop instances, one in use and one kept, plus the mail.
    EXPECT_EQ(Pool().Count(), 3);
}

TEST_F(UIFormOpenCloseTest, AKeptInstanceMayOpenInAnotherGroup) {
    ASSERT_TRUE(ui->AddUIGroup("Popup"));
    const auto form = OpenNow(kShop);
    ui->CloseUIForm(form);
    driver.Step(0.02f);

    const int serialId = ui->OpenUIForm(kShop, "Popup");
    ASSERT_TRUE(ui->HasUIForm(serialId));
    EXPECT_EQ(ui->GetUIForm(serialId)->UIGroupName(), "Popup");
    // The old handle shows the move: the kept instance now hangs under the other group's object,
    // and the counts below show that the first group let go of it.
    EXPECT_EQ(form->transform().parent()->name(), "UI Group - Popup");
    EXPECT_EQ(ui->Manager().GetUIGroup("Default")->UIFormCount(), 0);
    EXPECT_EQ(ui->Manager().GetUIGroup("Popup")->UIFormCount(), 1);
}

TEST_F(UIFormOpenCloseTest, AFormClosedWhileLoadingNeverOpensAndGivesItsAssetBack) {
    const int serialId = ui->OpenUIForm(kShop, "Default");
    // Closing before a frame has run cancels the request. Whatever the load does in the three
    // frames below, it must make no instance, run no step and leave no asset loaded.
    ui->CloseUIForm(serialId);
    EXPECT_FALSE(ui->IsLoadingUIForm(serialId));
    for (int frame = 0; frame < 3; ++frame) driver.Step(0.02f);
    EXPECT_FALSE(ui->HasUIForm(serialId));
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(Pool().Count(), 0);
    EXPECT_EQ(LoadedAssets(), 0u);
}

TEST_F(UIFormOpenCloseTest, RefusedOpensAnswerZeroWithTheirLogLine) {
    struct Case {
        const char* assetName;
        const char* groupName;
        const char* logged;
    };
    const Case cases[] = {
        {"", "Default", "UI form asset name is invalid."},
        {kShop, "Nope", "UI group 'Nope' is not exist."},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        // Zero marks a request refused on the spot. A failed load differs: it gets a real id first
        // and fails later, as the next test shows.
        EXPECT_EQ(ui->OpenUIForm(c.assetName, c.groupName), 0) << c.logged;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.logged;
    }
}

TEST_F(UIFormOpenCloseTest, FailedLoadsAreLoggedAndOpenNothing) {
    WriteAsset("Assets/_Project_Assets/UI/UIPanels/Broken.prefab", R"({"$type": "Prefab", "components": []})");
    WriteAsset("Assets/_Project_Assets/UI/UIPanels/Text.prefab", R"({"$type": "TextAsset", "text": "x"})");
    struct Case {
        const char* assetName;
        const char* logged;
    };
    // The cases fail at different stages: no asset file, an asset of another type, and a prefab
    // from which no scene object can be made.
    const Case cases[] = {
        {"Assets/_Project_Assets/UI/UIPanels/Gone.prefab",
         "Open UI form failure, asset name 'Assets/_Project_Assets/UI/UIPanels/Gone.prefab', error message 'Can not load asset"},
        {"Assets/_Project_Assets/UI/UIPanels/Text.prefab", "as type 'Prefab'"},
        {"Assets/_Project_Assets/UI/UIPanels/Broken.prefab", "is not a scene object."},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        const int serialId = ui->OpenUIForm(c.assetName, "Default");
        EXPECT_GT(serialId, 0);
        RunUntilLoaded(serialId);
        EXPECT_FALSE(ui->IsLoadingUIForm(serialId)) << c.assetName;
        EXPECT_FALSE(ui->HasUIForm(serialId)) << c.assetName;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.assetName;
    }
    EXPECT_EQ(Pool().Count(), 0);
    // This covers the broken prefab too, whose asset must be given back after the failure.
    EXPECT_EQ(LoadedAssets(), 0u);
}

TEST_F(UIFormOpenCloseTest, ClosingAFormThatIsNotOpenIsLoggedAndQueuesNothing) {
    const auto form = OpenNow(kShop);
    ui->CloseUIForm(form);
    TakeJournal();
    {
        engine::LogCapture log;
        // The closed form object still exists, so the message can name its asset; the plain id
        // below has just the number to report.
        ui->CloseUIForm(form);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "Can not find UI form info for serial id '1', UI form asset name is '" +
                                     std::string(kShop) + "'."));
    }
    {
        engine::LogCapture log;
        ui->CloseUIForm(1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can not find UI form '1'."));
    }
    {
        engine::LogCapture log;
        ui->CloseUIForm(engine::Handle<UIForm>());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UI form is invalid."));
    }
    EXPECT_TRUE(TakeJournal().empty());
    // The one entry comes from the first close; the refused ones added none.
    EXPECT_EQ(ui->Manager().RecycleQueueCount(), 1);
}

TEST_F(UIFormOpenCloseTest, GroupNamesAreUnique) {
    engine::LogCapture log;
    EXPECT_TRUE(ui->HasUIGroup("Default"));
    EXPECT_FALSE(ui->AddUIGroup("Default"));
    EXPECT_FALSE(ui->AddUIGroup(""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UI group 'Default' is already exist."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UI group name is invalid."));
}

}  // namespace
