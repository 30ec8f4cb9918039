#pragma once
// The framework's own log, written through the engine log. The framework's debug level has no
// engine counterpart and is written as info.

#include <string_view>

#include "platform/engine/Log.h"

namespace framework {

class FrameworkLog {
public:
    FrameworkLog() = delete;

    static void Debug(std::string_view message) { engine::Log::Info(message); }
    static void Info(std::string_view message) { engine::Log::Info(message); }
    static void Warning(std::string_view message) { engine::Log::Warning(message); }
    static void Error(std::string_view message) { engine::Log::Error(message); }
};

}  // namespace framework
