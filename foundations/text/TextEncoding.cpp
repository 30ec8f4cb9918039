/*
 * Converts between UTF-8, UTF-16 and named encodings through iconv, bypassing it where the text is
 * already valid UTF-8 or plain ASCII. DecodeText settles the encoding, by byte order mark or by
 * the caller's name, and passes the rest to ToUtf8. Each conversion opens its own Converter, so
 * calls share no descriptor. Malformed input yields replacement characters, while an encoding that
 * iconv does not know raises std::system_error.
 */
#include "foundations/text/TextEncoding.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <system_error>

#include <iconv.h>
#include <strings.h>
#include <utf8.h>

namespace Ridgefell::TextEncoding {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

bool IsUtf8Name(const std::string& encoding) {
    return strcasecmp(encoding.c_str(), "UTF-8") == 0 || strcasecmp(encoding.c_str(), "UTF8") == 0;
}

bool IsAscii(std::string_view bytes) {
    // Collects the bits of all bytes, so one comparison shows whether any byte had its top bit
    // set; empty text counts as ASCII.
    unsigned char any = 0;
    for (char c : bytes) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// Bytes skipped past an invalid sequence.
std::size_t CodeUnitSize(const std::string& encoding) {
    // Skipping a whole unit keeps the rest aligned; a single byte in UTF-16 would pair up the
    // wrong halves from there on.
    if (encoding.find("32") != std::string::npos) return 4;
    if (encoding.find("16") != std::string::npos) return 2;
    return 1;
}

// Owns one iconv descriptor. Copying is disabled because two owners would close it twice.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::system_error(errno, std::generic_category(),
                                    std::string("Text encoding not available: ") + from);
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of the input; an invalid or incomplete sequence becomes `replacement` and the
    // conversion goes on `skip` bytes later.
    std::string Run(std::string_view input, std::string_view replacement, std::size_t skip) {
        // A first guess that doubles whenever iconv reports a full buffer.
        std::string output(input.size() * 2 + 16, '\0');
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        std::size_t used = 0;
        while (inLeft > 0) {
            // Worked out afresh each round, because a resize may have moved the buffer.
            char* out = output.data() + used;
            std::size_t outLeft = output.size() - used;
            const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            // Saved at once, before another library call can overwrite it.
            const int error = errno;
            used = output.size() - outLeft;
            if (result != static_cast<std::size_t>(-1)) break;
            if (error == E2BIG) {
                // iconv has already moved the input position past what it converted, so the next
                // round resumes there.
                output.resize(output.size() * 2);
                continue;
            }
            // EILSEQ: replace the bad bytes and go on; EINVAL: the input ends inside a sequence.
            if (output.size() - used < replacement.size()) output.resize(output.size() * 2);
            std::memcpy(output.data() + used, replacement.data(), replacement.size());
            used += replacement.size();
            // A cut-off sequence at the end is dropped whole and gives one replacement: UTF-8
            // ending two bytes into a three-byte character does not give two.
            const std::size_t step = error == EINVAL ? inLeft : std::min(skip, inLeft);
            in += step;
            inLeft -= step;
            // Returns the descriptor to its initial state, since the input position was moved by
            // hand.
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        output.resize(used);
        return output;
    }

private:
    iconv_t handle_;
};

// Strict UTF-8 (no code point past U+10FFFF, which iconv would still take): what this accepts,
// iconv's conversion would keep unchanged.
bool IsValidUtf8(std::string_view bytes) { return utf8::is_valid(bytes.begin(), bytes.end()); }

}  // namespace

std::string ToUtf8(std::string_view bytes, const std::string& encoding) {
    // Invalid UTF-8 still goes through iconv, from UTF-8 to UTF-8, to have its bad sequences
    // replaced.
    if (IsUtf8Name(encoding) && IsValidUtf8(bytes)) return std::string(bytes);
    Converter converter("UTF-8", encoding.c_str());
    return converter.Run(bytes, kReplacementUtf8, CodeUnitSize(encoding));
}

std::string DecodeText(std::string bytes, const std::string& encoding) {
    struct Mark {
        std::string_view bytes;
        const char* encoding;
    };
    // UTF-32 LE before UTF-16 LE: their marks share the first two bytes.
    static const Mark kMarks[] = {
        {std::string_view("\xEF\xBB\xBF", 3), "UTF-8"},
        {std::string_view("\xFF\xFE\x00\x00", 4), "UTF-32LE"},
        {std::string_view("\x00\x00\xFE\xFF", 4), "UTF-32BE"},
        {std::string_view("\xFF\xFE", 2), "UTF-16LE"},
        {std::string_view("\xFE\xFF", 2), "UTF-16BE"},
    };
    std::string_view view(bytes);
    std::string textEncoding = encoding;
    for (const Mark& mark : kMarks) {
        if (view.starts_with(mark.bytes)) {
            view.remove_prefix(mark.bytes.size());
            // A mark overrides the encoding the caller named.
            textEncoding = mark.encoding;
            break;
        }
    }
    if (IsUtf8Name(textEncoding) && IsValidUtf8(view)) {
        // The size of the view is taken before erase shifts the bytes it points to; erasing in
        // place spares a second copy of the text.
        bytes.erase(0, bytes.size() - view.size());  // valid already: only the mark goes
        return bytes;
    }
    return ToUtf8(view, textEncoding);
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string units;
    if (IsAscii(text)) {
        units.assign(text.begin(), text.end());
        return units;
    }
    // The byte order is named because plain "UTF-16" may put a mark in front of the output.
    Converter converter("UTF-16LE", "UTF-8");
    const std::string replacement("\xFD\xFF", 2);  // U+FFFD, little-endian
    const std::string bytes = converter.Run(text, replacement, 1);
    units.resize(bytes.size() / 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Low byte first, whatever the machine's own order: 0x2D, 0x4E gives 0x4E2D.
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return units;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string bytes(text.size() * 2, '\0');
    bool ascii = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // One pass both checks for ASCII and lays out the little-endian bytes, which go unused
        // when the text turns out to be ASCII.
        ascii &= text[i] < 0x80;
        bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    if (ascii) return std::string(text.begin(), text.end());
    Converter converter("UTF-8", "UTF-16LE");
    // Skipping two bytes turns a surrogate without its partner into one replacement and still
    // reads the unit after it.
    return converter.Run(bytes, kReplacementUtf8, 2);
}

}  // namespace Ridgefell::TextEncoding
