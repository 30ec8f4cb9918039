/*
 * Parses a gesture script into a list of events ordered by frame, then plays that list into the
 * engine as the frames advance. Parsing is all or nothing: one bad line discards the events before
 * it. Replay relies on the order that Parse enforces, because it only moves a cursor forward.
 */
#include "app/InputScript.h"

#include <sstream>
#include <system_error>

#include "platform/engine/ApplicationPause.h"
#include "platform/engine/Input.h"
#include "platform/io/WholeFile.h"

namespace app {
namespace {

std::optional<InputEvent> ParseLine(const std::string& line) {
    std::istringstream fields(line);
    InputEvent event;
    std::string kind;
    if (!(fields >> event.frame >> kind) || event.frame < 0) return std::nullopt;
    if (kind == "pause" || kind == "resume") {
        event.kind = kind == "pause" ? InputEvent::Kind::Pause : InputEvent::Kind::Resume;
    } else if (!(fields >> event.finger)) {
        // The finger is read before the kind is known to be valid, since every kind other than
        // pause and resume needs one.
        return std::nullopt;
    } else if (kind == "up") {
        event.kind = InputEvent::Kind::Up;
    } else {
        if (kind == "down") event.kind = InputEvent::Kind::Down;
        else if (kind == "move") event.kind = InputEvent::Kind::Move;
        else return std::nullopt;
        if (!(fields >> event.position.x >> event.position.y)) return std::nullopt;
    }
    // Leftover words make the line invalid, so "3 up 0 5" is refused. A trailing carriage return
    // counts as white space and does no harm.
    std::string rest;
    if (fields >> rest) return std::nullopt;
    return event;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    // Skipped lines are counted too, so the number in the error matches the line in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        const auto event = ParseLine(line);
        // Equal frames are allowed, so several events can share one; a line for frame 4 after one
        // for frame 5 is refused.
        if (!event || (!script.events_.empty() && event->frame < script.events_.back().frame)) {
            error = "input script line " + std::to_string(number) + " is not '<frame> down|move <finger> <x> <y>', "
                    "'<frame> up <finger>' or '<frame> pause|resume' in frame order";
            return std::nullopt;
        }
        script.events_.push_back(*event);
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    try {
        return Parse(engine::WholeFile::Read(path, engine::FileKind::Config), error);
    } catch (const std::system_error& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

void InputScript::Replay(int frame) {
    // The cursor keeps its place between calls, so an event is reported once. The comparison also
    // picks up events of frames that were passed over: a call for 3 straight after one for 0
    // reports those of 1, 2 and 3, in file order.
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const InputEvent& event = events_[next_];
        switch (event.kind) {
        case InputEvent::Kind::Down: engine::Input::BeginTouch(event.finger, event.position); break;
        case InputEvent::Kind::Move: engine::Input::MoveTouch(event.finger, event.position); break;
        case InputEvent::Kind::Up: engine::Input::EndTouch(event.finger); break;
        case InputEvent::Kind::Pause: engine::ApplicationPause::Report(true); break;
        case InputEvent::Kind::Resume: engine::ApplicationPause::Report(false); break;
        }
    }
}

}  // namespace app
