#pragma once
// The framework's object pools. A pooled object wraps one engine object (its target) under a
// name; a pool holds pooled objects of one type and lends them out by name. Pools here are
// single-spawn: an object is lent to one user at a time, from Spawn (or from being registered as
// spawned) until it is given back with Unspawn. Main thread only. The pool owns its objects;
// releasing them (pool destruction) calls each object's Release, which drops its target
// without destroying it.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace framework {

class ObjectBase {
public:
    virtual ~ObjectBase() = default;

    const std::string& Name() const { return name_; }
    const engine::Handle<engine::Object>& Target() const { return target_; }

    // Called when the pool lends the object out and takes it back.
    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    // The pool lets go of the object.
    virtual void Release(bool isShutdown) = 0;

protected:
    void Initialize(std::string name, engine::Handle<engine::Object> target) {
        name_ = std::move(name);
        target_ = std::move(target);
    }

private:
    std::string name_;
    engine::Handle<engine::Object> target_;
};

class ObjectPoolBase {
public:
    explicit ObjectPoolBase(std::string name) : name_(std::move(name)) {}
    virtual ~ObjectPoolBase() = default;
    const std::string& Name() const { return name_; }
    virtual int Count() const = 0;
    virtual void Release() = 0;

private:
    std::string name_;
};

template <class T>
class ObjectPool final : public ObjectPoolBase {
    static_assert(std::is_base_of_v<ObjectBase, T>);

public:
    using ObjectPoolBase::ObjectPoolBase;
    ~ObjectPool() override { Release(); }

    void Register(std::shared_ptr<T> object, bool spawned) {
        if (!object) return;
        if (spawned) object->OnSpawn();
        entries_.push_back({std::move(object), spawned});
    }
    // A free object of that name, now lent out; null when every such object is lent.
    std::shared_ptr<T> Spawn(const std::string& name) {
        for (auto& entry : entries_)
            if (!entry.spawned && entry.object->Name() == name) {
                entry.spawned = true;
                entry.object->OnSpawn();
                return entry.object;
            }
        return nullptr;
    }
    bool CanSpawn(const std::string& name) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& entry) { return !entry.spawned && entry.object->Name() == name; });
    }
    // Takes a lent object back; an object that is not lent from this pool is logged.
    void Unspawn(const std::shared_ptr<T>& object) {
        for (auto& entry : entries_)
            if (entry.object == object && entry.spawned) {
                entry.spawned = false;
                entry.object->OnUnspawn();
                return;
            }
        engine::Log::Warning("Object pool " + Name() + ": the object is not lent from this pool");
    }
    int Count() const override { return static_cast<int>(entries_.size()); }
    int SpawnedCount() const {
        return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.spawned; }));
    }
    void Release() override {
        auto entries = std::move(entries_);
        entries_.clear();
        for (auto& entry : entries) entry.object->Release(false);
    }

private:
    struct Entry {
        std::shared_ptr<T> object;
        bool spawned;
    };
    std::vector<Entry> entries_;
};

}  // namespace framework
