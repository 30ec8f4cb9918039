#pragma once
// A keyframe curve: keys (time, value, in and out tangents) kept in time order, evaluated as a
// cubic Hermite spline between neighbouring keys. Before the first key the curve holds the first
// value and after the last key the last value; an empty curve evaluates to 0. A key with an
// infinite tangent on either side of a segment holds its value up to the next key (a step).
//
// Editor form (FromJson): [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...];
// missing tangents are 0. A plain value type: copy freely, no thread affinity.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys in time order; of several keys at one time the first given is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The curve in its editor form; nothing (with a warning naming `owner`) when the member is not
    // a list of keys with numeric times and values.
    static std::optional<AnimationCurve> FromJson(const nlohmann::json& keys, std::string_view owner);

    // A time that is not a number gives the first value.
    float Evaluate(float time) const;

    // Inserts the key in time order and returns its index; -1 (nothing added) when a key already
    // has that time or the time is not a number.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // Times of the first and last key; 0 for an empty curve.
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
