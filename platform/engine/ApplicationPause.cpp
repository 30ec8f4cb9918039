#include "platform/engine/ApplicationPause.h"

#include <utility>

namespace engine {

Event<bool>& ApplicationPause::Changed() {
    static Event<bool> changed;
    return changed;
}

ApplicationPause::Listening::Listening(std::function<void(bool paused)> listener)
    : id_(Changed().AddListener(std::move(listener))) {}

ApplicationPause::Listening::~Listening() { Changed().RemoveListener(id_); }

void ApplicationPause::Report(bool paused) { Changed().Invoke(paused); }

}  // namespace engine
