#pragma once

#include "Core/Json.h"
#include "Core/Random.h"

/// The back end's own chance, apart from the game's.
class FDice {
public:
    explicit FDice(uint64 Seed) : m_Stream(Seed) {}

    /// In [0, 1).
    double Fraction() { return m_Stream.NextFraction(); }
    bool Chance(double Probability) { return Fraction() < Probability; }
    /// Both ends included.
    int64 Roll(int64 Min, int64 Max);

    /// One of the choices; null when there is none.
    FJsonValue Pick(const FJsonArray& Choices);
    /// One of the maps, each as likely as its member `WeightKey` says; null when none has any weight.
    FJsonValue PickWeighted(const FJsonArray& Choices, std::string_view WeightKey);

private:
    FRandomStream m_Stream;
};
