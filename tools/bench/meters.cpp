/*
 * Reads processor clocks, peak memory and a count of allocations, and sums up samples as a
 * percentile or a mean. The count comes from replacing `malloc`, `calloc` and `realloc` for the
 * whole program: each adds one to a counter and passes the request on to glibc. Clocks and count
 * only grow, so the cost of a piece of work is the difference between two readings.
 */
#include "bench/meters.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>
#include <stdexcept>

#include "engine/base/ensure.h"

namespace crumple {
namespace {

// One counter a thread needs no lock. Its constant start value means that no initialiser has to
// run inside `malloc`.
thread_local std::uint64_t allocations = 0;

double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}

}  // namespace

// These take the place of the C library's own, which `new` calls as well.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
    // Counts as a request even where the block can grow in place.
    ++allocations;
    return __libc_realloc(memory, size);
}
}

double processSeconds() {
    return secondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double threadSeconds() {
    return secondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double peakMegabytes() {
    // `getrusage` would also count the program that started this one.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The number after the label is in kilobytes: "VmHWM: 51200 kB" gives 50.
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the system does not tell how much memory is held");
}

std::uint64_t allocationCount() {
    return allocations;
}

double percentile(std::vector<double> values, double fraction) {
    ensure(!values.empty(), "something was measured");
    // The fraction must lie from 0 to 1. Half of 21 values picks index 10, the true middle; half
    // of 4 values gives 1.5, which rounds to index 2, the upper of the middle two.
    const auto chosen = values.begin() + std::lround(fraction * (values.size() - 1));
    std::ranges::nth_element(values, chosen);
    return *chosen;
}

double mean(const std::vector<double>& values) {
    ensure(!values.empty(), "something was measured");
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace crumple
