/*
 * Offers sound playback as static calls in which the group name, plus a place for the 3D variants,
 * is enough to play. The four play calls differ in placement: none, a fixed point, at a transform,
 * or following one. The remaining calls act on a group, a bus or the whole mixer, and a caller
 * keeps no object or sound handle between them.
 */
#pragma once
// The scripts' way to the sound layer (platform/audio/SoundLayer.h) by sound-group name: each
// operation hands its arguments, defaults filled in, unchanged to the layer's operation of the
// same role. It checks nothing itself. Main thread.

#include <optional>
#include <string>

#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace Ridgefell {

class TypedSoundPlayer {
public:
    // Deleted because the class has no instance members; calls are written as
    // TypedSoundPlayer::PlaySound(...).
    TypedSoundPlayer() = delete;

    // Defaults can be left out only from the right, so a delay of half a second needs volume and
    // pitch written too: PlaySound("Click", 1.0f, std::nullopt, 0.5f).
    static void PlaySound(const std::string& sType, float volumePercentage = 1.0f, std::optional<float> pitch = std::nullopt,
                          float delaySoundTime = 0.0f, std::optional<std::string> variationName = std::nullopt,
                          std::optional<double> timeToSchedulePlay = std::nullopt, bool isChaining = false,
                          bool isSingleSubscribedPlay = false);
    // Has no isChaining or isSingleSubscribedPlay parameter, so both keep the request's defaults.
    static void PlaySound3DAtVector3(const std::string& sType, const engine::Vector3& sourcePosition, float volumePercentage = 1.0f,
                                     std::optional<float> pitch = std::nullopt, float delaySoundTime = 0.0f,
                                     std::optional<std::string> variationName = std::nullopt,
                                     std::optional<double> timeToSchedulePlay = std::nullopt);
    // The transform is taken by reference and cannot be null; a caller holding a handle must check
    // it before the call.
    static void PlaySound3DAtTransform(const std::string& sType, engine::Transform& sourceTrans, float volumePercentage = 1.0f,
                                       std::optional<float> pitch = std::nullopt, float delaySoundTime = 0.0f,
                                       std::optional<std::string> variationName = std::nullopt,
                                       std::optional<double> timeToSchedulePlay = std::nullopt, bool isChaining = false,
                                       bool isSingleSubscribedPlay = false);
    // Whether a sound played.
    static bool PlaySound3DFollowTransformAndForget(const std::string& sType, engine::Transform& sourceTrans,
                                                    float volumePercentage = 1.0f, std::optional<float> pitch = std::nullopt,
                                                    float delaySoundTime = 0.0f,
                                                    std::optional<std::string> variationName = std::nullopt,
                                                    std::optional<double> timeToSchedulePlay = std::nullopt,
                                                    bool isChaining = false);
    static void StopAllOfSound(const std::string& sType);
    static void StopSoundGroupOfTransform(engine::Transform& sourceTrans, const std::string& sType);
    // fadeTime has no default and is passed on without a range check.
    static void FadeOutAllOfSound(const std::string& sType, float fadeTime);
    static bool SoundGroupExists(const std::string& sType);
    static void MuteBus(const std::string& busName);
    // UnmuteBus(name) passes true for the check; a caller who does not want it must pass false.
    static void UnmuteBus(const std::string& busName, bool shouldCheckMuteStatus = true);
    // Mutes and unmutes the whole mixer; sounds keep playing silently.
    static void StopAll();
    static void OpenAll();
};

}  // namespace Ridgefell
