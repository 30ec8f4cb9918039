#pragma once
// The player of the training attraction: plays one tourist's training run as a chain of
// timeline assets (TimelinePaths) with five binding slots (0 the animator of the training
// object's child "people", 1 the tourist's animator, 2 the bike's animator, 3 the bike's scene
// object, 4 the curve-smoke effect's scene object; outputs matched as in the ride player), with
// no falls and no signal callbacks. Every stop of its timeline player advances the chain while
// the training object is active, a stop the scripts ask for included; after the last timeline
// the tourist and the bike go back and `finish` is called.
//
// A timeline that does not load is logged ("<path> + 加载失败") and passed over. The player is
// added at each start and destroyed at the end. Effects come from the park's effect pool.
// Callbacks that are not set are skipped. Main thread; lives with its scene object.
//
// Editor field: "TimelinePaths".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "park/ride/PooledSceneObject.h"
#include "park/ride/TimelineSlots.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelinePlayer.h"

namespace Ridgefell {

class TouristAniamtor;

class TrainingTimeline : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // Full asset paths ("Assets/...") of the run's timelines in order.
    std::vector<std::string> TimelinePaths;
    // End of the run.
    std::function<void()> finish;

    // Starts a run of the tourist (its root transform) at the playback speed.
    void StartTraining(engine::Handle<engine::Transform> tourist, float speed, std::function<void()> finish);
    void RideNext();
    // Ends the run: the player's handlers go, the curve effect returns to the pool, the player is
    // destroyed; `finish` is called when asked.
    void OnFnish(bool invokeFinish);
    // Detaches an abandoned run: the player's handlers go and `finish` is cleared (the player
    // plays on without advancing).
    void Leave();
    // An effect from the pool, lent until it is returned; made from its template on first use.
    std::shared_ptr<PooledSceneObject> SpawnEffect(std::string name);

protected:
    void Awake() override;

private:
    void LoadAssets();
    // Plays the current timeline; false when it did not load.
    bool PlayCurrent();
    void RemoveHandlers();

    engine::Handle<framework::ResourceComponent> loader;
    std::shared_ptr<PooledSceneObject> curveEffect;
    engine::Handle<engine::TimelinePlayer> playable;
    std::vector<std::shared_ptr<const engine::TimelineAsset>> assets;
    int fragIndex = 0;
    float speedMultiplier = 1.0f;
    TimelineSlotObjects bindingObjs;
    engine::Handle<engine::Transform> tourist;
    engine::Handle<engine::Transform> bike;
    engine::Handle<engine::Transform> peopleNode;
    engine::Handle<engine::Transform> touristParent;
    engine::Handle<TouristAniamtor> touristAniamtor;
    const engine::ListenerId playerListeners = engine::ListenerId::New();
};

}  // namespace Ridgefell
