/*
 * Builds an immutable timeline from a parsed JSON document, all or nothing. The helpers convert
 * one output at a time and throw on malformed input; the factory catches that, logs it with the
 * document's path and returns null, so callers never see a half-read timeline.
 */
#include "platform/timeline/TimelineAsset.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Log.h"

namespace engine {

namespace {

using Json = nlohmann::json;

TimelineOutputKind KindOf(const std::string& kind) {
    if (kind == "marker") return TimelineOutputKind::Marker;
    if (kind == "animation") return TimelineOutputKind::Animation;
    if (kind == "activation") return TimelineOutputKind::Activation;
    if (kind == "signal") return TimelineOutputKind::Signal;
    if (kind == "control") return TimelineOutputKind::Control;
    throw std::invalid_argument("unknown output kind \"" + kind + "\"");
}

// An absent member means no point, while a present one of the wrong shape, such as [0, -2], throws
// and fails the whole asset.
std::optional<Vector3> PointOf(const Json& clip, const char* member) {
    if (!clip.contains(member)) return std::nullopt;
    const auto& point = clip.at(member);
    if (!point.is_array() || point.size() != 3) throw std::invalid_argument(std::string(member) + " is not a point");
    return Vector3(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
}

// Members read with at() are required and throw when missing; those read with value() fall back to
// an empty default.
TimelineOutput OutputOf(const Json& json) {
    TimelineOutput output;
    output.name = json.value("name", std::string());
    output.kind = KindOf(json.at("kind").get<std::string>());
    for (const auto& clip : json.value("clips", Json::array()))
        output.clips.push_back({clip.at("start").get<double>(), clip.at("duration").get<double>(),
                                clip.value("state", std::string()), clip.value("source", std::string()),
                                PointOf(clip, "from"), PointOf(clip, "to")});
    for (const auto& emitter : json.value("emitters", Json::array()))
        output.emitters.push_back({emitter.at("time").get<double>(), emitter.at("signal").get<std::string>()});
    // Players fire emitters in this order. Stable sorting keeps file order for equal times: A at
    // 2.5, B at 1.0, C at 2.5 becomes B, A, C.
    std::stable_sort(output.emitters.begin(), output.emitters.end(),
                     [](const SignalEmitter& a, const SignalEmitter& b) { return a.time < b.time; });
    return output;
}

}  // namespace

TimelineAsset::TimelineAsset(std::string name, double duration, std::vector<TimelineOutput> outputs)
    : name_(std::move(name)), duration_(duration), outputs_(std::move(outputs)) {}

std::shared_ptr<const TimelineAsset> TimelineAsset::FromDocument(const framework::AssetDocument& document) {
    if (document.type != kAssetType) {
        Log::Error("Timeline " + document.path + " is a " + document.type + ", not a timeline");
        return nullptr;
    }
    try {
        const auto& fields = document.fields;
        std::vector<TimelineOutput> outputs;
        for (const auto& output : fields.value("outputs", Json::array())) outputs.push_back(OutputOf(output));
        const double duration = fields.at("duration").get<double>();
        // Written as a negation so that NaN is refused too; zero is accepted.
        if (!(duration >= 0.0)) throw std::invalid_argument("negative duration");
        // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
        // path. "levels/Track1.json" yields the fallback name "Track1".
        std::string fileName = document.path.substr(document.path.find_last_of('/') + 1);
        auto name = fields.value("name", fileName.substr(0, fileName.find_last_of('.')));
        return std::make_shared<TimelineAsset>(std::move(name), duration, std::move(outputs));
    } catch (const std::exception& error) {
        Log::Error("Timeline " + document.path + " could not be read: " + error.what());
        return nullptr;
    }
}

}  // namespace engine
