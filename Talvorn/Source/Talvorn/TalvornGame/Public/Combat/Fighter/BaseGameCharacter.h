#pragma once

#include "Animation/MatineeAnimInterface.h"
#include "Combat/CombatAnimTypes.h"
#include "Combat/CombatDamageEvent.h"
#include "World/Character.h"

#include <map>

class ACombatGameMode;
class AHazardBase;
class UAnimInstance;
class UAnimNotify_TriggerDamageAtDistance;
class UBeamParticleSystemsController;
class UCharacterLibrary;
class ULevelStreaming;
class UMaterialInterface;
class UParticleSystemComponent;
class USoundCue;
class IFightHUD;
struct FBeamParticleSettings;

/// As a blend time: keep the montage's own.
inline constexpr float MontageOwnBlend = -1.0f;
/// As the rate of a table entry: keep the entry's own.
inline constexpr float EntryOwnRate = 0.0f;

/// What a fighter and an animated prop share: an animated body with its own flow of time, and the effects, sounds and
/// actors that it brings about. Everything here tolerates a missing asset, enemy or fight. Whatever plays an animation
/// returns its length, or 0 when nothing played.
class ABaseGameCharacter : public ACharacter, public IMatineeAnimInterface {
    DECLARE_CLASS(ABaseGameCharacter, ACharacter)
public:
    ABaseGameCharacter();

    void Tick(float DeltaSeconds) override;
    USceneComponent* GetDefaultAttachComponent() const override;

    // The fight around the character.
    UCharacterLibrary* GetCharacterLibrary() const;
    ACombatGameMode* GetCombatGameMode() const;
    IFightHUD* GetGameHUD() const;
    virtual ACombatCharacter* GetEnemyCharacter() const { return CurrentEnemy; }
    virtual void SetEnemyCharacter(ACombatCharacter* Enemy) { CurrentEnemy = Enemy; }
    /// The gap between the two bodies on the ground: negative while they overlap, the largest float without an enemy.
    float GetEnemyDistance(const ACombatCharacter* InOptionalEnemy = nullptr) const;

    // What only a fighter can answer; a prop passes some of it on to its owner.
    /// The fighter who is credited with this character's hits.
    virtual ACombatCharacter* GetDamageInitiator() { return nullptr; }
    virtual bool IsPlayerCharacter() const { return false; }
    virtual bool IsLastActive() const { return false; }
    virtual bool IsPerformingAnyAttack() const { return false; }
    virtual bool MatchesAttackType(ECombatAttackType /*Type*/) const { return true; }
    /// Whether the damage notifies of the playing animation may still deal their hits.
    virtual bool IsStillAttacking() const { return true; }
    /// Asked of the attacker: one of its buffs makes this hit miss.
    virtual bool IsHitNegatedByBuff(const FCombatDamageEvent& /*Event*/, ACombatCharacter* /*Victim*/) { return false; }
    /// Throwing, or being thrown.
    virtual bool IsInHitImmuneState() const { return false; }
    virtual EAttackResult GetLastAttackResult() const { return EAttackResult::None; }
    /// The level that the actors it spawns scale with.
    virtual int32 GetActiveSpecialLevel() const { return 1; }
    virtual void OnDamageDealt(const FCombatHit& Hit);

    // Calling into the character's script. None as the attack type means the running attack.
    virtual bool FindAndCallFunction(FName FunctionName,
                                     ECombatAttackType InAttackTypeOverride = ECombatAttackType::None);
    virtual UObject* FindFunctionOwner(FName FunctionName, ECombatAttackType AttackType = ECombatAttackType::None);

    // Life cycle.
    virtual void PostSpawnInitialization();
    virtual bool AreAssetsLoaded() const { return true; }
    /// Lets the character move, or parks it.
    virtual void SetCombatActive(bool bActive);

    // Time. The character runs at the play-rate factor times the permanent one, or for one tick the temporary one.
    virtual void SetPermanentCustomTimeDilation(float Dilation) { PermanentCustomTimeDilation = Dilation; }
    /// Of several requests in one frame the slowest holds.
    virtual void ApplyTempCustomTimeDilation(float Dilation);
    virtual void SetPlayRateTimeDilation(float Dilation) { PlayRateTimeDilation = Dilation; }

