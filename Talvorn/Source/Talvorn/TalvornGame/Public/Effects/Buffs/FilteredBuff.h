#pragma once

#include "Combat/DamageTypes.h"
#include "Effects/Buffs/ValueBuff.h"
#include "Effects/FloatRange.h"
#include "GameEnums.h"

/// A buff that counts only for some hits. An empty list, an empty range or a clear flag is no condition. "Attacker" and
/// "victim" are those of the hit, whichever of them carries the buff.
class UBuff_BaseSpecificAttackTypes : public UValueBuff {
    DECLARE_CLASS(UBuff_BaseSpecificAttackTypes, UValueBuff)
public:
    using FDamageTypeClass = TSubclassOf<UDamageTypeCombat>;

    void AddSpecificAttackType(ECombatAttackType InSpecificAttackType);
    void AddSpecificHitType(EAttackResult InSpecificHitType);
    void AddSpecificCharacterClassType(FName InSpecificCharacterClassType);
    void AddSpecificCharacterTierType(ECharacterCardTiers InSpecificCharacterTierType);
    void AddSpecificDamageType(FDamageTypeClass InSpecificDamageType);
    void AddSpecificElementType(ECombatAttackElementType InSpecificElementType);
    void AddSpecificWhileAttackingType(ECombatAttackType InSpecificAttackType);
    void ExcludeSpecificAttackType(ECombatAttackType InSpecificAttackType);
    void ExcludeSpecificDamageType(FDamageTypeClass InSpecificDamageType);
    void ExcludeSpecificBaseCharacterType(EBaseCharacterType InSpecificCharacterType);
    void AddSpecificAttackTypes(const std::vector<ECombatAttackType>& Types);
    void SetHealthPercentageRange(FFloatRange InRange) { HealthPercentageRange = InRange; }
    void SetVictimHealthPercentageRange(FFloatRange InRange) { VictimHealthPercentageRange = InRange; }
    void SetOnlyOnLastHitOfCombo(bool bOnly) { OnlyOnLastHitOfCombo = bOnly; }
    void SetOnlyOnLastHitOfSpecial(bool bOnly) { OnlyOnLastHitOfSpecial = bOnly; }
    void SetOnlyUnblocked(bool bOnly) { OnlyUnblocked = bOnly; }
    void SetOnlyCrits(bool bOnly) { OnlyCrits = bOnly; }
    void SetOnlyLethalHits(bool bOnly) { OnlyLethalHits = bOnly; }
    void SetOnlyAgainstStunnedEnemy(bool bOnly) { OnlyAgainstStunnedEnemy = bOnly; }
    void SetOnlyAgainstEnemyWithDOT(bool bOnly) { OnlyAgainstEnemyWithDOT = bOnly; }
    void SetOnlyWhileAttacking(bool bOnly) { OnlyWhileAttacking = bOnly; }
    // Each of these four rules out its opposite.
    void SetOnlyWhileBlocking(bool bOnly);
    void SetOnlyWhileNotBlocking(bool bOnly);
    void SetOnlyAgainstMales(bool bOnly);
    void SetOnlyAgainstFemales(bool bOnly);

    /// A condition on a fighter whom the hit lacks is met.
    bool DoesHitMatch(const FCombatHit& Hit) const;

    std::vector<ECombatAttackType> SpecificAttackTypes;
    std::vector<EAttackResult> SpecificHitTypes;
    std::vector<FName> SpecificCharacterClassTypes;
    std::vector<ECharacterCardTiers> SpecificCharacterTierTypes;
    std::vector<FDamageTypeClass> SpecificDamageTypes;
    std::vector<ECombatAttackElementType> SpecificElementTypes;
    std::vector<ECombatAttackType> WhileAttackingTypes;
    std::vector<ECombatAttackType> ExcludeSpecificAttackTypes;
    std::vector<FDamageTypeClass> ExcludeSpecificDamageTypes;
    std::vector<EBaseCharacterType> ExcludeSpecificBaseCharacterTypes;
    /// The attacker's.
    FFloatRange HealthPercentageRange;
    FFloatRange VictimHealthPercentageRange;
    bool OnlyOnLastHitOfCombo = false;
    bool OnlyOnLastHitOfSpecial = false;
    bool OnlyUnblocked = false;
    bool OnlyCrits = false;
    bool OnlyLethalHits = false;
    bool OnlyAgainstStunnedEnemy = false;
    bool OnlyAgainstEnemyWithDOT = false;
    bool OnlyWhileAttacking = false;
    bool OnlyWhileBlocking = false;
    bool OnlyWhileNotBlocking = false;
    bool OnlyAgainstMales = false;
    bool OnlyAgainstFemales = false;

protected:
    /// Only the matching hits count, and none of a special or super.
    void OnHitApplied(const FCombatHit& Hit) override;
    float IfMatching(const FCombatHit& Hit, float Value) const { return DoesHitMatch(Hit) ? Value : 0.0f; }
    /// The same, and a value that is handed out counts as an application.
    float SpendIfMatching(const FCombatHit& Hit, float Value);
    /// The buff is on, the hit matches, and the dice agree with the buff's value as a chance.
    bool RollForHit(const FCombatHit& Hit) const;

private:
    bool MatchesEvent(const FCombatDamageEvent& Event) const;
    bool MatchesAttacker(const ACombatCharacter& Attacker) const;
    bool MatchesVictimKind(const ACombatCharacter& Victim) const;
    bool MatchesVictimState(const ACombatCharacter& Victim) const;
};
