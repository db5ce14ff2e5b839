#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "app/launch/launch.h"
#include "app/launch/scene_list.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "galaxy/startup/scene1.h"

// From nothing to the first frame of the galaxy without the loading panel, at 540 x 960 and in real time. It counts
// the start of the local server, but not the making of its key, nor the loading of the program itself.
namespace Zentara {
namespace {

using WallClock = std::chrono::steady_clock;

double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

double SecondsToGalaxy(const std::filesystem::path& data, bool offline) {
    const auto start = WallClock::now();
    Launch launch({.dataDirectory = data,
                   .window = {.offscreen = true},
                   .offline = offline,
                   .serverStateDirectory = LocalServer::BuildStateDirectory()},
                  SceneList());
    for (auto last = WallClock::now();;) {
        const double seconds = SecondsSince(std::exchange(last, WallClock::now()));
        launch.App().Step(static_cast<float>(seconds));
        launch.App().Draw();
        const auto* scene = World::Get().FindActive<GalaxyScene::S1::Scene1>();
        if (scene && !scene->loadingParent->IsActiveSelf()) return SecondsSince(start);
        std::this_thread::sleep_until(last + std::chrono::milliseconds(16));
    }
}

void LaunchToGalaxy(benchmark::State& state, bool cached, bool offline) {
    const LogRedirect silence{[](std::string_view) {}};
    const TemporaryDirectory data;
    if (cached) SecondsToGalaxy(data.Path(), offline);
    for (auto _ : state) state.SetIterationTime(SecondsToGalaxy(data.Path(), offline));
}

BENCHMARK_CAPTURE(LaunchToGalaxy, First, false, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LaunchToGalaxy, Later, true, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LaunchToGalaxy, FirstOffline, false, true)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zentara
