#pragma once
// A UI text that does its own best fit: with best fit on it lays the text out at every size from
// the maximum down to the minimum until every character shows (the minimum is the last try);
// otherwise once at its font size. The vertices are snapped to the pixel grid by the offset of
// the first one. `VisibleLines` is the line count of the last build. Without a font the mesh
// is empty. Main thread; lives with its scene object.

#include "platform/ui/Text.h"

class NewText : public engine::Text {
public:
    int VisibleLines() const { return visibleLines_; }

protected:
    void OnPopulateMesh(engine::VertexHelper& vertices) override;

private:
    int visibleLines_ = 0;
};
