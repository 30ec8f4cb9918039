/*
 * Splits a JSON Web Token at its dots and turns the middle part into claims, either merely decoded
 * (ParseIdToken) or fully checked (VerifyIdToken). Both ways read the claims through ReadClaims,
 * so a claim has the same text form in each. VerifyIdToken checks the signature before it reads a
 * claim, then audience, issuer, expiry and subject, and stops at the first check that fails.
 */
#include "services/signin/GoogleIdToken.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "foundations/crypto/Base64.h"
#include "foundations/crypto/CryptoErrors.h"
#include "foundations/crypto/Signatures.h"
#include "platform/engine/Log.h"
#include "platform/io/BoundedJson.h"

namespace LoginSDK {

namespace {

using Json = nlohmann::json;

// Empty pieces are kept: "a..b" gives "a", "" and "b", and an empty token gives one empty piece. A
// count of 3 therefore means exactly two dots.
std::vector<std::string> SplitAtDots(const std::string& token) {
    std::vector<std::string> parts(1);
    for (const char c : token) {
        if (c == '.') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Base64url without padding, as JSON Web Tokens carry it; throws Vostra::FormatError.
Vostra::Bytes DecodeBase64Url(std::string part) {
    for (char& c : part) {
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    // Base64 text comes in groups of four characters. A length of 6 leaves 2 over and gets "==", a
    // length of 7 leaves 3 over and gets "="; after the first padding the length is a multiple of
    // four, so the second test cannot add more.
    if (part.size() % 4 == 2) part += "==";
    if (part.size() % 4 == 3) part += "=";
    return Vostra::Base64::Decode(part);
}

// A claim given as text or as a number, read as text.
std::string Claim(const Json& claims, const char* name) {
    const auto found = claims.find(name);
    if (found == claims.end()) return "";
    if (found->is_string()) return found->get<std::string>();
    // Integers become decimal text, so 1700000000 and "1700000000" read alike. A fraction, list or
    // boolean ends up as "", just like a missing claim, and then fails the checks in VerifyIdToken
    // that need a value.
    if (found->is_number_integer()) return std::to_string(found->get<std::int64_t>());
    return "";
}

std::optional<GoogleIdTokenPayload> ReadClaims(const std::string& part) {
    try {
        // Bad Base64, bad JSON and a value that is not an object all throw here and leave through
        // the one catch below.
        const Json claims = engine::BoundedJson::ParseOrThrow(Vostra::ToText(DecodeBase64Url(part)));
        if (!claims.is_object()) throw std::invalid_argument("the claims are not an object");
        return GoogleIdTokenPayload{Claim(claims, "iss"), Claim(claims, "azp"), Claim(claims, "aud"),
                                    Claim(claims, "sub"), Claim(claims, "iat"), Claim(claims, "exp")};
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Failed to parse IdToken: ") + error.what());
        return std::nullopt;
    }
}

std::optional<GoogleIdTokenPayload> Refuse(const std::string& reason) {
    engine::Log::Error("ID token refused: " + reason);
    return std::nullopt;
}

}  // namespace

std::string GoogleIdTokenPayload::ToString() const {
    return "GoogleIdTokenPayload: \n  iss: " + iss + "\n  azp: " + azp + "\n  aud: " + aud + "\n  sub: " + sub +
           "\n  iat: " + iat + "\n  exp: " + exp;
}

std::optional<GoogleLoginResponse> GoogleLoginResponse::FromJson(const std::string& json) {
    const Json value = engine::BoundedJson::Parse(json, "Google login response");
    if (!value.is_object()) {
        engine::Log::Error("Failed to parse Google login response: not a JSON object");
        return std::nullopt;
    }
    // An absent field becomes empty text, so a reply without an "IdToken" passes here and is
    // turned down by ParseIdToken.
    return GoogleLoginResponse{value.value("userId", ""), value.value("IdToken", "")};
}

std::string GoogleLoginResponse::ToJson() const { return Json{{"userId", userId}, {"IdToken", IdToken}}.dump(); }

// Looks at neither the header nor the signature, so a result here says only that the claims are
// readable.
std::optional<GoogleIdTokenPayload> GoogleLoginResponse::ParseIdToken() const {
    if (IdToken.empty()) {
        engine::Log::Error("IdToken is empty");
        return std::nullopt;
    }
    const auto parts = SplitAtDots(IdToken);
    if (parts.size() != 3) {
        engine::Log::Error("Invalid JWT format");
        return std::nullopt;
    }
    return ReadClaims(parts[1]);
}

std::optional<GoogleIdTokenPayload> VerifyIdToken(const std::string& idToken, const std::string& providerKeysJson,
                                                  const std::string& clientId, std::int64_t nowSeconds) {
    const auto parts = SplitAtDots(idToken);
    if (parts.size() != 3) return Refuse("not a signed token");
    std::string keyId;
    Vostra::Bytes signature;
    try {
        const Json header = engine::BoundedJson::ParseOrThrow(Vostra::ToText(DecodeBase64Url(parts[0])));
        // The algorithm is compared with one fixed name, so the token's own header cannot select
        // another kind of check.
        if (!header.is_object() || header.value("alg", "") != "RS256") return Refuse("not signed with RS256");
        keyId = header.value("kid", "");
        signature = DecodeBase64Url(parts[2]);
    } catch (const std::exception&) {
        return Refuse("damaged header or signature");
    }
    const Json keys = engine::BoundedJson::Parse(providerKeysJson, "ID token keys");
    // The contains test must come before the lookup, because operator[] on a const JSON object
    // needs the key to exist. With the default key set "{}" every token is refused here.
    if (!keys.is_object() || !keys.contains(keyId) || !keys[keyId].is_string()) return Refuse("unknown signing key");
    // The signature covers the first two parts as they were sent, still encoded and joined by the
    // dot; decoding and encoding them again could change the bytes.
    if (!Vostra::Signatures::VerifyRsaSha256(keys[keyId].get<std::string>(), parts[0] + "." + parts[1], signature))
        return Refuse("the signature does not verify");
    // ReadClaims has already logged its reason, so this returns without calling Refuse.
    auto claims = ReadClaims(parts[1]);
    if (!claims) return std::nullopt;
    // The empty test keeps an unset client id from matching a token whose "aud" is missing, since
    // both would be "".
    if (clientId.empty() || claims->aud != clientId) return Refuse("issued to another client");
    if (claims->iss != "accounts.google.com" && claims->iss != "https://accounts.google.com")
        return Refuse("not issued by Google");
    std::int64_t expiry = 0;
    // The whole text must be a number: "12x" stops before the end and "" gives an error, and both
    // are refused as expired. An expiry equal to nowSeconds counts as expired too.
    const auto [end, error] = std::from_chars(claims->exp.data(), claims->exp.data() + claims->exp.size(), expiry);
    if (error != std::errc() || end != claims->exp.data() + claims->exp.size() || expiry <= nowSeconds)
        return Refuse("expired");
    if (claims->sub.empty()) return Refuse("no subject");
    return claims;
}

}  // namespace LoginSDK
