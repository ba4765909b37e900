/*
 * These components sit on a fighter and apply damage or healing to it, or damage to its enemy,
 * about once a second until their duration runs out. The base class keeps the clock, the HUD icon
 * and the looping particles, and calls ApplyTick, which the damage, aura and healing classes
 * implement. Initialising from a definition fixes the duration and the amount from the fighters'
 * values at that moment. It needs a carrier, and stops before working out the amount when there is
 * none.
 */
#include "FighterControl/OverTimeComponent.h"

#include "Combat/DamageAmounts.h"
#include "Combat/DamageTypes.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "World/Visual/Particles.h"

namespace {

// In seconds. Each application delivers a whole per-second share without scaling it by this
// interval, so the totals only come out right while it is one.
constexpr float ApplicationInterval = 1.0f;

/// An effect without a duration delivers its total in one application.
float SpreadOver(float Duration, float Total) {
    // A total of 30 over 6 seconds gives 5 per application.
    return Duration > 0.0f ? Total / Duration : Total;
}

}  // namespace

REFLECT(UOverTimeComponent) {
    FIELDS(LoopingEffects);
}
REFLECT(UDOTComponent) {
    FIELDS(Definition, DamageCauser);
}
REFLECT(UDamageAuraComponent) {}
REFLECT(UHOTComponent) {
    FIELDS(Definition, Healer);
}

// ---- The clock, the icon and the looks

UOverTimeComponent::UOverTimeComponent() {
    TickGroup = ETickGroup::Late;
}

ACombatCharacter* UOverTimeComponent::GetCarrier() const {
    return GetOwner<ACombatCharacter>();
}

void UOverTimeComponent::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    const ACombatCharacter* Carrier = GetCarrier();
    if (!Carrier) return;
    // A paused fight stops the clock altogether, so neither the duration nor the interval moves
    // on.
    if (const ACombatGameMode* GameMode = Carrier->GetCombatGameMode(); GameMode && GameMode->GetIsCombatPaused())
        return;

    ElapsedTime += DeltaTime;
    // The last share is paid on expiry, whatever the accumulator holds. With a duration of 3 and
    // frames of 0.5, applications fall at 1.5, 2.5 and 3.0, three shares for three seconds. A
    // duration of zero pays everything on the first tick.
    if (ElapsedTime >= Duration && !bPermanent) {
        ApplyTick();
        DestroyComponent();
    } else if ((TickAccumulator += DeltaTime) > ApplicationInterval) {
        // Subtracting instead of zeroing keeps the overshoot. After a frame of 2.5 seconds one
        // share is paid now and the remaining 1.5 triggers another on the next frame.
        TickAccumulator -= ApplicationInterval;
        ApplyTick();
    }
}

void UOverTimeComponent::OnRegister() {
    Super::OnRegister();
    // A carrier that is already in the fight has its icon added here instead of waiting for the
    // next swap-in.
    if (GetCarrier() && GetCarrier()->IsActiveInFight()) OnOwnerSwapIn();
}

void UOverTimeComponent::OnComponentDestroyed() {
    OnOwnerSwapOut();
    // The list is emptied before the effects are stopped, so a repeated call finds nothing left to
    // stop.
    for (UParticleSystemComponent* Effect : std::exchange(LoopingEffects, {})) {
        if (Effect) Effect->Deactivate();
    }
    Super::OnComponentDestroyed();
}

IFightHUD* UOverTimeComponent::GetIconHUD() const {
    // A non-null result implies a carrier, which is why the two swap methods use GetCarrier()
    // without testing it.
    return bShowInHUD && GetCarrier() ? GetCarrier()->GetGameHUD() : nullptr;
}

void UOverTimeComponent::OnOwnerSwapIn() {
    if (IFightHUD* HUD = GetIconHUD()) HUD->AddOverTimeIcon(this, GetCarrier()->IsPlayerCharacter());
}

void UOverTimeComponent::OnOwnerSwapOut() {
    if (IFightHUD* HUD = GetIconHUD()) HUD->RemoveOverTimeIcon(this, GetCarrier()->IsPlayerCharacter());
}

void UOverTimeComponent::AttachLoopingEffect(const FParticleSystemAttachData& AttachData) {
    UParticleSystemComponent* Effect = GetCarrier() ? GetCarrier()->AttachParticleSystem(AttachData) : nullptr;
    if (Effect) LoopingEffects.push_back(Effect);
}

void UOverTimeComponent::SetLoopingEffectsVisibility(bool bVisible) {
    for (UParticleSystemComponent* Effect : LoopingEffects) {
        if (Effect) Effect->SetVisibility(bVisible);
    }
}

bool UOverTimeComponent::MatchesSourceDescription(const FGameModifierSourceDescription& Source) const {
    // All three parts must agree. Instigators are compared by pointer, so two null ones count as
    // equal.
    return Source.SourceType == SourceDescription.SourceType && Source.SourceName == SourceDescription.SourceName &&
           Source.Instigator.Get() == SourceDescription.Instigator.Get();
}

// ---- Damage

UDOTComponent::UDOTComponent() {
    HUDIconType = EHUDBuffIconTypes::DOT;
}

