/*
 * Works out how much a buff adds to the damage of a hit or of damage over time. Where a direction,
 * health range or distance does not fit, the answer is zero, so the buff drops out of the sum.
 */
#include "Effects/Buffs/OffenseBuffs.h"

#include "Combat/Fighter/CombatCharacter.h"

REFLECT(UBuff_Damage) {
    FIELDS(bIsOutgoing, OpponentHealthRange, OpponentDistance);
}

// A buff serves one direction, chosen by bIsOutgoing. The opponent is the victim here and the
// attacker in Incoming.
float UBuff_Damage::Outgoing(const FCombatHit& Hit, float Value) const {
    return bIsOutgoing && MatchesOpponent(Hit.Victim) ? IfMatching(Hit, Value) : 0.0f;
}

float UBuff_Damage::Incoming(const FCombatHit& Hit, float Value) const {
    return !bIsOutgoing && MatchesOpponent(Hit.Attacker) ? IfMatching(Hit, Value) : 0.0f;
}

bool UBuff_Damage::MatchesOpponent(const ACombatCharacter* Opponent) const {
    if (!Opponent) return true;
    // OpponentDistance is a minimum: with 300, an opponent at 300 or farther matches. At or below
    // CombatEpsilon the check is off and no distance is measured.
    return OpponentHealthRange.Admits(Opponent->GetHealthPercentage()) &&
           (OpponentDistance <= CombatEpsilon || GetOwnerFighter()->GetEnemyDistance(Opponent) >= OpponentDistance);
}

REFLECT(UBuff_ClassDamage) {}

REFLECT(UBuff_DOTDamage) {
    FIELDS(OpponentHealthRange);
}

float UBuff_DOTDamage::GetDOTDamagePercent(const ACombatCharacter& Target) {
    return OpponentHealthRange.Admits(Target.GetHealthPercentage()) ? AsPercent() : 0.0f;
}

float UBuff_DOTDamage::GetDOTDamageFlat(const ACombatCharacter& Target) {
    return OpponentHealthRange.Admits(Target.GetHealthPercentage()) ? AsFlat() : 0.0f;
}

REFLECT(UBuff_ArmorPierceChance) {}
REFLECT(UBuff_Unblockable) {}
REFLECT(UBuff_CritChance) {}
REFLECT(UBuff_CritDamageMultiplier) {}
REFLECT(UBuff_FastAttackChance) {}
REFLECT(UBuff_LethalChance) {}
REFLECT(UBuff_LethalDamageMultiplier) {}
REFLECT(UBuff_StunChance) {}
REFLECT(UBuff_StunDuration) {}
