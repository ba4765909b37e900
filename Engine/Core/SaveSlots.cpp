#include "Core/SaveSlots.h"

#include <openssl/sha.h>

#include <array>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Core/Paths.h"
#include "Core/Strings.h"

namespace {

std::filesystem::path SlotPath(std::string_view Slot) {
    return FPaths::UserDir() / "Saves" / (FString(Slot) + ".sav");
}

/// The first line of a slot's file: the format, and a digest of all that follows the line.
FString HeaderFor(std::string_view Bytes) {
    std::array<uint8, SHA256_DIGEST_LENGTH> Digest{};
    SHA256(reinterpret_cast<const uint8*>(Bytes.data()), Bytes.size(), Digest.data());
    return fmt::format("slot 1 {}\n", BytesToHex(Digest));
}

}  // namespace

bool SaveDataToSlot(std::string_view Slot, std::string_view Bytes) {
    return IsPlainFileName(Slot) && WriteFileAtomically(SlotPath(Slot), HeaderFor(Bytes).append(Bytes));
}

std::optional<FString> LoadDataFromSlot(std::string_view Slot) {
    const std::optional<FString> File = IsPlainFileName(Slot) ? ReadFile(SlotPath(Slot)) : std::nullopt;
    if (!File) return std::nullopt;
    if (const size_t HeaderEnd = File->find('\n'); HeaderEnd != FString::npos) {
        FString Bytes = File->substr(HeaderEnd + 1);
        if (File->starts_with(HeaderFor(Bytes))) return Bytes;
    }
    LogWarning("The save slot {} is damaged, and is ignored", Slot);
    return std::nullopt;
}

bool DeleteSlot(std::string_view Slot) {
    std::error_code Ignored;
    return IsPlainFileName(Slot) && std::filesystem::remove(SlotPath(Slot), Ignored);
}
