// Renderer bounds in the world and the renderer's own material against the shared one.

#include <gtest/gtest.h>

#include "platform/engine/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::Bounds;
using engine::Material;
using engine::MeshRenderer;
using engine::Vector3;
using engine::testing_support::Near;

class RendererTest : public engine_test::EngineTest {};

// The corners of the box from `low` to `high` (the triangles do not matter for bounds).
std::shared_ptr<engine::Mesh> Box(const Vector3& low, const Vector3& high) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Bits 0, 1 and 2 of the counter pick high or low for x, y and z. Corner 5 (binary 101) is
    // high.x, low.y, high.z, so eight passes give each combination once.
    for (int corner = 0; corner < 8; ++corner)
        mesh->vertices.push_back({corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z});
    return mesh;
}

TEST_F(RendererTest, MeshBoundsFollowTheTransformAndFallBackToThePosition) {
    auto object = engine::SceneObject::Create("Sign");
    object->transform().SetPosition({10, 0, 0});
    object->transform().SetEulerAngles({0, 90, 0});
    object->transform().SetLocalScale({2, 1, 1});
    const auto renderer = object->AddComponent<MeshRenderer>();
    // Without a mesh the box shrinks to a point at the object's position; the rotation and scale
    // set above must not give it a size.
    EXPECT_TRUE(Near(renderer->bounds().center, {10, 0, 0}));
    EXPECT_TRUE(Near(renderer->bounds().size(), {0, 0, 0})) << "no filter";

    auto filter = object->AddComponent<engine::MeshFilter>();
    EXPECT_TRUE(Near(renderer->bounds().size(), {0, 0, 0})) << "no mesh";

    // The box is 2 x 2 x 1 around (0, 1, 0). The scale makes it 4 x 2 x 1 and the quarter turn
    // about y swaps x and z, giving 1 x 2 x 4. Its centre lies on the turning axis, so only the
    // position moves it, to (10, 1, 0).
    filter->sharedMesh = Box({-1, 0, -0.5f}, {1, 2, 0.5f});
    const Bounds world = renderer->bounds();
    EXPECT_TRUE(Near(world.center, {10, 1, 0}, 1e-4f));
    EXPECT_TRUE(Near(world.size(), {1, 2, 4}, 1e-4f)) << "the scaled x side turned onto z";

    object->transform().SetEulerAngles({0, 45, 0});
    object->transform().SetLocalScale({1, 1, 1});
    // Bounds stay aligned to the world axes, so a 2 x 2 footprint turned by 45 degrees reaches 2 *
    // cos 45 + 2 * sin 45 = 2.828427 along x and z.
    filter->sharedMesh = Box({-1, 0, -1}, {1, 1, 1});
    EXPECT_TRUE(Near(renderer->bounds().size(), {2.828427f, 1, 2.828427f}, 1e-4f)) << "read at the call";
}

TEST_F(RendererTest, TheRenderersOwnMaterialIsACopyThatNoOtherRendererSees) {
    auto shared = std::make_shared<Material>("Ring");
    shared->SetFloat("_Progress", 0.25f);
    shared->SetInt("_ZWrite", 1);
    const auto first = engine::SceneObject::Create("A")->AddComponent<MeshRenderer>();
    const auto second = engine::SceneObject::Create("B")->AddComponent<MeshRenderer>();
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    // The first call to material() copies the shared material and puts the copy in its place,
    // which is why sharedMaterial() answers the copy below.
    const auto own = first->material();
    EXPECT_EQ(own->name(), "Ring (Instance)");
    EXPECT_FLOAT_EQ(own->GetFloat("_Progress"), 0.25f);
    EXPECT_EQ(own->GetInt("_ZWrite"), 1);
    own->SetFloat("_Progress", 0.75f);
    EXPECT_EQ(first->material(), own) << "made once";
    EXPECT_EQ(first->sharedMaterial(), own);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Progress"), 0.25f);
    EXPECT_FLOAT_EQ(second->sharedMaterial()->GetFloat("_Progress"), 0.25f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Missing"), 0.0f);

    first->SetSharedMaterial(shared);
    EXPECT_NE(first->material(), own) << "a new assignment is copied again on use";

    // A renderer without a material gets one from material(). The check for none has to come
    // first, because that call fills the slot.
    const auto bare = engine::SceneObject::Create("C")->AddComponent<MeshRenderer>();
    EXPECT_FALSE(bare->sharedMaterial());
    ASSERT_TRUE(bare->material());
    EXPECT_EQ(bare->sharedMaterial(), bare->material());
}

}  // namespace
