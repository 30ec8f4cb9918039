#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::TextAnchor;
using engine::TextGenerationSettings;
using engine::TextGenerator;

// Font size 20 with the built-in font: every code unit is 10 units wide, lines 20 high.
TextGenerationSettings Settings(float width, float height) {
    TextGenerationSettings settings;
    settings.fontSize = 20;
    settings.pivot = {0.0f, 1.0f};  // the rectangle runs right and down from the origin
    settings.generationExtents = {width, height};
    return settings;
}

TEST(TextGeneratorTest, DrawnCharactersGetQuadsAndSpacesBreaksAndTagsDoNot) {
    TextGenerator generator;
    ASSERT_TRUE(generator.Populate("<b>ab</b> c\nd", Settings(500, 100)));
    EXPECT_EQ(generator.vertexCount(), 4 * 4);  // a, b, c, d
    EXPECT_EQ(generator.characterCount(), 13);
    EXPECT_EQ(generator.lineCount(), 2);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 12);
    // "c" follows "ab" and one space: 30 units in; "d" starts the second line.
    EXPECT_FLOAT_EQ(generator.verts()[8].position.x, 30.0f);
    EXPECT_FLOAT_EQ(generator.verts()[12].position.x, 0.0f);
    EXPECT_FLOAT_EQ(generator.verts()[12].position.y, -20.0f);
    // Without rich text the tags are drawn.
    auto plain = Settings(500, 100);
    plain.richText = false;
    generator.Populate("<b>x</b>", plain);
    EXPECT_EQ(generator.vertexCount(), 8 * 4);
}

TEST(TextGeneratorTest, WrapsBeforeTheWordThatCrossesTheWidthAndCutsLongWords) {
    struct Case {
        std::string text;
        float width;
        std::vector<int> lineStarts;
    };
    const Case cases[] = {
        {"aaa bbb", 60, {0, 4}},          // "aaa bbb" is 70 wide
        {"aaa bbb", 70, {0}},             // exactly fits
        {"aaa\u00A0bbb", 60, {0, 6}},     // a no-break space joins the words: the word is cut
        {"abcdefgh", 30, {0, 3, 6}},      // one word wider than the line
        {"a   b", 20, {0, 4}},            // spaces never break a line themselves
    };
    for (const auto& c : cases) {
        TextGenerator generator;
        generator.Populate(c.text, Settings(c.width, 500));
        std::vector<int> starts;
        for (const auto& line : generator.lines()) starts.push_back(line.startCharIdx);
        EXPECT_EQ(starts, c.lineStarts) << c.text << " in " << c.width;
    }
}

TEST(TextGeneratorTest, AlignsLinesAndTruncatesBelowTheExtents) {
    auto settings = Settings(100, 30);
    settings.textAnchor = TextAnchor::MiddleRight;
    TextGenerator generator;
    generator.Populate("ab\ncd", settings);
    ASSERT_EQ(generator.lineCount(), 1);  // the second line would end 40 down
    EXPECT_EQ(generator.characterCountVisible(), 3);
    EXPECT_FLOAT_EQ(generator.verts()[0].position.x, 80.0f);
    EXPECT_FLOAT_EQ(generator.verts()[0].position.y, -5.0f);  // 20 of 30 high, centred
    settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
    generator.Populate("ab\ncd", settings);
    EXPECT_EQ(generator.characterCountVisible(), 5);
}

TEST(TextGeneratorTest, BestFitTakesTheLargestSizeThatShowsEverything) {
    auto settings = Settings(100, 20);
    settings.resizeTextForBestFit = true;
    settings.resizeTextMinSize = 4;
    settings.resizeTextMaxSize = 30;
    TextGenerator generator;
    generator.Populate("abcdefghij", settings);  // 10 units: one line of 100 at size 20
    EXPECT_EQ(generator.fontSizeUsedForBestFit(), 20);
    EXPECT_EQ(generator.lineCount(), 1);
    generator.Populate(std::string(1000, 'x'), settings);  // too long even at the smallest size
    EXPECT_EQ(generator.fontSizeUsedForBestFit(), 4);
}

TEST(TextGeneratorTest, FontTableAndMissingFont) {
    framework::AssetDocument asset{"Assets/Fonts/Narrow", "Font", {{"$type", "Font"}, {"advance", 0.25}, {"advances", {{"W", 1.0}, {"long", 2}}}}};
    auto settings = Settings(500, 100);
    settings.font = engine::Font::FromAsset(asset);  // "long" is not one code unit: skipped
    TextGenerator generator;
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("Wi", settings), 20.0f + 5.0f);
    settings.font = nullptr;
    EXPECT_FALSE(generator.Populate("Wi", settings));
    EXPECT_EQ(generator.vertexCount(), 0);
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("Wi", settings), 0.0f);
}

class TextTest : public ui_test::UiTest {};

TEST_F(TextTest, TheMeshFollowsTheTextAndItsColourAfterTheLateUpdate) {
    auto object = engine::SceneObject::Create("Label");
    object->transform().SetParent(&canvasObject->transform(), false);
    auto text = object->AddComponent<engine::Text>();
    text->rectTransform()->SetSizeDelta({200, 40});
    text->SetFontSize(20);
    text->SetText("hi there");
    text->SetColor(engine::Color::red);
    driver.Step(1.0f / 60.0f);
    ASSERT_EQ(text->mesh().size(), 7u * 4u);
    EXPECT_EQ(text->mesh()[0].color, engine::Color32(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(text->mesh()[0].position.x, -100.0f);  // upper left of a centred rectangle
    EXPECT_FLOAT_EQ(text->preferredWidth(), 80.0f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20.0f);
    text->SetText("");
    driver.Step(1.0f / 60.0f);
    EXPECT_TRUE(text->mesh().empty());
}

}  // namespace
