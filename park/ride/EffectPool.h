#pragma once
// The park's one single-spawn pool of PooledSceneObject effects, shared by the rides and the
// race riders: lends an effect by its name, making it from its effect template on first use.
// Main thread only; the pool lives in the framework's pool component.

#include <memory>
#include <string>

#include "park/ride/PooledSceneObject.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/objectpool/ObjectPool.h"

namespace Ridgefell::EffectPool {

// The pool, made when missing; null (an error naming `owner`) without the framework's pool component.
std::shared_ptr<framework::ObjectPool<PooledSceneObject>> Get(const std::string& owner);

// A free effect of that name, now lent out; otherwise a new instance of the template
// (AssetUtility::GetTemplateAsset) loaded through `loader`, inactive, registered as lent. Null
// when the template does not load or there is no pool.
std::shared_ptr<PooledSceneObject> Spawn(framework::ResourceComponent* loader, const std::string& effectName,
                                         const std::string& owner);

}  // namespace Ridgefell::EffectPool
