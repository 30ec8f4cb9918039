#pragma once
// Input of the current frame: mouse button and keyboard key presses and the number of touches
// on the screen. The device layer (or a test) reports them; readers see them during the frame.

namespace engine {

enum class KeyCode { Space };

class Input {
public:
    // True during the frame in which the button (0 primary, 1 secondary, 2 middle) went down.
    static bool GetMouseButtonDown(int button);
    // Fingers touching the screen now.
    static int touchCount();
    // True during the frame in which the key went down.
    static bool GetKeyDown(KeyCode key);

    // Device side: the button goes down in the next frame.
    static void PressMouseButton(int button);
    static void SetTouchCount(int count);
    // Device side: the key goes down in the next frame.
    static void PressKey(KeyCode key);

private:
    friend void ResetEngine();
    static void Reset();
};

}  // namespace engine
