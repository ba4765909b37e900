/*
 * Gives the secure socket layer its allocation functions, which are fixed once, by a successful
 * installation or by the first use. Both go through the same once-flag, so whichever comes first
 * decides. The wrappers take `int` sizes and check them before calling the chosen hooks.
 */
#include "apiframework/TlsMemory.h"

#include <openssl/crypto.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace apiframework {
namespace {

struct TlsHooks {
    MallocFunction malloc = std::malloc;
    CallocFunction calloc = std::calloc;
    ReallocFunction realloc = std::realloc;
    StrdupFunction strdup = ::strdup;
    FreeFunction free = std::free;
};

constinit TlsHooks tlsHooks;
constinit std::once_flag tlsHooksSettled;
constinit std::atomic<ReallocFunction> socketAllocator = std::realloc;

const TlsHooks& settledHooks() {
    // The empty call uses up the flag, so a later installation returns 0. It also waits for one in
    // progress, so the plain struct is read only when fully written.
    std::call_once(tlsHooksSettled, [] {});
    return tlsHooks;
}

}  // namespace

int setTlsAllocationHooks(MallocFunction malloc, CallocFunction calloc, ReallocFunction realloc, StrdupFunction strdup,
                          FreeFunction free) {
    // Checked before the flag is touched, so a refused call leaves a later one free to succeed.
    if (!malloc || !calloc || !realloc || !strdup || !free) return 0;
    int installed = 0;
    std::call_once(tlsHooksSettled, [&] {
        tlsHooks = {malloc, calloc, realloc, strdup, free};
        installed = 1;
    });
    return installed;
}

int setSocketAllocator(MallocFunction malloc, CallocFunction calloc, ReallocFunction realloc, StrdupFunction strdup,
                       FreeFunction free) {
    // Kept even when the installation below returns 0.
    if (realloc) socketAllocator = realloc;
    return setTlsAllocationHooks(malloc, calloc, realloc, strdup, free);
}

ReallocFunction getSocketAllocator() {
    return socketAllocator;
}

void* TlsMalloc(int size) {
    // A negative size would convert to a huge `std::size_t`.
    return size < 0 ? nullptr : settledHooks().malloc(size);
}

void* TlsCalloc(int count, int size) {
    return count < 0 || size < 0 ? nullptr : settledHooks().calloc(count, size);
}

void* TlsRealloc(void* memory, int size) {
    return size < 0 ? nullptr : settledHooks().realloc(memory, size);
}

char* TlsStrdup(const char* text) {
    return settledHooks().strdup(text);
}

void TlsFree(void* memory) {
    settledHooks().free(memory);
}

void* TlsReallocArray(void* memory, int count, int size) {
    int total = 0;
    // The product must fit an `int`: 65536 times 32768 is one more than its maximum and gives
    // null.
    if (count < 0 || size < 0 || __builtin_mul_overflow(count, size, &total)) return nullptr;
    return TlsRealloc(memory, total);
}

void* TlsReallocClean(void* memory, int keptLength, int newLength) {
    if (newLength < 1 || newLength < keptLength) return nullptr;
    // A fresh block, because `realloc` might move the data and free the old bytes unwiped.
    void* block = TlsMalloc(newLength);
    // If the allocation fails, the old block stays intact and still belongs to the caller.
    if (!block || !memory) return block;

    if (keptLength > 0) {
        std::memcpy(block, memory, keptLength);
        TlsCleanse(memory, keptLength);
    }
    TlsFree(memory);
    return block;
}

void TlsCleanse(void* memory, std::size_t length) {
    OPENSSL_cleanse(memory, length);
}

}  // namespace apiframework
