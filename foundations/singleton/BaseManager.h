#pragma once
// Base of plain (non-component) managers of which one per type is current: Init makes an
// object the current manager of its type, Remove clears it. Constructing one installs nothing.

#include "foundations/singleton/IManager.h"

namespace Ridgefell {

template <class T>
class BaseManager : public IManager {
public:
    // The current manager of type T, or null before the first Init and after Remove.
    static T* Instance() { return _instance; }

    // A second Init, on this or another object, simply replaces the current manager.
    void Init() final {
        _instance = dynamic_cast<T*>(this);
        _current = this;
        OnInit();
    }

    // Clears the current manager whether or not this object is the current one.
    void Remove() final {
        OnRemove();
        _instance = nullptr;
        _current = nullptr;
    }

protected:
    BaseManager() = default;
    // A manager destroyed while current no longer answers as the instance.
    ~BaseManager() override {
        if (_current == this) {
            _instance = nullptr;
            _current = nullptr;
        }
    }

    virtual void OnInit() {}
    virtual void OnRemove() {}

private:
    static inline T* _instance = nullptr;
    static inline const BaseManager* _current = nullptr;
};

}  // namespace Ridgefell
