#pragma once
// The park scene's component that owns its plain managers: when created it makes them and
// initialises each in list order (today the one PlaceholderManager, which becomes current);
// when destroyed it removes each in list order. Main thread; lives with its scene object.

#include <memory>
#include <vector>

#include "foundations/singleton/IManager.h"
#include "platform/engine/Component.h"

namespace Ridgefell {

class SceneManagers : public engine::Component {
public:
    std::vector<std::shared_ptr<IManager>> Managers;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Ridgefell
