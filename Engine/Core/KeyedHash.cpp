#include "Core/KeyedHash.h"

#include <sodium.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

using FKey = std::array<unsigned char, crypto_shorthash_KEYBYTES>;

const FKey& DrawnKey() {
    static const FKey Key = [] {
        // Only a machine without a source of randomness fails here, and no table would be safe on it.
        if (sodium_init() < 0) std::abort();
        FKey Drawn;
        randombytes_buf(Drawn.data(), Drawn.size());
        return Drawn;
    }();
    return Key;
}

}  // namespace

size_t KeyedHash(std::string_view Text) {
    static_assert(crypto_shorthash_BYTES == sizeof(uint64));
    unsigned char Hash[crypto_shorthash_BYTES];
    crypto_shorthash(Hash, reinterpret_cast<const unsigned char*>(Text.data()), Text.size(), DrawnKey().data());
    uint64 Value = 0;
    std::memcpy(&Value, Hash, sizeof Value);
    return size_t(Value);
}
