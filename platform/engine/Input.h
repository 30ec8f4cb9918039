#pragma once
// Pointer input of the current frame: mouse button presses and the number of touches on the
// screen. The device layer (or a test) reports them; readers see them during the frame.

namespace engine {

class Input {
public:
    // True during the frame in which the button (0 primary, 1 secondary, 2 middle) went down.
    static bool GetMouseButtonDown(int button);
    // Fingers touching the screen now.
    static int touchCount();

    // Device side: the button goes down in the next frame.
    static void PressMouseButton(int button);
    static void SetTouchCount(int count);

private:
    friend void ResetEngine();
    static void Reset();
};

}  // namespace engine
