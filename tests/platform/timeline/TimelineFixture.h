#pragma once
// A fresh engine with the timeline and animator stages, timelines written as asset text, and a
// scene object whose signal receiver writes every reaction into the journal.

#include <string>

#include "platform/animation/Animator.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/timeline/SignalReceiver.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/timeline/TimelineSceneTypes.h"
#include "tests/support/EngineFixture.h"

namespace timeline_test {

class TimelineTest : public engine_test::EngineTest {
protected:
    TimelineTest() {
        engine::RegisterAnimationSceneTypes();
        engine::RegisterTimelineSceneTypes();
    }

    static std::shared_ptr<const engine::TimelineAsset> Timeline(const std::string& path, const std::string& text) {
        const auto document = framework::AssetFiles::Parse(path, text);
        return document ? engine::TimelineAsset::FromDocument(*document) : nullptr;
    }

    // A component that answers the methods `names` by noting them.
    engine::Handle<engine::SignalReceiver> Receiver(engine::SceneObject& object, std::initializer_list<const char*> names) {
        auto noter = object.AddComponent<Noter>();
        for (const char* name : names) {
            noter->RegisterMethod(name, [this, name] { journal.push_back(name); });
            receiverNames.push_back(name);
        }
        auto receiver = object.AddComponent<engine::SignalReceiver>();
        for (const char* name : names) receiver->AddReaction({name, {name}});
        return receiver;
    }

    class Noter : public engine::Component {};
    std::vector<std::string> receiverNames;
};

}  // namespace timeline_test
