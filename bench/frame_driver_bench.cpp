// Cost of one frame with N components that each do a small update; reported per component,
// so a flat figure across N shows the frame grows linearly.

#include <benchmark/benchmark.h>

#include "platform/engine/Component.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    engine::ResetEngine();
    const auto count = static_cast<int>(state.range(0));
    // Ten components per object, objects in small hierarchies, as a park scene has them.
    for (int i = 0; i < count / 10; ++i) {
        auto object = engine::SceneObject::Create("spinner");
        for (int c = 0; c < 10; ++c) object->AddComponent<Spinner>();
    }
    engine::FrameDriver driver;
    driver.Step(0.016f);  // starts them
    for (auto _ : state) driver.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::ResetEngine();
}

}  // namespace

BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000);

BENCHMARK_MAIN();
