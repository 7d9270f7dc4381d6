#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/SettingsUtils.h"
#include "core/UserData.h"
#include "engine/storage/Storage.h"

namespace {

// One full save of the player record as every property write does it: serialise, write a
// temporary file, flush it to disk, rename it over the old one, flush the folder. On the real
// disk (the temporary folder here), not in memory.
void BM_SaveUserData(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("horde-bench-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::filesystem::path previousRoot = engine::Storage::PersistentDataPath();
    engine::Storage::SetRoot(dir);
    UserData data;
    data.soundVolume = 0.7f;
    for (auto _ : state) {
        ++data.money;
        const engine::FileResult saved = SettingsUtils::Save(UserData::USER_DATA_KEY, data);
        if (!saved) state.SkipWithError(saved.error.c_str());
    }
    engine::Storage::SetRoot(previousRoot);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveUserData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveSerialiseOnly(benchmark::State& state) {
    UserData data;
    for (auto _ : state) {
        ++data.money;
        benchmark::DoNotOptimize(data.ToJson());
    }
}
BENCHMARK(BM_SaveSerialiseOnly);

}  // namespace
