#include "platform/engine/ApplicationPause.h"

#include <utility>

namespace engine {

// Never destroyed: listeners held by other statics may stop listening at exit, after the
// statics of this file would have gone.
Event<bool>& ApplicationPause::Changed() {
    static Event<bool>* const changed = new Event<bool>;
    return *changed;
}

ApplicationPause::Listening::Listening(std::function<void(bool paused)> listener)
    : id_(Changed().AddListener(std::move(listener))) {}

ApplicationPause::Listening::~Listening() { Changed().RemoveListener(id_); }

void ApplicationPause::Report(bool paused) { Changed().Invoke(paused); }

}  // namespace engine
