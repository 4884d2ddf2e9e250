// One frame of a scene of 1,000 objects, each with one updating component.
#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 0.01f; }
};
}  // namespace

static void BM_FrameOf1000Components(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("Object")->AddComponent<Spinner>();
    engine::Engine::Tick(0.016f);  // everything has started
    for (auto _ : state) engine::Engine::Tick(0.016f);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_FrameOf1000Components)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
