/*
 * Exercises a paged horizontal scroll view through drags, buttons and direct turns. Build sets up
 * the view, its content and the page component, and hooks listeners that count start events and
 * collect the targets of end events. The tests then compare the page index, the scroll position
 * and those events, using Settle where a glide has to finish first. The page positions depend on
 * the number of children and the page size, so both are in place before the pages are computed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/widgets/HorizontalScrollPage.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::Vector2;

// A 400 x 200 scroll view centred on the screen over a 1400 wide content: 1000 units of travel,
// so a drag of 100 pixels moves the normalised position by 0.1.
class HorizontalScrollPageTest : public ui_test::UiTest {
protected:
    void Build(int children, int pageCount) {
        auto view = engine::SceneObject::Create("View");
        view->transform().SetParent(&canvasObject->transform(), false);
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 200});
        view->AddComponent<engine::Image>();
        auto contentObject = engine::SceneObject::Create("Content");
        contentObject->transform().SetParent(&view->transform(), false);
        auto content = contentObject->AddComponent<engine::RectTransform>();
        content->SetSizeDelta({1400, 200});
        for (int i = 0; i < children; ++i) {
            auto child = engine::SceneObject::Create("Item");
            child->transform().SetParent(&contentObject->transform(), false);
            child->AddComponent<engine::RectTransform>();
        }
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        pages = view->AddComponent<Ridgefell::HorizontalScrollPage>();
        pages->PageCount = pageCount;
        // PageCount is the number of children on one page, and the page values are derived from it
        // and the children, so this call comes after both.
        pages->ListPageValueInit();
        pages->StartEvent.AddListener([this] { ++starts; });
        pages->EndEvent.AddListener([this](float target) { ends.push_back(target); });
    }
    // 120 frames of 1/30 s give a glide four seconds to come to rest.
    void Settle() {
        for (int i = 0; i < 120; ++i) driver.Step(1.0f / 30.0f);
    }

    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<Ridgefell::HorizontalScrollPage> pages;
    int starts = 0;
    std::vector<float> ends;
};

TEST_F(HorizontalScrollPageTest, PagesSpreadFromZeroToOneAndOddCountsAreSound) {
    struct Case {
        int children, pageCount;
        std::vector<float> values;
    };
    // Only full pages count: 10 children at 3 a page make 3 pages, spread as 0, 0.5 and 1. A
    // single page sits at 0, and too few children or a page size of 0 give an empty list.
    const Case cases[] = {{10, 3, {0.0f, 0.5f, 1.0f}}, {3, 3, {0.0f}}, {2, 3, {}}, {4, 0, {}}};
    for (const auto& c : cases) {
        Build(c.children, c.pageCount);
        EXPECT_EQ(pages->PageValueList, c.values) << c.children << " / " << c.pageCount;
    }
}

TEST_F(HorizontalScrollPageTest, ADragSnapsToTheNearestPageWithTheDirectionsBias) {
    Build(10, 3);
    struct Case {
        float dragPixels;  // negative: content moves left, the position grows
        float page;
    };
    // The second case depends on the bias: 0.28 is nearer to 0.5 than to 0, but dragging back
    // takes off 0.1, and 0.18 is nearer to 0.
    for (const Case c : {Case{-140, 1}, Case{20, 0}}) {  // 0.3 -> 0.44 (+0.1: 0.54), 0.3 -> 0.28 (-0.1)
        scroll->SetHorizontalNormalizedPosition(0.3f);
        ends.clear();
        Swipe(0, {500, 250}, {{500 + c.dragPixels / 2, 250}, {500 + c.dragPixels, 250}});
        EXPECT_FLOAT_EQ(pages->NowIndex, c.page);
        EXPECT_EQ(ends.size(), 1u);  // on the first frame after the drag
        Settle();
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), pages->PageValueList[static_cast<std::size_t>(c.page)], 1e-3f);
        EXPECT_EQ(ends.size(), 1u);
    }
    // Unlike ends, starts is not cleared between the rounds, so this is one start event for each
    // of the two drags.
    EXPECT_EQ(starts, 2);
}

TEST_F(HorizontalScrollPageTest, ButtonsAndTurnsStayWithinThePages) {
    Build(10, 3);
    pages->BtnRightGo();
    pages->BtnRightGo();
    pages->BtnRightGo();  // already on the last page
    EXPECT_FLOAT_EQ(pages->NowIndex, 2.0f);
    // The third press raised a start event too, although the index could not move past 2.
    EXPECT_EQ(starts, 3);
    pages->BtnLeftGo();
    EXPECT_FLOAT_EQ(pages->TargetPos(), 0.5f);  // the middle page is reachable
    Settle();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_TRUE(ends.empty());  // button turns raise no end event

    // A turn without animation lands within one frame and does raise the end event, with the
    // target position as its argument. Animation is switched on again afterwards, so later turns
    // glide.
    pages->TurningToNoAnima(7);  // clamped to the last page
    driver.Step(1.0f / 30.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
    EXPECT_EQ(ends, std::vector<float>{1.0f});
    EXPECT_TRUE(pages->IsUseAni);

    // A negative index is clamped to the first page.
    pages->NormalSmootingTurningTo(-3);
    EXPECT_FLOAT_EQ(pages->NowIndex, 0.0f);
    EXPECT_FLOAT_EQ(pages->Smooting, 15.0f);
    pages->MaxSmootingTurningTo(1);
    EXPECT_FLOAT_EQ(pages->Smooting, pages->NormalSmooting);
}

TEST_F(HorizontalScrollPageTest, WithoutPagesTurnsChangeNothing) {
    // Two children do not fill a page of three, so the page list is empty and there is no valid
    // index to turn to.
    Build(2, 3);
    scroll->SetHorizontalNormalizedPosition(0.4f);
    pages->TurningToNoAnima(1);
    pages->BtnRightGo();
    Swipe(0, {500, 250}, {{450, 250}, {400, 250}});
    Settle();
    EXPECT_FLOAT_EQ(pages->NowIndex, 0.0f);
    EXPECT_TRUE(pages->IsUseAni);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-3f);  // glides to the initial target
}

}  // namespace
