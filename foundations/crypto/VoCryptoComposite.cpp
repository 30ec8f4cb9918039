// The composite value ciphers of VoCrypto: colours, vectors, rectangles and bounds as text.

#include <optional>
#include <string_view>
#include <vector>

#include "foundations/crypto/CryptoErrors.h"
#include "foundations/crypto/VoCrypto.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberText.h"

namespace Vostra {
namespace {

// Both zeros compare equal to 0.0f, so negative zero is also written as "0" and loses its sign.
std::string ComponentText(float value) {
    if (value == 0.0f) return "0";
    return engine::NumberText::FormatGeneral(value, 7);
}

// The first value is recognised by the text still being empty, so ComponentText must not return an
// empty string. Two zeros give "0,0".
std::string JoinComponents(std::initializer_list<float> values) {
    std::string text;
    for (float value : values) {
        if (!text.empty()) text += ',';
        text += ComponentText(value);
    }
    return text;
}

// Returns one part more than there are separators, keeping empty ones: "1,,2" gives "1", "" and
// "2", and an empty text gives one empty part. The parts are views into the caller's text, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        // After a trailing separator, start equals the size of the text; find then reports npos
        // and substr yields one last empty part, so the loop still ends.
        start = end + 1;
    }
}

// The components of the text, or none (with the warning) when the count differs.
std::optional<std::vector<float>> ParseComponents(std::string_view text, std::size_t count,
                                                  const char* warning, const std::string& whole) {
    const std::vector<std::string_view> parts = Split(text, ',');
    // A wrong count is the soft failure: it is logged and the decrypting callers turn it into a
    // fallback value. A part that is not a number throws below instead. Since the count is tested
    // first, a text with both faults only warns.
    if (parts.size() != count) {
        engine::Log::Warning(warning + whole);
        return std::nullopt;
    }
    std::vector<float> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!engine::NumberText::TryParseFloat(parts[i], values[i])) {
            throw FormatError("Input string was not in a correct format: " + std::string(parts[i]));
        }
    }
    return values;
}

}  // namespace

// Components are stored by position, without names, so this order and the one in DecryptColor must
// change together.
std::string VoCrypto::EncryptColor(const engine::Color& value, const CipherTransformPtr& encryptor) {
    return EncryptString(JoinComponents({value.r, value.g, value.b, value.a}), encryptor);
}
std::string VoCrypto::EncryptColor(const engine::Color& value) { return EncryptColor(value, defaultEncryptor()); }
engine::Color VoCrypto::DecryptColor(const std::string& value, const CipherTransformPtr& decryptor) {
    const std::string text = DecryptString(value, decryptor);
    const auto c = ParseComponents(text, 4, "Invalid color string: ", text);
    // The fallback for a wrong component count is spelled out as four zeros, alpha included, where
    // the other types fall back to their default constructor.
    return c ? engine::Color((*c)[0], (*c)[1], (*c)[2], (*c)[3]) : engine::Color(0, 0, 0, 0);
}
engine::Color VoCrypto::DecryptColor(const std::string& value) { return DecryptColor(value, defaultDecryptor()); }

std::string VoCrypto::EncryptVector2(const engine::Vector2& value, const CipherTransformPtr& encryptor) {
    return EncryptString(JoinComponents({value.x, value.y}), encryptor);
}
std::string VoCrypto::EncryptVector2(const engine::Vector2& value) { return EncryptVector2(value, defaultEncryptor()); }
// Exactly two components are accepted: a decrypted "0,0,0" is logged and gives a default Vector2,
// not its first two values.
engine::Vector2 VoCrypto::DecryptVector2(const std::string& value, const CipherTransformPtr& decryptor) {
    const std::string text = DecryptString(value, decryptor);
    const auto c = ParseComponents(text, 2, "Invalid vector2 string: ", text);
    return c ? engine::Vector2((*c)[0], (*c)[1]) : engine::Vector2();
}
engine::Vector2 VoCrypto::DecryptVector2(const std::string& value) { return DecryptVector2(value, defaultDecryptor()); }

std::string VoCrypto::EncryptVector3(const engine::Vector3& value, const CipherTransformPtr& encryptor) {
    return EncryptString(JoinComponents({value.x, value.y, value.z}), encryptor);
}
std::string VoCrypto::EncryptVector3(const engine::Vector3& value) { return EncryptVector3(value, defaultEncryptor()); }
engine::Vector3 VoCrypto::DecryptVector3(const std::string& value, const CipherTransformPtr& decryptor) {
    const std::string text = DecryptString(value, decryptor);
    const auto c = ParseComponents(text, 3, "Invalid vector3 string: ", text);
    return c ? engine::Vector3((*c)[0], (*c)[1], (*c)[2]) : engine::Vector3();
}
engine::Vector3 VoCrypto::DecryptVector3(const std::string& value) { return DecryptVector3(value, defaultDecryptor()); }

// The last two components are the width and height, not the opposite corner; DecryptRect passes
// them on in the same order.
std::string VoCrypto::EncryptRect(const engine::Rect& value, const CipherTransformPtr& encryptor) {
    return EncryptString(JoinComponents({value.x, value.y, value.width, value.height}), encryptor);
}
std::string VoCrypto::EncryptRect(const engine::Rect& value) { return EncryptRect(value, defaultEncryptor()); }
engine::Rect VoCrypto::DecryptRect(const std::string& value, const CipherTransformPtr& decryptor) {
    const std::string text = DecryptString(value, decryptor);
    const auto c = ParseComponents(text, 4, "Invalid rect string: ", text);
    return c ? engine::Rect((*c)[0], (*c)[1], (*c)[2], (*c)[3]) : engine::Rect();
}
engine::Rect VoCrypto::DecryptRect(const std::string& value) { return DecryptRect(value, defaultDecryptor()); }

// The text is "cx,cy,cz;sx,sy,sz", with the value of size() in the second half. The semicolon lets
// DecryptBounds separate the two vectors before it looks at commas.
std::string VoCrypto::EncryptBounds(const engine::Bounds& value, const CipherTransformPtr& encryptor) {
    const engine::Vector3 size = value.size();
    return EncryptString(JoinComponents({value.center.x, value.center.y, value.center.z}) + ";" +
                             JoinComponents({size.x, size.y, size.z}),
                         encryptor);
}
std::string VoCrypto::EncryptBounds(const engine::Bounds& value) { return EncryptBounds(value, defaultEncryptor()); }
engine::Bounds VoCrypto::DecryptBounds(const std::string& value, const CipherTransformPtr& decryptor) {
    const std::string text = DecryptString(value, decryptor);
    constexpr const char* kWarning = "Invalid bounds string: ";
    // The halves are views into text, which stays alive and unchanged until the return. Six
    // numbers joined only by commas make a single half and are rejected here.
    const std::vector<std::string_view> halves = Split(text, ';');
    if (halves.size() != 2) {
        engine::Log::Warning(kWarning + text);
        return engine::Bounds();
    }
    const auto center = ParseComponents(halves[0], 3, kWarning, text);
    // Returning before the second half is parsed keeps it to one warning per call, and a bad
    // number in the size cannot throw once the centre has the wrong count.
    if (!center) return engine::Bounds();
    const auto size = ParseComponents(halves[1], 3, kWarning, text);
    if (!size) return engine::Bounds();
    return engine::Bounds(engine::Vector3((*center)[0], (*center)[1], (*center)[2]),
                          engine::Vector3((*size)[0], (*size)[1], (*size)[2]));
}
engine::Bounds VoCrypto::DecryptBounds(const std::string& value) { return DecryptBounds(value, defaultDecryptor()); }

}  // namespace Vostra
