// The collider nearest to a point among those overlapping a sphere around it, with and without
// the caller's buffer.

#include <gtest/gtest.h>

#include <array>

#include "foundations/extensions/Vector3Extension.h"
#include "platform/physics/Collider.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;

class VectorNearestTest : public engine_test::EngineTest {
protected:
    void Sphere(const char* name, const Vector3& at, int layer = 0) {
        auto object = engine::SceneObject::Create(name);
        object->transform().SetPosition(at);
        object->SetLayer(layer);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    }
};

TEST_F(VectorNearestTest, GetNearestKeepsTheFirstOfEquallyNearOnesAndHonoursTheMask) {
    Sphere("Far", {0.0f, 0.0f, 3.0f});
    Sphere("Left", {-1.0f, 0.0f, 0.0f});
    Sphere("Right", {1.0f, 0.0f, 0.0f});
    Sphere("Hidden", {0.0f, 0.5f, 0.0f}, 2);
    EXPECT_EQ(Vector3Extension::GetNearest(Vector3::zero, 5.0f, ~(1 << 2))->name(), "Left");
    EXPECT_EQ(Vector3Extension::GetNearest(Vector3::zero, 5.0f, -1)->name(), "Hidden");
    EXPECT_FALSE(Vector3Extension::GetNearest({50.0f, 0.0f, 0.0f}, 5.0f, -1));

    std::array<engine::Handle<engine::Collider>, 1> one;
    EXPECT_EQ(Vector3Extension::GetNearestNonAlloc(Vector3::zero, 5.0f, one, -1)->name(), "Far")
        << "the buffer holds the query's first collider only";
}

}  // namespace
