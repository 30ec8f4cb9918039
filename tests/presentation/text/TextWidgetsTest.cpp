#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/text/FontWidthAuto.h"
#include "presentation/text/HyperlinkText.h"
#include "presentation/text/NewText.h"
#include "presentation/text/UnderLineText.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::Vector2;

// Texts of font size 20 (10 units a code unit, lines 20 high) in a 200 x 100 rectangle centred
// on the 1000 x 500 screen: the rectangle's upper left is the screen point (400, 300).
class TextWidgetsTest : public ui_test::UiTest {
protected:
    template <class T>
    engine::Handle<T> AddText(const std::string& content, Vector2 size = {200, 100}) {
        auto object = engine::SceneObject::Create("Text");
        object->transform().SetParent(&canvasObject->transform(), false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        auto text = object->AddComponent<T>();
        text->SetFontSize(20);
        text->SetText(content);
        return text;
    }
    void Tap(const Vector2& at) { Swipe(0, at, {}); }
};

TEST_F(TextWidgetsTest, ALinkDrawsItsTextInTheLinkColourAndReportsItsNameWhenTapped) {
    auto text = AddText<Ridgefell::HyperlinkText>("go <href=shop>here</href> now");
    std::vector<std::string> clicked;
    text->onHyperlinkClick = [&](const std::string& name) { clicked.push_back(name); };
    driver.Step(1.0f / 60.0f);
    EXPECT_EQ(text->outputText(), "go here now");
    ASSERT_EQ(text->hrefInfos().size(), 1u);
    const auto& link = text->hrefInfos()[0];
    EXPECT_EQ(link.startIndex, 8);  // "go" drew two characters
    EXPECT_EQ(link.endIndex, 24);
    ASSERT_EQ(link.boxes.size(), 1u);
    // Nine drawn characters, then one underline quad.
    ASSERT_EQ(text->mesh().size(), 9u * 4u + 4u);
    EXPECT_EQ(text->mesh()[8].color, engine::Color32(36, 64, 180, 255));
    EXPECT_EQ(text->mesh()[7].color, engine::Color32(255, 255, 255, 255));
    EXPECT_EQ(text->mesh().back().color, engine::Color32(36, 64, 180, 255));

    Tap({400 + 45, 290});  // on "here" (30 to 70 units in)
    Tap({400 + 15, 290});  // on "go"
    EXPECT_EQ(clicked, std::vector<std::string>{"shop"});
}

TEST_F(TextWidgetsTest, LinkIndicesSkipTagsAndSpacesOfThePlainText) {
    struct Case {
        std::string text;
        std::vector<int> starts;
    };
    const Case cases[] = {
        {"<b>ok</b> <href=a>x</href>", {8}},
        {"<color=#ff0000>ab</color>\n<size=30>c</size><href=a>x</href>", {12}},
        {"<href=a>x y</href><href=b>z</href>", {0, 12}},  // spaces inside a link count as drawn
        {"<href=a>\nline</href>", {0}},                   // the link text may hold a line break
    };
    for (const auto& c : cases) {
        auto text = AddText<Ridgefell::HyperlinkText>(c.text);
        std::vector<int> starts;
        for (const auto& info : text->hrefInfos()) starts.push_back(info.startIndex);
        EXPECT_EQ(starts, c.starts) << c.text;
    }
}

TEST_F(TextWidgetsTest, AWrappedLinkGetsABoxAndAnUnderlinePerLineAndTwoLinksAreToldApart) {
    auto text = AddText<Ridgefell::HyperlinkText>("aaaaaaaaaaaaaaa <href=wrap>bbbbbbbbbbbbbbbbbcccc</href> <href=next>d</href>");
    std::vector<std::string> clicked;
    text->onHyperlinkClick = [&](const std::string& name) { clicked.push_back(name); };
    driver.Step(1.0f / 60.0f);
    ASSERT_EQ(text->hrefInfos().size(), 2u);
    // The link's word does not fit after the a's: it starts the second line (without an empty
    // box before it), is cut after 20 characters and ends on the third.
    EXPECT_EQ(text->hrefInfos()[0].boxes.size(), 2u);
    EXPECT_EQ(text->hrefInfos()[0].linefeedIndexList.size(), 2u);
    EXPECT_EQ(text->hrefInfos()[1].boxes.size(), 1u);
    const std::size_t drawn = 15 + 21 + 1;
    EXPECT_EQ(text->mesh().size(), drawn * 4 + 3 * 4);
    Tap({400 + 25, 300 - 50});  // "d", after "c " on the third line
    Tap({400 + 5, 300 - 50});   // the link's last "c"
    EXPECT_EQ(clicked, (std::vector<std::string>{"next", "wrap"}));
}

TEST_F(TextWidgetsTest, ALinkCutOffByTheRectangleHasNoBoxes) {
    auto text = AddText<Ridgefell::HyperlinkText>("a\nb\nc\nd\ne\nf <href=gone>x</href>");
    std::vector<std::string> clicked;
    text->onHyperlinkClick = [&](const std::string& name) { clicked.push_back(name); };
    driver.Step(1.0f / 60.0f);
    EXPECT_TRUE(text->hrefInfos()[0].boxes.empty());
    Tap({400 + 5, 300 - 110});
    EXPECT_TRUE(clicked.empty());
}

TEST_F(TextWidgetsTest, UnderlinesFollowTheLinesAndRebuildOnlyWhenTheCharacterCountChanges) {
    auto text = AddText<engine::Text>("abcde fghi");  // 100 units: one line
    auto underline = text->sceneObject().AddComponent<UnderLineText>();
    int clicks = 0;
    underline->SetClickEvent([&] { ++clicks; });
    driver.Step(1.0f / 60.0f);  // start; the text builds its mesh
    driver.Step(1.0f / 60.0f);
    ASSERT_EQ(underline->lines().size(), 1u);
    const auto first = underline->lines()[0];
    EXPECT_EQ(first->name(), "underline0");
    EXPECT_EQ(first->rectTransform()->sizeDelta(), (Vector2{90, 2}));  // last advance left out; 20 / 10 high

    text->SetColor(engine::Color::green);
    driver.Step(1.0f / 60.0f);
    driver.Step(1.0f / 60.0f);
    EXPECT_EQ(underline->lines()[0].get(), first.get());

    text->SetText("abcdefghij abcdefghij");  // two lines
    driver.Step(1.0f / 60.0f);
    driver.Step(1.0f / 60.0f);
    ASSERT_EQ(underline->lines().size(), 2u);
    EXPECT_FALSE(first);
    EXPECT_EQ(underline->lines()[1]->color(), engine::Color::green);

    // Presses dim the bars and releases restore the same alpha, however often.
    for (int i = 0; i < 3; ++i) Tap({450, 290});
    EXPECT_FLOAT_EQ(underline->lines()[0]->color().a, 1.0f);
    EXPECT_EQ(clicks, 3);
    engine::PointerEventData press(events);
    underline->OnPointerDown(press);
    EXPECT_FLOAT_EQ(underline->lines()[0]->color().a, 0.7f);
}

TEST_F(TextWidgetsTest, FittingTextTriesSizesDownToTheMinimumAndCountsItsLines) {
    auto text = AddText<NewText>("one two three four", {100, 30});
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(6);
    text->SetResizeTextMaxSize(30);
    text->Rebuild();
    // At 15 the text takes two lines ("one two three", "four"), 30 high; at 16 it would need 32.
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 2);
    EXPECT_EQ(text->cachedTextGenerator().characters()[14].charWidth, 7.5f);
    EXPECT_EQ(text->VisibleLines(), 2);
    text->SetFont(nullptr);
    text->Rebuild();
    EXPECT_TRUE(text->mesh().empty());
}

TEST_F(TextWidgetsTest, AutoWidthTakesThePreferredWidthUpToTheMaximumThenBestFit) {
    auto text = AddText<engine::Text>("abc", {50, 30});
    auto fit = text->sceneObject().AddComponent<FontWidthAuto>();
    fit->maxWidth = 100;
    driver.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, 30.0f);
    EXPECT_FALSE(text->resizeTextForBestFit());
    text->SetText("abcdefghijklmnop");
    driver.Step(0.05f);
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, 100.0f);
    EXPECT_TRUE(text->resizeTextForBestFit());
}

}  // namespace
