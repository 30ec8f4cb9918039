/*
 * Collects a file's bytes in 64 KiB chunks, with the handle closed on every exit, exceptions
 * included.
 */
#include "foundations/io/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace Ridgefell::WholeFile {

std::string Read(const std::string& path) {
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw std::system_error(errno, std::generic_category(), "Cannot open " + path);
    std::string bytes;
    char chunk[64 * 1024];
    for (;;) {
        const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get());
        bytes.append(chunk, count);
        // A short count means either end of file or an error, which ferror separates below. A 150
        // KiB file arrives as 64, 64 and 22.
        if (count < sizeof chunk) break;
    }
    if (std::ferror(file.get())) throw std::system_error(EIO, std::generic_category(), "Cannot read " + path);
    return bytes;
}

}  // namespace Ridgefell::WholeFile
