#pragma once

#include <cstddef>

namespace ironhold {

/// Memory for small things that come and go every frame, such as routines. A block given back is kept for the next of
/// its size on the same thread instead of going back to the C library, so that a steady game asks for none.
namespace Recycled {

/// Never null. Blocks above a size class's limit come straight from the C library.
void* Take(std::size_t size);
/// `size` is the one that `block` was taken with.
void Give(void* block, std::size_t size) noexcept;
/// Makes sure that at least `count` blocks of every size class up to `largest` bytes have been made on this thread, so
/// that a fight which has more things going at once than ever before still finds them idle. For behind a loading
/// screen.
void Stock(std::size_t largest, std::size_t count);

} // namespace Recycled

/// Hands the memory that has been freed back to the system, after something large such as a scene has gone.
void ReleaseFreedMemory();
/// Once for the process: large blocks, such as meshes, then go back to the system as soon as they are freed, instead of
/// leaving holes in the heap that scene after scene widens.
void KeepHeapCompact();

/// A base that makes a class's own instances recycled.
struct RecycledMemory {
    static void* operator new(std::size_t size) { return Recycled::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { Recycled::Give(block, size); }
};

/// An allocator of recycled memory, for records made and dropped as a fight goes on: with `std::allocate_shared` the
/// record and its count share one recycled block.
template <class T>
struct RecycledAllocator {
    using value_type = T;

    RecycledAllocator() = default;
    template <class U>
    RecycledAllocator(const RecycledAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "recycled blocks have the C library's alignment");
        return static_cast<T*>(Recycled::Take(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { Recycled::Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const RecycledAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace ironhold
