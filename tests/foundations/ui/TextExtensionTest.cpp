/*
 * Checks TextExtension::InsertHyphens, which rewrites a label's text to suit the width of its
 * element. Each case builds a new label under the canvas and compares the rewritten string
 * character by character, no-break spaces and line breaks included.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundations/ui/TextExtension.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

// Texts of font size 20 measure 10 units a character (the headless text measure).
class TextExtensionTest : public ui_test::UiTest {
protected:
    std::string Reflow(const std::string& text, float width, int indent = 0) {
        auto object = engine::SceneObject::Create("Label");
        object->transform().SetParent(&canvasObject->transform(), false);
        // The width must be in place before InsertHyphens runs, since the breaks depend on it.
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({width, 40});
        auto label = object->AddComponent<engine::Text>();
        label->SetFontSize(20);
        label->SetText(text);
        TextExtension::InsertHyphens(*label, indent);
        return label->text();
    }
};

const std::string NoBreak = "\u00A0";

TEST_F(TextExtensionTest, ReflowsToTheElementsWidth) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        int indent;
        std::string expected;
    };
    // With 10 units a character, the cut word's first line is a no-break space, four letters and a
    // hyphen: 6 × 10 = 60. In the last case only the 5 visible characters count, 50 of 60, so
    // nothing breaks.
    const Case cases[] = {
        {"fits: spaces become no-break spaces", "ab cd", 100, 0, "ab" + NoBreak + "cd"},
        {"indent of ideographic spaces", "ab cd", 100, 2, "\u3000\u3000ab" + NoBreak + "cd"},
        {"a negative indent adds none", "ab", 100, -3, "ab"},
        {"width 0: every word breaks before it", "ab cd", 0, 0, " ab cd"},
        {"a long word is cut after the last character that fits", "abcdefghij", 60, 0,
         NoBreak + "abcd-\nefghij"},
        {"the cut skips positions inside the first tag", "a<b>cdef", 30, 0, NoBreak + "a<b>-\ncdef"},
        {"tags take no width", "<i>ab</i> cd", 60, 0, "<i>ab</i>" + NoBreak + "cd"},
    };
    for (const auto& c : cases) EXPECT_EQ(Reflow(c.text, c.width, c.indent), c.expected) << c.what;
}

}  // namespace
