#include "Support/Common/CollidingKeys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

// The standard library's hash of text, eight bytes at a time: the state starts from a seed and the length, and each
// block is mixed, put in with XOR and multiplied. Each of these steps can be undone.
constexpr uint64 Seed = 0xc70f6907;
constexpr uint64 Multiplier = 0xc6a4a7935bd1e995;

constexpr uint64 Inverse(uint64 Odd) {
    uint64 Inverted = Odd;
    for (int Round = 0; Round < 6; ++Round) Inverted *= 2 - Odd * Inverted;
    return Inverted;
}
constexpr uint64 Unmultiplier = Inverse(Multiplier);
static_assert(Multiplier * Unmultiplier == 1);

/// Its own inverse, since it moves the bits more than half the word.
constexpr uint64 ShiftMix(uint64 Value) {
    return Value ^ (Value >> 47);
}
constexpr uint64 Mix(uint64 Block) {
    return ShiftMix(Block * Multiplier) * Multiplier;
}
constexpr uint64 Unmix(uint64 Mixed) {
    return ShiftMix(Mixed * Unmultiplier) * Unmultiplier;
}
constexpr uint64 Step(uint64 State, uint64 Block) {
    return (State ^ Mix(Block)) * Multiplier;
}

constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
constexpr size_t BlockBytes = 8;
/// Two blocks of a key lead from one state to the next: the first freely chosen, the second worked out from it.
constexpr size_t StageBytes = 2 * BlockBytes;
constexpr size_t Stages = 2;

uint64 Load(const char* Bytes) {
    uint64 Block = 0;
    std::memcpy(&Block, Bytes, BlockBytes);
    return Block;
}

/// The block of the number's digits in the alphabet.
uint64 Spelled(uint64 Number) {
    char Bytes[BlockBytes];
    for (char& Byte : Bytes) {
        Byte = Alphabet[Number % Alphabet.size()];
        Number /= Alphabet.size();
    }
    return Load(Bytes);
}

constexpr auto InAlphabet = [] {
    std::array<bool, 256> Table{};
    for (const char Letter : Alphabet) Table[uint8(Letter)] = true;
    return Table;
}();

bool IsSpelled(uint64 Block) {
    for (size_t Byte = 0; Byte < BlockBytes; ++Byte) {
        if (!InAlphabet[uint8(Block >> (8 * Byte))]) return false;
    }
    return true;
}

/// `Count` pairs of spelled blocks that each lead from `From` to one state, which is returned beside them.
std::pair<std::vector<std::pair<uint64, uint64>>, uint64> PairsToOneState(uint64 From, size_t Count, uint64& Tried) {
    std::vector<std::pair<uint64, uint64>> Pairs{{Spelled(Tried), Spelled(Tried + 1)}};
    Tried += 2;
    const uint64 To = Step(Step(From, Pairs[0].first), Pairs[0].second);
    while (Pairs.size() < Count) {
        const uint64 First = Spelled(Tried++);
        const uint64 Second = Unmix((To * Unmultiplier) ^ Step(From, First));
        if (IsSpelled(Second)) Pairs.emplace_back(First, Second);
    }
    return {std::move(Pairs), To};
}

}  // namespace

std::vector<FString> KeysOfOneStandardHash(size_t Count) {
    const auto PerStage = size_t(std::ceil(std::sqrt(double(std::max<size_t>(Count, 1)))));
    uint64 State = Seed ^ (Stages * StageBytes * Multiplier);
    uint64 Tried = 0;
    std::vector<std::vector<std::pair<uint64, uint64>>> Choices;
    for (size_t Stage = 0; Stage < Stages; ++Stage) {
        auto [Pairs, Next] = PairsToOneState(State, PerStage, Tried);
        Choices.push_back(std::move(Pairs));
        State = Next;
    }

    std::vector<FString> Keys;
    Keys.reserve(Count);
    for (size_t Index = 0; Index < Count; ++Index) {
        FString Key;
        for (size_t Stage = 0, Rest = Index; Stage < Stages; ++Stage, Rest /= PerStage) {
            const auto [First, Second] = Choices[Stage][Rest % PerStage];
            Key.append(reinterpret_cast<const char*>(&First), BlockBytes);
            Key.append(reinterpret_cast<const char*>(&Second), BlockBytes);
        }
        Keys.push_back(std::move(Key));
    }
    return Keys;
}
