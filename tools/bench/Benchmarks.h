#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace ironhold {

class Veteran;

/// One run of the game, in a process of its own, and the figures that it yields.
struct Benchmark {
    std::vector<std::string_view> figures;
    /// Returns their values in the same order.
    std::vector<double> (*measure)(const Veteran& veteran);
};

extern const Benchmark simulationBenchmark;
extern const Benchmark frameBenchmark;
extern const Benchmark lowestQualityBenchmark;
extern const Benchmark crowdBenchmark;
extern const Benchmark mapLoadBenchmark;
extern const Benchmark startBenchmark;
extern const Benchmark clientMemoryBenchmark;
extern const Benchmark serverBenchmark;

/// What `startBenchmark` times, by launching this program again: the game's start, up to the first frame that shows
/// the colony.
[[noreturn]] void LaunchAndQuit(const std::filesystem::path& dataDirectory);

} // namespace ironhold
