/*
 * Turns link markup into plain text plus vertex ranges, then turns those ranges into boxes that
 * serve both drawing and hit testing. Marking the vertices dirty parses the text and refills the
 * link list; the mesh build lays out the stripped text, measures a box for each line of a link and
 * draws the underlines from them. A click tests the same boxes, so it depends on the last mesh
 * build.
 */
#include "presentation/text/HyperlinkText.h"

#include <array>
#include <utf8.h>

#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace Ridgefell {
namespace {

// Tags without a value and tags with one; their markup draws nothing.
const std::array<std::string, 2> _uiSymbols1{"b", "i"};
const std::array<std::string, 2> _uiSymbols2{"color", "size"};

// Counts matches that do not overlap, as the search resumes after the whole literal.
int CountLiteral(const std::string& segment, const std::string& literal) {
    int count = 0;
    for (auto at = segment.find(literal); at != std::string::npos; at = segment.find(literal, at + literal.size())) ++count;
    return count;
}

// The code units of a plain segment that draw nothing: spaces, line breaks and rich-text tags.
int DrawnNothing(const std::string& segment) {
    // The total is in UTF-16 units, the measure `GetOutputText` subtracts it from. Spaces, line
    // breaks and the fixed tags are ASCII, so their bytes and units agree.
    int count = 0;
    for (const char unit : segment)
        if (unit == ' ' || unit == '\n') ++count;
    for (const auto& tag : _uiSymbols1) {
        // The added 2 stands for the angle brackets, and the 3 below also covers the slash: "<b>"
        // counts 3 and "</b>" counts 4.
        count += CountLiteral(segment, "<" + tag + ">") * static_cast<int>(tag.size() + 2);
        count += CountLiteral(segment, "</" + tag + ">") * static_cast<int>(tag.size() + 3);
    }
    for (const auto& tag : _uiSymbols2) {
        // The lazy group stops at the first closing bracket, so two tags in a row are matched
        // separately.
        const std::regex opening("<" + tag + "=(.*?)>");
        for (auto it = std::sregex_iterator(segment.begin(), segment.end(), opening); it != std::sregex_iterator(); ++it)
            count += static_cast<int>(utf8::utf8to16(it->str()).size());
        count += CountLiteral(segment, "</" + tag + ">") * static_cast<int>(tag.size() + 3);
    }
    return count;
}

// Invalid bytes are replaced first because the conversion throws on malformed UTF-8.
std::u16string Units(const std::string& text) { return utf8::utf8to16(utf8::replace_invalid(text)); }

}  // namespace

// "<href=([^>\n\s]+)>(.*?)(</href>)" with the dot matching line breaks too.
const std::regex HyperlinkText::s_HrefRegex("<href=([^>\\n\\s]+)>([\\s\\S]*?)(</href>)");

// The link list and `m_OutputText` are renewed together, so the vertex ranges belong to the string
// that `OnPopulateMesh` lays out.
void HyperlinkText::SetVerticesDirty() {
    Text::SetVerticesDirty();
    m_OutputText = GetOutputText(text());
}

std::string HyperlinkText::GetOutputText(const std::string& outputText) {
    // The builder and the list are members that outlive the call, so both must be emptied or old
    // links would remain.
    s_TextBuilder.clear();
    m_HrefInfos.clear();
    std::size_t index = 0;
    int removed = 0;
    // Match positions are byte offsets into this repaired copy, so the segments must be cut from
    // it and not from the argument.
    const std::string source = utf8::replace_invalid(outputText);
    for (auto it = std::sregex_iterator(source.begin(), source.end(), s_HrefRegex); it != std::sregex_iterator(); ++it) {
        const auto& match = *it;
        const std::string segment = source.substr(index, static_cast<std::size_t>(match.position()) - index);
        s_TextBuilder += Units(segment);
        removed += DrawnNothing(segment);
        HyperlinkInfo info;
        // For "Hi <href=a>link</href>" the segment "Hi " has 3 units, one of them a space, so the
        // link starts at (3 - 1) * 4 = 8 and ends at 8 + 4 * 4 = 24.
        info.startIndex = (static_cast<int>(s_TextBuilder.size()) - removed) * 4;
        const auto visible = Units(match[2].str());
        info.endIndex = info.startIndex + static_cast<int>(visible.size()) * 4;
        info.name = match[1].str();
        m_HrefInfos.push_back(std::move(info));
        s_TextBuilder += visible;
        // Continues after the closing tag, so the markup never reaches the builder.
        index = static_cast<std::size_t>(match.position() + match.length());
    }
    s_TextBuilder += Units(source.substr(index));
    return utf8::utf16to8(s_TextBuilder);
}

