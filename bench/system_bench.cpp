#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/app/application.h"
#include "support/catalogue_systems.h"
#include "support/system_rig.h"

// Building and drawing catalogue systems at 540 x 960, with their labels but without the rest of the interface.
namespace Zentara::SectorScene::S3 {
namespace {

using WallClock = std::chrono::steady_clock;

struct SystemApp {
    Application app{{.offscreen = true}, {}};
    SystemRig rig = AddSystemRig(World::Get().Root());
    CatalogueSystems catalogue;

    // The app, too, has shown the Solar System before any other, and made its shaders behind the loading panel.
    SystemApp() {
        rig.builder.CreateSystem(catalogue.Get("The Solar System"));
        while (!WarmedUp()) Frame();
    }
    static bool WarmedUp() {
        return std::ranges::all_of(SpaceRenderer::Instances(), [](const SpaceRenderer* renderer) {
            const auto* warmUp = dynamic_cast<const RendererWarmUp*>(renderer);
            return !warmUp || warmUp->Finished();
        });
    }
    // Gives the milliseconds that it took.
    double Frame() {
        const auto start = WallClock::now();
        app.Step(1 / 60.0f);
        app.Draw();
        return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
};

void RecordToFirstFrame(benchmark::State& state, const char* name) {
    SystemApp system;
    const auto record = system.catalogue.Get(name);
    for (auto _ : state) {
        system.rig.builder.CreateSystem(record);
        system.Frame();
    }
}

// The quickest visit there is: two seconds after the pick, to each body in turn.
void WorstFrameOfAVisit(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        SystemApp system;
        system.rig.builder.CreateSystem(system.catalogue.Get(name));
        double worstFlight = 0, worstArrival = 0;
        for (const Ref<Object>& closeUp : Scene3Globals::Visuals) {
            for (SpaceRenderer* renderer : closeUp->FindAll<SpaceRenderer>()) renderer->Prepare();
            for (int frame = 0; frame < 120; ++frame) worstFlight = std::max(worstFlight, system.Frame());
            closeUp->SetActive(true);
            worstArrival = std::max(worstArrival, system.Frame());
            closeUp->SetActive(false);
        }
        state.counters["worst_flight_ms"] = worstFlight;
        state.counters["worst_arrival_ms"] = worstArrival;
    }
}

BENCHMARK_CAPTURE(RecordToFirstFrame, Sun, "The Solar System")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RecordToFirstFrame, Castor, "Castor")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrameOfAVisit, Sun, "The Solar System")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrameOfAVisit, Trappist, "TRAPPIST-1")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zentara::SectorScene::S3
