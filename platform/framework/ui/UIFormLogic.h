#pragma once
// Base of a UI form's own behaviour, a component of the form's object beside its UIForm. The
// UI manager calls its steps: OnInit once, when the form's instance is made; OnOpen at each
// open; OnClose at each close; OnRecycle when the closed form's instance goes back to the
// form-instance pool; OnUpdate each frame while the form is open and not paused. Its group
// calls OnPause / OnResume when a form that pauses covered forms opens above it or goes away,
// OnCover / OnReveal when any form opens above it or the last one above it goes away, and
// OnDepthChanged when the group's depth or the form's place in the group changes. An open form
// is shown and a closed one hidden (its object's activity).

#include "platform/engine/Component.h"
#include "platform/framework/event/UserData.h"

namespace framework {

class UIFormLogic : public engine::Component {
public:
    virtual void OnInit(const UserData& userData);
    virtual void OnOpen(const UserData& userData);
    virtual void OnClose(bool isShutdown, const UserData& userData);
    virtual void OnRecycle();
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover();
    virtual void OnReveal();
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
};

}  // namespace framework
