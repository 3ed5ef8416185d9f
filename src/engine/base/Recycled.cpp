#include "engine/base/Recycled.h"

#include <algorithm>
#include <array>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ironhold::Recycled {
namespace {

constexpr std::size_t granule = 32;
constexpr std::size_t largestRecycled = 2048;
constexpr std::size_t classCount = largestRecycled / granule;

struct FreeBlock {
    FreeBlock* next;
};

/// One list of idle blocks for each size class. They live as long as the thread.
thread_local std::array<FreeBlock*, classCount> idle{};
/// How many blocks of each class have been made, idle or not.
thread_local std::array<std::size_t, classCount> made{};

std::size_t ClassOf(std::size_t size) {
    return (size + granule - 1) / granule - 1;
}

} // namespace

void* Take(std::size_t size) {
    if (size == 0 || size > largestRecycled)
        return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    if (FreeBlock* block = idle[sizeClass]) {
        idle[sizeClass] = block->next;
        return block;
    }
    ++made[sizeClass];
    return ::operator new((sizeClass + 1) * granule);
}

void Give(void* block, std::size_t size) noexcept {
    if (!block)
        return;
    if (size == 0 || size > largestRecycled)
        return ::operator delete(block);
    const std::size_t sizeClass = ClassOf(size);
    idle[sizeClass] = new (block) FreeBlock{idle[sizeClass]};
}

void Stock(std::size_t largest, std::size_t count) {
    const std::size_t last = ClassOf(std::min(largest, largestRecycled));
    for (std::size_t sizeClass = 0; sizeClass <= last; ++sizeClass)
        for (; made[sizeClass] < count; ++made[sizeClass])
            idle[sizeClass] = new (::operator new((sizeClass + 1) * granule)) FreeBlock{idle[sizeClass]};
}

} // namespace ironhold::Recycled

namespace ironhold {

void KeepHeapCompact() {
#if defined(__GLIBC__)
    // A fixed threshold, since the C library's own rises with each large block freed and then keeps them in the heap.
    constexpr int largeBlock = 256 * 1024;
    static const bool once = mallopt(M_MMAP_THRESHOLD, largeBlock) != 0;
    (void)once;
#endif
}

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    // The C library otherwise keeps freed memory for the process, and a whole map's worth would stay resident.
    malloc_trim(0);
#endif
}

} // namespace ironhold
