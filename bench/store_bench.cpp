#include <benchmark/benchmark.h>

#include "core/records/records.h"
#include "engine/base/files.h"
#include "engine/store/save_file.h"

namespace Zentara {
namespace {

constexpr int SystemCount = 184;  // makes a file of 2 MB

std::shared_ptr<ObjectInfo> SampleSystem(int number) {
    auto system = NewRecord(ObjectInfo{.NAME = "System " + std::to_string(number), .SYSTEMSUMMARY = {{"Planet", 5}}});
    for (int i = 1; i <= 5; ++i) {
        const float value = static_cast<float>(number + i) / 7;
        system->COMPONENT.push_back(NewRecord(SystemComponent{
            .NAME = system->NAME + " b",
            .TYPE = "Planet",
            .PLANETTYPE = "Gas Giant",
            .RADIUS_EARTH = value,
            .MASS_EARTH = value * 3,
            .EST_TEMPERATURE = 288,
            .SMAXIS_AU = value / 9,
            .PERIOD_DAYS = value * 11,
            .CATALOGS = {std::make_shared<CatalogInfo>("HD", "209458")},
        }));
    }
    return system;
}

// A large list in front of thirty settings.
struct LargeSaveFile {
    explicit LargeSaveFile(benchmark::State& state, Durability durability = Durability::Cached)
        : file(folder.Path() / "save", durability) {
        for (int i = 0; i < 30; ++i) file.Save("setting" + std::to_string(i), i);
        RecordList<ObjectInfo> systems;
        for (int i = 0; i < SystemCount; ++i) systems.push_back(SampleSystem(i));
        file.Save("SavedObjects", systems);
        bytes = std::filesystem::file_size(file.Path());
        state.counters["file_bytes"] = static_cast<double>(bytes);
    }

    TemporaryDirectory folder;
    SaveFile file;
    std::size_t bytes = 0;
};

void KeyExists(benchmark::State& state) {
    const LargeSaveFile large(state);
    for (auto _ : state) benchmark::DoNotOptimize(large.file.KeyExists("missing"));
}
BENCHMARK(KeyExists)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.1);

void SaveSmallValue(benchmark::State& state, Durability durability) {
    LargeSaveFile large(state, durability);
    for (auto _ : state) large.file.Save("MusicVolume", 0.5f);
}
BENCHMARK_CAPTURE(SaveSmallValue, cached, Durability::Cached)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SaveSmallValue, flushed, Durability::Flushed)->Unit(benchmark::kMillisecond)->UseRealTime();

// From nothing, as a packed file is read: the file, its index, then the records.
void LoadRecords(benchmark::State& state) {
    const LargeSaveFile large(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveFile(large.file.Path()).Load<RecordList<ObjectInfo>>("SavedObjects"));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(large.bytes));
}
BENCHMARK(LoadRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zentara
