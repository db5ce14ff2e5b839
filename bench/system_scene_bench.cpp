#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/globals/scene_names.h"
#include "core/settings/configuration.h"
#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "engine/ui/scroll_view.h"
#include "scenes/system/system_scene.h"
#include "server/local_server.h"
#include "system/controller/scene3.h"
#include "system/lists/stellar_object_list.h"
#include "system/scene3_globals.h"

// The whole system scene at 540 x 960, against the local server.
namespace Zentara::SectorScene::S3 {
namespace {

struct SceneApp {
    LogRedirect silence{[](std::string_view) {}};
    LocalServer server;
    Application app{{.offscreen = true}, {{SceneName::System, BuildSystemScene}}};

    SceneApp() {
        Config() = {.ServerAddress = server.Address(), .PUB_KEY = server.Pin()};
        Saves().Save("tutorial", false);
        World::Get().LoadScene(SceneName::System);
        Frames(180);
    }
    // The milliseconds of each, without the waits for the server, from the shortest to the longest.
    std::vector<double> Frames(int count) {
        std::vector<double> frames(count);
        for (double& frame : frames) {
            WaitForHttpCalls(std::chrono::seconds(5));
            const auto start = std::chrono::steady_clock::now();
            app.Step(1 / 60.0f);
            app.Draw();
            frame = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        std::sort(frames.begin(), frames.end());
        return frames;
    }
    void Report(benchmark::State& state) {
        const std::vector<double> frames = Frames(300);
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    }
};

// One frame reads the reply, stores it, builds the system and draws it.
void ReplyToFirstFrame(benchmark::State& state, const char* name) {
    SceneApp scene;
    Saves().Save("SystemNameToGO", name);
    for (auto _ : state) {
        CommonGlobals::currentObjectInfo = Scene3Globals::objInfo = nullptr;
        RaiseEvent("Trigger GetSystemInfo");
        state.SetIterationTime(scene.Frames(1).front() / 1000);
        if (!Scene3Globals::objInfo) state.SkipWithError("the frame built no system");
    }
    scene.Report(state);
}

// Of the Hyades, with every name.
void FullestSector(benchmark::State& state) {
    SceneApp scene;
    Scene3Globals::showAllStarNames = StarNames::All;
    Scene3Globals::SetSector({-4, 0, -2});
    World::Get().FindActive<Scene3>()->SectorSpawner->ExitSystemButton->Get<Button>().Click();
    for (auto _ : state) scene.Report(state);
    state.counters["systems"] = static_cast<double>(Scene3Globals::Systems.size());
}

void Click(std::string_view name) {
    Object& control = *View::Named("SearchView").Owner().Find(name);
    control.Find<Button>() ? control.Get<Button>().Click() : control.Get<Toggle>().Click();
}

// From the top to the end of what the sheet shows, at the speed of a fling, over the Solar System.
void ReportScrolling(benchmark::State& state, SceneApp& scene, RecyclingGrid& grid) {
    constexpr float UnitsPerFrame = 30;
    ScrollView& scroll = *grid.Owner().FindInParents<ScrollView>();
    std::vector<double> frames;
    for (auto _ : state) {
        for (float offset = 0; offset < scroll.MaxOffset(); offset += UnitsPerFrame) {
            scroll.SetOffset(offset);
            frames.push_back(scene.Frames(1).front());
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["items"] = grid.ItemCount();
    state.counters["median_ms"] = frames.at(frames.size() / 2);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
}

// Each figure is painted as it first comes into view.
void ScrollConstellations(benchmark::State& state) {
    SceneApp scene;
    View::Named("SearchView").Show();
    Click("Stars");
    Click("Constellation");
    scene.Frames(30);
    ReportScrolling(state, scene, *View::Named("SearchView").Owner().FindInChildren<RecyclingGrid>());
}

// The catalogue has fewer black holes than a list can hold, so their rows are repeated.
void ScrollFullList(benchmark::State& state) {
    SceneApp scene;
    Click("Black holes");
    scene.Frames(30);
    auto& list = *World::Get().FindActive<StellarObject1ImageAdapter>();
    auto rows = list.Data.Items();
    for (std::size_t i = 0; rows.size() < 200; ++i) rows.push_back(list.Data[static_cast<int>(i) % list.Data.Count()]);
    list.Data.Reset(rows);
    scene.Frames(2);
    ReportScrolling(state, scene, list);
}

BENCHMARK(ScrollConstellations)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollFullList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplyToFirstFrame, Sun, "The Solar System")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplyToFirstFrame, Castor, "Castor")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(FullestSector)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zentara::SectorScene::S3
