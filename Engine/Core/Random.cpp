/*
 * Draws the game's random numbers. The helpers go through `FRand`, which uses the current override
 * or else one shared stream.
 */
#include "Core/Random.h"

#include <algorithm>
#include <random>

#include "Core/Math.h"

namespace {

FRandomStream& GameStream() {
    static FRandomStream Stream(std::random_device{}());
    return Stream;
}

int64 RandBelow(int64 Count) {
    // Drawn before Count is checked, so that an empty range uses up a number too.
    const double Roll = FRand();
    return Count > 0 ? Clamp(static_cast<int64>(Roll * static_cast<double>(Count)), 0, Count - 1) : 0;
}

}  // namespace

float FRandomStream::NextFraction() {
    // SplitMix64. A float holds the top 24 bits exactly, so the result never rounds up to 1.
    uint64 Bits = m_State += 0x9E3779B97F4A7C15;
    Bits = (Bits ^ (Bits >> 30)) * 0xBF58476D1CE4E5B9;
    Bits = (Bits ^ (Bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<float>((Bits ^ (Bits >> 31)) >> 40) / (1 << 24);
}

float FLoadedDice::NextFraction() {
    const size_t Index = m_RollCount++;
    return m_Rolls.empty() ? 0 : m_Rolls[std::min(Index, m_Rolls.size() - 1)];
}

IRandom& GetRandom() {
    return TServiceOverride<IRandom>::CurrentOr(GameStream());
}

void SeedRandom(uint64 Seed) {
    // Replaces only the shared stream; an override in force is not touched.
    GameStream() = FRandomStream(Seed);
}

float FRand() {
    return GetRandom().NextFraction();
}

float FRandRange(float Min, float Max) {
    return Lerp(Min, Max, FRand());
}

int32 RandRange(int32 Min, int32 Max) {
    // Widened to 64 bits first, as the full int32 range has 2^32 values, too many for an int32.
    return static_cast<int32>(Min + RandBelow(int64(Max) - Min + 1));
}

int32 RandIndex(int64 Count) {
    return static_cast<int32>(RandBelow(Count));
}

bool RandBool() {
    return FRand() >= 0.5f;
}
