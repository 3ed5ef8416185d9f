/*
 * Runs the benchmarks that yield the wanted figures and prints a line with name and value for each
 * of those. Every benchmark is measured in a child process that does its own printing, so a
 * failure there lets the others run and only changes the exit status. With --launch, the program
 * instead becomes the game start that startBenchmark times.
 */
#include "bench/Benchmarks.h"
#include "bench/ChildProcess.h"
#include "bench/Veteran.h"

#include <CLI/CLI.hpp>

namespace ironhold {
namespace {

// Differs from EXIT_FAILURE, which tells that a figure could not be measured.
constexpr int usageError = 2;

constexpr std::array benchmarks{&simulationBenchmark, &frameBenchmark, &lowestQualityBenchmark, &crowdBenchmark,
                                &mapLoadBenchmark,    &startBenchmark, &clientMemoryBenchmark,  &serverBenchmark};

std::vector<std::string> AllFigures() {
    std::vector<std::string> figures;
    for (const Benchmark* benchmark : benchmarks)
        figures.insert(figures.end(), benchmark->figures.begin(), benchmark->figures.end());
    return figures;
}

/// False when any of them could not be measured.
bool Print(const std::vector<std::string>& figures) {
    const auto isWanted = [&](std::string_view figure) { return std::ranges::count(figures, figure) > 0; };
    const Veteran veteran;
    bool complete = true;
    for (const Benchmark* benchmark : benchmarks) {
        // One wanted figure is enough to run the whole benchmark; its unwanted ones are dropped
        // when printing.
        if (std::ranges::none_of(benchmark->figures, isWanted))
            continue;
        ChildProcess run{[&] {
            const std::vector<double> values = benchmark->measure(veteran);
            // Values match figures by index. At most two decimals and six significant digits are
            // printed: 1.23456 gives 1.23, and 12345.678 gives 12345.7.
            for (std::size_t i = 0; i < values.size(); ++i)
                if (isWanted(benchmark->figures[i]))
                    fmt::print("{} {:g}\n", benchmark->figures[i], std::round(values[i] * 100) / 100);
        }};
        complete &= run.Wait();
    }
    return complete;
}

int Main(int argc, char** argv) {
    std::vector<std::string> figures;
    std::string launchFolder;

    CLI::App flags{"Measures Ironhold's speed, as docs/performance.md describes.", "ironhold-bench"};
    flags.add_option("figures", figures, "The figures to measure (default: all)")->check(CLI::IsMember(AllFigures()));
    // An empty group name keeps the option out of the help text.
    flags.add_option("--launch", launchFolder)->group("");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for a request for help too, with exit code 0, so that counts as success.
        return flags.exit(error) == 0 ? EXIT_SUCCESS : usageError;
    }
    if (!launchFolder.empty())
        LaunchAndQuit(launchFolder);
    return Print(figures.empty() ? AllFigures() : figures) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace ironhold

int main(int argc, char** argv) {
    return ironhold::Main(argc, argv);
}
