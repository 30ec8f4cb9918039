// packtool <source folder> <output folder> [--internal-resource-version N] [--ab-name NAME]
// Builds the resource packs and version lists of the folder's "resources.json" (PackBuilder.h).

#include <cstdio>
#include <string>
#include <vector>

#include "tools/packtool/PackBuilder.h"

// Sorts the arguments into options and folders, then runs the build once. Options may stand
// before, between or after the folders, whose own order decides which is source and which is
// output. The exit code is 2 for unusable arguments, 1 for a failed build and 0 for success.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    packtool::BuildOptions options;
    std::vector<std::string> folders;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--internal-resource-version" && hasValue) {
            try {
                options.internalResourceVersion = std::stoi(arguments[++i]);
            } catch (const std::exception&) {
                std::fprintf(stderr, "packtool: not a number: %s\n", arguments[i].c_str());
                return 2;
            }
        } else if (arguments[i] == "--ab-name" && hasValue) {
            options.abName = arguments[++i];
        } else {
            // An option without its value also lands here, so "src out --ab-name" counts three
            // folders and ends in the usage text.
            folders.push_back(arguments[i]);
        }
    }
    if (folders.size() != 2) {
        std::fprintf(stderr, "usage: packtool <source folder> <output folder> [--internal-resource-version N] [--ab-name NAME]\n");
        return 2;
    }
    options.sourceFolder = folders[0];
    options.outputFolder = folders[1];
    std::string error;
    if (!packtool::BuildPacks(options, error)) {
        std::fprintf(stderr, "packtool: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
