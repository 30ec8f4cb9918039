/*
 * Turns each play call into one engine::SoundRequest for SoundLayer::Play, and forwards the stop,
 * fade, mute and query calls directly. A play call first lets Request fill the fields that all
 * four variants share, then adds what its own placement needs. Fields that a variant does not set
 * keep the defaults of SoundRequest. No state is held here between calls.
 */
#include "presentation/sound/TypedSoundPlayer.h"

#include "platform/audio/SoundLayer.h"

namespace Ridgefell {
namespace {

// Leaves position, source and the two flags to the caller. Pitch, variation and schedule stay
// optional all the way, so the layer can tell "not given" from a given 0.
engine::SoundRequest Request(engine::SoundPlacement placement, const std::string& group, float volume, std::optional<float> pitch,
                             float delay, std::optional<std::string> variation, std::optional<double> schedule) {
    engine::SoundRequest request;
    request.placement = placement;
    request.group = group;
    request.volumePercentage = volume;
    request.pitch = pitch;
    request.delaySoundTime = delay;
    // The name arrives by value and is moved at each step, which spares further copies of the
    // string on its way into the request.
    request.variationName = std::move(variation);
    request.timeToSchedulePlay = schedule;
    return request;
}

}  // namespace

// PlaySound("Click") becomes a TwoD request with group "Click", volume 1, delay 0, no pitch,
// variation or schedule, and both flags false. No position or source is set.
void TypedSoundPlayer::PlaySound(const std::string& sType, float volumePercentage, std::optional<float> pitch, float delaySoundTime,
                                 std::optional<std::string> variationName, std::optional<double> timeToSchedulePlay,
                                 bool isChaining, bool isSingleSubscribedPlay) {
    auto request = Request(engine::SoundPlacement::TwoD, sType, volumePercentage, pitch, delaySoundTime, std::move(variationName),
                           timeToSchedulePlay);
    request.isChaining = isChaining;
    request.isSingleSubscribedPlay = isSingleSubscribedPlay;
    engine::SoundLayer::Play(request);
}

void TypedSoundPlayer::PlaySound3DAtVector3(const std::string& sType, const engine::Vector3& sourcePosition, float volumePercentage,
                                            std::optional<float> pitch, float delaySoundTime,
                                            std::optional<std::string> variationName, std::optional<double> timeToSchedulePlay) {
    auto request = Request(engine::SoundPlacement::AtPoint, sType, volumePercentage, pitch, delaySoundTime, std::move(variationName),
                           timeToSchedulePlay);
    // Only a point is given and source stays unset, so the request is tied to no object.
    request.position = sourcePosition;
    engine::SoundLayer::Play(request);
}

void TypedSoundPlayer::PlaySound3DAtTransform(const std::string& sType, engine::Transform& sourceTrans, float volumePercentage,
                                              std::optional<float> pitch, float delaySoundTime,
                                              std::optional<std::string> variationName, std::optional<double> timeToSchedulePlay,
                                              bool isChaining, bool isSingleSubscribedPlay) {
    auto request = Request(engine::SoundPlacement::AtTransform, sType, volumePercentage, pitch, delaySoundTime,
                           std::move(variationName), timeToSchedulePlay);
    // The request carries a handle to the transform and also its position at the time of the call.
    // If the transform moves from x = 2 to x = 5 afterwards, request.position still says 2.
    request.source = engine::Handle<engine::Transform>::From(&sourceTrans);
    request.position = sourceTrans.position();
    request.isChaining = isChaining;
    request.isSingleSubscribedPlay = isSingleSubscribedPlay;
    engine::SoundLayer::Play(request);
}

// The one play variant that passes on the answer of Play; the other three drop it, so their
// callers do not learn whether a sound started.
bool TypedSoundPlayer::PlaySound3DFollowTransformAndForget(const std::string& sType, engine::Transform& sourceTrans,
                                                           float volumePercentage, std::optional<float> pitch,
                                                           float delaySoundTime, std::optional<std::string> variationName,
                                                           std::optional<double> timeToSchedulePlay, bool isChaining) {
    // Source and position are filled just as in PlaySound3DAtTransform; the placement value is
    // what tells the layer to follow the transform.
    auto request = Request(engine::SoundPlacement::FollowTransform, sType, volumePercentage, pitch, delaySoundTime,
                           std::move(variationName), timeToSchedulePlay);
    request.source = engine::Handle<engine::Transform>::From(&sourceTrans);
    request.position = sourceTrans.position();
    request.isChaining = isChaining;
    return engine::SoundLayer::Play(request);
}

void TypedSoundPlayer::StopAllOfSound(const std::string& sType) { engine::SoundLayer::StopAllOfSound(sType); }

// The transform goes on as a plain reference here, not as a handle as in the play requests.
void TypedSoundPlayer::StopSoundGroupOfTransform(engine::Transform& sourceTrans, const std::string& sType) {
    engine::SoundLayer::StopSoundGroupOfTransform(sourceTrans, sType);
}

void TypedSoundPlayer::FadeOutAllOfSound(const std::string& sType, float fadeTime) { engine::SoundLayer::FadeOutAllOfSound(sType, fadeTime); }

bool TypedSoundPlayer::SoundGroupExists(const std::string& sType) { return engine::SoundLayer::SoundGroupExists(sType); }

void TypedSoundPlayer::MuteBus(const std::string& busName) { engine::SoundLayer::MuteBus(busName); }

void TypedSoundPlayer::UnmuteBus(const std::string& busName, bool shouldCheckMuteStatus) {
    engine::SoundLayer::UnmuteBus(busName, shouldCheckMuteStatus);
}

// Calls the layer's mute, not a stop, so OpenAll can undo it. To end the sounds of a group, use
// StopAllOfSound.
void TypedSoundPlayer::StopAll() { engine::SoundLayer::MuteEverything(); }

void TypedSoundPlayer::OpenAll() { engine::SoundLayer::UnmuteEverything(); }

}  // namespace Ridgefell
