#pragma once
// A process-wide table of factories by type name, one table per factory type. A second
// registration of a name replaces the first. Main thread only.

#include <string>
#include <unordered_map>
#include <utility>

namespace framework {

template <class Factory>
class NamedRegistry {
public:
    static void Register(const std::string& typeName, Factory factory) { Entries()[typeName] = std::move(factory); }
    // The factory of that name, or null.
    static const Factory* Find(const std::string& typeName) {
        const auto found = Entries().find(typeName);
        return found == Entries().end() ? nullptr : &found->second;
    }

private:
    static std::unordered_map<std::string, Factory>& Entries() {
        static std::unordered_map<std::string, Factory> entries;
        return entries;
    }
};

}  // namespace framework
