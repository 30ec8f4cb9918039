/*
 * Turns the store's closing callback into a plain yes or no for the caller, and logs a failed
 * reopening without raising it.
 */
#include "persistence/cloud/CurrentStoreClose.h"

#include <exception>
#include <memory>

#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Log.h"

namespace Ridgefell::CurrentStoreClose {
namespace {

// Shared with the callback, which may run after Close has returned and its locals are gone.
struct CloseState {
    bool calledBack = false;
    bool abandoned = false;
};

}  // namespace

bool Close(std::string& problem) {
    auto state = std::make_shared<CloseState>();
    try {
        VoPrefs::CloseK7AndBlockSave([state](const void*, const DisposedEventArgs&) {
            // The caller has already been told that closing failed, so the late release is undone.
            if (state->abandoned) Reopen();
            state->calledBack = true;
        });
    } catch (const std::exception& error) {
        problem = std::string("the current save store cannot close: ") + error.what();
        state->abandoned = true;
        return false;
    }
    // Only a callback made during the call above counts.
    if (state->calledBack) return true;
    problem = "the current save store did not report that it closed";
    state->abandoned = true;
    return false;
}

void Reopen() {
    try {
        VoPrefs::ReOpenK7AndUnblockSave();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("The current save store cannot reopen: ") + error.what());
    }
}

}  // namespace Ridgefell::CurrentStoreClose
