/*
 * Holds boosts to a fighter's stats, and two buffs that are mere carriers of a number. SetBoost
 * files a value under one of six stats, as a share or as an amount, and the getters read the
 * twelve fields back one by one. One buff can therefore boost several stats at once. None of the
 * getters sees a hit, so these boosts cannot be limited to certain attacks.
 */
#pragma once

#include "Effects/Buffs/ValueBuff.h"

// Invalid names no stat, and none of the fields below belongs to it.
DECLARE_ENUM(EBoostableStat, Invalid, Health, Attack, Defense, CriticalHitChance, FastAttackChance, LethalAttackChance);

class UBuff_StatBoost : public UBuffComponent {
    DECLARE_CLASS(UBuff_StatBoost, UBuffComponent)
public:
    void SetBoost(EBoostableStat Stat, bool bIsPercent, float Value);

    float GetHealthPercent() override { return Health; }
    // Rounded only when read, so the field keeps its fraction: 12.6 is stored and 13 is returned.
    // Flat attack works the same way, while flat defense and the chances are returned unrounded.
    int32 GetHealthFlat() override { return RoundToInt(AdditionalHealth); }
    float GetAttackPercent() override { return Attack; }
    int32 GetAttackFlat() override { return RoundToInt(AdditionalAttack); }
    float GetDefensePercent() override { return Defense; }
    float GetDefenseFlat() override { return AdditionalDefense; }
    float GetCritChancePercent() override { return CriticalHitChance; }
    float GetCritChanceFlat() override { return AdditionalCriticalHitChance; }
    float GetFastAttackPercent() override { return FastAttackChance; }
    float GetFastAttackFlat() override { return AdditionalFastAttackChance; }
    float GetLethalChancePercent() override { return LethalAttackChance; }
    float GetLethalChanceFlat() override { return AdditionalLethalAttackChance; }

    // Of each pair the first is a share of the base stat, and the second an amount.
    float Health = 0.0f, AdditionalHealth = 0.0f;
    float Attack = 0.0f, AdditionalAttack = 0.0f;
    float Defense = 0.0f, AdditionalDefense = 0.0f;
    float CriticalHitChance = 0.0f, AdditionalCriticalHitChance = 0.0f;
    float FastAttackChance = 0.0f, AdditionalFastAttackChance = 0.0f;
    float LethalAttackChance = 0.0f, AdditionalLethalAttackChance = 0.0f;
};

// These two change nothing in the fight; they only carry their value.

class UBuff_GearRewardChance : public UValueBuff {
    // The number is read through the inherited GetBuffValue, and the class alone says what it is
    // for.
    DECLARE_CLASS(UBuff_GearRewardChance, UValueBuff)
};

class UBuff_XP : public UValueBuff {
    DECLARE_CLASS(UBuff_XP, UValueBuff)
};
