#pragma once
// A UI text with links: "<href=name>visible text</href>" runs are drawn as their visible text in
// `innerTextColor` with an underline below each line they span, and a tap inside one reports
// the link's name to `onHyperlinkClick`. The markup is stripped into `m_OutputText` whenever the
// vertices are marked dirty; the link boxes come from the last mesh build, counted in the
// vertices of the text generator (four per drawn character; spaces, line breaks and rich-text
// tags draw nothing). A link whose first vertex lies beyond the mesh has no boxes. Main thread;
// lives with its scene object.

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"

namespace Ridgefell {

struct HyperlinkInfo {
    int startIndex = 0;
    int endIndex = 0;
    std::string name;
    std::vector<engine::Rect> boxes;
    std::vector<int> linefeedIndexList;
};

class HyperlinkText : public engine::Text, public engine::IPointerClickHandler {
public:
    std::function<void(const std::string&)> onHyperlinkClick;

    void SetVerticesDirty() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The component's text.
    const std::string& GetHyperlinkInfo() const { return text(); }
    const std::vector<HyperlinkInfo>& hrefInfos() const { return m_HrefInfos; }
    const std::string& outputText() const { return m_OutputText; }

protected:
    // The text without link markup; fills the link list.
    virtual std::string GetOutputText(const std::string& outputText);
    void OnPopulateMesh(engine::VertexHelper& vertices) override;

private:
    void PlaceBoxes(engine::VertexHelper& vertices);
    void AddUnderlines(engine::VertexHelper& vertices);

    std::string m_OutputText;
    std::vector<HyperlinkInfo> m_HrefInfos;
    std::u16string s_TextBuilder;
    engine::Color32 innerTextColor{36, 64, 180, 255};

    static const std::regex s_HrefRegex;
};

}  // namespace Ridgefell
