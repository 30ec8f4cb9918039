#pragma once
// The Penner easing equations: each maps an elapsed time to a value moving from `nBegin` by
// `nChange` over `nDuration`. Times past the duration give the curve's end; negative times are
// not limited and extrapolate. Single precision throughout; pure and thread-safe.

namespace Ridgefell {

class TweenFuns {
public:
    // `time` limited from above by `nDuration`.
    static float GetTime(float time, float nDuration);
    static float Linear(float time, float nBegin, float nChange, float nDuration);

    class Quad {
    public:
        static float easeIn(float time, float nBegin, float nChange, float nDuration);
        static float easeOut(float time, float nBegin, float nChange, float nDuration);
        static float easeInOut(float time, float nBegin, float nChange, float nDuration);
    };
    class Cubic {
    public:
        static float easeIn(float time, float nBegin, float nChange, float nDuration);
        static float easeOut(float time, float nBegin, float nChange, float nDuration);
        static float easeInOut(float time, float nBegin, float nChange, float nDuration);
    };
    class Quart {
    public:
        static float easeIn(float time, float nBegin, float nChange, float nDuration);
        static float easeOut(float time, float nBegin, float nChange, float nDuration);
        static float easeInOut(float time, float nBegin, float nChange, float nDuration);
    };
    class Quint {
    public:
        static float easeIn(float time, float nBegin, float nChange, float nDuration);
        static float easeOut(float time, float nBegin, float nChange, float nDuration);
        static float easeInOut(float time, float nBegin, float nChange, float nDuration);
    };
    class Sine {
    public:
        static float easeIn(float time, float nBegin, float nChange, float nDuration);
        static float easeOut(float time, float nBegin, float nChange, float nDuration);
        static float easeInOut(float time, float nBegin, float nChange, float nDuration);
    };
    // Exact begin and end values at t = 0 and t = d.
    class Expo {
    public:
        static float easeIn(float time, float nBegin, float nChange, float nDuration);
        static float easeOut(float time, float nBegin, float nChange, float nDuration);
        static float easeInOut(float time, float nBegin, float nChange, float nDuration);
    };
    class Circ {
    public:
        static float easeIn(float time, float nBegin, float nChange, float nDuration);
        static float easeOut(float time, float nBegin, float nChange, float nDuration);
        static float easeInOut(float time, float nBegin, float nChange, float nDuration);
    };
    // Amplitude `a` and period `p`; 0 means the default (amplitude nChange, period 0.3 x
    // duration, 0.45 x duration for easeInOut). An amplitude below |nChange| acts as 0.
    class Elastic {
    public:
        static float easeIn(float time, float nBegin, float nChange, float nDuration, float a = 0,
                            float p = 0);
        static float easeOut(float time, float nBegin, float nChange, float nDuration, float a = 0,
                             float p = 0);
        static float easeInOut(float time, float nBegin, float nChange, float nDuration,
                               float a = 0, float p = 0);
    };
    // Overshoot `s`; 0 means the default 1.70158. easeInOut uses 1.525 times the overshoot.
    class Back {
    public:
        static float easeIn(float time, float nBegin, float nChange, float nDuration, float s = 0);
        static float easeOut(float time, float nBegin, float nChange, float nDuration, float s = 0);
        static float easeInOut(float time, float nBegin, float nChange, float nDuration,
                               float s = 0);
    };
    class Bounce {
    public:
        static float easeIn(float time, float nBegin, float nChange, float nDuration);
        static float easeOut(float time, float nBegin, float nChange, float nDuration);
        static float easeInOut(float time, float nBegin, float nChange, float nDuration);
    };
};

}  // namespace Ridgefell