    // Montages.
    UAnimInstance* GetAnimInstance() const;
    float PlayAnimMontage(UAnimMontage* Montage, float PlayRate = 1.0f, FName StartSectionName = {}) override;
    /// A DesiredTranslation above 0 scales the root motion, so that the montage covers that distance.
    float PlayCustomAnim(UAnimMontage* AnimMontage, float InPlayRate = 1.0f, float BlendIn = MontageOwnBlend,
                         float DesiredTranslation = 0.0f);
    float PlayAnimDefinition(const FAnimDefinition& Anim, float AnimRate = EntryOwnRate,
                             float BlendIn = MontageOwnBlend, float DesiredTranslation = 0.0f);
    /// Without a name, whether any montage plays.
    bool IsPlayingCustomAnim(FName MontageName = {}) const;
    FName GetActiveMontageName() const;
    virtual void StopCustomAnim(float BlendOutTime);
    void StopAllAnimations();
    void SetAnimMontagePlayRate(UAnimMontage* InAnimMontage, float AdjustedPlayRate);
    float GetAnimMontagePlayRate(UAnimMontage* InAnimMontage) const;
    virtual void SetAnimationsMirrored(bool InMirrored);
    /// False when that loop already runs, or the character has no loops.
    virtual bool SetLoopingAnim(ECombatLoopingAnimType LoopType, float BlendTime);

    // The animation tables. A subclass only says what is in them; a fighter also has its animated props follow.
    virtual float PlayHitReact(ECombatReactionType ReactionType, float AnimRate = EntryOwnRate,
                               float BlendTime = MontageOwnBlend, float DesiredTranslation = 0.0f);
    virtual void SetHitReactPlayRate(ECombatReactionType ReactionType, float AnimRate);
    virtual float PlayBlockHitReact(const FCombatDamageEvent& DamageEvent);
    virtual float PlayMiscAnim(ECombatMiscAnimType MiscAnimType, float AnimRate = EntryOwnRate,
                               float BlendTime = MontageOwnBlend, float DesiredTranslation = 0.0f);
    virtual void SetMiscAnimPlayRate(ECombatMiscAnimType MiscAnimType, float AnimRate);
    virtual float PlayGetUpType(ECombatGetUpType InGetUpType, float BlendIn = MontageOwnBlend);
    /// Plays the pending get-up, and forgets it.
    virtual float AttemptToPlayGetUp(float BlendIn = MontageOwnBlend);
    /// Plays the stance switch, if the last montage asked for one.
    virtual float PlaySwitchStanceAnim();
    virtual void SetPendingGetUpType(ECombatGetUpType GetUpType) { PendingGetUpType = GetUpType; }
    virtual void SetSwitchStancePending(bool bPending) { bSwitchStancePending = bPending; }
    ECombatGetUpType GetCurrentMontageGetUpType() const;
    /// Makes the playing montage's get-up the pending one.
    void UpdatePendingGetUpType();

    // Control by a matinee.
    void BeginAnimControl(UInterpGroup* Group) override;
    void SetAnimPosition(FName SlotName, int32 ChannelIndex, UAnimSequenceBase* Animation, float Position,
                         bool bFireNotifies, bool bLooping) override;
    void FinishAnimControl(UInterpGroup* Group) override;

    // Materials.
    void CacheDefaultMaterials();
    /// Puts the override material, or else the default ones, back on.
    virtual void RestoreDefaultMaterial();
    /// The same, unless an effect material is on.
    virtual void RefreshMaterial();
    virtual UMaterialInterface* GetOverrideMaterial() const { return nullptr; }
    void UseFireMaterial() { UseEffectMaterial(ECharacterMaterialTypes::Effect_Fire); }
    void UseIceMaterial() { UseEffectMaterial(ECharacterMaterialTypes::Effect_Ice); }
    void UseEnergyMaterial() { UseEffectMaterial(ECharacterMaterialTypes::Effect_Energy); }
    virtual void UseEffectMaterial(ECharacterMaterialTypes MaterialType);
    void SetMaterialOnAllSlots(UMaterialInterface* Material);

    // Effects, sounds, lights and beams.
    UParticleSystem* GetCombatFX(ECombatFXTypes CombatFXType) const;
    UParticleSystemComponent* PlayEffectAtLocation(UParticleSystem* Effect, FVector EffectLocation,
                                                   FRotator EffectRotation);
    /// The offset and the rotation are relative to the character's facing.
    UParticleSystemComponent* PlayEffectAtBoneSocketLocation(UParticleSystem* Effect, FName BoneName,
                                                             FVector EffectOffset, FRotator EffectRotation);
    UParticleSystemComponent* AttachParticleSystem(const FParticleSystemAttachData& AttachData,
                                                   bool AutoDestroy = true);
    /// The first of the character's effects that plays the system of that name.
    UParticleSystemComponent* GetParticleSystem(FName ParticleName) const;
    void SetParticleSystemVisibility(bool InVisibiltity, FName ParticleName);
    /// Shows or hides the effects of the buffs and of the over-time components.
    void SetParticleSystemsVisibility(bool InVisibiltity);
    void PlaySoundCue(USoundCue* InSoundCue) const;
    void PlayCombatSound(ECombatSoundTypes CombatSoundType) const;
    void PlayLightFX(const FCombatLightSettings& InLightSettings, FName LightEffectBoneName, ABaseGameCharacter* Other);
    UParticleSystemComponent* StartBeamEffect(const FBeamParticleSettings& InBeamParticleSettings);
    void UpdateBeamSettings(const FBeamParticleSettings& InBeamParticleSettings);
    void StopBeamEffect();

