#pragma once
// A column layout whose children slide to their new places: a child already present at the last
// layout glides its vertical position there over `m_Duration` with `m_Ease` (scaled time when
// `m_ScaledTime`); a child that joins is placed at once. Everything else is the column's own
// layout. Main thread; lives with its scene object.

#include <map>
#include <set>

#include "platform/tween/Tween.h"
#include "platform/ui/LayoutGroup.h"

class AnimationVerticalLayoutGroup : public engine::VerticalLayoutGroup {
public:
    float m_Duration = 0.6f;
    engine::Ease m_Ease = engine::Ease::OutQuad;
    bool m_ScaledTime = true;

protected:
    void LateUpdate() override;
    void SetChildAlongAxis(engine::RectTransform& child, int axis, float position, float size) override;

private:
    struct Slide {
        float target = 0.0f;
        float current = 0.0f;
        engine::Tween tween;
    };

    std::set<int> m_ExistChildSet;
    std::map<int, Slide> slides_;
};
