#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace crumple {

constexpr double kMillisecondsInASecond = 1000;

/// Processor time so far, which other programs on a busy machine disturb less than the wall clock.
double processSeconds();
double threadSeconds();
/// The most memory that the process has held.
double peakMegabytes();
/// How often this thread has asked for memory, in the libraries too.
std::uint64_t allocationCount();

/// The value that this fraction of them do not exceed.
double percentile(std::vector<double> values, double fraction);
inline double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}

double mean(const std::vector<double>& values);

/// By the wall clock, which is cheap enough to read for a single frame.
template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace crumple
