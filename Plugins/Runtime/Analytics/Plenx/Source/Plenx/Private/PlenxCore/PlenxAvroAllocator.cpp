#include <avro.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/// Every block carries the size that was asked for in front of it, so that a free with another size, which the library
/// never makes, is caught rather than corrupting memory. malloc and free are safe on any thread, and the back end's
/// ingestion decodes on its own threads with the same library.
constexpr size_t HeaderSize = 8;

void* PlenxAvroAllocator(void*, void* Block, size_t OldSize, size_t NewSize) {
    char* Header = Block ? static_cast<char*>(Block) - HeaderSize : nullptr;
    if (Header) {
        size_t Stored = 0;
        std::memcpy(&Stored, Header, sizeof Stored);
        if (Stored != OldSize) {
            std::fprintf(stderr, "Avro freed a block of %zu bytes as %zu bytes\n", Stored, OldSize);
            std::abort();
        }
    }
    if (NewSize == 0) {
        std::free(Header);
        return nullptr;
    }
    auto* Grown = static_cast<char*>(std::realloc(Header, NewSize + HeaderSize));
    if (!Grown) return nullptr;
    std::memcpy(Grown, &NewSize, sizeof NewSize);
    return Grown + HeaderSize;
}

/// Installed before main, before any thread or schema exists, so that no block outlives a change of allocator.
const bool Installed = [] {
    avro_set_allocator(PlenxAvroAllocator, nullptr);
    return true;
}();

}  // namespace
