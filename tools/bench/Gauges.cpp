#include "bench/Gauges.h"

#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <execinfo.h>
#include <fstream>
#include <string>

namespace ironhold {
namespace {

thread_local std::uint64_t allocations = 0;
thread_local bool countsCAllocations = true;

/// Where the first counted allocation since `WatchNextAllocation` came from.
thread_local std::array<void*, maxAllocationStackDepth> watchedStack{};
thread_local int watchedDepth = 0;
thread_local bool watching = false;

/// Called for every counted allocation. Taking the stack may itself allocate the first time, which `watching`,
/// cleared before, keeps from coming back here.
void Watch() {
    if (!watching)
        return;
    watching = false;
    watchedDepth = backtrace(watchedStack.data(), maxAllocationStackDepth);
}

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double StatusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status{fmt::format("/proc/{}/status", process)};
    std::string word;
    while (status >> word && word != field) {
    }
    double kilobytes = NAN;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace

void CountCAllocation() {
    if (!countsCAllocations)
        return;
    ++allocations;
    Watch();
}

double WallSeconds() {
    return Read(CLOCK_MONOTONIC);
}

double ThreadSeconds() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double ResidentMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmRSS:");
}

double PeakResidentMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmHWM:");
}

std::uint64_t AllocationCount() {
    return allocations;
}

void CountCAllocations(bool counted) {
    countsCAllocations = counted;
}

void WatchNextAllocation() {
    // The unwinder loads its library on its first use, which allocates: let that happen before anything is watched.
    static const bool warmed = [] {
        std::array<void*, 1> frame{};
        return backtrace(frame.data(), 1) >= 0;
    }();
    (void)warmed;
    watchedDepth = 0;
    watching = true;
}

std::span<void* const> WatchedAllocationStack() {
    watching = false;
    return {watchedStack.data(), static_cast<std::size_t>(watchedDepth)};
}

} // namespace ironhold

// These stand in front of the C library's own, for the whole program and every library that it loads.

extern "C" {

void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) noexcept {
    ironhold::CountCAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ironhold::CountCAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    ironhold::CountCAllocation();
    return __libc_realloc(block, size);
}

} // extern "C"

void* operator new(std::size_t size) {
    ++ironhold::allocations;
    ironhold::Watch();
    void* block = __libc_malloc(size);
    if (!block)
        std::abort();
    return block;
}

void operator delete(void* block) noexcept {
    __libc_free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    __libc_free(block);
}
