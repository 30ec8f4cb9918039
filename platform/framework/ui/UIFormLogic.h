#pragma once
// Base of a UI form's own behaviour, a component of the form's object beside its UIForm. The
// UI manager calls its steps: OnInit once, when the form's instance is made; OnOpen at each
// open; OnClose at each close; OnRecycle when the closed form's instance goes back to the
// form-instance pool. An open form is shown and a closed one hidden (its object's activity).

#include "platform/engine/Component.h"
#include "platform/framework/event/UserData.h"

namespace framework {

class UIFormLogic : public engine::Component {
public:
    virtual void OnInit(const UserData& userData);
    virtual void OnOpen(const UserData& userData);
    virtual void OnClose(bool isShutdown, const UserData& userData);
    virtual void OnRecycle();
};

}  // namespace framework
