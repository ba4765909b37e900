/*
 * Stores boosts to a fighter's stats as pairs of fields, one for the percent form and one, named
 * Additional, for the flat form.
 */
#include "Effects/Buffs/StatBuffs.h"

REFLECT(UBuff_StatBoost) {
    FIELDS(Health, AdditionalHealth, Attack, AdditionalAttack, Defense, AdditionalDefense, CriticalHitChance,
           AdditionalCriticalHitChance, FastAttackChance, AdditionalFastAttackChance, LethalAttackChance,
           AdditionalLethalAttackChance);
    FUNCTIONS(SetBoost);
}

void UBuff_StatBoost::SetBoost(EBoostableStat Stat, bool bIsPercent, float Value) {
    switch (Stat) {
        case EBoostableStat::Invalid: break;
        case EBoostableStat::Health: (bIsPercent ? Health : AdditionalHealth) = Value; break;
        case EBoostableStat::Attack: (bIsPercent ? Attack : AdditionalAttack) = Value; break;
        case EBoostableStat::Defense: (bIsPercent ? Defense : AdditionalDefense) = Value; break;
        case EBoostableStat::CriticalHitChance:
            (bIsPercent ? CriticalHitChance : AdditionalCriticalHitChance) = Value;
            break;
        case EBoostableStat::FastAttackChance:
            (bIsPercent ? FastAttackChance : AdditionalFastAttackChance) = Value;
            break;
        case EBoostableStat::LethalAttackChance:
            (bIsPercent ? LethalAttackChance : AdditionalLethalAttackChance) = Value;
            break;
    }
}

REFLECT(UBuff_GearRewardChance) {}
REFLECT(UBuff_XP) {}
