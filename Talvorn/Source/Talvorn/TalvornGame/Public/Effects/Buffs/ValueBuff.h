#pragma once

#include "Effects/BuffComponent.h"

/// A buff with one number: an amount, a share of a base value, or a chance.
class UValueBuff : public UBuffComponent {
    DECLARE_CLASS(UValueBuff, UBuffComponent)
public:
    void SetBuffValue(float InBuffValue) override { BuffValue = InBuffValue; }
    float GetBuffValue() const override { return BuffValue; }
    bool IsNegativeEffect() const override { return BuffValue < 0.0f; }
    void SetIsPercentBased(bool InIsPercentBased) { bIsPercentBased = InIsPercentBased; }

protected:
    // The answers to a pair of percent and flat queries, of which only one counts.
    float AsPercent() const { return bIsPercentBased ? BuffValue : 0.0f; }
    float AsFlat() const { return bIsPercentBased ? 0.0f : BuffValue; }

    float BuffValue = 0.0f;
    bool bIsPercentBased = false;
};
