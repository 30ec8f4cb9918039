#pragma once
// Sources that the runtime evaluates behind a wrapper line of their own (CommonJS modules):
// positions the engine reports in them are one line late. Correct() moves the positions of
// such sources in a stack text ("fn@url:line:column" lines, or "#0 fn() at url:line") back
// to the source's own lines. Process-wide; main thread only.

#include <string>
#include <string_view>

namespace script {

class WrappedSources {
public:
    // Lines the wrapper puts before the source.
    static constexpr int kHeadLines = 1;

    static void Add(const std::string& url);
    static std::string Correct(std::string_view stack);
};

}  // namespace script
