#include "platform/engine/Input.h"

#include <array>

#include "platform/engine/Time.h"

namespace engine {
namespace {

constexpr int ButtonCount = 3;
constexpr int KeyCount = static_cast<int>(KeyCode::Space) + 1;

struct InputState {
    // The frame in which each button or key last went down; -1 for never.
    std::array<int, ButtonCount> pressFrame{-1, -1, -1};
    std::array<int, KeyCount> keyPressFrame{-1};
    int touches = 0;
};

InputState& State() {
    static InputState state;
    return state;
}

bool KnownButton(int button) { return button >= 0 && button < ButtonCount; }

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return KnownButton(button) && State().pressFrame[button] == Time::frameCount();
}

int Input::touchCount() { return State().touches; }

void Input::PressMouseButton(int button) {
    if (KnownButton(button)) State().pressFrame[button] = Time::frameCount() + 1;
}

void Input::SetTouchCount(int count) { State().touches = count < 0 ? 0 : count; }

bool Input::GetKeyDown(KeyCode key) {
    return State().keyPressFrame[static_cast<std::size_t>(key)] == Time::frameCount();
}

void Input::PressKey(KeyCode key) { State().keyPressFrame[static_cast<std::size_t>(key)] = Time::frameCount() + 1; }

void Input::Reset() { State() = InputState{}; }

}  // namespace engine
