/*
 * Keeps the bookkeeping of sound playback without producing audio. The static operations find
 * their target through one shared handle, which OnEnable sets and OnDisable clears, and then
 * change that layer's playing list or mute flags. Play adds entries; the stop calls erase them at
 * once, while a fade only stamps an end time that Update later acts on. HeardVolume is computed on
 * demand from the current groups, buses and mutes, so volume and mute changes also affect sounds
 * already playing.
 */
#include "platform/audio/SoundLayer.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace engine {
namespace {

Handle<SoundLayer>& Current() {
    static Handle<SoundLayer> current;
    return current;
}

// A member of the wrong type counts as missing: a volume given as the text "0.5" yields the
// fallback.
template <class T>
T Member(const nlohmann::json& item, const char* name, T fallback) {
    const auto found = item.find(name);
    if (found == item.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) return found->is_string() ? found->get<std::string>() : fallback;
    else return found->is_number() ? found->get<T>() : fallback;
}

}  // namespace

void SoundLayer::ReadEditorFields(const framework::SceneFields& fields) {
    nlohmann::json groups, buses;
    fields.Read("groups", groups);
    fields.Read("buses", buses);
    fields.Read("masterVolume", masterVolume_);
    if (buses.is_array())
        for (const auto& bus : buses)
            if (bus.is_object()) CreateBus(Member<std::string>(bus, "name", ""), Member(bus, "volume", 1.0f));
    if (groups.is_array())
        for (const auto& group : groups)
            if (group.is_object())
                CreateGroup(Member<std::string>(group, "name", ""), Member<std::string>(group, "bus", ""), Member(group, "volume", 1.0f));
}

Handle<SoundLayer> SoundLayer::current() {
    const auto& layer = Current();
    return layer && layer->isActiveAndEnabled() ? layer : Handle<SoundLayer>{};
}

void SoundLayer::OnEnable() { Current() = Handle<SoundLayer>::From(this); }

// Only the registered layer clears the handle, so disabling an older layer leaves a newer one in
// charge. Disabling the newest does not bring an older one back; that takes another OnEnable.
void SoundLayer::OnDisable() {
    if (Current().get() == this) Current() = {};
}

SoundLayer* SoundLayer::Running(const char* operation) {
    auto* layer = current().get();
    if (!layer) Log::Error(std::string("No sound layer is running: ") + operation + " does nothing.");
    return layer;
}

void SoundLayer::CreateGroup(const std::string& name, const std::string& bus, float volume) {
    // The first definition of a name wins; later duplicates and empty names are ignored without a
    // message.
    if (name.empty() || FindGroup(name)) return;
    groups_.push_back({name, bus, volume});
}

void SoundLayer::CreateBus(const std::string& name, float volume) {
    if (name.empty() || FindBus(name)) return;
    buses_.push_back({name, volume, false});
}

// The pointer refers into the vector, so adding a group can invalidate it; use it at once and
// don't store it.
const SoundLayer::Group* SoundLayer::FindGroup(const std::string& name) const {
    const auto found = std::find_if(groups_.begin(), groups_.end(), [&](const Group& group) { return group.name == name; });
    return found == groups_.end() ? nullptr : &*found;
}

SoundLayer::Bus* SoundLayer::FindBus(const std::string& name) {
    const auto found = std::find_if(buses_.begin(), buses_.end(), [&](const Bus& bus) { return bus.name == name; });
    return found == buses_.end() ? nullptr : &*found;
}

const SoundLayer::Bus* SoundLayer::FindBus(const std::string& name) const { return const_cast<SoundLayer*>(this)->FindBus(name); }

bool SoundLayer::Play(const SoundRequest& request) {
    auto* layer = Running("Play");
    if (!layer) return false;
    // Recorded before the group check, so requests() also holds requests that started nothing.
    layer->requests_.push_back(request);
    if (!layer->FindGroup(request.group)) {
        Log::Warning("Sound group \"" + request.group + "\" does not exist.");
        return false;
    }
    layer->playing_.push_back({request, std::nullopt});
    return true;
}

void SoundLayer::StopAllOfSound(const std::string& group) {
    if (auto* layer = Running("StopAllOfSound"))
        std::erase_if(layer->playing_, [&](const PlayingSound& sound) { return sound.request.group == group; });
}

void SoundLayer::StopSoundGroupOfTransform(const Transform& source, const std::string& group) {
    if (auto* layer = Running("StopSoundGroupOfTransform"))
        std::erase_if(layer->playing_, [&](const PlayingSound& sound) {
            return sound.request.group == group && sound.request.source.get() == &source;
        });
}

void SoundLayer::FadeOutAllOfSound(const std::string& group, float fadeTime) {
    auto* layer = Running("FadeOutAllOfSound");
    if (!layer) return;
    // A negative fade time counts as 0, which ends the sound at the next Update. With a fade of 2
    // at time 10 it ends at 12; calling again replaces that end time.
    for (auto& sound : layer->playing_)
        if (sound.request.group == group) sound.fadeEnds = Time::unscaledTime() + std::max(fadeTime, 0.0f);
}

bool SoundLayer::SoundGroupExists(const std::string& group) {
    const auto* layer = Running("SoundGroupExists");
    return layer && layer->FindGroup(group);
}

void SoundLayer::MuteBus(const std::string& bus) {
    auto* layer = Running("MuteBus");
    if (!layer) return;
    if (auto* found = layer->FindBus(bus)) found->muted = true;
    else Log::Warning("Sound bus \"" + bus + "\" does not exist.");
}

void SoundLayer::UnmuteBus(const std::string& bus, bool) {
    auto* layer = Running("UnmuteBus");
    if (!layer) return;
    if (auto* found = layer->FindBus(bus)) found->muted = false;
    else Log::Warning("Sound bus \"" + bus + "\" does not exist.");
}

void SoundLayer::MuteEverything() {
    if (auto* layer = Running("MuteEverything")) layer->mixerMuted_ = true;
}

// Clears only the mixer flag; buses muted on their own stay muted.
void SoundLayer::UnmuteEverything() {
    if (auto* layer = Running("UnmuteEverything")) layer->mixerMuted_ = false;
}

bool SoundLayer::IsBusMuted(const std::string& bus) const {
    const auto* found = FindBus(bus);
    return found && found->muted;
}

// For example, a request at 0.5 in a group at 0.8, with the mixer at 1 and the bus at 0.5, gives
// 0.2. A group whose bus name matches no bus skips the bus factor and is still heard.
float SoundLayer::HeardVolume(const PlayingSound& sound) const {
    const auto* group = FindGroup(sound.request.group);
    if (!group || mixerMuted_) return 0.0f;
    float volume = sound.request.volumePercentage * group->volume * masterVolume_;
    if (const auto* bus = FindBus(group->bus)) volume = bus->muted ? 0.0f : volume * bus->volume;
    return volume;
}

void SoundLayer::Update() {
    const float now = Time::unscaledTime();
    // Sounds without an end time are kept, so they stay listed until a stop or fade call reaches
    // them.
    std::erase_if(playing_, [now](const PlayingSound& sound) { return sound.fadeEnds && *sound.fadeEnds <= now; });
}

}  // namespace engine
