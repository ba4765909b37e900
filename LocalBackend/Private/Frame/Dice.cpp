/*
 * Draws whole numbers and list elements by chance, all from Fraction, which must stay below 1.
 */
#include "Backend/Dice.h"

int64 FDice::Roll(int64 Min, int64 Max) {
    // Both ends can come up: from 1 to 6, a fraction of 0.5 gives 1 + 3 = 4.
    return Max <= Min ? Min : Min + int64(Fraction() * double(Max - Min + 1));
}

FJsonValue FDice::Pick(const FJsonArray& Choices) {
    return Choices.empty() ? FJsonValue() : Choices[Roll(0, std::ssize(Choices) - 1)];
}

FJsonValue FDice::PickWeighted(const FJsonArray& Choices, std::string_view WeightKey) {
    double Total = 0;
    for (const FJsonValue& Choice : Choices) Total += Choice[WeightKey].AsNumber();

    const double Target = Fraction() * Total;
    double Passed = 0;
    for (const FJsonValue& Choice : Choices) {
        Passed += Choice[WeightKey].AsNumber();
        // With weights 1 and 3, a fraction of 0.5 gives the target 2 and so the second choice. As
        // the comparison is strict, a weight of 0 is not picked.
        if (Target < Passed) return Choice;
    }
    return nullptr;
}
