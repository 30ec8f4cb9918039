#pragma once
// Places the active child elements of its object in a row (horizontal group) or a column
// (vertical group), once per frame in the late update and on SetLayout: inside the padding, one
// after another with `spacing` between them, the row as a whole placed by `childAlignment`
// unless it is forced to expand. Each child's size is its own unless the group controls it:
// then the cross axis fills the inner size, and the main axis shares the inner size equally when
// forced to expand (keeps the child's own size otherwise). Children are anchored to the upper
// left on the axes they are placed on; their scale counts. Main thread; lives with its object.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextGenerator.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class HorizontalOrVerticalLayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // Places the children now: the horizontal axis, then the vertical one.
    void SetLayout();

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void LateUpdate() override { SetLayout(); }
    // Lays the children out along one axis (0 x, 1 y).
    void SetChildrenAlongAxis(int axis);
    // Gives one child its place on an axis; `position` runs from the group's upper left edge.
    virtual void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    std::vector<Handle<RectTransform>> rectChildren() const;

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
