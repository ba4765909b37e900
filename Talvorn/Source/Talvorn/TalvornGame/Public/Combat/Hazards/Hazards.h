#pragma once

#include "Combat/Hazards/HazardBase.h"

/// A puddle: it works on whoever stands in it.
class AHazardPersistent : public AHazardBase {
    DECLARE_CLASS(AHazardPersistent, AHazardBase)
public:
    AHazardPersistent();

protected:
    bool IsLingering() const override { return true; }
};

/// Strikes whoever is in reach as it goes off. Its life span starts to run only after the countdown.
class AHazardTimed : public AHazardBase {
    DECLARE_CLASS(AHazardTimed, AHazardBase)
public:
    void Tick(float DeltaSeconds) override;

    /// At 0 there is no countdown, and it waits for a touch.
    float TriggerAtTime = 0.0f;
    /// A touch cuts the countdown short.
    bool ShouldCollide = false;
    TObjectPtr<UParticleSystem> TriggerPartSystem;
    TObjectPtr<USoundBase> TriggerSound;

protected:
    void BeginPlay() override;
    void OnCharacterInside(ACombatCharacter& Fighter, bool IsPlayer, float DeltaSeconds) override;
    void TriggerHazard() override;

private:
    float TriggerCountdown = 0.0f;
};

/// A mine: it goes off and is gone.
class AHazardOneTimeEffect : public AHazardTimed {
    DECLARE_CLASS(AHazardOneTimeEffect, AHazardTimed)
protected:
    bool ShouldDestroyOnTrigger() const override { return true; }
};

/// A mine that leaves a puddle, with the settings below.
class AHazardOneTimeThenPersistent : public AHazardTimed {
    DECLARE_CLASS(AHazardOneTimeThenPersistent, AHazardTimed)
public:
    void InitializeHazard(int32 Level) override;

    std::vector<EHazardEffectType> PersistentEffectTypes;
    float PersistentLifeSpan = 4.0f;
    float PersistentLifeSpanPerLevel = 0.02f;
    float PersistentDamage = 1.0f;
    float PersistentHealAmount = 1.0f;
    float PersistentPowerDrainAmount = 0.04f;
    float PersistentPowerDrainAmountPerLevel = 0.004f;
    float PersistentEffectRange = 100.0f;
    std::vector<ECombatAttackType> PersistentSpecialsAffected;
    FParticleSystemAttachData PersistentLoopingPartData;
    FParticleSystemAttachData PersistentWarningPartData;
    TObjectPtr<USoundBase> LoopingPersistentSound;
    /// These two are for scripts to play.
    TObjectPtr<UParticleSystem> EndPersistentPartSystem;
    TObjectPtr<USoundBase> EndPersistentSound;

protected:
    bool IsLingering() const override { return bTriggered; }
    void TriggerHazard() override;
};
