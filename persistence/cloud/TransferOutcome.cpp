#include "persistence/cloud/TransferOutcome.h"

#include "platform/engine/Log.h"

namespace Ridgefell {

std::shared_ptr<TransferOutcome> TransferOutcome::Start(std::string sequence, Action complete, Action failure) {
    return std::shared_ptr<TransferOutcome>(
        new TransferOutcome(std::move(sequence), std::move(complete), std::move(failure)));
}

void TransferOutcome::Complete() { End(complete_); }

void TransferOutcome::Fail(std::string_view reason) {
    if (ended_) return;
    engine::Log::Error(sequence_ + " failed: " + std::string(reason));
    End(failure_);
}

void TransferOutcome::End(Action& action) {
    if (ended_) return;
    ended_ = true;
    // The actions are released before the call: a script's action may start a new transfer.
    Action chosen = std::move(action);
    complete_ = nullptr;
    failure_ = nullptr;
    if (chosen) chosen();
}

}  // namespace Ridgefell