void UDOTComponent::InitializeFromDOTDefinition(const FDOTDefinition& InDefinition, ACombatCharacter* InDamageCauser,
                                                bool bInShowInHUD) {
    DamageCauser = InDamageCauser;
    Definition = InDefinition;
    // Has to follow the copy, which would otherwise bring back the class named in the definition.
    Definition.DamageEvent.DamageTypeClass = UDamageTypeDOT::StaticClass();
    Duration = Definition.Duration;
    bShowInHUD = bInShowInHUD;

    const ACombatCharacter* Carrier = GetCarrier();
    if (!Carrier) return;

    float Total = 0.0f;
    // The share of maximum health takes precedence over the fixed amount and ignores the causer's
    // special scale. A value of 0.1 against 2000 health gives 200, or 40 a second over 5 seconds.
    if (Definition.DamageHealthPercent >= CombatEpsilon) {
        Total = Definition.DamageHealthPercent * static_cast<float>(Carrier->HealthMax);
        DamageMask = ::DamageMask::VictimSide;
    } else {
        Total = GetDamageValue(Definition.DamageAmount, Definition.CustomDamage);
        // The scale is multiplied in once, now, so later changes to the causer's special do not
        // alter an effect already running.
        if (DamageCauser && !Definition.DoNotScaleDamage) Total *= DamageCauser->GetCurrentSpecialScale();
        DamageMask = ::DamageMask::PreScaled;
    }
    // Comes last because it overrides whichever mask was chosen above.
    if (Definition.DoNotScaleDamage) DamageMask = ::DamageMask::None;
    SetAmountPerSecond(Total);
}

void UDOTComponent::SetAmountPerSecond(float TotalAmount) {
    // Duration must be set beforehand. Changing it afterwards keeps the rate and alters the total
    // that GetTotalAmount works back to.
    AmountPerSecond = SpreadOver(Duration, TotalAmount);
}

float UDOTComponent::GetTotalAmount() const {
    return Duration > 0.0f ? AmountPerSecond * Duration : AmountPerSecond;
}

bool UDOTComponent::MatchesElement(ECombatAttackElementType Element) const {
    // Asking for None matches every effect, while an effect whose own element is None matches only
    // that request.
    return Element == ECombatAttackElementType::None || Element == Definition.DamageEvent.ElementType;
}

void UDOTComponent::ApplyTick() {
    ACombatCharacter& Carrier = *GetCarrier();
    // A carrier at 1 health or less takes nothing, but the clock runs on and the skipped share is
    // not made up.
    if (Carrier.Health <= 1) return;

    Carrier.TakeCombatDamage(AmountPerSecond, 0.0f, Definition.DamageEvent, DamageCauser, LastCrit, LastLethal,
                             DamageMask);
}

void UDamageAuraComponent::ApplyTick() {
    ACombatCharacter* Enemy = GetCarrier()->GetEnemyCharacter();
    if (!Enemy || !GetCarrier()->IsActiveInFight()) return;

    Enemy->TakeCombatDamage(AmountPerSecond, Definition.DamageEvent, DamageCauser, ::DamageMask::Aura);
    // Unless permanent, the aura ends early once the enemy is down to its last point of health.
    if (Enemy->Health <= 1 && !bPermanent) DestroyComponent();
}

// ---- Healing

UHOTComponent::UHOTComponent() {
    HUDIconType = EHUDBuffIconTypes::Regen;
}

void UHOTComponent::InitializeFromHOTDefinition(const FHOTDefinition& InDefinition, ACombatCharacter* InHealer,
                                                bool bInShowInHUD) {
    Definition = InDefinition;
    Duration = Definition.Duration;
    Healer = InHealer;
    bShowInHUD = bInShowInHUD;

    const ACombatCharacter* Carrier = GetCarrier();
    if (!Carrier) return;

    if (Definition.HealthPercent >= CombatEpsilon) {
        TotalHeal = RoundToInt(Definition.HealthPercent * static_cast<float>(Carrier->HealthMax));
        HealMask = ::HealMask::None;
    } else {
        TotalHeal = Definition.HealAmount;
        if (Healer) {
            const ECombatAttackType Type = Healer->GetCurrentAttackType();
            // Truncates after each scale, so the result can differ from a single multiplication.
            // 99 with scales of 1.15 and 1.1 becomes 113 and then 124, where the combined factor
            // would give 125.
            for (float Scale :
                 {1.0f + Healer->GetSpecialDamageMultiplier(Type), Healer->GetSpecialEscalationScale(Type)}) {
                TotalHeal = TruncToInt(static_cast<float>(TotalHeal) * Scale);
            }
        }
        HealMask = ::HealMask::PreScaled;
    }
    for (const FParticleSystemAttachData& Effect : Definition.HOTLoopingEffects) AttachLoopingEffect(Effect);
}

bool UHOTComponent::MatchesHealType(TSubclassOf<UHealType> HealType) const {
    return HealType == Definition.HealEvent.HealTypeClass;
}

void UHOTComponent::ApplyTick() {
    // The share is rounded afresh each time: 10 over 3 seconds heals 3 per application. A share
    // that rounds below 1 is skipped.
    const int32 Amount = RoundToInt(SpreadOver(Duration, static_cast<float>(TotalHeal)));
    if (Amount >= 1) GetCarrier()->HealCharacter(Definition.HealEvent, Healer, HealMask, static_cast<float>(Amount));
}
