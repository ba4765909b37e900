/*
 * Lets a test decide what a buff answers when the damage calculation asks about a hit. AddTo puts
 * a buff on a fighter, the test sets its fields, and the overrides return them unchanged at each
 * query, so a new value counts from the next hit on.
 */
#pragma once

#include "Combat/Fighter/CombatCharacter.h"
#include "Effects/BuffComponent.h"

/// A buff that answers the fighter's queries with whatever a test dials in, for every hit.
class UDialBuff : public UBuffComponent {
    DECLARE_CLASS(UDialBuff, UBuffComponent)
public:
    // Each call adds one more buff. The fighter must accept it, as one who is knocked out gets
    // none and there would be nothing to dereference.
    static UDialBuff& AddTo(ACombatCharacter& Fighter) { return *Fighter.AddBuff<UDialBuff>({}); }

    float GetOutgoingDamageMultiplier(const FCombatHit&) override { return OutShare; }
    float GetOutgoingDamageAddition(const FCombatHit&) override { return OutFlat; }
    float GetIncomingDamageMultiplier(const FCombatHit&) override { return InShare; }
    float GetIncomingDamageAddition(const FCombatHit&) override { return InFlat; }
    float GetFastAttackHitBonus(const FCombatHit&) override { return ExtraHits; }
    float GetUnhittableChance(const FCombatHit&) override { return EvadeChance; }
    bool ShieldsAgainstHit(const FCombatHit&) override { return bShields; }
    bool NegatesDamage(const FCombatHit&) override { return bNegates; }
    float GetHealthPercent() override { return HealthShare; }
    int32 GetHealthFlat() override { return HealthFlat; }
    float GetSpecialCostChange(ECombatAttackType) override { return CostChange; }

    // Shares are changes and not factors: OutShare 0.25 adds a quarter, InShare 0.25 takes one
    // off, and zero changes nothing.
    float OutShare = 0, OutFlat = 0, InShare = 0, InFlat = 0, ExtraHits = 0, EvadeChance = 0;
    float HealthShare = 0, CostChange = 0;
    int32 HealthFlat = 0;
    bool bShields = false, bNegates = false;
};
