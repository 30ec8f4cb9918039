/*
 * Keeps one process-wide reader and forwards each read to it together with the answer callback.
 */
#include "startup/procedures/RemoteResourceValue.h"

#include <algorithm>

#include "platform/engine/Application.h"

namespace Ridgefell::RemoteResourceValue {
namespace {

// Built on first use, so SetReader works however early it is called.
Reader& CurrentReader() {
    static Reader reader;
    return reader;
}

}  // namespace

void SetReader(Reader reader) { CurrentReader() = std::move(reader); }

void Read(const std::string& key, Answer answer) {
    if (const Reader& reader = CurrentReader()) return reader(key, std::move(answer));
    answer("");
}

// Version "1.4.2" gives "ResourceKey_1z4z2".
std::string Key() {
    std::string version = engine::Application::version();
    std::replace(version.begin(), version.end(), '.', 'z');
    return "ResourceKey_" + version;
}

}  // namespace Ridgefell::RemoteResourceValue
