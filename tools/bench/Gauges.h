#pragma once

#include <cstdint>
#include <span>
#include <sys/types.h>

// What the system can tell about a process.

namespace ironhold {

/// Seconds on a clock that all processes share.
double WallSeconds();
/// Seconds for which this thread has run, in the kernel too. Waiting for a core does not count.
double ThreadSeconds();

double ResidentMegabytes(pid_t process);
double PeakResidentMegabytes(pid_t process);

/// How often this thread has asked for memory, through `new` or the C library.
std::uint64_t AllocationCount();
/// For the graphics driver, whose requests are not the game's. `new` is counted regardless.
void CountCAllocations(bool counted);
/// Counts one call of the C library's allocator, unless the driver is being called.
void CountCAllocation();

/// The deepest call stack that `WatchedAllocationStack` gives.
constexpr int maxAllocationStackDepth = 14;
/// Remembers the call stack of the next allocation that this thread makes and counts.
void WatchNextAllocation();
/// The call stack of the first allocation since `WatchNextAllocation`, innermost first; empty when there was none.
/// Stops watching.
std::span<void* const> WatchedAllocationStack();

} // namespace ironhold
