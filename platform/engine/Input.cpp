#include "platform/engine/Input.h"

#include <array>

#include "platform/engine/Time.h"

namespace engine {
namespace {

constexpr int ButtonCount = 3;

struct InputState {
    // The frame in which each button last went down; -1 for never.
    std::array<int, ButtonCount> pressFrame{-1, -1, -1};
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

void Input::Reset() { State() = InputState{}; }

}  // namespace engine
