#pragma once
// Player segmentation and interstitial pacing. Only its start-up entry exists so far: the
// component stores itself when woken, and Init reports that segmentation is not started.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Ridgefell {

class UserCategoryManager : public engine::Component {
public:
    static inline engine::Handle<UserCategoryManager> instantiate;
    static const engine::Handle<UserCategoryManager>& _Instantiate() { return instantiate; }

    void Init();

protected:
    void Awake() override;
};

}  // namespace Ridgefell
