#pragma once
// Errors that the save stores raise when they are misused: an operation a store does not offer,
// a typed call before the store (or the facade) was initialised, or a save file that does not
// load.

#include <stdexcept>
#include <string>

namespace Ridgefell {

class SaveStoreError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class NotImplementedError : public SaveStoreError {
public:
    NotImplementedError() : SaveStoreError("The method or operation is not implemented.") {}
};

class SaveStoreNotReadyError : public SaveStoreError {
public:
    explicit SaveStoreNotReadyError(const std::string& what) : SaveStoreError(what) {}
};

// A save file that exists but does not read back (damaged, or under another key).
class SaveFileNotLoadedError : public SaveStoreError {
public:
    explicit SaveFileNotLoadedError(const std::string& what) : SaveStoreError(what) {}
};

}  // namespace Ridgefell
