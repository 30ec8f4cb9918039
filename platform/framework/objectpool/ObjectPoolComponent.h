#pragma once
// The framework's pool component: the pools of the game, one per object type and pool name
// (empty for the type's default pool). Main thread only; pools live until destroyed here or
// until the component goes.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/TypeName.h"
#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/objectpool/ObjectPool.h"

namespace framework {

class ObjectPoolComponent : public FrameworkComponent {
public:
    // The pool, or null when there is none.
    template <class T>
    std::shared_ptr<ObjectPool<T>> GetObjectPool(const std::string& name = {}) const {
        const auto found = pools_.find(Key<T>(name));
        return found == pools_.end() ? nullptr : std::static_pointer_cast<ObjectPool<T>>(found->second);
    }
    // A new single-spawn pool; an existing pool of that type and name is kept and returned.
    template <class T>
    std::shared_ptr<ObjectPool<T>> CreateSingleSpawnObjectPool(const std::string& name = {}) {
        auto& pool = pools_[Key<T>(name)];
        if (!pool) pool = std::make_shared<ObjectPool<T>>(name);
        return std::static_pointer_cast<ObjectPool<T>>(pool);
    }
    // Releases the pool's objects and forgets the pool; false when there was none.
    template <class T>
    bool DestroyObjectPool(const std::string& name = {}) {
        const auto found = pools_.find(Key<T>(name));
        if (found == pools_.end()) return false;
        const auto pool = found->second;
        pools_.erase(found);
        pool->Release();
        return true;
    }
    int Count() const { return static_cast<int>(pools_.size()); }

private:
    template <class T>
    static std::pair<std::string, std::string> Key(const std::string& name) {
        return {engine::TypeName(typeid(T)), name};
    }
    std::map<std::pair<std::string, std::string>, std::shared_ptr<ObjectPoolBase>> pools_;
};

}  // namespace framework
