/*
 * Decides whether a hit passes the conditions set on a buff, as a shared base for buffs that act
 * on some hits and not others. The setters fill lists and flags, and DoesHitMatch combines them by
 * asking about the event, then the attacker, then the victim; a single failed condition rejects
 * the hit. OnHitApplied, SpendIfMatching and RollForHit are gates built on that answer, for
 * passing a hit on, handing out a value and rolling a chance. Attacker and victim conditions read
 * the fighters' state at the moment of the call, so asking later about the same hit can give
 * another answer.
 */
#include "Effects/Buffs/FilteredBuff.h"

#include "Combat/Fighter/CombatCharacter.h"
#include "Core/Containers.h"

namespace {

// An empty list means no restriction, so a filter that was never filled lets any value through.
// Exclusion lists call HasElement directly instead, because for them empty has to mean that
// nothing is excluded.
template <class T>
bool Allows(const std::vector<T>& List, const T& Value) {
    return List.empty() || HasElement(List, Value);
}

}  // namespace

REFLECT(UBuff_BaseSpecificAttackTypes) {
    FIELDS(SpecificAttackTypes, SpecificHitTypes, SpecificCharacterClassTypes, SpecificCharacterTierTypes,
           SpecificDamageTypes, SpecificElementTypes, WhileAttackingTypes, ExcludeSpecificAttackTypes,
           ExcludeSpecificDamageTypes, ExcludeSpecificBaseCharacterTypes, HealthPercentageRange,
           VictimHealthPercentageRange, OnlyOnLastHitOfCombo, OnlyOnLastHitOfSpecial, OnlyUnblocked, OnlyCrits,
           OnlyLethalHits, OnlyAgainstStunnedEnemy, OnlyAgainstEnemyWithDOT, OnlyWhileAttacking, OnlyWhileBlocking,
           OnlyWhileNotBlocking, OnlyAgainstMales, OnlyAgainstFemales);
    FUNCTIONS(AddSpecificAttackType, AddSpecificHitType, AddSpecificCharacterClassType, AddSpecificCharacterTierType,
              AddSpecificDamageType, AddSpecificElementType, AddSpecificWhileAttackingType, ExcludeSpecificAttackType,
              ExcludeSpecificDamageType, ExcludeSpecificBaseCharacterType, SetHealthPercentageRange,
              SetVictimHealthPercentageRange, SetOnlyOnLastHitOfCombo, SetOnlyOnLastHitOfSpecial, SetOnlyUnblocked,
              SetOnlyCrits, SetOnlyLethalHits, SetOnlyAgainstStunnedEnemy, SetOnlyAgainstEnemyWithDOT,
              SetOnlyWhileAttacking, SetOnlyWhileBlocking, SetOnlyWhileNotBlocking, SetOnlyAgainstMales,
              SetOnlyAgainstFemales);
}

void UBuff_BaseSpecificAttackTypes::AddSpecificAttackType(ECombatAttackType InSpecificAttackType) {
    // Adding the first entry turns the filter from "any type" into "this type"; further entries
    // widen it again.
    AddUnique(SpecificAttackTypes, InSpecificAttackType);
}

void UBuff_BaseSpecificAttackTypes::AddSpecificHitType(EAttackResult InSpecificHitType) {
    AddUnique(SpecificHitTypes, InSpecificHitType);
}

void UBuff_BaseSpecificAttackTypes::AddSpecificCharacterClassType(FName InSpecificCharacterClassType) {
    AddUnique(SpecificCharacterClassTypes, InSpecificCharacterClassType);
}

void UBuff_BaseSpecificAttackTypes::AddSpecificCharacterTierType(ECharacterCardTiers InSpecificCharacterTierType) {
    AddUnique(SpecificCharacterTierTypes, InSpecificCharacterTierType);
}

void UBuff_BaseSpecificAttackTypes::AddSpecificDamageType(FDamageTypeClass InSpecificDamageType) {
    AddUnique(SpecificDamageTypes, InSpecificDamageType);
}

