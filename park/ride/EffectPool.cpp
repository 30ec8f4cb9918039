/*
 * Lends effects by name from one shared pool and builds a new one when none is free. Spawn asks
 * the pool first and then goes from template to instance to pooled object. The owner string serves
 * only the error message and does not divide the pool.
 */
#include "park/ride/EffectPool.h"

#include "platform/engine/Log.h"
#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/objectpool/ObjectPoolComponent.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "startup/loaders/AssetUtility.h"

namespace Ridgefell::EffectPool {

namespace {
constexpr const char* kTemplateType = "Prefab";
}

std::shared_ptr<framework::ObjectPool<PooledSceneObject>> Get(const std::string& owner) {
    const auto pools = framework::GetFrameworkComponent<framework::ObjectPoolComponent>();
    if (!pools) {
        engine::Log::Error(owner + ": the framework has no object pool component");
        return nullptr;
    }
    auto pool = pools->GetObjectPool<PooledSceneObject>();
    // An existing pool is looked up first, so callers share it and one is created only when none
    // is found.
    return pool ? pool : pools->CreateSingleSpawnObjectPool<PooledSceneObject>();
}

std::shared_ptr<PooledSceneObject> Spawn(framework::ResourceComponent* loader, const std::string& effectName,
                                         const std::string& owner) {
    const auto pool = Get(owner);
    if (!pool) return nullptr;
    if (auto effect = pool->Spawn(effectName)) return effect;
    const auto document =
        loader ? loader->LoadAsset(AssetUtility::GetTemplateAsset(effectName), kTemplateType) : nullptr;
    // A null loader, a failed load and a failed instantiation all end in an empty handle, so the
    // single test below covers them.
    const auto instance = document ? framework::SceneFile::Instantiate(*document) : engine::Handle<engine::SceneObject>();
    if (!instance) return nullptr;
    auto effect = std::make_shared<PooledSceneObject>(effectName, instance);
    instance->SetActive(false);
    // Registered as already lent; otherwise the pool could give the same effect to a second
    // caller.
    pool->Register(effect, true);
    return effect;
}

}  // namespace Ridgefell::EffectPool
