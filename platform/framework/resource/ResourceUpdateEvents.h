#pragma once
// The updater's five events, raised on the event component (queued, so they reach their
// handlers on the main thread at the next dispatch).

#include <cstdint>
#include <string>

#include "platform/framework/event/GameEventArgs.h"

namespace framework {

// A download of a resource begins (again, after a failure, with a higher retry count).
class ResourceUpdateStartEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::ResourceUpdateStartEventArgs");
    int Id() const override { return EventId; }

    std::string Name;
    std::string DownloadPath;
    std::string DownloadUri;
    std::int64_t CurrentLength = 0;
    std::int32_t CompressedLength = 0;
    int RetryCount = 0;
};

// Bytes of a download have arrived.
class ResourceUpdateChangedEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::ResourceUpdateChangedEventArgs");
    int Id() const override { return EventId; }

    std::string Name;
    std::string DownloadPath;
    std::string DownloadUri;
    std::int64_t CurrentLength = 0;
    std::int32_t CompressedLength = 0;
};

// A resource was downloaded, verified and put in place.
class ResourceUpdateSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::ResourceUpdateSuccessEventArgs");
    int Id() const override { return EventId; }

    std::string Name;
    std::string DownloadPath;
    std::string DownloadUri;
    std::int32_t Length = 0;
    std::int32_t CompressedLength = 0;
};

// An attempt failed. While RetryCount is below TotalRetryCount the updater tries again; the
// failure whose RetryCount equals TotalRetryCount is the last.
class ResourceUpdateFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::ResourceUpdateFailureEventArgs");
    int Id() const override { return EventId; }

    std::string Name;
    std::string DownloadUri;
    int RetryCount = 0;
    int TotalRetryCount = 0;
    std::string ErrorMessage;
};

// No update candidate is left.
class ResourceUpdateAllCompleteEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::ResourceUpdateAllCompleteEventArgs");
    int Id() const override { return EventId; }
};

}  // namespace framework
