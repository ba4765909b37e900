#pragma once

#include "Combat/CombatDamageEvent.h"
#include "World/Actor.h"

class UAudioComponent;
class UBuffComponent;
class UParticleSystemComponent;
class USoundBase;
class UStaticMeshComponent;

DECLARE_ENUM(EHazardEffectType, None, Damage, Healing, Stun, PowerDrain, Cripple, Snare, ForceOut, AutoMovement, MAX);

/// Seen from the fighter who placed the hazard.
DECLARE_ENUM(EHazardCharactersAffected, Everyone, TeammatesOnly, SelfOnly, EnemiesOnly, MAX);

/// Where a fighter who is not steered by the player puts a hazard.
DECLARE_ENUM(EHazardAIStrategy, BehindEnemy, UnderEnemy, InFrontOfEnemy, InFrontOfMe, UnderMe, BehindMe, MAX);

/// Something on the stage that affects the fighters who come near it. Its owner is the fighter who placed it; one that
/// a map places has none, and lasts for ever. It stands still during a super move.
///
/// This base knows who is in reach and what the effects do; the classes of Hazards.h say when they strike.
class AHazardBase : public AActor {
    DECLARE_CLASS(AHazardBase, AActor)
public:
    AHazardBase();

    void Tick(float DeltaSeconds) override;
    /// Runs right after a fighter has spawned it.
    virtual void InitializeHazard(int32 Level);
    /// The fighter has left the ring.
    virtual void RemoveAffectedCharacter(ACombatCharacter* Fighter);
    void SetHiddenForCinematic(bool bHide);

    TObjectPtr<UStaticMeshComponent> StaticMeshComponent;
    /// A jump attack takes a fighter out of reach, unless the hazard heals.
    bool CanBeJumped = true;
    std::vector<EHazardEffectType> EffectTypes;
    /// Only one of the effects is kept.
    bool UseRandomEffect = false;
    // For each application.
    float Damage = 10.0f;
    float HealAmount = 10.0f;
    float PowerDrainAmount = 1.0f;
    float PowerDrainAmountPerLevel = 0.04f;
    /// Of a stun, and of the disabling buffs.
    float Duration = 3.0f;
    float DurationPerLevel = 0.04f;
    /// The attacks that Cripple disables.
    std::vector<ECombatAttackType> SpecialsAffected;
    EHazardCharactersAffected CharactersAffected = EHazardCharactersAffected::Everyone;
    float LifeSpan = 4.0f;
    float LifeSpanPerLevel = 0.02f;
    /// Along the ground.
    float EffectRange = 100.0f;

    TObjectPtr<UParticleSystem> SpawnPartSystem;
    FParticleSystemAttachData LoopingPartData;
    FParticleSystemAttachData WarningPartData;
    /// Hung on each fighter whom it strikes.
    FParticleSystemAttachData HitPartData;
    TObjectPtr<UParticleSystem> ExpirePartSystem;
    TObjectPtr<USoundBase> SpawnSound;
    TObjectPtr<USoundBase> LoopingSound;
    TObjectPtr<USoundBase> ExpireSound;

    EHazardAIStrategy AIStrategy = EHazardAIStrategy::BehindEnemy;
    float AIPlacementDistance = 50.0f;
    /// For scripts; the hazard's own hits have a type of their own.
    TSubclassOf<UDamageTypeCombat> DamageTypeClass;

    TObjectPtr<UParticleSystemComponent> LoopingPartSystem;
    TObjectPtr<UParticleSystemComponent> WarningPartSystem;
    TObjectPtr<UAudioComponent> LoopingAudio;
    /// Each side's fighter in reach.
    TObjectPtr<ACombatCharacter> PlayerAffected;
    TObjectPtr<ACombatCharacter> AIAffected;

protected:
    void EndPlay(EEndPlayReason Reason) override;

    /// A lingering hazard strikes a fighter as it enters and once a second after that, and holds its disabling buffs
    /// for as long as the fighter stays.
    virtual bool IsLingering() const { return false; }
    virtual void OnCharacterEnter(ACombatCharacter& Fighter, bool IsPlayer);
    virtual void OnCharacterInside(ACombatCharacter& Fighter, bool IsPlayer, float DeltaSeconds);
    virtual void OnCharacterExit(ACombatCharacter& Fighter, bool IsPlayer);
    /// Runs once, when the first fighter comes in reach.
    virtual void TriggerHazard() { bTriggered = true; }
    virtual bool ShouldDestroyOnTrigger() const { return false; }
    /// Its life has run out.
    virtual void Expire();

    bool IsRunning() const;
    /// Lets the fighters in reach enter and stay, and tells whether there are any.
    bool TouchFighters(float DeltaSeconds, bool bCanBeEvaded);
    void Trigger();
    void ApplyEffects(ACombatCharacter& Fighter);

    /// How much stronger the special that placed it makes it.
    float GetSpecialScale() const;
    void KeepRandomEffect(std::vector<EHazardEffectType>& Effects) const;
    void PlayOnce(UParticleSystem* Effect, USoundBase* Sound);
    void StartLoops(const FParticleSystemAttachData& Looping, const FParticleSystemAttachData& Warning,
                    USoundBase* Sound);
    void StopLoops();

    int32 HazardLevel = 0;
    bool bTriggered = false;
    FCombatDamageEvent HazardDamageEvent;
    /// At 0 there is no limit.
    float RemainingLifeSpan = 0.0f;

private:
    /// What a lingering hazard keeps for one side's fighter.
    struct FStay {
        float CurrentTickTime = 0.0f;
        std::vector<TWeakObjectPtr<UBuffComponent>> AppliedBuffs;
    };

    FFighterList ChooseFighters() const;
    bool IsInReach(const ACombatCharacter& Fighter, bool bCanBeEvaded) const;
    void ApplyEffect(EHazardEffectType Effect, ACombatCharacter& Fighter);
    void ApplyCripple(ACombatCharacter& Fighter);
    void ApplySnare(ACombatCharacter& Fighter);
    void ApplyAutoMovement(ACombatCharacter& Fighter);
    /// Null when none is added.
    UBuffComponent* AddDisablingBuff(ACombatCharacter& Fighter, TSubclassOf<UBuffComponent> BuffClass);
    TObjectPtr<ACombatCharacter>& GetAffected(bool IsPlayer) { return IsPlayer ? PlayerAffected : AIAffected; }
    FStay& GetStay(bool IsPlayer) { return IsPlayer ? PlayerStay : AIStay; }

    bool bHasHealingEffect = false;
    FStay PlayerStay;
    FStay AIStay;
};
