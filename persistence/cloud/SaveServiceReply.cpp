/*
 * Turns the raw text of a service reply into a transfer address or a decimal record text. Both
 * public functions pass through ReadEnvelope, which checks the shape and leaves the meaning of the
 * code to them: TransferAddress refuses a code other than 0, while UploadRecord folds it into its
 * result. Nothing is kept between calls; a refusal comes back as nullopt with its reason in
 * `problem`.
 */
#include "persistence/cloud/SaveServiceReply.h"

#include <cmath>
#include <cstdint>
#include <curl/curl.h>
#include <fmt/format.h>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/io/BoundedJson.h"

namespace Ridgefell::SaveServiceReply {
namespace {

using nlohmann::json;

constexpr const char* FailedRecord = "-1000";

enum class ResKind { AddressText, Object };

struct Envelope {
    std::int64_t code = 0;
    json res;
};

// The reply parsed and checked for "code", "msg" and "res" of the expected types.
std::optional<Envelope> ReadEnvelope(const std::optional<std::string>& reply, ResKind resKind, std::string& problem) {
    if (!reply || reply->empty()) {
        problem = "the service gave no reply";
        return std::nullopt;
    }
    json parsed = engine::BoundedJson::Parse(*reply, "the save service's reply");
    if (!parsed.is_object()) {
        problem = "the reply is not a JSON object";
        return std::nullopt;
    }
    const auto code = parsed.find("code");
    const auto msg = parsed.find("msg");
    const auto res = parsed.find("res");
    // A null "res" passes where address text is expected, so a reply with code 7 and no address is
    // later reported by its code, not as malformed. UploadRecord needs a real object because it
    // searches it for "utime".
    const bool resFits = res != parsed.end() &&
                         (resKind == ResKind::Object ? res->is_object() : res->is_string() || res->is_null());
    if (code == parsed.end() || !code->is_number_integer() || msg == parsed.end() ||
        !(msg->is_string() || msg->is_null()) || !resFits) {
        problem = "the reply lacks \"code\", \"msg\" or \"res\" of the expected types";
        return std::nullopt;
    }
    // The JSON library stores non-negative integers as unsigned, and get<std::int64_t> converts
    // without a range check: 9223372036854775808 would turn negative.
    if (code->is_number_unsigned() && code->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        problem = "the reply's code is out of range";
        return std::nullopt;
    }
    return Envelope{code->get<std::int64_t>(), *res};
}

// Lets libcurl parse the address without flags, so text with no scheme, such as "host/path", is
// refused. The scheme string belongs to the caller and is copied before curl_free.
bool IsHttpAddress(const std::string& address) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return false;
    char* scheme = nullptr;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return false;
    const std::string schemeText = scheme;
    curl_free(scheme);
    return schemeText == "http" || schemeText == "https";
}

}  // namespace

std::optional<std::string> TransferAddress(const std::optional<std::string>& reply, std::string& problem) {
    std::optional<Envelope> envelope = ReadEnvelope(reply, ResKind::AddressText, problem);
    if (!envelope) return std::nullopt;
    if (envelope->code != 0) {
        problem = fmt::format("the service answered with code {}", envelope->code);
        return std::nullopt;
    }
    const std::string address = envelope->res.is_string() ? envelope->res.get<std::string>() : std::string();
    if (address.empty()) {
        problem = "the reply holds no transfer address";
        return std::nullopt;
    }
    if (!IsHttpAddress(address)) {
        problem = "the transfer address is not an http or https address: " + address;
        return std::nullopt;
    }
    return address;
}

std::string UploadRecord(const std::optional<std::string>& reply) {
    std::string problem;
    std::optional<Envelope> envelope = ReadEnvelope(reply, ResKind::Object, problem);
    if (!envelope) {
        if (reply && !reply->empty()) engine::Log::Error("GetUploadRecord: " + problem);
        return FailedRecord;
    }
    if (envelope->code != 0) {
        // Negating in unsigned arithmetic keeps the lowest 64-bit code defined, since its
        // magnitude does not fit a signed integer. Codes 5 and -5 both give "-5".
        const std::uint64_t magnitude = envelope->code < 0 ? 0 - static_cast<std::uint64_t>(envelope->code)
                                                           : static_cast<std::uint64_t>(envelope->code);
        return fmt::format("-{}", magnitude);
    }
    const auto utime = envelope->res.find("utime");
    if (utime == envelope->res.end()) return "0";
    // The milliseconds of the whole seconds must fit a 64-bit integer (limit a little below it).
    constexpr double LimitSeconds = 9.0e15;
    // Only a JSON float counts: 12.9 becomes 12 and then "12000", while an integer 12 becomes NaN.
    // The negated comparison below refuses NaN too, as every ordered comparison with it is false.
    const double seconds = utime->is_number_float() ? std::trunc(utime->get<double>()) : std::nan("");
    if (!(std::fabs(seconds) <= LimitSeconds)) {
        engine::Log::Error("GetUploadRecord: \"utime\" is not a floating-point number of seconds in range");
        return FailedRecord;
    }
    return fmt::format("{}", static_cast<std::int64_t>(seconds) * 1000);
}

}  // namespace Ridgefell::SaveServiceReply
