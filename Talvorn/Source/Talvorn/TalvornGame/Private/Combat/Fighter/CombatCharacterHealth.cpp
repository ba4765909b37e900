// Regeneration, healing and the knock-out.

#include "App/PersistentGameData.h"
#include "BuffQueries.h"
#include "Combat/DamageTypes.h"
#include "Combat/FightHUD.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/CombatComponent.h"
#include "Profile/Records/CharacterData.h"

namespace {

bool IsHealingDisabled(bool bPlayerSide) {
    const FGlobalFightModifiers& Modifiers = UPersistentGameData::Get().GlobalFightModifiers;
    return bPlayerSide ? Modifiers.PlayerHealingDisabled : Modifiers.AIHealingDisabled;
}

bool IsAdjustable(const FCombatHealEvent& HealEvent) {
    // A heal without a type counts as adjustable.
    const UHealType* Type = HealEvent.HealTypeClass.GetDefaultObject();
    return !Type || !Type->UnAdjustable;
}

bool IsProtectedByTutorial(const ACombatCharacter& Fighter, const FCombatDamageEvent& Event) {
    // The tests below go by the order of the enum values, so a new mode must be put in the right
    // place among them.
    if (Fighter.TutorialMode == ECombatTutorialMode::None) return false;
    // Up to PostBlock nobody can fall. Up to PostSwap the player's fighters are all kept, and the
    // opponent's last one. After that only a side's last fighter is: the player's in each mode,
    // the opponent's only in Projectile, where ProjDashBackAttack alone may finish it.
    if (Fighter.TutorialMode <= ECombatTutorialMode::PostBlock) return true;
    if (Fighter.TutorialMode <= ECombatTutorialMode::PostSwap)
        return Fighter.bIsPlayerCharacter || Fighter.IsLastActive();

    const bool bMustFallToProjectile = Fighter.TutorialMode == ECombatTutorialMode::Projectile &&
                                       Event.AttackType != ECombatAttackType::ProjDashBackAttack;
    return Fighter.IsLastActive() && (Fighter.bIsPlayerCharacter || bMustFallToProjectile);
}

}  // namespace

float ACombatCharacter::GetHealthPercentage() const {
    // A maximum of zero gives 0 instead of a division by zero.
    return HealthMax > 0 ? Clamp(static_cast<float>(Health) / static_cast<float>(HealthMax), 0.0f, 1.0f) : 0.0f;
}

// ---- Regeneration

float ACombatCharacter::GetHealthRegenRate() const {
    const bool bInRing = IsActiveInFight();
    const ERegenContext Context = bInRing ? ERegenContext::InRing : ERegenContext::OnBench;
    // The rate is a share of HealthMax per second, as TickHealthRegen multiplies it by both.
    const float Base = bInRing ? HealthRegenRate.Active : HealthRegenRate.Inactive;
    return Base + SumBuffBonus(*this, Base, &UBuffComponent::GetRegenPercent, &UBuffComponent::GetRegenFlat, Context);
}

void ACombatCharacter::TickHealthRegen(float DeltaSeconds) {
    // The fraction saved up is dropped at full health or death, so it does not count towards the
    // next wound. A pause, tested afterwards, keeps it.
    if (!IsAlive() || Health >= HealthMax) {
        HealthRegenAccumulator = 0.0f;
        return;
    }
    if (IsFightPaused()) return;

    // Health is whole, so fractions are saved between ticks. A rate of 0.01 with 1000 health and
    // ticks of 0.016 seconds adds 0.16 each time; the seventh tick reaches 1.12, heals 1 and keeps
    // 0.12.
    HealthRegenAccumulator += GetHealthRegenRate() * DeltaSeconds * static_cast<float>(HealthMax);
    const int32 Healed = std::min(FloorToInt(HealthRegenAccumulator), HealthMax - Health);
    // A negative rate also ends here: it takes no health, but later regeneration must first make
    // up for it.
    if (Healed <= 0) return;

    Health += Healed;
    HealthRegenAccumulator -= static_cast<float>(Healed);
    NotifyBuffsOfHeal();
}

// ---- Healing

bool ACombatCharacter::HealCharacter(const FCombatHealEvent& HealEvent, ACombatCharacter* Healer, int32 ScalingFlags,
                                     float Amount) {
    if (!IsAlive() || IsHealingDisabled(bIsPlayerCharacter)) return false;

    // The healer's stats scale the amount, not those of the healed fighter. Without a healer it
    // stays as given.
    if (Healer && IsAdjustable(HealEvent)) Amount = Healer->GetHealAmount(ScalingFlags, Amount);
    // With 950 of 1000 health, a heal of 80 gives 50, and the HUD shows 50. An amount that rounds
    // to 0 returns false and tells neither HUD nor buffs.
    const int32 Healed = std::min(RoundToInt(Amount), HealthMax - Health);
    if (Healed <= 0) return false;

    Health += Healed;
    if (IFightHUD* HUD = GetGameHUD()) HUD->ShowHealText(this, Healed);
    NotifyBuffsOfHeal();
    return true;
}

