// The single-spawn object pools of the pool component: lending by name, giving back, and
// releasing every object when a pool is destroyed.

#include <gtest/gtest.h>

#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/objectpool/ObjectPoolComponent.h"

namespace {

// Writes each callback the pool makes into a journal owned by the test, so the order of calls can
// be compared as one list. The journal is held by reference and must outlive the pool, which still
// calls Release when it is destroyed.
class Pooled : public framework::ObjectBase {
public:
    Pooled(std::string name, std::vector<std::string>& journal) : journal_(journal) {
        Initialize(std::move(name), engine::SceneObject::Create("Instance"));
    }
    void OnSpawn() override { journal_.push_back("spawn " + Name()); }
    void OnUnspawn() override { journal_.push_back("unspawn " + Name()); }
    void Release(bool) override { journal_.push_back("release " + Name()); }

private:
    std::vector<std::string>& journal_;
};

TEST(ObjectPool, LendsEachObjectToOneUserUntilItComesBack) {
    engine::ResetEngine();
    std::vector<std::string> journal;
    auto pools = engine::SceneObject::Create("Pools")->AddComponent<framework::ObjectPoolComponent>();
    EXPECT_FALSE(pools->GetObjectPool<Pooled>());
    auto pool = pools->CreateSingleSpawnObjectPool<Pooled>();
    EXPECT_EQ(pools->CreateSingleSpawnObjectPool<Pooled>(), pool);
    EXPECT_EQ(pools->GetObjectPool<Pooled>(), pool);
    EXPECT_FALSE(pools->GetObjectPool<Pooled>("other"));

    auto smoke = std::make_shared<Pooled>("smoke", journal);
    // Registering with true lends the object at once and gives the journal its first "spawn
    // smoke"; the refused Spawn below adds nothing.
    pool->Register(smoke, true);
    pool->Register(std::make_shared<Pooled>("dust", journal), false);
    EXPECT_FALSE(pool->Spawn("smoke"));  // lent since it was registered
    EXPECT_TRUE(pool->CanSpawn("dust"));
    pool->Unspawn(smoke);
    EXPECT_EQ(pool->Spawn("smoke"), smoke);
    EXPECT_EQ(pool->SpawnedCount(), 1);

    engine::LogCapture log;
    // An object the pool never registered is only warned about: its OnUnspawn does not run, as the
    // journal has no entry for "stranger".
    pool->Unspawn(std::make_shared<Pooled>("stranger", journal));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not lent from this pool"));

    // Smoke is lent again at this point and is released all the same; dust was never lent, so its
    // release is its only entry.
    EXPECT_TRUE(pools->DestroyObjectPool<Pooled>());
    EXPECT_FALSE(pools->DestroyObjectPool<Pooled>());
    EXPECT_EQ(journal, (std::vector<std::string>{"spawn smoke", "unspawn smoke", "spawn smoke", "release smoke",
                                                 "release dust"}));
    engine::ResetEngine();
}

}  // namespace
