#include "Frame/FreedMemory.h"

#include <malloc.h>

namespace {

/// An allocation this large is mapped on its own; a free top this large is given back.
constexpr int HeldFreeBytes = 1 << 20;

}  // namespace

void HoldLittleFreedMemory() {
    static const bool bSet = ::mallopt(M_MMAP_THRESHOLD, HeldFreeBytes) && ::mallopt(M_TRIM_THRESHOLD, HeldFreeBytes);
    (void)bSet;
}

void GiveBackFreedMemory() {
    // The address sanitizer's allocator is its own: glibc's heaps, which this trims, are never set up under it, and
    // two threads trimming them at once crash.
#if !defined(__SANITIZE_ADDRESS__)
    ::malloc_trim(0);
    // Trimming leaves the free top of this thread's heap: a block freed there, as large as a heap may keep free, has
    // the heap cut back to what it uses.
    void* Block = ::malloc(HeldFreeBytes - 4096);
    // Written, so that the allocation is not left out.
    if (Block) *static_cast<volatile char*>(Block) = 0;
    ::free(Block);
#endif
}
