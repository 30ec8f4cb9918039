#pragma once
// A gesture script the headless game replays as touches and pause reports (--input FILE): one
// event a line,
//
//     <frame> down <finger> <x> <y>     a finger touches the screen at pixel (x, y)
//     <frame> move <finger> <x> <y>     it moves there
//     <frame> up <finger>               it lifts
//     <frame> pause                     the application goes to the background
//     <frame> resume                    it comes back
//
// with frames counted from 0 and the lines in frame order; blank lines and lines starting with
// "#" are skipped. The events of a frame are reported just before that frame runs: touches to
// the engine's input, a pause or resume as the platform's report to ApplicationPause. The file
// is read as a small configuration text (bounded); a line that does not parse fails the whole
// script with the line's number. Main thread.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace app {

struct InputEvent {
    enum class Kind { Down, Move, Up, Pause, Resume };
    int frame = 0;
    Kind kind = Kind::Down;
    int finger = 0;
    engine::Vector2 position;
};

class InputScript {
public:
    // The script in `text`, or nothing with `error` set.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);
    // The script of the file, or nothing with `error` set (also when the file cannot be read).
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    // Reports the events of `frame` to the engine's input and the pause broadcast.
    void Replay(int frame);
    const std::vector<InputEvent>& events() const { return events_; }

private:
    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace app
