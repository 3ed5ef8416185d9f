#pragma once

#include <map>
#include <vector>

namespace ironhold {

/// Where the frames that allocate do it: the call stack of each such frame's first allocation, gathered by stack and
/// printed on the error stream. Only when the environment sets `IRONHOLD_ALLOCATION_STACKS`, since taking a stack costs
/// time; otherwise every call does nothing.
class AllocationStacks {
public:
    AllocationStacks();
    /// Prints what was gathered.
    ~AllocationStacks();
    AllocationStacks(const AllocationStacks&) = delete;
    AllocationStacks& operator=(const AllocationStacks&) = delete;

    /// Before the frame.
    void Watch();
    /// After the frame, once the allocations have been counted.
    void Gather();
    /// Counts the frame last gathered among those printed.
    void Keep();

private:
    void Print() const;

    bool enabled;
    std::vector<void*> last;
    std::map<std::vector<void*>, int> frames;
};

} // namespace ironhold
