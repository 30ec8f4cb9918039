#pragma once
// The events of a data table's read, raised through the event component (queued: they reach
// their handlers at its next dispatch, on the main thread). Each carries the user data of the
// read, by which handlers tell their own tables from others'.

#include <string>

#include "platform/framework/event/GameEventArgs.h"
#include "platform/framework/event/UserData.h"

namespace framework {

// Every row of the table's asset has been added.
class LoadDataTableSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::LoadDataTableSuccessEventArgs");
    int Id() const override { return EventId; }

    std::string DataTableAssetName;
    float Duration = 0;  // seconds from the request
    framework::UserData UserData;
};

// The asset did not load, or a row of it could not be added (the rows before it stay).
class LoadDataTableFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::LoadDataTableFailureEventArgs");
    int Id() const override { return EventId; }

    std::string DataTableAssetName;
    std::string ErrorMessage;
    framework::UserData UserData;
};

}  // namespace framework
