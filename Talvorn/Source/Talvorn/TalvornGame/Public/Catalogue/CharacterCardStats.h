#pragma once

#include "Profile/Records/CharacterData.h"

class UGearCardData;

/// The stats that a card shows and that its threat value is worked out from.
struct FCharacterCardStats {
    int32 Attack = 0;
    float CriticalHitChance = 0.0f;
    float CritMultiplier = 0.0f;
    float FastAttackChance = 0.0f;
    float NumFastAttackHits = 1.0f;
    float StunChance = 0.0f;
    float StunResistance = 0.0f;
    float LethalAttackChance = 0.0f;
    float LethalAttackMultiplier = 0.0f;
    int32 Health = 0;
    float Defense = 0.0f;
    float PowerGenBonus = 0.0f;
    float ThreatValueTraitsMultiplier = 1.0f;
};

/// Everything beyond level and stars that makes a character stronger.
struct FCharacterEffectSources {
    std::vector<TObjectPtr<UGearCardData>> Gear;
    FGearSet GearSet;
    std::vector<FActiveTalent> Talents;
    /// By ESpecialAbilities.
    std::array<int32, NumSpecialAbilities> SkillLevels{};
};