void HyperlinkText::OnPopulateMesh(engine::VertexHelper& vertices) {
    // The order matters: the boxes are measured on the text's vertices alone, and the underline
    // quads are appended afterwards, leaving the link ranges valid.
    PopulateText(m_OutputText, GetGenerationSettings(RectSize()), vertices);
    PlaceBoxes(vertices);
    AddUnderlines(vertices);
}

void HyperlinkText::PlaceBoxes(engine::VertexHelper& vertices) {
    const int count = vertices.currentVertCount();
    engine::UIVertex vertex;
    for (auto& info : m_HrefInfos) {
        // A mesh can be rebuilt without a new parse, so boxes from the previous build are dropped
        // here.
        info.boxes.clear();
        info.linefeedIndexList.clear();
        // The first vertex is read before the loop, so a range starting past the end has to be
        // skipped.
        if (info.startIndex >= count) continue;
        vertices.PopulateUIVertex(vertex, info.startIndex);
        engine::Vector2 low(vertex.position), high(vertex.position);
        info.linefeedIndexList.push_back(info.startIndex);
        engine::UIVertex previous;
        for (int i = info.startIndex; i < info.endIndex && i < count; ++i) {
            vertices.PopulateUIVertex(vertex, i);
            // Recolours the link's own vertices in place; the rest of the text keeps its colour.
            vertex.color = innerTextColor;
            vertices.SetUIVertex(vertex, i);
            const engine::Vector2 at(vertex.position);
            // A link that starts a line opens no empty box before its first character.
            if (i > info.startIndex && i >= 5 && (i - info.startIndex) % 4 == 0) {
                // Compares the same corner of this character and the one before. Being both
                // further left and lower means the text has wrapped, so the current box is closed
                // and a new one starts at this vertex.
                vertices.PopulateUIVertex(previous, i - 4);
                if (at.x < previous.position.x && at.y < previous.position.y) {
                    info.boxes.push_back(engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y));
                    info.linefeedIndexList.push_back(i);
                    low = high = at;
                    continue;
                }
            }
            low = engine::Vector2::Min(low, at);
            high = engine::Vector2::Max(high, at);
        }
        // Closes the box of the last line, which no later wrap would do.
        info.boxes.push_back(engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y));
    }
}

void HyperlinkText::AddUnderlines(engine::VertexHelper& vertices) {
    engine::TextGenerator lineGlyph;
    // This glyph is laid out only for its texture coordinates, which the quads below reuse with
    // their own positions.
    lineGlyph.Populate("\uFFE3", GetGenerationSettings(RectSize()));
    if (lineGlyph.vertexCount() < 4) return;
    const auto& uv = lineGlyph.verts();
    for (const auto& info : m_HrefInfos) {
        for (const auto& box : info.boxes) {
            const engine::Vector2 start(box.xMin(), box.yMin());
            const engine::Vector2 end(box.xMax(), box.yMin());
            // Each bar is 4 units high, hangs from the bottom of its box and reaches 8 units past
            // both ends: a box from x 10 to 50 gets a bar from 2 to 58.
            vertices.AddUIVertexQuad({engine::UIVertex{{start.x - 8, start.y, 0}, innerTextColor, uv[0].uv0},
                                      engine::UIVertex{{end.x + 8, end.y, 0}, innerTextColor, uv[1].uv0},
                                      engine::UIVertex{{end.x + 8, end.y - 4, 0}, innerTextColor, uv[2].uv0},
                                      engine::UIVertex{{start.x - 8, start.y - 4, 0}, innerTextColor, uv[3].uv0}});
        }
    }
}

void HyperlinkText::OnPointerClick(engine::PointerEventData& eventData) {
    const auto element = rectTransform();
    if (!element) return;
    const auto& raycaster = eventData.pointerPressRaycast.module;
    const engine::Camera* camera = raycaster ? raycaster->eventCamera() : nullptr;
    engine::Vector2 local;
    // Uses the position where the press began, converted to the rectangle's local space, the space
    // of the mesh vertices and so of the boxes.
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*element, eventData.pressPosition, camera, local);
    for (const auto& info : m_HrefInfos) {
        for (const auto& box : info.boxes) {
            if (!box.Contains(local)) continue;
            if (onHyperlinkClick) onHyperlinkClick(info.name);
            // The first box that contains the point wins, so one click reports at most one link.
            return;
        }
    }
}

}  // namespace Ridgefell
