#include "bench/AllocationStacks.h"

#include "bench/Gauges.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <memory>
#include <string>

namespace ironhold {
namespace {

/// The stack's innermost frames are the allocator's own and the counter's.
constexpr std::size_t counterFrames = 2;

/// The function and line of `address`, from the debugging information of the file that holds it. The build's own
/// programs carry that; a library without it gives its exported name at best.
std::string Describe(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return fmt::format("{}", address);
    // One byte back, so that a return address names the line of its call.
    const auto offset =
        reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
    const std::string command = fmt::format("addr2line -Cfpi -e '{}' {:#x} 2>/dev/null", info.dli_fname, offset);
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(command.c_str(), "r"), pclose};
    std::string line;
    if (pipe) {
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()))
            line += buffer.data();
    }
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    if (!line.empty() && !line.starts_with("??"))
        return line;
    if (info.dli_sname) {
        int status = 0;
        const std::unique_ptr<char, void (*)(void*)> name{
            abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), std::free};
        return fmt::format("{} in {}", status == 0 ? name.get() : info.dli_sname, info.dli_fname);
    }
    return fmt::format("{:#x} in {}", offset, info.dli_fname);
}

} // namespace

AllocationStacks::AllocationStacks() : enabled(std::getenv("IRONHOLD_ALLOCATION_STACKS") != nullptr) {}

AllocationStacks::~AllocationStacks() {
    if (enabled)
        Print();
}

void AllocationStacks::Watch() {
    if (enabled)
        WatchNextAllocation();
}

void AllocationStacks::Gather() {
    if (!enabled)
        return;
    const std::span<void* const> stack = WatchedAllocationStack();
    last.clear();
    if (stack.size() > counterFrames)
        last.assign(stack.begin() + counterFrames, stack.end());
}

void AllocationStacks::Keep() {
    if (enabled && !last.empty())
        ++frames[last];
}

void AllocationStacks::Print() const {
    std::vector<std::pair<int, const std::vector<void*>*>> byCount;
    int total = 0;
    for (const auto& [stack, count] : frames) {
        byCount.emplace_back(count, &stack);
        total += count;
    }
    std::ranges::sort(byCount, std::greater{}, [](const auto& entry) { return entry.first; });
    fmt::print(stderr, "The first allocation of {} allocating frames came from:\n", total);
    // Stacks share most of their frames, and each look-up runs a program.
    std::map<void*, std::string> described;
    for (const auto& [count, stack] : byCount) {
        fmt::print(stderr, "\n{} frames:\n", count);
        for (void* address : *stack) {
            auto [entry, isNew] = described.try_emplace(address);
            if (isNew)
                entry->second = Describe(address);
            fmt::print(stderr, "    {}\n", entry->second);
        }
    }
}

} // namespace ironhold
