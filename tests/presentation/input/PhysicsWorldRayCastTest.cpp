// The tap dispatcher's ray cast over the platform physics: the scene objects of the colliders a
// ray meets, nearest first, cut at the dispatcher's hit count and filtered by its layer mask.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/LayerMask.h"
#include "platform/physics/Collider.h"
#include "presentation/input/PhysicsWorldRayCast.h"
#include "presentation/input/WorldRayCast.h"
#include "tests/support/EngineFixture.h"

namespace {

class PhysicsWorldRayCastTest : public engine_test::EngineTest {
protected:
    PhysicsWorldRayCastTest() { Ridgefell::InstallPhysicsWorldRayCast(); }
    ~PhysicsWorldRayCastTest() override { Ridgefell::SetWorldRayCast({}); }

    void AddBox(const std::string& name, float height, const char* layer = "Default") {
        auto object = engine::SceneObject::Create(name);
        object->transform().SetPosition({0.0f, height, 0.0f});
        object->SetLayer(engine::LayerMask::NameToLayer(layer));
        object->AddComponent<engine::BoxCollider>();
    }

    // The names and distances of what a ray straight down from 100 meets.
    std::vector<std::string> CastDown(int layerMask, std::size_t maxHits) {
        std::vector<Ridgefell::WorldRayHit> hits(3);  // a stale entry is cleared first
        Ridgefell::CurrentWorldRayCast()(engine::Ray({0.0f, 100.0f, 0.0f}, engine::Vector3::down), layerMask, maxHits,
                                         hits);
        std::vector<std::string> met;
        for (const auto& hit : hits)
            met.push_back((hit.collider ? hit.collider->name() : "?") + "@" + std::to_string(std::lround(hit.distance * 10)));
        return met;
    }
};

TEST_F(PhysicsWorldRayCastTest, HitsComeNearestFirstWithinTheCountAndTheMask) {
    AddBox("Low", 10.0f);
    AddBox("High", 50.0f);
    AddBox("Panel", 30.0f, "UI");
    driver.Step(1.0f / 60);
    const int all = -1;
    const int notUi = ~engine::LayerMask::GetMask("UI");
    EXPECT_EQ(CastDown(all, 8), (std::vector<std::string>{"High@495", "Panel@695", "Low@895"}));
    EXPECT_EQ(CastDown(all, 2), (std::vector<std::string>{"High@495", "Panel@695"}));
    EXPECT_EQ(CastDown(notUi, 8), (std::vector<std::string>{"High@495", "Low@895"}));
    EXPECT_TRUE(CastDown(all, 0).empty());
}

}  // namespace
