#include <gtest/gtest.h>

#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneObject.h"
#include "tests/platform/framework/ui/UIFixture.h"

using namespace framework;
using namespace ui_testing;
using Steps = std::vector<std::string>;

namespace {

// Three open forms: two of the shop and the mail.
class ReleaseUITest : public UITest {
protected:
    ReleaseUITest() : shopA(OpenNow(kShop)), shopB(OpenNow(kShop)), mail(OpenNow(kMail)) {
        EXPECT_TRUE(shopA && shopB && mail);
        TakeJournal();
    }
    engine::Handle<UIForm> shopA, shopB, mail;
};

TEST_F(ReleaseUITest, RecyclesTheQueueInOrderAtOnceThenDestroysTheGivenFormsInstance) {
    ui->CloseUIForm(mail);
    ui->CloseUIForm(shopA);
    ui->CloseUIForm(shopB);
    TakeJournal();
    ASSERT_EQ(LoadedAssets(), 2u);

    ui->ReleaseUI(shopA);
    EXPECT_EQ(TakeJournal(), (Steps{"3:OnRecycle", "1:OnRecycle", "2:OnRecycle"}));
    EXPECT_EQ(ui->Manager().RecycleQueueCount(), 0);
    EXPECT_EQ(Pool().Count(), 2);  // shop B and the mail stay for reuse
    EXPECT_EQ(Pool().CanReleaseCount(), 2);
    EXPECT_EQ(LoadedAssets(), 2u);  // shop B still holds the shop asset

    driver.Step(0.02f);
    EXPECT_FALSE(shopA);  // destroyed at the end of the frame
    EXPECT_TRUE(shopB);
    EXPECT_TRUE(TakeJournal().empty());  // nothing left for the frame's own recycle

    // The next two opens of the shop: the one kept instance, then a new one.
    const int reused = ui->OpenUIForm(kShop, "Default");
    EXPECT_EQ(ui->GetUIForm(reused), shopB);
    const auto fresh = OpenNow(kShop);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh == shopB);
    EXPECT_EQ(TakeJournal(), (Steps{"4:OnOpen", "5:OnInit", "5:OnOpen"}));
}

TEST_F(ReleaseUITest, TheLastInstanceOfAnAssetGivesTheAssetBack) {
    ui->CloseUIForm(mail);
    ui->ReleaseUI(mail);
    EXPECT_EQ(TakeJournal(), (Steps{"3:OnClose", "3:OnRecycle"}));
    EXPECT_EQ(Pool().Count(), 2);
    EXPECT_EQ(LoadedAssets(), 1u);
    driver.Step(0.02f);
    EXPECT_FALSE(mail);
}

TEST_F(ReleaseUITest, AnAlreadyDestroyedFormOnlyHasTheQueueRecycled) {
    ui->CloseUIForm(shopB);
    ui->CloseUIForm(shopA);
    engine::DestroyImmediate(shopA->sceneObject());
    ASSERT_FALSE(shopA);
    TakeJournal();

    ui->ReleaseUI(shopA);
    // Shop A's recycle step can not run; the pool forgets its instance.
    EXPECT_EQ(TakeJournal(), (Steps{"2:OnRecycle"}));
    EXPECT_EQ(ui->Manager().RecycleQueueCount(), 0);
    EXPECT_EQ(Pool().Count(), 2);
    EXPECT_EQ(Pool().CanReleaseCount(), 1);
    EXPECT_TRUE(shopB);
    driver.Step(0.02f);
    EXPECT_TRUE(shopB);  // kept: only the given form's instance is ever released

    ui->ReleaseUI(engine::Handle<UIForm>());  // no form: only the (empty) queue is recycled
    EXPECT_EQ(Pool().Count(), 2);
}

TEST_F(ReleaseUITest, AnOpenFormKeepsItsInstance) {
    ui->CloseUIForm(mail);
    TakeJournal();

    ui->ReleaseUI(shopA);
    EXPECT_EQ(TakeJournal(), (Steps{"3:OnRecycle"}));
    EXPECT_EQ(Pool().Count(), 3);
    driver.Step(0.02f);
    ASSERT_TRUE(shopA);
    EXPECT_TRUE(ui->HasUIForm(1));
    EXPECT_TRUE(shopA->sceneObject().activeSelf());
}

}  // namespace
