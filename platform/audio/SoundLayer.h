#pragma once
// The sound playback stand-in: named sound groups, each sent to a bus, with volumes on the
// group, the bus and the whole mixer, and bus and mixer mutes. Nothing is heard (there is no
// audio device): every play request is recorded, and a request for an existing group starts a
// playing sound that stays until stopped (with a fade, until the fade time passes on unscaled
// time). A sound's heard volume is its own volume x group x bus x mixer volume, 0 while its bus
// or the mixer is muted. The operations act on the sound layer enabled last (`current`); with
// none running they log an error and do nothing. Main thread; lives with its scene object.
//
// Editor fields: "groups" ([{"name", "bus" (""), "volume" (1)}]), "buses" ([{"name",
// "volume" (1)}]), "masterVolume" (1).

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace engine {

enum class SoundPlacement { TwoD, AtPoint, AtTransform, FollowTransform };

// One play request as the caller made it.
struct SoundRequest {
    SoundPlacement placement = SoundPlacement::TwoD;
    std::string group;
    float volumePercentage = 1.0f;
    std::optional<float> pitch;
    float delaySoundTime = 0.0f;
    std::optional<std::string> variationName;
    std::optional<double> timeToSchedulePlay;
    bool isChaining = false;
    bool isSingleSubscribedPlay = false;
    Vector3 position;
    Handle<Transform> source;
};

struct PlayingSound {
    SoundRequest request;
    // Unscaled time at which a fade-out ends; none while not fading.
    std::optional<float> fadeEnds;
};

class SoundLayer : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // The layer enabled last, while it runs; empty otherwise.
    static Handle<SoundLayer> current();

    void CreateGroup(const std::string& name, const std::string& bus = {}, float volume = 1.0f);
    void CreateBus(const std::string& name, float volume = 1.0f);
    void SetMasterVolume(float volume) { masterVolume_ = volume; }

    // True when the request started a sound (its group exists).
    static bool Play(const SoundRequest& request);
    static void StopAllOfSound(const std::string& group);
    static void StopSoundGroupOfTransform(const Transform& source, const std::string& group);
    static void FadeOutAllOfSound(const std::string& group, float fadeTime);
    static bool SoundGroupExists(const std::string& group);
    static void MuteBus(const std::string& bus);
    // `shouldCheckMuteStatus` is taken for the callers' sake; a bus has no solo state to check.
    static void UnmuteBus(const std::string& bus, bool shouldCheckMuteStatus = true);
    static void MuteEverything();
    static void UnmuteEverything();

    const std::vector<SoundRequest>& requests() const { return requests_; }
    const std::vector<PlayingSound>& playing() const { return playing_; }
    bool IsBusMuted(const std::string& bus) const;
    bool mixerMuted() const { return mixerMuted_; }
    float HeardVolume(const PlayingSound& sound) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Group {
        std::string name;
        std::string bus;
        float volume = 1.0f;
    };
    struct Bus {
        std::string name;
        float volume = 1.0f;
        bool muted = false;
    };
    // The running layer, or null with an error naming `operation`.
    static SoundLayer* Running(const char* operation);
    const Group* FindGroup(const std::string& name) const;
    Bus* FindBus(const std::string& name);
    const Bus* FindBus(const std::string& name) const;

    std::vector<Group> groups_;
    std::vector<Bus> buses_;
    float masterVolume_ = 1.0f;
    bool mixerMuted_ = false;
    std::vector<SoundRequest> requests_;
    std::vector<PlayingSound> playing_;
};

}  // namespace engine
