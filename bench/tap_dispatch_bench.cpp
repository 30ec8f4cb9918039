// World tap dispatch among 1,000 registered objects: one tap (the frame its finger goes down and
// the frame it lifts) through the dispatcher, beside the bare ray cast of the same tap against
// the same colliders. The colliders are spheres cast by brute force, the stand-in that the world
// ray-cast seam (presentation/input/WorldRayCast.h) holds until the physics layer fills it; the
// figure of interest is the dispatcher's cost over its cast. The frames themselves (1,000 scene
// objects) are measured alone too, so that the tap's own part shows.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "presentation/input/RayManager.h"
#include "presentation/input/RayPriority.h"
#include "tests/presentation/ParkCamera.h"
#include "tests/support/SphereColliders.h"

namespace {

using engine::Vector3;

constexpr int kObjects = 1000;
constexpr float kRadius = 1.0f;

// The park camera (tests/presentation/ParkCamera.h) over a 40 x 25 grid of registered objects, every third one with a priority,
// and a tap point on the screen over one of them.
struct Park {
    Park() {
        engine::Log::SetEcho(false);
        engine::ResetEngine();
        camera = presentation_test::MakeParkCamera();
        manager = engine::SceneObject::Create("RayManager")->AddComponent<RayManager>();
        for (int i = 0; i < kObjects; ++i) {
            auto object = engine::SceneObject::Create("Prop");
            object->transform().SetPosition({-60.0f + 3.0f * static_cast<float>(i % 40), 0.0f,
                                             -37.5f + 3.0f * static_cast<float>(i / 40)});
            if (i % 3 == 0) object->AddComponent<Ridgefell::RayPriority>()->Priority = i % 2;
            manager->Register(object, "tap", [this](engine::Handle<engine::Transform>) { ++answered; });
            spheres.spheres.push_back({object, kRadius});
        }
        spheres.Install();
        const Vector3 screen = camera->WorldToScreenPoint({0, 0, 1.5f});  // a prop near the view's centre
        tapPoint = {screen.x, screen.y};
        driver.Step(1.0f / 60);
    }
    ~Park() {
        Ridgefell::SetWorldRayCast({});
        engine::ResetEngine();
    }

    engine::FrameDriver driver;
    engine::Handle<engine::Camera> camera;
    engine::Handle<RayManager> manager;
    testing_support::SphereColliders spheres;
    engine::Vector2 tapPoint;
    long answered = 0;
};

void BM_TapDispatch(benchmark::State& state) {
    Park park;
    for (auto _ : state) {
        engine::Input::BeginTouch(0, park.tapPoint);
        park.driver.Step(1.0f / 60);
        engine::Input::EndTouch(0);
        park.driver.Step(1.0f / 60);
    }
    if (park.answered != static_cast<long>(state.iterations())) state.SkipWithError("a tap was not answered");
    state.SetLabel("one tap, two frames, 1000 registered objects");
}
BENCHMARK(BM_TapDispatch)->Unit(benchmark::kMicrosecond);

// The same two frames without a touch: the frame cost of the scene that a tap's figure includes.
void BM_TwoFramesWithoutTap(benchmark::State& state) {
    Park park;
    for (auto _ : state) {
        park.driver.Step(1.0f / 60);
        park.driver.Step(1.0f / 60);
    }
    state.SetLabel("two frames of the same scene, no touch");
}
BENCHMARK(BM_TwoFramesWithoutTap)->Unit(benchmark::kMicrosecond);

void BM_BareRayCast(benchmark::State& state) {
    Park park;
    std::vector<Ridgefell::WorldRayHit> hits;
    hits.reserve(RayManager::MaxHits);
    for (auto _ : state) {
        const engine::Ray ray = park.camera->ScreenPointToRay({park.tapPoint.x, park.tapPoint.y, 0});
        park.spheres.Cast(ray, RayManager::MaxHits, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetLabel("the same tap's ray against the same 1000 colliders");
}
BENCHMARK(BM_BareRayCast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