float ACombatCharacter::GetHealAmount(int32 ScalingFlags, float Amount) const {
    if (ScalingFlags & HealMask::AttackScale)
        Amount = Amount * GetAttack() * GetGlobalData().AttackToPercentHealIncrease;

    float Escalation = 1.0f;
    float Factor = 1.0f;
    if (ScalingFlags & HealMask::SpecialScale) {
        // Escalation multiplies the whole, while the bonuses add up in Factor. An amount of 100
        // with escalation 1.2, special multiplier 0.3 and healer bonus 0.2 gives 1.2 * 100 * 1.5 =
        // 180.
        Escalation = GetSpecialEscalationScale(GetCurrentAttackType());
        Factor += GetSpecialDamageMultiplier(GetCurrentAttackType());
    }
    if (ScalingFlags & HealMask::HealerBuffs) Factor += GetHealingEffectivenessBonus();
    return std::max(Escalation * Amount * Factor, 0.0f);
}

float ACombatCharacter::GetHealingEffectivenessBonus() const {
    return SumBuffs(*this, &UBuffComponent::GetHealingBoost);
}

// ---- The knock-out

bool ACombatCharacter::CanNotBeKnockedOut(const FCombatDamageEvent& Event) const {
    if (Event.CanNotKO || Event.GetDamageType().CanNotKO || IsPerformingSuperMove()) return true;
    // A fighter outside the ring cannot be knocked out. One in a hit-immune state can, but only by
    // an event that has CanKODuringThrow.
    if (!IsActiveInFight() || (IsInHitImmuneState() && !Event.CanKODuringThrow)) return true;
    return IsProtectedByTutorial(*this, Event);
}

/// Each lesson needs its pupil, and somebody to practise on.

void ACombatCharacter::HandleDeath(const FCombatHit& Hit) {
    // The script, the teammates and the opponents are asked in turn. The first to handle the death
    // ends it here, with neither notice nor knock-out.
    if (ScriptAttemptToHandleDeath(this, false, Hit.Attacker)) return;

    if (ACombatGameMode* GameMode = GetCombatGameMode()) {
        if (GameMode->LetTeammatesHandleDeath(Hit) || GameMode->LetOpponentsHandleDeath(Hit)) return;
        // The game mode hears of it before KnockOut strips the victim's buffs and over-time
        // effects.
        GameMode->NotifyKnockOut(Hit);
    }
    KnockOut(Hit.Event.DamageTypeClass, Hit.Attacker, false, nullptr);
}

void ACombatCharacter::KnockOut(TSubclassOf<UDamageTypeCombat> DamageType, ACombatCharacter* Killer,
                                bool bSwapUsesOriginalPosition, ACombatCharacter* NewCharacter) {
    ClearStunned();
    RemoveAllBuffs();
    RemoveAllOverTimeEffects();
    ScriptOnDied(Killer, bSwapUsesOriginalPosition);
    GetActiveCombatComponent()->OnKnockedOut(DamageType, Killer, bSwapUsesOriginalPosition, NewCharacter);
    ++MatchStats.TotalKnockedOut;
}

void ACombatCharacter::ForceKill(ACombatCharacter* Killer, bool SwapUsesOriginalPosition,
                                 ACombatCharacter* NewCharacter) {
    // KnockOut does not touch Health, so it is set here. This way goes past CanNotBeKnockedOut and
    // the handlers that HandleDeath asks.
    Health = 0;
    KnockOut(UDamageTypeSuperMove::StaticClass(), Killer, SwapUsesOriginalPosition, NewCharacter);
    // The fighter who loses the fight must play its knock-out to the end: the results wait for that.
    if (!IsFightOver()) GetActiveCombatComponent()->ForceKill();
}

void ACombatCharacter::OnCombatCharacterKilled(const FCombatHit& Hit) {
    // Only the fighter in the ring who faces the victim cleans up and counts the knock-out,
    // whoever Hit.Attacker is. The script below is told in any case.
    if (IsActiveInFight() && Hit.Victim == GetEnemyCharacter()) {
        if (bInPuppetMove && PuppetMoveVictim == Hit.Victim) EndPuppetMove();
        StopBeamEffect();
        ++MatchStats.TotalKnockOuts;
    }
    ScriptNotifyCombatCharacterKilled(Hit.Damage, Hit.PowerDamage, Hit.Event, Hit.Victim, Hit.bCrit, Hit.bLethal);
}

void ACombatCharacter::ResurrectCharacter() {
    // Only health is restored here; the buffs and over-time effects that KnockOut removed do not
    // come back.
    Health = HealthMax;
    GetActiveCombatComponent()->OnResurrected();
}
