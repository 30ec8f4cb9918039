#pragma once
// Runs one call into a platform service (notifications, review, the phone's Java classes) and
// logs its failure as an error instead of passing the exception on: "<what> failed: <reason>".
// Answers whether the call completed.

#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace Ridgefell {

template <typename Call>
bool GuardedCall(const std::string& what, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        engine::Log::Error(what + " failed: " + failure.what());
        return false;
    }
}

}  // namespace Ridgefell
