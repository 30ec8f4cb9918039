#pragma once
// The end of one upload or download: exactly one of its completion and failure actions runs
// (either may be absent), however many steps report an end. A failure is logged with its reason.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Ridgefell {

class TransferOutcome {
public:
    using Action = std::function<void()>;

    static std::shared_ptr<TransferOutcome> Start(std::string sequence, Action complete, Action failure);

    void Complete();
    void Fail(std::string_view reason);
    bool Ended() const { return ended_; }

private:
    TransferOutcome(std::string sequence, Action complete, Action failure)
        : sequence_(std::move(sequence)), complete_(std::move(complete)), failure_(std::move(failure)) {}
    void End(Action& action);

    std::string sequence_;
    Action complete_;
    Action failure_;
    bool ended_ = false;
};

using SharedOutcome = std::shared_ptr<TransferOutcome>;

}  // namespace Ridgefell
