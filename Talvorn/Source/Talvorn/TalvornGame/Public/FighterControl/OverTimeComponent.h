#pragma once

#include "Combat/CombatDamageEvent.h"
#include "World/ActorComponent.h"

class UParticleSystemComponent;
class IFightHUD;

/// An effect on a fighter that applies once for each full second of fight time, and once more as it runs out. It keeps
/// running on the bench. Made by the fighter's AddDOT, AddDamageAura and AddHOT.
class UOverTimeComponent : public UActorComponent {
    DECLARE_CLASS(UOverTimeComponent, UActorComponent)
public:
    UOverTimeComponent();

    void TickComponent(float DeltaTime) override;

    void SetPermanent() { bPermanent = true; }
    bool IsTimed() const { return !bPermanent && Duration > CombatEpsilon; }
    void AttachLoopingEffect(const FParticleSystemAttachData& AttachData);
    void SetLoopingEffectsVisibility(bool bVisible);
    /// The HUD icon comes and goes with the fighter.
    void OnOwnerSwapIn();
    void OnOwnerSwapOut();
    /// The SourceID is not compared.
    bool MatchesSourceDescription(const FGameModifierSourceDescription& Source) const;

    FGameModifierSourceDescription SourceDescription;
    float Duration = 0.0f;
    float ElapsedTime = 0.0f;
    bool bPermanent = false;
    bool bShowInHUD = true;
    EHUDBuffIconTypes HUDIconType = EHUDBuffIconTypes::Default;
    std::vector<TObjectPtr<UParticleSystemComponent>> LoopingEffects;

protected:
    /// One application.
    virtual void ApplyTick() {}
    void OnRegister() override;
    void OnComponentDestroyed() override;
    /// Null when the owner is no fighter.
    ACombatCharacter* GetCarrier() const;

private:
    /// Null when the effect shows no icon.
    IFightHUD* GetIconHUD() const;

    float TickAccumulator = 0.0f;
};

/// Damages the fighter who carries it, but never below 1 health.
class UDOTComponent : public UOverTimeComponent {
    DECLARE_CLASS(UDOTComponent, UOverTimeComponent)
public:
    UDOTComponent();

    void InitializeFromDOTDefinition(const FDOTDefinition& InDefinition, ACombatCharacter* InDamageCauser,
                                     bool bInShowInHUD);
    /// Spreads a total over the duration.
    void SetAmountPerSecond(float TotalAmount);
    /// Without a duration the one application is the whole of it, so a causer's buffs scale that, not nothing.
    float GetTotalAmount() const;
    /// None matches every element.
    bool MatchesElement(ECombatAttackElementType Element) const;

    FDOTDefinition Definition;
    float AmountPerSecond = 0.0f;
    TObjectPtr<ACombatCharacter> DamageCauser;
    bool LastCrit = false;
    bool LastLethal = false;
    int32 DamageMask = ::DamageMask::All;

protected:
    void ApplyTick() override;
};

/// Damages the carrier's enemy while the carrier stands in the ring.
class UDamageAuraComponent : public UDOTComponent {
    DECLARE_CLASS(UDamageAuraComponent, UDOTComponent)
protected:
    void ApplyTick() override;
};

class UHOTComponent : public UOverTimeComponent {
    DECLARE_CLASS(UHOTComponent, UOverTimeComponent)
public:
    UHOTComponent();

    void InitializeFromHOTDefinition(const FHOTDefinition& InDefinition, ACombatCharacter* InHealer, bool bInShowInHUD);
    bool MatchesHealType(TSubclassOf<UHealType> HealType) const;

    FHOTDefinition Definition;
    int32 TotalHeal = 0;
    int32 HealMask = ::HealMask::None;
    TObjectPtr<ACombatCharacter> Healer;

protected:
    void ApplyTick() override;
};
