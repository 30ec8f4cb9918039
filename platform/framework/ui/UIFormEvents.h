#pragma once
// The events of the UI manager, raised through the event component (queued: they reach their
// handlers at its next dispatch, on the main thread). Each carries the user data of the open or
// close request, by which handlers tell their own forms from others'.

#include <string>

#include "platform/engine/Handle.h"
#include "platform/framework/event/GameEventArgs.h"
#include "platform/framework/event/UserData.h"
#include "platform/framework/ui/UIForm.h"

namespace framework {

// A form is open. `UIForm` is empty when the form was destroyed before the event was raised.
class OpenUIFormSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::OpenUIFormSuccessEventArgs");
    int Id() const override { return EventId; }

    engine::Handle<framework::UIForm> UIForm;
    float Duration = 0;  // seconds from the request
    framework::UserData UserData;
};

// A form could not be opened (its asset did not load or is no form).
class OpenUIFormFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::OpenUIFormFailureEventArgs");
    int Id() const override { return EventId; }

    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    bool PauseCoveredUIForm = false;
    std::string ErrorMessage;
    framework::UserData UserData;
};

// A form has been closed (its close step has run).
class CloseUIFormCompleteEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::CloseUIFormCompleteEventArgs");
    int Id() const override { return EventId; }

    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    framework::UserData UserData;
};

}  // namespace framework
