/*
 * Builds keyframe curves and evaluates them. AddKey is the one way keys get in, also for the
 * constructor and FromJson, and it keeps the times strictly rising and free of NaN. Evaluate
 * relies on that order for its binary search and for a segment length above zero in Hermite.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// Insertion and lookup share this comparison, so both see the same order.
bool EarlierKey(const Keyframe& key, float time) { return key.time < time; }

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    // Must come before the sum: an infinite tangent times a zero weight would give NaN.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor span. From (0, 0) with out tangent 4
    // to (2, 4) with in tangent 0, time 1 gives 0.125 * 2 * 4 + 0.5 * 4 = 3.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

// The number member `name` of a key record; `fallback` when missing, nothing when not a number.
std::optional<float> KeyNumber(const nlohmann::json& key, const char* name, std::optional<float> fallback) {
    const auto member = key.find(name);
    if (member == key.end()) return fallback;
    if (!member->is_number()) return std::nullopt;
    return member->get<float>();
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const auto& key : keys) AddKey(key);
}

// One bad key refuses the whole list; an empty list is a valid, empty curve.
std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& keys, std::string_view owner) {
    const auto refuse = [&](const std::string& why) {
        Log::Warning(fmt::format("{}: the curve is left empty: {}", owner, why));
        return std::nullopt;
    };
    if (!keys.is_array()) return refuse("it is not a list of keys");
    std::vector<Keyframe> read;
    for (const auto& key : keys) {
        if (!key.is_object()) return refuse("a key is not a record");
        const auto time = KeyNumber(key, "time", std::nullopt);
        const auto value = KeyNumber(key, "value", std::nullopt);
        const auto in = KeyNumber(key, "inTangent", 0.0f);
        const auto out = KeyNumber(key, "outTangent", 0.0f);
        if (!time || !value || !in || !out) return refuse("a key lacks a numeric time or value, or has a tangent that is not a number");
        read.push_back({*time, *value, *in, *out});
    }
    return AnimationCurve(std::move(read));
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN too
    if (time >= keys_.back().time) return keys_.back().value;
    // The time now lies strictly inside the curve, so next is neither the first key nor the end,
    // and next - 1 exists.
    const auto next = std::lower_bound(keys_.begin(), keys_.end(), time, EarlierKey);
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (std::isnan(key.time)) return -1;
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, EarlierKey);
    if (at != keys_.end() && at->time == key.time) return -1;
    // Taken before the insertion, which invalidates the iterator.
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

}  // namespace engine
