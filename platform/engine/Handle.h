#pragma once
// The weak reference by which everyone but the owning scene holds an engine object. Its boolean
// test is the engine's null test: false for an empty handle and for a destroyed object, even
// while the object's memory is still held elsewhere.

#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(const std::shared_ptr<T>& object) : object_(object) {}  // NOLINT: implicit on purpose
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : object_(other.object_) {}  // NOLINT: implicit upcast

    // A handle to an object that the scenes own, e.g. a component handing out itself.
    static Handle From(T* object) {
        if (!object) return {};
        return Handle(std::shared_ptr<T>(object->shared_from_this(), object));
    }

    // Null for an empty handle and for a destroyed object.
    T* get() const {
        auto object = object_.lock();
        return object && !object->IsDestroyed() ? object.get() : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    // Only on a handle that passed the null test.
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    // The same handle viewed as another type; empty when the object is not of that type.
    template <class U>
    Handle<U> As() const {
        auto object = object_.lock();
        return Handle<U>(std::dynamic_pointer_cast<U>(object));
    }

    // Handles are equal when they name the same object (destroyed or not).
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return !object_.owner_before(other.object_) && !other.object_.owner_before(object_);
    }

private:
    template <class U>
    friend class Handle;
    std::weak_ptr<T> object_;
};

}  // namespace engine
