// K concurrent big falls: a frame of K tourists following their falling ragdoll copies (the
// physics step of the copies' bodies and joints, the follow and the full-body IK), beside bare
// Bullet stepping the same bodies and joints (same shapes, masses, limits and starting
// velocity) on the same ground. Each iteration times 50 frames of 0.02 s from the throw (one
// physics step a frame); figures per fall and frame that stay flat across K show linear
// growth.

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "park/ride/RagdollController.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/park/ride/RagdollFixture.h"
#include "tests/support/PhysicsGround.h"

namespace {

using engine::Vector3;

// Drops K skeletons laid out on a grid, once through the engine with a RagdollController per
// tourist and once in a plain Bullet world. Both sides take bones, places and throw velocity from
// the same sources and build a new world for each iteration while the timer is paused. The timed
// part is then a fixed number of steps, which ReportPerFall turns into time per fall and frame.
constexpr float kStep = 0.02f;
constexpr int kFrames = 50;
constexpr float kSpacing = 3.0f;
const Vector3 kThrow(0.0f, 2.0f, 6.0f);

// Fills rows of 16 along x, then moves on along z: fall 37 has column 5 and row 2, so it stands at
// (15, 0.2, 6). At 128 falls the grid reaches x = 45 and z = 21, well within the bare ground box's
// half extent of 100.
Vector3 PlaceOf(int fall) { return {static_cast<float>(fall % 16) * kSpacing, 0.2f, static_cast<float>(fall / 16) * kSpacing}; }

void ReportPerFall(benchmark::State& state, int falls) {
    // An inverted rate gives seconds per unit. For example, 10 iterations of 8 falls make 10 * 8 *
    // 50 = 4000 units, so 2 seconds of measured time would show as 0.5 ms.
    state.counters["per_fall_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * falls * kFrames,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RagdollFalls(benchmark::State& state) {
    const int falls = static_cast<int>(state.range(0));
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        engine::ResetEngine();
        engine::FrameDriver driver;
        testing_support::MakeGround(200.0f);
        std::vector<engine::Handle<Ridgefell::RagdollController>> controllers;
        for (int i = 0; i < falls; ++i) {
            auto rider = ride_test::MakeRider(PlaceOf(i));
            auto controller = rider.tourist->AddComponent<Ridgefell::RagdollController>();
            controller->RagdollTarget = rider.copy;
            controllers.push_back(controller);
        }
        driver.Step(0.0f);  // prepared
        // Follows the zero-length step, so each controller has had a frame with its target set,
        // and precedes the resumed timer, so the switch to the ragdoll is not measured.
        for (auto& controller : controllers) controller->EnableRagdoll(kThrow);
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) driver.Step(kStep);
    }
    engine::ResetEngine();
    ReportPerFall(state, falls);
}

// The same skeleton in a bare Bullet world: one body per bone (a sphere of radius 0.06, mass 1,
// no damping), a cone-twist joint to its parent bone at the bone's origin with the platform's
// default limits, and the ground box.
struct BareWorld {
    // The world keeps pointers to the dispatcher, broadphase, solver and configuration, so these
    // are declared before it and destroyed after it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btSphereShape bone{0.06f};
    btBoxShape groundShape{btVector3(100.0f, 0.5f, 100.0f)};
    std::unique_ptr<btCollisionObject> ground;
    // Bullet stores raw pointers to bodies and joints; ownership is in these vectors. Growth moves
    // the unique_ptrs but not the objects, so the pointers held by the world stay valid.
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    BareWorld() {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        ground = std::make_unique<btCollisionObject>();
        ground->setCollisionShape(&groundShape);
        // The box has a half height of 0.5 and is centred at y = -0.5, which puts its top face at
        // y = 0.
        ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, -0.5f, 0.0f)));
        // The ground is in group 2 and accepts group 1; bones are in group 1 and accept 1 | 2, so
        // both sides of the filter agree.
        world.addCollisionObject(ground.get(), 2, 1);
    }
    // The owning vectors are declared after the world and so are destroyed before it. Everything
    // is taken out here first, joints before the bodies they connect.
    ~BareWorld() {
        for (auto& joint : joints) world.removeConstraint(joint.get());
        for (auto& body : bodies) world.removeRigidBody(body.get());
        world.removeCollisionObject(ground.get());
    }

    void AddSkeleton(const Vector3& at) {
        // Parallel to positions by index, and local to one skeleton, so a parent name cannot match
        // a bone of an earlier fall.
        std::vector<std::pair<const char*, btRigidBody*>> made;
        std::vector<btVector3> positions;
        for (const auto& skeletonEntry : ride_test::Skeleton()) {
            btVector3 position(skeletonEntry.local.x, skeletonEntry.local.y, skeletonEntry.local.z);
            btRigidBody* parent = nullptr;
            btVector3 parentPosition(at.x, at.y, at.z);
            // A parent is found only among bones already made, so the skeleton must list parents
            // before children. A bone with a null parent skips the search and is placed relative
            // to the fall's own position.
            for (std::size_t i = 0; skeletonEntry.parent && i < made.size(); ++i)
                if (std::string_view(made[i].first) == skeletonEntry.parent) {
                    parent = made[i].second;
                    parentPosition = positions[i];
                }
            position += parentPosition;
            btVector3 inertia;
            bone.calculateLocalInertia(1.0f, inertia);
            motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), position)));
            auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, motions.back().get(), &bone, inertia));
            // Bullet compares squared speed with the squared threshold, so the square root makes
            // the effective limit 0.02.
            body->setSleepingThresholds(std::sqrt(0.02f), std::sqrt(0.02f));
            body->setLinearVelocity(btVector3(kThrow.x, kThrow.y, kThrow.z));
            world.addRigidBody(body.get(), 1, 1 | 2);
            if (parent) {
                btTransform frameA(btQuaternion::getIdentity(), btVector3(0, 0, 0));
                // Both frames describe the same point, the bone's origin. The plain difference of
                // positions is correct in the parent's space because all bodies start with
                // identity rotation.
                btTransform frameB(btQuaternion::getIdentity(), position - parentPosition);
                auto joint = std::make_unique<btConeTwistConstraint>(*body, *parent, frameA, frameB);
                joint->setLimit(45.0f * SIMD_RADS_PER_DEG, 45.0f * SIMD_RADS_PER_DEG, 30.0f * SIMD_RADS_PER_DEG);
                // The true argument turns off collisions between the two linked bodies.
                world.addConstraint(joint.get(), true);
                joints.push_back(std::move(joint));
            }
            made.emplace_back(skeletonEntry.name, body.get());
            positions.push_back(position);
            bodies.push_back(std::move(body));
        }
    }
};

void BM_BareBulletFalls(benchmark::State& state) {
    const int falls = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto bare = std::make_unique<BareWorld>();
        for (int i = 0; i < falls; ++i) bare->AddSkeleton(PlaceOf(i));
        state.ResumeTiming();
        // With zero as the maximum number of substeps, Bullet advances by exactly the time passed
        // in, one simulation step per call, with no remainder carried over.
        for (int frame = 0; frame < kFrames; ++frame) bare->world.stepSimulation(kStep, 0, kStep);
        state.PauseTiming();
        // Tearing the world down is kept out of the measured time.
        bare.reset();
        state.ResumeTiming();
    }
    ReportPerFall(state, falls);
}

}  // namespace

BENCHMARK(BM_RagdollFalls)->Arg(1)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBulletFalls)->Arg(1)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
