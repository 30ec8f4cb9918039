#pragma once
// What a task answers for one step. The numbers are part of the contract: scripts write them.

namespace engine {

enum class TaskStatus {
    Inactive = 0,
    Failure = 1,
    Success = 2,
    Running = 3,
};

}  // namespace engine
