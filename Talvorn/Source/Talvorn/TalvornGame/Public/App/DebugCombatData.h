#pragma once

#include "Combat/CombatDamageCalculation.h"

/// The settings and entries of an on-screen damage log.
class UDebugCombatData : public UObject {
    DECLARE_CLASS(UDebugCombatData, UObject)
public:
    bool DrawDamageData = false;
    float textOffsetX = 750.0f;
    float textOffsetY = 150.0f;
    float textStartX = 150.0f;
    float textStartY = 150.0f;
    std::vector<FDamageAccumulator> PlayerDamageEvents;
    std::vector<FDamageAccumulator> AIDamageEvents;
};
