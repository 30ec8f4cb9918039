#pragma once
// Works out, shortly after start-up, which part of the screen the interface may use on a phone
// with a display notch, and offers it as normalised anchors (GetAnchor: minimum x, y, maximum
// x, y). Each enabling measures anew: the area starts as the whole screen, a frame-stepped
// routine asks the phone's notch utility (AndroidBridge.h) and polls it once per frame until
// it is ready, at most kNotchPollFrames frames; a notch of h pixels is taken off the top. The
// anchors change, with a log line, only when the area differs from the one last applied.
// Without the utility or the host activity, or when it never gets ready, the whole screen is
// used. The anchors are the whole screen (0, 0, 1, 1) until the first measurement ends. The
// component's object survives scene loads; Instance is the component that woke last. Main
// thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

namespace Ridgefell {

class UIAdapter : public engine::Component {
public:
    static constexpr int kNotchPollFrames = 300;

    static inline engine::Handle<UIAdapter> Instance;

    float DefaultWidth = 0;
    float DefaultHeight = 0;

    engine::Vector4 GetAnchor() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine AdaptWithDelay();
    // False when the utility or the host activity is missing.
    bool StartNotchUtility();
    void TakeNotch();
    void TakeScreenSize();
    void Refresh();
    void ApplySafeArea(const engine::Rect& r);

    engine::Rect safeAreaRect;
    engine::Vector2 anchorMin{0, 0};
    engine::Vector2 anchorMax{1, 1};
    engine::Rect LastSafeArea{0, 0, 0, 0};
};

}  // namespace Ridgefell
