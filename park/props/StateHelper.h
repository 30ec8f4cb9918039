#pragma once
// Debug annotations of the park's behaviour states on scene objects. The calls are accepted
// and record nothing (the lists stay empty); they exist so that scripts and tasks may annotate
// freely. Main thread.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Ridgefell {

class StateHelper : public engine::Component {
public:
    class StateInfo {
    public:
        std::string parentStateName;
        std::string childState;
        std::vector<std::string> stepList;
    };

    std::vector<std::string> stringInfos;
    std::vector<StateInfo> infos;

    void AddInfo(std::string, std::string, std::string) {}
    void AddStringInfo(std::string) {}
    void Clear() {}
};

class StateExtension {
public:
    StateExtension() = delete;

    static void AddInfo(engine::Handle<engine::SceneObject>, std::string, std::string, std::string) {}
    static void AddInfo(engine::Handle<engine::Transform>, std::string, std::string, std::string) {}
    static void AddStringInfo(engine::Handle<engine::SceneObject>, std::string) {}
    static void ClearData(engine::Handle<engine::SceneObject>) {}
};

}  // namespace Ridgefell
