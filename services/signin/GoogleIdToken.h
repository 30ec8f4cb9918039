#pragma once
// What the Google sign-in bridge reports (the user id and an ID token, a JSON Web Token) and the
// token's claims. ParseIdToken only decodes the claims; VerifyIdToken is what a sign-in trusts:
// an RS256 signature by one of the provider's keys (named by the token's "kid"), the audience
// equal to the game's client id, a Google issuer, and an expiry still ahead. Any thread; nothing
// throws, failures are logged and give none.

#include <cstdint>
#include <optional>
#include <string>

namespace LoginSDK {

struct GoogleIdTokenPayload {
    std::string iss;
    std::string azp;
    std::string aud;
    std::string sub;
    std::string iat;
    std::string exp;

    // "GoogleIdTokenPayload: " and one line per claim: "\n  name: value".
    std::string ToString() const;
};

struct GoogleLoginResponse {
    std::string userId;
    std::string IdToken;

    // None (logged "Failed to parse Google login response: ...") for a text that is not one.
    static std::optional<GoogleLoginResponse> FromJson(const std::string& json);
    std::string ToJson() const;
    std::optional<GoogleIdTokenPayload> ParseIdToken() const;
};

// `providerKeysJson` maps key ids to PEM public keys; `nowSeconds` is the Unix time. The
// verified claims, or none with the reason logged.
std::optional<GoogleIdTokenPayload> VerifyIdToken(const std::string& idToken, const std::string& providerKeysJson,
                                                  const std::string& clientId, std::int64_t nowSeconds);

}  // namespace LoginSDK