void UBuff_BaseSpecificAttackTypes::AddSpecificElementType(ECombatAttackElementType InSpecificElementType) {
    AddUnique(SpecificElementTypes, InSpecificElementType);
}

void UBuff_BaseSpecificAttackTypes::AddSpecificWhileAttackingType(ECombatAttackType InSpecificAttackType) {
    AddUnique(WhileAttackingTypes, InSpecificAttackType);
}

void UBuff_BaseSpecificAttackTypes::ExcludeSpecificAttackType(ECombatAttackType InSpecificAttackType) {
    AddUnique(ExcludeSpecificAttackTypes, InSpecificAttackType);
}

void UBuff_BaseSpecificAttackTypes::ExcludeSpecificDamageType(FDamageTypeClass InSpecificDamageType) {
    AddUnique(ExcludeSpecificDamageTypes, InSpecificDamageType);
}

void UBuff_BaseSpecificAttackTypes::ExcludeSpecificBaseCharacterType(EBaseCharacterType InSpecificCharacterType) {
    AddUnique(ExcludeSpecificBaseCharacterTypes, InSpecificCharacterType);
}

void UBuff_BaseSpecificAttackTypes::AddSpecificAttackTypes(const std::vector<ECombatAttackType>& Types) {
    // Adds to what is already in the list rather than replacing it. An empty input leaves the list
    // as it was, so an unfilled filter stays open to any attack type.
    for (const ECombatAttackType Type : Types) AddSpecificAttackType(Type);
}

// The opposite flag is cleared whatever bOnly is, so the later of the two calls decides. With both
// flags set, MatchesVictimState would reject blocking and non-blocking victims alike.
void UBuff_BaseSpecificAttackTypes::SetOnlyWhileBlocking(bool bOnly) {
    OnlyWhileBlocking = bOnly;
    OnlyWhileNotBlocking = false;
}

void UBuff_BaseSpecificAttackTypes::SetOnlyWhileNotBlocking(bool bOnly) {
    OnlyWhileNotBlocking = bOnly;
    OnlyWhileBlocking = false;
}

// The opposite flag is cleared only when this one is turned on, so passing false leaves a
// restriction to females in place. Both flags at once would reject every victim.
void UBuff_BaseSpecificAttackTypes::SetOnlyAgainstMales(bool bOnly) {
    OnlyAgainstMales = bOnly;
    if (bOnly) OnlyAgainstFemales = false;
}

void UBuff_BaseSpecificAttackTypes::SetOnlyAgainstFemales(bool bOnly) {
    OnlyAgainstFemales = bOnly;
    if (bOnly) OnlyAgainstMales = false;
}

bool UBuff_BaseSpecificAttackTypes::DoesHitMatch(const FCombatHit& Hit) const {
    // A lethal hit counts as a crit here even when bCrit is false. The reverse does not hold: a
    // plain crit still fails OnlyLethalHits.
    if (OnlyCrits && !Hit.bCrit && !Hit.bLethal) return false;
    if (OnlyLethalHits && !Hit.bLethal) return false;
    // A missing attacker or victim skips its own conditions instead of failing them. A hit without
    // an attacker therefore passes even when OnlyOnLastHitOfCombo is set.
    return MatchesEvent(Hit.Event) && (!Hit.Attacker || MatchesAttacker(*Hit.Attacker)) &&
           (!Hit.Victim || (MatchesVictimKind(*Hit.Victim) && MatchesVictimState(*Hit.Victim)));
}

void UBuff_BaseSpecificAttackTypes::OnHitApplied(const FCombatHit& Hit) {
    // Specials and supers never reach the base handler from here, even when they match the
    // filters.
    if (!IsSpecialOrSuper(Hit.Event.AttackType) && DoesHitMatch(Hit)) Super::OnHitApplied(Hit);
}

