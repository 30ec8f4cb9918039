/*
 * Collects device reports in a pending list and turns them into the state that readers see for one
 * frame. The device-side calls only append events; BeginFrame clears the one-frame flags, applies
 * the events in the order they were reported and then lets the first touch drive the mouse. A
 * report made during a frame therefore stays invisible until the next BeginFrame. Everything lives
 * in one static state object that has no lock.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

constexpr int ButtonCount = 3;
// Sized by the last key code: a key added after Space must move this bound too, or its index would
// run past keysDown.
constexpr int KeyCount = static_cast<int>(KeyCode::Space) + 1;

enum class EventKind { Press, Release, MoveMouse, Scroll, Key, TouchBegin, TouchMove, TouchEnd };

struct DeviceEvent {
    EventKind kind;
    int id;  // button, key or finger
    // A screen position, except for Scroll, where it carries the wheel's delta; button and key
    // events leave it at its default.
    Vector2 position;
};

// held lasts across frames, while down and up are cleared by BeginFrame. A press and a release
// applied in the same frame leave down and up both true and held false.
struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct InputState {
    std::vector<DeviceEvent> pending;
    std::array<ButtonState, ButtonCount> buttons{};
    std::array<bool, KeyCount> keysDown{};
    Vector2 mouse;
    Vector2 scroll;
    std::vector<Touch> touches;
    bool simulateMouse = true;
};

InputState& State() {
    static InputState state;
    return state;
}

bool KnownButton(int button) { return button >= 0 && button < ButtonCount; }

// Null for an unknown finger and for one already lifted this frame, so a late move cannot revive
// an Ended touch. The pointer leads into the touches vector and is good only until that vector
// next grows or shrinks.
Touch* FindTouch(int fingerId) {
    auto& touches = State().touches;
    const auto found = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return found == touches.end() || found->phase == TouchPhase::Ended ? nullptr : &*found;
}

void Queue(EventKind kind, int id, const Vector2& position = {}) { State().pending.push_back({kind, id, position}); }

void SetButton(int button, bool held) {
    ButtonState& state = State().buttons[static_cast<std::size_t>(button)];
    // A repeated press or release changes nothing, so down and up mark real transitions.
    if (state.held == held) return;
    state.held = held;
    (held ? state.down : state.up) = true;
}

// The first touch's press, movement and lift as the primary button and the mouse position.
void SimulateMouse(const std::vector<Touch>& touches) {
    if (!State().simulateMouse || touches.empty()) return;
    const Touch& first = touches.front();
    // This also runs for an Ended touch, so the mouse stays where the finger lifted.
    State().mouse = first.position;
    if (first.phase == TouchPhase::Began) SetButton(0, true);
    if (first.phase == TouchPhase::Ended) SetButton(0, false);
}

void Apply(const DeviceEvent& event) {
    InputState& state = State();
    switch (event.kind) {
    case EventKind::Press: SetButton(event.id, true); break;
    case EventKind::Release: SetButton(event.id, false); break;
    case EventKind::MoveMouse: state.mouse = event.position; break;
    case EventKind::Scroll: state.scroll += event.position; break;
    case EventKind::Key: state.keysDown[static_cast<std::size_t>(event.id)] = true; break;
    case EventKind::TouchBegin:
        if (!FindTouch(event.id)) state.touches.push_back({event.id, event.position, {}, TouchPhase::Began});
        break;
    case EventKind::TouchMove:
        if (Touch* touch = FindTouch(event.id)) {
            // Several moves in one frame add up: x going from 10 to 14 and then to 20 gives a
            // delta of 4 + 6 = 10.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            // A touch that began this frame stays Began even when it also moves; otherwise
            // SimulateMouse would miss its press.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        }
        break;
    case EventKind::TouchEnd:
        if (Touch* touch = FindTouch(event.id)) touch->phase = TouchPhase::Ended;
        break;
    }
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return KnownButton(button) && State().buttons[button].down; }
bool Input::GetMouseButton(int button) { return KnownButton(button) && State().buttons[button].held; }
bool Input::GetMouseButtonUp(int button) { return KnownButton(button) && State().buttons[button].up; }
Vector3 Input::mousePosition() { return {State().mouse.x, State().mouse.y, 0.0f}; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }
bool Input::GetKeyDown(KeyCode key) { return State().keysDown[static_cast<std::size_t>(key)]; }

int Input::touchCount() { return static_cast<int>(State().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    return index >= 0 && index < touchCount() ? touches[static_cast<std::size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return State().touches; }
bool Input::simulateMouseWithTouches() { return State().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool simulate) { State().simulateMouse = simulate; }

void Input::PressMouseButton(int button) {
    // Filtered here because SetButton indexes the array without a check when the event is applied.
    if (KnownButton(button)) Queue(EventKind::Press, button);
}
void Input::ReleaseMouseButton(int button) {
    if (KnownButton(button)) Queue(EventKind::Release, button);
}
void Input::MoveMouse(const Vector2& position) { Queue(EventKind::MoveMouse, 0, position); }
void Input::ScrollMouseWheel(const Vector2& delta) { Queue(EventKind::Scroll, 0, delta); }
void Input::PressKey(KeyCode key) { Queue(EventKind::Key, static_cast<int>(key)); }
void Input::BeginTouch(int fingerId, const Vector2& position) { Queue(EventKind::TouchBegin, fingerId, position); }
void Input::MoveTouch(int fingerId, const Vector2& position) { Queue(EventKind::TouchMove, fingerId, position); }
void Input::EndTouch(int fingerId) { Queue(EventKind::TouchEnd, fingerId); }

void Input::BeginFrame() {
    InputState& state = State();
    for (auto& button : state.buttons) button.down = button.up = false;
    state.keysDown.fill(false);
    state.scroll = Vector2::zero;
    // Touches lifted last frame leave only now, which keeps them listed as Ended for one whole
    // frame. This must come before the new events, or a touch ending in this batch would vanish
    // unseen.
    std::erase_if(state.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        // A surviving touch counts as still until a move event below says otherwise.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero;
    }
    // The exchange empties the queue but keeps its old content alive for the loop, so each event
    // is applied once.
    for (const DeviceEvent& event : std::exchange(state.pending, {})) Apply(event);
    // Comes after the events, so the first touch's position overrides a MoveMouse from the same
    // batch.
    SimulateMouse(state.touches);
}

// Also drops events still pending and turns mouse simulation back on.
void Input::Reset() { State() = InputState{}; }

}  // namespace engine
