/*
 * Tests a ranking list of 150 rows that creates views just for the rows in sight and reuses them
 * while scrolling. The fixture assembles the scroll view, the recycling list and the controller by
 * hand, and its SetCellView callback fills a row and records which view was used. LoadData starts
 * the display, after which drags and jumps move the list, and Shown tells which rows have a view.
 * A last test builds the same list from scene data instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/scene/PresentationSceneTypes.h"
#include "presentation/widgets/TopListController.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::Vector2;

// NameText refers to the child by its path from the prefab's root, so renaming Row or Name here
// means changing that path as well.
constexpr const char* kCell = R"({"$type": "Prefab", "name": "Row",
  "components": [{"type": "engine::RectTransform"}, {"type": "Ridgefell::TopListCellView",
                  "fields": {"NameText": {"$object": "Row/Name"}}}],
  "children": [{"name": "Name", "components": [{"type": "engine::Text"}]}]})";

// A 400 x 500 scroll view on the whole height of the screen: three rows and a bit of the fourth
// (rows are 162 high) are in view.
class TopListControllerTest : public ui_test::UiTest {
protected:
    TopListControllerTest() {
        // The row template names its component types as strings, so the types are registered
        // before it is used.
        Ridgefell::RegisterPresentationSceneTypes();
        auto view = engine::SceneObject::Create("Ranking");
        view->transform().SetParent(&canvasObject->transform(), false);
        view->SetActive(false);  // wakes once the controller has its scroller
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 500});
        view->AddComponent<engine::Image>();
        auto content = engine::SceneObject::Create("Content");
        content->transform().SetParent(&view->transform(), false);
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = content->AddComponent<engine::RectTransform>();
        scroll->horizontal = false;
        list = view->AddComponent<engine::RecyclingList>();
        controller = view->AddComponent<Ridgefell::TopListController>();
        controller->Scroller = list;
        controller->CellViewTemplate = framework::AssetFiles::Parse("Assets/UI/TopRow", kCell);
        view->SetActive(true);
        controller->SetCellView = [this](int index, engine::Handle<Ridgefell::TopListCellView> cell) {
            filled.push_back(index);
            // The set keeps bare addresses for counting distinct views. They are compared by
            // identity and not followed.
            views.insert(cell.get());
            cell->NameText->SetText("Rider " + std::to_string(index + 1));
        };
    }
    // Asks for every data index in turn. An index without a view gives an empty handle, so the
    // result lists the visible rows in ascending order.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < 150; ++i)
            if (controller->GetCellViewAtDataIndex(i)) shown.push_back(i);
        return shown;
    }

    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::RecyclingList> list;
    engine::Handle<Ridgefell::TopListController> controller;
    std::vector<int> filled;
    std::set<const void*> views;
};

TEST_F(TopListControllerTest, OnlyTheRowsInViewExistAndTheirViewsAreReused) {
    controller->LoadData();
    EXPECT_EQ(list->NumberOfCells(), 150);
    EXPECT_EQ(scroll->content->rect().height, 150 * 162.0f);
    // The view is 500 high and a row 162, so three rows take 486 and the fourth shows its first 14
    // units.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    const auto third = controller->GetCellViewAtDataIndex(2);
    EXPECT_EQ(third->DataIndex(), 2);
    EXPECT_EQ(third->NameText->text(), "Rider 3");
    EXPECT_EQ(third->sceneObject().GetComponent<engine::RectTransform>()->anchoredPosition().y, -324.0f);

    // A drag of 200 pixels up scrolls the first row out of view.
    Swipe(0, {500, 100}, {{500, 110}, {500, 150}, {500, 200}, {500, 250}, {500, 310}});  // the drag begins at 110
    EXPECT_EQ(list->scrollPosition(), 200.0f);
    // The view now spans 200 to 700. Row 0 ended at 162 and is gone, while row 4 starts at 648 and
    // has come in.
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));

    controller->JumpTo(100, 0);
    EXPECT_EQ(list->scrollPosition(), 100 * 162.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{100, 101, 102, 103}));
    EXPECT_EQ(controller->GetCellViewAtDataIndex(100)->NameText->text(), "Rider 101");
    // Four rows fit at a time, so at most eight views may have been made although more than eight
    // different rows were shown.
    EXPECT_LE(views.size(), 8u);  // the rows that left the view came back for new indices

    controller->JumpTo(149, 0);  // the last row: the list ends at the view's bottom
    // Row 149 starts at 24138, but the list is 24300 high and can scroll no further than 24300 -
    // 500 = 23800.
    EXPECT_EQ(list->scrollPosition(), 150 * 162.0f - 500);
    EXPECT_EQ(Shown().back(), 149);
}

TEST_F(TopListControllerTest, ATimedJumpEasesToItsRowAndVisibilityChangesAreReported) {
    std::vector<std::pair<int, bool>> changes;
    // Registered before LoadData so that the first four rows are reported as well, one change for
    // each.
    controller->CellViewVisibilityChanged([&](engine::Handle<Ridgefell::TopListCellView> cell) {
        // The cell still carries its data index when it is reported as hidden, which is how the
        // pair of 0 and false can be found below.
        changes.emplace_back(cell->DataIndex(), cell->active);
    });
    controller->LoadData();
    EXPECT_EQ(changes.size(), 4u);
    changes.clear();
    controller->JumpTo(10, 0.5f);
    // Half of the 0.5 s has passed. The sine of 45 degrees is about 0.71, which puts the list near
    // 1145 of 1620.
    driver.Step(0.25f);
    const float halfway = list->scrollPosition();
    EXPECT_GT(halfway, 1620.0f * 0.5f);  // out-sine: past the middle at half time
    EXPECT_LT(halfway, 1620.0f);
    // The total of 0.55 s overshoots the duration, and the list must stop exactly on row 10, at 10
    // * 162.
    driver.Step(0.3f);
    EXPECT_EQ(list->scrollPosition(), 1620.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_TRUE(std::find(changes.begin(), changes.end(), std::pair{0, false}) != changes.end());
    EXPECT_EQ(changes.back(), (std::pair{13, true}));
}

// The list as a panel's scene data writes it: the scroll view's content is a child, made after
// the scroll view itself.
class TopListSceneDataTest : public ui_test::UiTest {};

TEST_F(TopListSceneDataTest, AListFromSceneDataFindsItsContentAndShowsItsRows) {
    Ridgefell::RegisterPresentationSceneTypes();
    const auto panel = framework::AssetFiles::Parse("Assets/UI/Ranking", R"({"$type": "Prefab", "name": "Ranking",
      "components": [{"type": "engine::RectTransform", "fields": {"sizeDelta": [400, 500]}},
        {"type": "engine::ScrollRect", "fields": {"content": {"$object": "Ranking/Content"}, "horizontal": false}},
        {"type": "engine::RecyclingList"},
        {"type": "Ridgefell::TopListController", "fields": {"Scroller": {"$object": "Ranking"},
                                                            "CellViewTemplate": {"$asset": "Assets/UI/TopRow"}}}],
      "children": [{"name": "Content", "components": [{"type": "engine::RectTransform"}]}]})");
    const auto object = framework::SceneFile::Instantiate(*panel, &canvasObject->transform());
    const auto controller = object->GetComponent<Ridgefell::TopListController>();
    // The template is set directly from kCell before LoadData, so the rows do not depend on an
    // asset stored under the path named in the scene data.
    controller->CellViewTemplate = framework::AssetFiles::Parse("Assets/UI/TopRow", kCell);
    controller->LoadData();
    // Rows 0 to 3 fill the 500 high view, as in the list built by hand. This needs the scroll
    // view's reference to Content to be resolved, although that child is created later.
    EXPECT_TRUE(controller->GetCellViewAtDataIndex(3));
    EXPECT_FALSE(controller->GetCellViewAtDataIndex(4));
}

}  // namespace
