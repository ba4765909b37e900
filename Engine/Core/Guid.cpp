/*
 * Formats 16 bytes from OpenSSL's generator as a GUID, and throws when it delivers none.
 */
#include "Core/Guid.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "Core/Strings.h"

FString NewGuid() {
    std::array<uint8, 16> Bytes{};
    if (RAND_bytes(Bytes.data(), Bytes.size()) != 1) throw std::runtime_error("The system gives no random numbers");
    FString Text = ToUpper(BytesToHex(Bytes));
    // Each offset counts the hyphens already inserted: 13 is 12 digits plus one.
    for (const size_t Hyphen : {8, 13, 18, 23}) Text.insert(Hyphen, 1, '-');
    return Text;
}
