#pragma once

#include <utility>
#include <vector>

#include "Core/CoreTypes.h"
#include "Core/Service.h"

class IRandom {
public:
    virtual ~IRandom() = default;
    /// A number in [0, 1).
    virtual float NextFraction() = 0;
};

/// The same seed gives the same numbers on every machine. Not for identifiers or tokens: see Core/Guid.h.
class FRandomStream final : public IRandom {
public:
    explicit FRandomStream(uint64 Seed) : m_State(Seed) {}
    float NextFraction() override;

private:
    uint64 m_State;
};

/// While it lives, the game rolls the given numbers in order, and then the last of them for ever.
class FLoadedDice final : public IRandom {
public:
    explicit FLoadedDice(std::vector<float> Rolls) : m_Rolls(std::move(Rolls)) {}
    float NextFraction() override;
    /// How many numbers have been drawn.
    int32 GetRollCount() const { return m_RollCount; }

private:
    std::vector<float> m_Rolls;
    int32 m_RollCount = 0;
    TServiceOverride<IRandom> m_Override{*this};
};

/// The game's one generator, unless a `TServiceOverride<IRandom>` is alive. Each function below draws from it once.
IRandom& GetRandom();
void SeedRandom(uint64 Seed);

/// In [0, 1).
float FRand();
/// From Min up to Max.
float FRandRange(float Min, float Max);
/// From Min to Max, both included; Min when Max is below it.
int32 RandRange(int32 Min, int32 Max);
/// In [0, Count); 0 when Count is not positive.
int32 RandIndex(int64 Count);
bool RandBool();

template <class T>
void Shuffle(std::vector<T>& Items) {
    for (size_t Left = Items.size(); Left > 1; --Left) std::swap(Items[Left - 1], Items[RandIndex(Left)]);
}
