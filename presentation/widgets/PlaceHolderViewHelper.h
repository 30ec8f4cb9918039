#pragma once
// The scripts' hook for placeholder views: it takes their lock and fill reports and has nothing
// to change for them yet. Stateless; main thread.

#include <string>

class PlaceHolderViewHelper {
public:
    PlaceHolderViewHelper() = delete;

    static void AddLockHolder(const std::string&, int) {}
    static void SetHolderFull(const std::string&, int, bool) {}
};