    // Actors spawned on the fighter's behalf. Null once the fight is over.
    /// A hazard is also initialised, and recorded for the character's side.
    AActor* SpawnCombatActor(TSubclassOf<AActor> ActorClass, FVector Location, FRotator Rotation);
    /// Places the hazard as its own AIStrategy says.
    AActor* SpawnHazard(TSubclassOf<AHazardBase> HazardClass);

    // The fight map's sub-levels. A character's maps lie in the folder named by what precedes the last "_" of their
    // name. The name "None" loads nothing. Each tells whether there is such a map.
    static bool LoadSuperMap(const UObject* WorldContext, FName MapName);
    static bool LoadCombatIntroMap(const UObject* WorldContext, FName MapName);
    /// Unlike the other three, it is shown as soon as it is loaded.
    static bool LoadVictoryMap(const UObject* WorldContext, FName MapName);
    static bool LoadClashMap(const UObject* WorldContext, FName MapName);
    static bool LoadMapInFolder(const UObject* WorldContext, const FString& Folder, FName MapName);
    static bool StreamMapPackage(const UObject* WorldContext, const FString& PackagePath, bool bMakeVisible);
    /// Finds a sub-level by the end of its path. Null for the none name.
    static ULevelStreaming* FindStreamingLevel(FName LevelName, const UWorld* World);
    static ULevelStreaming* SetStreamingLevelState(const UObject* WorldContext, FName LevelName, bool bShouldBeLoaded,
                                                   bool bShouldBeVisible);

    SCRIPT_EVENT(ScriptPostSpawnInitialization, void());
    SCRIPT_EVENT(ScriptNotifyEnemyHit, void(float DamageAmount, float PowerDamageAmount, FCombatDamageEvent DamageEvent,
                                            ACombatCharacter* Opponent, bool IsCrit, bool IsLethalHit));

    /// A finishing hit takes it below 0. Anything below 1 is knocked out.
    int32 Health = 100;
    int32 HealthMax = 100;
    float CollisionRadius = 55.0f;
    float CollisionHeight = 200.0f;
    TObjectPtr<ACombatCharacter> CurrentEnemy;
    bool IsClone = false;

    float PermanentCustomTimeDilation = 1.0f;
    float PlayRateTimeDilation = 1.0f;
    float TempCustomTimeDilation = 1.0f;
    bool SetTempCustomTimeDilation = false;

    /// Holds the request while there is no combat animation instance to take it.
    bool AnimationsMirroed = false;
    ECombatGetUpType PendingGetUpType = ECombatGetUpType::None;
    bool bSwitchStancePending = false;
    std::map<FName, TObjectPtr<UAnimMontage>> ActiveMatineeMontages;

    bool UsingCustomMaterial = false;
    std::vector<TObjectPtr<UMaterialInterface>> DefaultMaterials;
    TObjectPtr<UBeamParticleSystemsController> BeamParticleSystemsController;

    /// The running state of a damage-at-distance notify, since one notify object serves all characters.
    TWeakObjectPtr<UAnimNotify_TriggerDamageAtDistance> CurrentDamageAtDistanceTrigger;
    int32 CurrentNumDistTriggers = 0;
    float CurrentDistTriggerDelay = 0.0f;

protected:
    void PostInitializeComponents() override;

    /// Runs OnAssetsLoaded if AreAssetsLoaded holds.
    void CheckAssetsLoaded();
    virtual void OnAssetsLoaded() {}

    virtual FAnimDefinition GetHitReactEntry(ECombatReactionType /*Type*/) const { return {}; }
    virtual FAnimDefinition GetBlockReactEntry(ECombatBlockReactionType /*Type*/) const { return {}; }
    virtual FAnimDefinition GetGetUpEntry(ECombatGetUpType /*Type*/) const { return {}; }
    virtual FAnimDefinition GetMiscAnimEntry(ECombatMiscAnimType /*Type*/) const { return {}; }

private:
    float PlayReaction(const FAnimDefinition& Reaction, float AnimRate, float BlendTime, float DesiredTranslation);
};
