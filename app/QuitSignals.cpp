/*
 * Routes the signals in kSignals to a quit request and keeps the earlier actions for the
 * destructor to put back.
 */
#include "app/QuitSignals.h"

#include "platform/engine/Application.h"

namespace app {
namespace {

void AskToQuit(int) { engine::Application::Quit(); }

}  // namespace

QuitSignals::QuitSignals() {
    struct sigaction action = {};
    action.sa_handler = AskToQuit;
    // The action returns to the default on first delivery, separately for each signal.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

QuitSignals::~QuitSignals() {
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

}  // namespace app
