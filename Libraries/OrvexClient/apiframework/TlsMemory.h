#pragma once

#include "apiframework/Memory.h"

namespace apiframework {

/// Installs the allocator of the secure socket layer and returns 1. It can be set only once, and only before its
/// first use, which settles on the C library's. Returns 0 when it is too late or a function is null.
int setTlsAllocationHooks(MallocFunction malloc, CallocFunction calloc, ReallocFunction realloc, StrdupFunction strdup,
                          FreeFunction free);

/// Keeps `realloc` as the WebSocket layer's one allocation function, then does `setTlsAllocationHooks`.
int setSocketAllocator(MallocFunction malloc, CallocFunction calloc, ReallocFunction realloc, StrdupFunction strdup,
                       FreeFunction free);
ReallocFunction getSocketAllocator();

/// A negative size or count gives null.
void* TlsMalloc(int size);
void* TlsCalloc(int count, int size);
void* TlsRealloc(void* memory, int size);
char* TlsStrdup(const char* text);
void TlsFree(void* memory);

/// Null, with the memory untouched, when the product is too large.
void* TlsReallocArray(void* memory, int count, int size);
/// Moves `keptLength` bytes to a new block and wipes them in the old one before freeing it.
/// Null, with the memory untouched, when the new length is below 1 or below the kept length.
void* TlsReallocClean(void* memory, int keptLength, int newLength);
/// Zeroes the memory in a way that the compiler may not remove.
void TlsCleanse(void* memory, std::size_t length);

}  // namespace apiframework
