/*
 * Runs one named benchmark group, or every group in table order when none is named, and gathers
 * their figures before printing any. Figures go to standard output, one name and value a line,
 * while warnings and failures go to standard error and so stay out of a pipe. A figure over its
 * budget is only warned about and leaves the exit status at 0.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bench/figures.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
    using namespace crumple;

    // `IsMember` takes the first half of each pair as an allowed name, so a group added here is
    // accepted on the command line too.
    const std::vector<std::pair<std::string, Figures (*)()>> groups{{"tour", measureTour},
                                                                    {"flight", measureFlight},
                                                                    {"scaling", measureScaling},
                                                                    {"drawn", measureDrawn},
                                                                    {"relay", measureRelay}};
    std::string only;
    CLI::App commandLine("Measures how fast Crumple is, without a window.", "crumple-bench");
    commandLine.add_option("GROUP", only, "Measures only this, as for a profiler")->check(CLI::IsMember(groups));
    CLI11_PARSE(commandLine, argc, argv);

    setLogLevel(LogLevel::warning);
    Figures figures;
    try {
        for (const auto& [name, measure] : groups) {
            if (only.empty() || only == name) std::ranges::copy(measure(), std::back_inserter(figures));
        }
    } catch (const std::exception& failure) {
        // One group that throws ends the run, and the figures of those before it are not printed.
        fmt::print(stderr, "crumple-bench: {}\n", failure.what());
        return 1;
    }
    for (const auto& [name, value, budget] : figures) {
        if (value > budget) fmt::print(stderr, "{} is over its budget of {}.\n", name, budget);
    }
    for (const Figure& figure : figures) fmt::print("{} {:.4g}\n", figure.name, figure.value);
    return 0;
}
