// Reading the settings file when it is 100 MB of line breaks: the read is refused by its size
// before anything is read, so it costs a stat, not seconds and gigabytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/files.hpp"

namespace {

void HugeSettingsFileRead(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("orvane-bench-files-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::SaveArea area(dir);
    {
        fs::create_directories(dir / "config");
        std::ofstream out(dir / "config/config", std::ios::binary);
        const std::string mb(1024 * 1024, '\n');
        for (int i = 0; i < 100; ++i) out << mb;
    }
    for (auto _ : state) {
        auto lines = area.read_lines("config/config", engine::kSmallFileCap, 11);
        benchmark::DoNotOptimize(lines);
    }
    fs::remove_all(dir);
}
BENCHMARK(HugeSettingsFileRead);

}  // namespace