float UBuff_BaseSpecificAttackTypes::SpendIfMatching(const FCombatHit& Hit, float Value) {
    // A zero value returns before CountApplication, so a buff that contributes nothing does not
    // use up an application. Each successful call counts one, so asking twice about the same hit
    // counts twice.
    if (Value == 0.0f || !DoesHitMatch(Hit)) return 0.0f;
    CountApplication();
    return Value;
}

bool UBuff_BaseSpecificAttackTypes::RollForHit(const FCombatHit& Hit) const {
    // The roll comes last, so chance is drawn only for a hit that could take effect. BuffValue is
    // the chance itself, which is why buffs that use this gate keep their amounts in other fields.
    // No application is counted here.
    return IsActive() && DoesHitMatch(Hit) && RollChance(BuffValue, ERollPasses::AtMostChance);
}

bool UBuff_BaseSpecificAttackTypes::MatchesEvent(const FCombatDamageEvent& Event) const {
    // Exclusions are checked on top of the allow lists, so a type found in both is rejected.
    return Allows(SpecificAttackTypes, Event.AttackType) && Allows(SpecificDamageTypes, Event.DamageTypeClass) &&
           Allows(SpecificElementTypes, Event.ElementType) &&
           !HasElement(ExcludeSpecificAttackTypes, Event.AttackType) &&
           !HasElement(ExcludeSpecificDamageTypes, Event.DamageTypeClass);
}

bool UBuff_BaseSpecificAttackTypes::MatchesAttacker(const ACombatCharacter& Attacker) const {
    if (OnlyOnLastHitOfCombo && !Attacker.IsPerformingComboPastSecondHit()) return false;
    if (OnlyOnLastHitOfSpecial && !Attacker.IsLastHitOfCombo()) return false;
    // The hit type is taken from the attacker's last attack result, not from the hit that was
    // passed in.
    return Allows(SpecificHitTypes, Attacker.GetLastAttackResult()) &&
           HealthPercentageRange.Admits(Attacker.GetHealthPercentage());
}

bool UBuff_BaseSpecificAttackTypes::MatchesVictimKind(const ACombatCharacter& Victim) const {
    const auto HasTag = [&](FName Tag) { return Victim.HasCharacterTag(Tag); };
    // Classes are matched as character tags, and one listed tag is enough. The empty list has to
    // be tested first, because none_of is true for an empty range and would reject every victim.
    if (!SpecificCharacterClassTypes.empty() && std::ranges::none_of(SpecificCharacterClassTypes, HasTag)) return false;
    // A female victim fails under OnlyAgainstMales, any other victim under OnlyAgainstFemales.
    if (Victim.IsFemale() ? OnlyAgainstMales : OnlyAgainstFemales) return false;
    return Allows(SpecificCharacterTierTypes, Victim.CharacterTier) &&
           !HasElement(ExcludeSpecificBaseCharacterTypes, Victim.BaseCharacterType);
}

bool UBuff_BaseSpecificAttackTypes::MatchesVictimState(const ACombatCharacter& Victim) const {
    // A blocking victim fails if either OnlyUnblocked or OnlyWhileNotBlocking is set; a victim who
    // is not blocking fails under OnlyWhileBlocking.
    if (Victim.IsBlocking() ? OnlyUnblocked || OnlyWhileNotBlocking : OnlyWhileBlocking) return false;
    if (OnlyAgainstStunnedEnemy && !Victim.IsStunned()) return false;
    if (OnlyAgainstEnemyWithDOT && !Victim.HasDOTOfElement(ECombatAttackElementType::None)) return false;
    // These are the victim's own attacks, not the one that is landing. The result is read only
    // when OnlyWhileAttacking is set, so filling WhileAttackingTypes alone restricts nothing.
    const bool bAttacking =
        Victim.IsPerformingAnyAttack() && Allows(WhileAttackingTypes, Victim.GetCurrentAttackType());
    return (!OnlyWhileAttacking || bAttacking) && VictimHealthPercentageRange.Admits(Victim.GetHealthPercentage());
}
