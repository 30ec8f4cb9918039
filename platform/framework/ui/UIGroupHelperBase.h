#pragma once
// Base of a UI group's helper: a component on the group's own object that the group tells its
// depth, at creation and at each change, so that the group's forms are drawn at that depth.
// The UI component names the helper type (its editor field "m_UIGroupHelperTypeName", a scene
// type); the helper lives with the group's object. Main thread.

#include "platform/engine/Component.h"

namespace framework {

class UIGroupHelperBase : public engine::Component {
public:
    virtual void SetDepth(int depth) = 0;
};

}  // namespace framework
