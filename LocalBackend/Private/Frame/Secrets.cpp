/*
 * Makes random hexadecimal text, and turns tokens and passwords into hexadecimal digests through
 * OpenSSL.
 */
#include "Frame/Secrets.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

#include "Core/Strings.h"

namespace {

using FDigest = std::array<uint8, SHA256_DIGEST_LENGTH>;

// Written into each hash as well, so one made before this number changes still tells how many
// rounds it took.
constexpr int PasswordRounds = 600'000;

const uint8* BytesOf(std::string_view Text) {
    return reinterpret_cast<const uint8*>(Text.data());
}

}  // namespace

FString RandomHex(size_t ByteCount) {
    std::vector<uint8> Bytes(ByteCount);
    if (RAND_bytes(Bytes.data(), int(ByteCount)) != 1) throw std::runtime_error("The system gives no random bytes");
    return BytesToHex(Bytes);
}

// Unsalted, so that the same token gives the same 64 digits each time and can be looked up by
// them.
FString HashSecret(std::string_view Secret) {
    FDigest Digest;
    SHA256(BytesOf(Secret), Secret.size(), Digest.data());
    return BytesToHex(Digest);
}

FString HashPassword(std::string_view Password) {
    // 16 bytes become 32 digits, and those characters, not the bytes, are the salt that goes into
    // the hash.
    const FString Salt = RandomHex(16);
    FDigest Digest;
    if (!PKCS5_PBKDF2_HMAC(Password.data(), int(Password.size()), BytesOf(Salt), int(Salt.size()), PasswordRounds,
                           EVP_sha256(), int(Digest.size()), Digest.data())) {
        throw std::runtime_error("Cannot hash a password");
    }
    return fmt::format("pbkdf2-sha256${}${}${}", PasswordRounds, Salt, BytesToHex(Digest));
}

// A different length answers at once; equal lengths are compared to the end, wherever the first
// difference lies.
bool IsSameSecret(std::string_view Given, std::string_view Expected) {
    return Given.size() == Expected.size() && CRYPTO_memcmp(Given.data(), Expected.data(), Given.size()) == 0;
}
