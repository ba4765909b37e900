/*
 * Holds the process-wide allocation hooks and routes the library's allocations through them. Each
 * hook is an atomic function pointer that starts as the C library's function and is loaded afresh
 * on every call, so a change takes effect at the next allocation.
 */
#include "apiframework/Memory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace apiframework {
namespace {

/// Atomic because another thread of the embedding program may already be using value trees.
template <class Function, Function kDefault>
class Hook {
public:
    // Null is swapped for the default here, so `get` never returns null and callers need no check.
    // Relaxed order makes each hook whole by itself but gives no order among the five.
    void set(Function hook) { hook_.store(hook ? hook : kDefault, std::memory_order_relaxed); }
    Function get() const { return hook_.load(std::memory_order_relaxed); }

private:
    std::atomic<Function> hook_{kDefault};
};

// Constant initialization sets the defaults before any code runs, so static constructors elsewhere
// can already allocate.
constinit Hook<MallocFunction, std::malloc> mallocHook;
constinit Hook<FreeFunction, std::free> freeHook;
constinit Hook<ReallocFunction, std::realloc> reallocHook;
constinit Hook<StrdupFunction, ::strdup> strdupHook;
constinit Hook<CallocFunction, std::calloc> callocHook;

}  // namespace

void setMallocFunction(MallocFunction hook) {
    mallocHook.set(hook);
}
void setFreeFunction(FreeFunction hook) {
    freeHook.set(hook);
}
void setReallocFunction(ReallocFunction hook) {
    reallocHook.set(hook);
}
void setStrdupFunction(StrdupFunction hook) {
    strdupHook.set(hook);
}
void setCallocFunction(CallocFunction hook) {
    callocHook.set(hook);
}

MallocFunction getMallocFunction() {
    return mallocHook.get();
}
FreeFunction getFreeFunction() {
    return freeHook.get();
}
ReallocFunction getReallocFunction() {
    return reallocHook.get();
}
StrdupFunction getStrdupFunction() {
    return strdupHook.get();
}
CallocFunction getCallocFunction() {
    return callocHook.get();
}

void* allocate(std::size_t size) {
    return mallocHook.get()(size);
}

void deallocate(void* memory) {
    // A custom free hook is never handed null.
    if (memory) freeHook.get()(memory);
}

void* reallocate(void* memory, std::size_t size) {
    return reallocHook.get()(memory, size);
}

void* allocateOrThrow(std::size_t size) {
    void* memory = allocate(size);
    // An allocator may answer a size of 0 with null, so that is returned and not treated as
    // failure.
    if (!memory && size > 0) throw std::bad_alloc();
    return memory;
}

}  // namespace apiframework
