// Tearing down K sibling objects in one frame: K roots, K children of one parent each destroyed,
// or one parent destroyed with its K children. Each case creates the K objects, destroys them
// and steps one frame; its reference creates the same objects alone (the clean-up untimed).
// Goal: create-and-destroy within 2x of create at every K, i.e. teardown linear in K.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace {

enum Layout { Roots = 0, Children = 1, WholeParent = 2 };

struct Siblings {
    engine::Handle<engine::SceneObject> parent;
    std::vector<engine::Handle<engine::SceneObject>> objects;
};

Siblings Create(Layout layout, int count) {
    Siblings made;
    if (layout != Roots) made.parent = engine::SceneObject::Create("parent");
    made.objects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto object = engine::SceneObject::Create("sibling");
        if (made.parent) object->transform().SetParent(&made.parent->transform(), false);
        made.objects.push_back(std::move(object));
    }
    return made;
}

void Destroy(Layout layout, const Siblings& made) {
    if (layout == WholeParent) {
        engine::Destroy(*made.parent);
        return;
    }
    for (const auto& object : made.objects) engine::Destroy(*object);
}

void Report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

void BM_CreateSiblings(benchmark::State& state) {
    const auto layout = static_cast<Layout>(state.range(0));
    const auto count = static_cast<int>(state.range(1));
    engine::ResetEngine();
    for (auto _ : state) {
        Siblings made = Create(layout, count);
        benchmark::DoNotOptimize(made.objects.data());
        state.PauseTiming();
        made = {};
        engine::ResetEngine();
        state.ResumeTiming();
    }
    Report(state);
}

void BM_CreateAndDestroySiblings(benchmark::State& state) {
    const auto layout = static_cast<Layout>(state.range(0));
    const auto count = static_cast<int>(state.range(1));
    engine::ResetEngine();
    engine::FrameDriver driver;
    for (auto _ : state) {
        Siblings made = Create(layout, count);
        Destroy(layout, made);
        driver.Step(0.016f);
        benchmark::DoNotOptimize(made.objects.data());
    }
    Report(state);
    engine::ResetEngine();
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"layout", "K"});
    for (const int layout : {Roots, Children, WholeParent})
        for (const int count : {1000, 10000, 100000}) bench->Args({layout, count});
    bench->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_CreateSiblings)->Apply(Sizes);
BENCHMARK(BM_CreateAndDestroySiblings)->Apply(Sizes);

BENCHMARK_MAIN();
