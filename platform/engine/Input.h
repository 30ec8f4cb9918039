#pragma once
// Input of the current frame: mouse buttons, position and wheel, keyboard keys and the touches on the
// screen. The device layer (or a test, or a replayed gesture script) reports events; they take
// effect at the start of the next frame (FrameDriver.h), and readers see one consistent state
// for the whole frame. Touches keep their finger id while down and their order in the touch list
// (oldest first); a touch lifted in a frame is still listed in that frame, phase Ended, and gone
// in the next. While `simulateMouseWithTouches` is on (the default), the first touch also drives
// the mouse: its position is the mouse position and its press and lift are button 0's.
// Main thread only.

#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

enum class KeyCode { Space };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the last frame, in pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // True during the frame in which the button (0 primary, 1 secondary, 2 middle) went down.
    static bool GetMouseButtonDown(int button);
    // True while the button is held: from the frame it went down to the frame before it went up.
    static bool GetMouseButton(int button);
    // True during the frame in which the button went up.
    static bool GetMouseButtonUp(int button);
    // Pixels from the lower left of the screen; z is 0.
    static Vector3 mousePosition();
    // The mouse wheel's movement this frame (y: positive away from the user); zero without one.
    static Vector2 mouseScrollDelta();
    // True during the frame in which the key went down.
    static bool GetKeyDown(KeyCode key);

    // Touches on the screen this frame (those lifted in this frame included).
    static int touchCount();
    // The touch at `index` of the touch list; an index out of range gives a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // Device side: the button goes down (and stays down) in the next frame.
    static void PressMouseButton(int button);
    // Device side: the button goes up in the next frame.
    static void ReleaseMouseButton(int button);
    static void MoveMouse(const Vector2& position);
    // Device side: the wheel turns by `delta` in the next frame (turns reported together add up).
    static void ScrollMouseWheel(const Vector2& delta);
    // Device side: the key goes down in the next frame.
    static void PressKey(KeyCode key);
    // Device side: a finger touches, moves or lifts in the next frame. A finger id already down
    // is refused by BeginTouch, unknown ids by MoveTouch and EndTouch (nothing happens).
    static void BeginTouch(int fingerId, const Vector2& position);
    static void MoveTouch(int fingerId, const Vector2& position);
    static void EndTouch(int fingerId);

private:
    friend class FrameDriver;
    friend void ResetEngine();
    static void Reset();
    // Applies the events reported since the last frame.
    static void BeginFrame();
};

}  // namespace engine
