/*
 * Turns the process's argument list into an AppOptions and supplies the usage text. One pass from
 * left to right starts from the struct's defaults and overwrites a field whenever its option
 * appears, so a repeated option keeps its last value. The first argument that is not understood
 * ends the pass with a message, and the options gathered so far are dropped. Numeric values share
 * one range check, while paths and the address are stored as given.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace app {
namespace {

// A whole text that is a number above `minimum` (at or above, when `inclusive`).
template <class T>
bool ParseNumber(const std::string& text, T& value, T minimum, bool inclusive) {
    const char* end = text.data() + text.size();
    T parsed{};
    auto [rest, error] = std::from_chars(text.data(), end, parsed);
    // from_chars skips no leading blanks and stops at the first character that does not fit, so
    // "12x" yields 12 with `rest` on the x and is refused here, as is an empty text. A number too
    // large for T sets `error`. `value` is written only after these checks, so a refused text
    // leaves the caller's default untouched.
    if (error != std::errc() || rest != end || parsed < minimum || (!inclusive && parsed == minimum)) return false;
    value = parsed;
    return true;
}

}  // namespace

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& arguments,
                                       std::string& error) {
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that needs a value but stands last matches no branch below and ends in the
        // final else as incomplete. The next argument is taken whatever it looks like: "--data
        // --help" names a folder "--help" and does not ask for help.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--frames" && hasValue) {
            // The pre-increment consumes the value, so the loop's own increment lands on the next
            // option. Zero passes here because the bound is inclusive; the two script limits
            // refuse it.
            if (!ParseNumber(arguments[++i], options.frames, 0, true)) {
                error = "--frames takes a whole number of frames, 0 or more";
                return std::nullopt;
            }
        } else if (argument == "--script-time-limit" && hasValue) {
            if (!ParseNumber(arguments[++i], options.scriptCallSeconds, 0.0, false)) {
                error = "--script-time-limit takes a number of seconds above 0";
                return std::nullopt;
            }
        } else if (argument == "--script-heap-limit" && hasValue) {
            // The bound is spelled as a size_t because the template deduces T from both arguments,
            // and a plain 0 would make them disagree. For an unsigned T, from_chars takes no minus
            // sign, so "-1" is refused instead of wrapping round.
            if (!ParseNumber(arguments[++i], options.scriptHeapMegabytes, std::size_t{0}, false)) {
                error = "--script-heap-limit takes a whole number of megabytes above 0";
                return std::nullopt;
            }
        } else if (argument == "--data" && hasValue) {
            options.dataFolder = arguments[++i];
        } else if (argument == "--game" && hasValue) {
            options.gameFolder = arguments[++i];
        } else if (argument == "--remote-config-url" && hasValue) {
            options.remoteConfigUrl = arguments[++i];
        } else if (argument == "--input" && hasValue) {
            options.inputScript = arguments[++i];
        } else if (argument == "--fractal-png" && hasValue) {
            options.fractalPicture = arguments[++i];
        } else if (argument == "--editor-resource-mode") {
            options.editorResourceMode = true;
        } else {
            error = "unknown or incomplete option: " + argument;
            return std::nullopt;
        }
    }
    return options;
}

// The defaults quoted in this text are typed by hand and repeat the initialisers in AppOptions, so
// a change to one needs the same change in the other.
std::string HelpText() {
    return "Usage: ridgefell [options]\n"
           "Runs the game headless at a fixed step of 1/60 s per frame.\n"
           "  --frames N   stop after N frames (default 600; 0 runs until the game quits)\n"
           "  --data DIR   folder of the player's persistent data (default ./persistent)\n"
           "  --game DIR   folder of the shipped scene and asset files (default ./game)\n"
           "  --editor-resource-mode\n"
           "               load assets from the project: no base archive, version check or update\n"
           "  --remote-config-url URL\n"
           "               http(s) address whose GET answers the remote-configuration values as a JSON\n"
           "               object of key to text (default: none; the fetch fails and only values an\n"
           "               earlier run kept are read, so without them there is no update check)\n"
           "  --input FILE replay the gesture script FILE as touches and pause reports (lines\n"
           "               '<frame> down|move <finger> <x> <y>', '<frame> up <finger>' and\n"
           "               '<frame> pause|resume')\n"
           "  --script-time-limit S\n"
           "               seconds one call into the scripts may take (default 5)\n"
           "  --script-heap-limit MB\n"
           "               megabytes the script heap may hold (default 1024)\n"
           "  --fractal-png FILE\n"
           "               write a picture of the Fractal sample as a PNG file instead of playing\n"
           "  --help       show this text\n";
}

}  // namespace app
