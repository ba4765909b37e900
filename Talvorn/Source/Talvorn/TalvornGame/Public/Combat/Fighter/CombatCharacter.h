#pragma once

#include "Combat/CharacterDefinition.h"
#include "Combat/CharacterVisualTemplate.h"
#include "Combat/Fighter/BaseGameCharacter.h"

#include <bitset>
#include <functional>

class AAICombatController;
class ACharacterProp;
class ACharacterPropAnimated;
class ACombatCamera;
class ACombatLine;
class ACombatProjectile;
class ASkeletalMeshActor;
class IFighterProp;
class UAICombatBehavior;
class UAICombatSwapBehavior;
class UBuffComponent;
class UCombatAttackBase;
class UCombatAttackCombo;
class UCombatAttackDashBack;
class UCombatAttackJump;
class UCombatAttackLow;
class UCombatAttackProjDash;
class UCombatAttackSpecial;
class UCombatAttackTag;
class UCombatComponent;
class UCombatProjectileTemplate;
class UDamageAuraComponent;
class UDOTComponent;
class UHOTComponent;
class UTexture2D;
struct FAccuracyMeterMinigameProperties;
struct FCharacterGlobalData;
struct FCombatDamageCalculation;
struct FHazardPlacementMinigameProperties;
struct FHoldNChargeMinigameProperties;
struct FMinigameInitProperties;
struct FMultiSelectMinigameProperties;
struct FMultiStabMinigameProperties;
struct FMultiSwipeStabMinigameProperties;
struct FSlotMachineMinigameProperties;

/// The part of the AI's timing that belongs to the character rather than to the battle.
struct FAICombatDefinitions {
    DECLARE_STRUCT(FAICombatDefinitions)
    float InitialAttackDelay = 4.0f;
    float SwapHPPercent = 0.2f;
    float SwapMinMaxHPPercent = 0.2f;
    float MinFightTime = 8.0f;
    float StunAttackDelayReduction = 0.0f;
    float SwipeAttackChance = 0.2f;
};

struct FCombatProjectileTemplateArray {
    DECLARE_STRUCT(FCombatProjectileTemplateArray)
    std::vector<TAssetPtr<UCombatProjectileTemplate>> Templates;
};

/// The skill slot behind a special or the super move; nothing for any other attack.
std::optional<ESpecialAbilities> GetAbilityOfAttack(ECombatAttackType Type);

/// What a special's button shows at every frame.
struct FSpecialMoveReadiness {
    bool bDisabled = false;
    /// `IsSpecialMoveReady`.
    bool bReady = false;
    /// While disabled, what is left of the buff that disables it; else `GetPowerPercentage`.
    float Fraction = 0.0f;
    /// `GetSpecialPowerCost`.
    int32 Cost = 0;
};

/// A fighter. It holds the body, the numbers and the rules of one character in a fight. What it is doing at the moment
/// is known only to its active combat component, which the player's input or the AI drives.
///
/// The bodies lie in Private/Combat/Fighter, one file to each of the sections below.
class ACombatCharacter : public ABaseGameCharacter {
    DECLARE_CLASS(ACombatCharacter, ABaseGameCharacter)
public:
    template <class T>
    using TPerStance = std::array<T, 2>;

    ACombatCharacter();

    // ---- Set-up, team and identity

    void Tick(float DeltaSeconds) override;
    /// Applies the buffs to the maximum health, and readies the attacks and props. Runs once, as the fight starts.
    void InitializeForCombat();
    /// For the fighter who opens the fight.
    void OnEnteredRing();
    void OnIntroFinished() { ScriptOnIntroFinished(); }
    void OnCombatStarted();
    void SetCombatActive(bool bActive) override;
    void SetActorHiddenInGame(bool bNewHidden) override;
    void SetPermanentCustomTimeDilation(float Dilation) override;
    void ApplyTempCustomTimeDilation(float Dilation) override;
    AAICombatController* SpawnAIController();

    bool IsPlayerCharacter() const override { return bIsPlayerCharacter; }
    void SetIsPlayerCharacter(bool bIsPlayer) { bIsPlayerCharacter = bIsPlayer; }
    /// Of the player's team, and not on auto play.
    bool IsPlayerControlled() const override { return bIsPlayerCharacter && !bAutoPlay; }
    ACombatCharacter* GetDamageInitiator() override { return this; }
    bool IsAlive() const { return Health > 0; }
    /// Its side's fighter in the ring, standing or not.
    bool IsActiveTeamCharacter() const;
    bool IsActiveInFight() const { return IsAlive() && IsActiveTeamCharacter(); }
    bool IsLastActive() const override;
    /// The side's fighter in the ring, while that one stands.
    ACombatCharacter* GetActiveTeamCharacter() const;
    /// The others of its side who are still in play.
    FFighterList GetTeammates() const;
    FFighterList GetEnemyCharacters() const;
    bool HasCharacterTag(FName Tag) const;
    bool IsFemale() const;
    bool IsBoss() const;
    bool IsLargeBoss() const;
    ESkeletalMeshType GetMeshType() const;
    bool IsLargeCharacter() const { return GetMeshType() == ESkeletalMeshType::LargeMale; }
    bool GetKOEndsFight() const { return bKOEndsFight; }
    void SetKOEndsFight(bool bEndsFight) { bKOEndsFight = bEndsFight; }
    bool GetPassivesEnabled() const { return bPassivesEnabled; }
    void SetPassivesEnabled(bool bEnabled) { bPassivesEnabled = bEnabled; }
    const FCharacterGlobalData& GetGlobalData() const;
    bool IsFightOver() const;

    // ---- Assets

    /// Starts loading the assets of the fighter's visual variant.
    void PostSpawnInitialization() override;
    bool AreAssetsLoaded() const override { return m_LoadedGroups.all(); }
    USoundCue* GetGrunt(ECharacterGruntTypes GruntType) const;
    void PlayGrunt(ECharacterGruntTypes GruntType) const;

    // ---- Control: the combat components, and what is asked of the active one

    /// Never null: a fighter that was given none has one that does nothing.
    UCombatComponent* GetActiveCombatComponent() const;
    /// Each destroys the component that it replaces.
    void SetCombatComponent(UCombatComponent* Component);
    void SetAutoPlayCombatComponent(UCombatComponent* Component);
    void SetMaxConsecutiveSwipes(int32 Count);
    void SetMaxNumberOfCombosAfterSwipe(int32 Count);
    void SetAutoPlay(bool bOn);
    /// Switches at once if the fighter is free, or else when it next returns to idle.
    void RequestAutoPlay(bool bOn);
    void SetTutorialMode(ECombatTutorialMode NewTutorialMode);
    /// The function is called once the fighter has finished its attack and stands still for the script.
    void TakeScriptedControl(UObject* CallbackObject, FName CallbackFunctionName);
    void StopScriptedControl();
    bool IsUnderScriptControl() const;

    bool IsIdle() const;
    bool IsBlocking() const;
    bool IsInHitReaction() const;
    bool IsKnockedDown() const;
    bool IsInHitImmuneState() const override;
    bool CanBeInterrupted(const FCombatHit& Hit) const;
    ECombatAttackType GetCurrentAttackType() const;
    bool IsPerformingDash() const;
    bool IsPerformingComboAttack() const;
    bool IsPerformingComboPastSecondHit() const;
    bool IsPerformingDashAttack() const;
    bool IsPerformingJumpAttack() const;
    bool IsPerformingLowAttack() const;
    bool IsPerformingTagAttack() const;
    bool IsPerformingProjDashBackAttack() const;
    bool IsPerformingMovementAttack() const;
    bool IsPerformingSpecialAttack() const;
    bool IsPerformingDefensiveSpecial() const;
    /// Only the one who performs the super is starting it; its victim is performing it too.
    bool IsStartingSuperMove() const;
    bool IsPerformingSuperMove() const;
    /// Any special counts for each of the three special types.
    bool IsPerformingAttackOfType(ECombatAttackType InAttackType) const;
    /// A defensive special is no attack.
    bool IsPerformingAnyAttack() const override;
    bool MatchesAttackType(ECombatAttackType Type) const override;
    bool IsStillAttacking() const override;
    bool CanAutoMove() const;
    float GetAIMiniGameScore() const;

    void CancelCurrentActions(float BlendTime);
    void ClearAttackLock();
    void OnBlockButtonPressed();
    void OnBlockButtonReleased();
    void SetPerfectBlockWindow(bool bOpen);
    bool IsInPerfectBlockWindow() const;
    /// Hands over the count of chained swipes, so that a tag does not restart it.
    void SetPendingAttackInput(int32 SwipeCount);
    void BroadcastAttackInput(ECombatAttackType AttackType) const { OnAttackInputDelegate.Broadcast(AttackType); }
    void BroadcastProjectileAttack() const { OnProjectileAttackDelegate.Broadcast(); }

    // For animation notifies. The four that open a window do nothing once the fight is over.
    void OnComboNotify(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime);
    void OnComboEnderNotify(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime);
    void OnSwipeBranchNotify(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime);
    void OnTagBranchNotify(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime);
    void OnEndComboNotify();
    /// Ends the running attack's chain: the fighter is open for that long.
    void MakeVulnerable(float VulnerableTime);
    /// Opens the vulnerable window without ending the attack.
    void SetInputDelay(float Seconds);
    /// Plays the mini-game of that kind for the current attack, on the HUD.
    bool StartCinemaMiniGame(const FMinigameInitProperties& Init);
    bool StartMultiStabMiniGame(const FMinigameInitProperties& Init, const FMultiStabMinigameProperties& Game);
    bool StartMultiSwipeStabMiniGame(const FMinigameInitProperties& Init,
                                     const FMultiSwipeStabMinigameProperties& Game);
    bool StartMultiSelectMiniGame(const FMinigameInitProperties& Init, const FMultiSelectMinigameProperties& Game);
    bool StartSlotMachineMiniGame(const FMinigameInitProperties& Init, const FSlotMachineMinigameProperties& Game);
    bool StartAccuracyMeterMiniGame(const FMinigameInitProperties& Init, const FAccuracyMeterMinigameProperties& Game);
    bool StartHoldNChargeMiniGame(const FMinigameInitProperties& Init, const FHoldNChargeMinigameProperties& Game);
    bool StartHazardPlacementMiniGame(const FMinigameInitProperties& Init,
                                      const FHazardPlacementMinigameProperties& Game);

    // ---- Attacks and projectiles

    /// Null for None, for the super move and for an empty slot.
    UCombatAttackBase* GetAttackOfType(ECombatAttackType Type) const;
    UCombatAttackBase* GetCurrentAttack() const { return GetAttackOfType(GetCurrentAttackType()); }
    float GetAttackMaximumRange(ECombatAttackType Type) const;
    /// The specials that the AI chooses from; the third is not among them.
    int32 GetNumSpecialAttacks() const { return 2; }
    UCombatAttackSpecial* GetSpecialAttack(int32 Index) const;
    bool CanJumpAttackCounterProjectiles() const;
    bool IsLastHitOfCombo() const { return bLastHitOfCombo; }
    bool CanStartAttack(ECombatAttackType Type, bool bFromDefensiveSpecial = false) const;
    /// These three look at the fighter's script first, then at that of its attack of the type.
    bool FindAndCallFunction(FName FunctionName,
                             ECombatAttackType InAttackTypeOverride = ECombatAttackType::None) override;
    UObject* FindFunctionOwner(FName FunctionName, ECombatAttackType AttackType = ECombatAttackType::None) override;
    bool HasScriptFunction(FName FunctionName, ECombatAttackType AttackType);
    using UObject::HasScriptFunction;
    float PlayAttackMontage(UAnimMontage* Montage, ECombatAttackType Type, float AnimRate, float DesiredTranslation);
    ACombatCamera* GetCombatCamera() const;

    UCombatProjectileTemplate* FindProjectileTemplate(FName TemplateName) const;
    /// With IgnoreIfActive a fighter who is benched or down fires too.
    ACombatProjectile* SpawnProjectile(UCombatProjectileTemplate* ProjectileTemplate, FName StartBoneSocketName,
                                       bool LastHitInSpecial, bool UseEnemyBoneSocket, bool IgnoreIfActive);
    ACombatProjectile* SpawnProjectileFromLocation(UCombatProjectileTemplate* ProjectileTemplate, FVector StartLocation,
                                                   FRotator StartRotation, bool LastHitInSpecial, bool IgnoreIfActive);
    void RegisterEnemyProjectile(ACombatProjectile* Projectile);
    void OnEnemyProjectileDestroyed(AActor* DestroyedActor);
    void OnEnemySpawnedHazard(AHazardBase* Hazard);
    void IgnoreHazard(AHazardBase* SpawnedHazard);
    void OnEnemyHazardDestroyed(AActor* DestroyedActor);

    // ---- Power, specials and the super move

    /// Scaled by the side's generation multiplier.
    void AddPower(float PowerDelta);
    void AddUnalteredPower(float PowerDelta);
    void UsePower(float PowerDelta);
    void UsePowerForAttack(ECombatAttackType Type);
    /// Takes power from this fighter's team.
    void PerformPowerDrain(float DrainAmount);
    bool IsPowerDrainImmune() const;
    bool SpecialsOnCooldown() const;
    void SetSpecialPowerCost(ESpecialAbilities Slot, int32 Cost);
    /// In whole bars from 1 to 10, with the buffs' changes.
    int32 GetSpecialPowerCost(ECombatAttackType Type) const;
    /// What the team must have to start it: a defensive special needs one bar only.
    int32 GetAttackPowerCost(ECombatAttackType Type) const;
    bool HasEnoughPowerForSpecialMove(ECombatAttackType SpecialMoveType) const;
    /// 1 when the team can pay, and at most 0.99 when it cannot.
    float GetPowerPercentage(ECombatAttackType SpecialMoveType) const;
    bool IsSpecialMoveDefensive(ECombatAttackType Type) const;
    bool IsSpecialMoveUnlocked(ECombatAttackType Type) const;
    /// Unlocked, affordable, not disabled and not on cooldown.
    bool IsSpecialMoveReady(ECombatAttackType Type) const;
    /// What a special's button shows at every frame, with the buffs asked once for each answer.
    FSpecialMoveReadiness GetSpecialMoveReadiness(ECombatAttackType Type) const;
    /// Ready, and both fighters' states allow it now.
    bool CanPerformSpecialMove(ECombatAttackType Type, FSpecialMoveContext Context = {}) const;
    bool AttemptSpecialMove(ECombatAttackType SpecialMoveType);
    bool ReleaseSpecialMove(ECombatAttackType Type);
    bool IsSpecialQueued(ECombatAttackType Type) const;
    ECombatAttackType GetQueuedSpecial() const;
    /// Asks the combat component to finish the running special.
    void EndSpecial();
    /// The combat components report each special's start and end. The end of a super is the fighter's own business.
    void StartSpecialAttack(ECombatAttackType Type);
    void EndSpecialAttack(ECombatAttackType Type);
    int32 GetActiveSpecialLevel() const override;

    FName GetSuperMoveLevelName() const { return SuperMoveLevelName; }
    bool StartSuperMoveLevel();
    // The steps of a super's cinematic, in order, for both of its fighters.
    void PrepareForSuperMove(bool bIsVictim);
    void OnSuperCinemaStarted(bool bIsVictim);
    void SetUpForSuperCinema(bool bIsVictim);
    void OnSuperCinemaCompleted();

    // ---- Stats. Those that take a hit add what the fighter's buffs give for it, and keep to the game data's caps.

    void SetBaseAttack(float Value) { Attack = Value; }
    float GetBaseAttack() const { return Attack; }
    void SetAdditionalAttack(float Value) { AdditionalAttack = Value; }
    float GetAdditionalAttack() const { return AdditionalAttack; }
    float GetAttack() const { return Attack + AdditionalAttack; }
    float GetAttackDamageScale() const;
    float GetNormalAttackSpeedScale() const;
    void SetAbilityLevel(ESpecialAbilities Slot, int32 AbilityLevel);
    int32 GetAbilityLevel(ESpecialAbilities Index) const;
    /// 0 for an attack that is neither a special nor the super move.
    int32 GetAbilityLevelOfAttack(ECombatAttackType Type) const;
    /// The extra damage that the skill's level gives, as a fraction.
    float GetSpecialDamageMultiplier(ECombatAttackType Type) const;
    /// The factor from the combo that the special consumed.
    float GetSpecialEscalationScale(ECombatAttackType Type) const;
    /// Both of the above for the running attack, for what takes its strength along when it is made.
    float GetCurrentSpecialScale() const;
    void RecalculateBuffStats();
    bool HasClassAdvantageOverEnemy() const;

    // Of the attacker.
    float GetCritChance(const FCombatHit& Hit) const;
    float GetCritMultiplier(const FCombatHit& Hit) const;
    float GetLethalChance(const FCombatHit& Hit) const;
    float GetLethalMultiplier(const FCombatHit& Hit) const;
    float GetFastAttackChance(const FCombatHit& Hit) const;
    float GetFastAttackHitCount(const FCombatHit& Hit) const;
    float GetStunChance(const FCombatHit& Hit) const;
    float GetStunDurationBonus(const FCombatHit& Hit) const;
    float GetClassDamageModifier(const ACombatCharacter& Victim) const;
    float GetDefensePenetration(const FCombatHit& Hit) const;
    float GetPowerDrainMultiplier(const FCombatHit& Hit) const;
    bool CanMakeHitUnblockable(const FCombatHit& Hit) const;
    // Of the victim.
    bool IsCritPreventedByBuff(const FCombatHit& Hit) const;
    float GetCritResistance(const FCombatHit& Hit) const;
    float GetCritDamageReduction(const FCombatHit& Hit) const;
    bool IsLethalPreventedByBuff(const FCombatHit& Hit) const;
    float GetLethalResistance(const FCombatHit& Hit) const;
    float GetLethalDamageReduction(const FCombatHit& Hit) const;
    float GetStunResistance(const FCombatHit& Hit) const;
    float GetDOTResistance(const FCombatHit& Hit) const;
    float GetPowerDrainResistance(const FCombatHit& Hit) const;
    float GetDefense(const FCombatHit& Hit) const;
    float GetBlockDamageReduction(const FCombatHit& Hit, bool bPerfectBlock) const;
    float GetUnhittableChance(const FCombatHit& Hit) const;
    bool ResistsUnblockable(const FCombatHit& Hit) const;

    // ---- Damage

    /// One hit of this fighter's: repeated if it turns out a fast attack, and by chance spread to the victim's team.
    /// The mask's bits are those of DamageMask.
    void DamageCharacter(ACombatCharacter* Victim, float DamageAmount, float PowerDamageAmount,
                         FCombatDamageEvent DamageEvent, float TeamDamageChance, float TeamDamagePercent, bool& OutCrit,
                         bool& OutLethalHit, int32 ApplyDamageMask);
    /// One application of damage to this fighter; returns what it came to. The two flags are rolled when the
    /// attacker's side takes part, and are taken as given when it does not.
    float TakeCombatDamage(float DamageAmount, float PowerDamageAmount, FCombatDamageEvent DamageEvent,
                           ACombatCharacter* DamageCauser, bool& OutCrit, bool& OutLethalHit, int32 ApplyDamageMask);
    /// The same for a caller with no interest in power damage or the flags.
    float TakeCombatDamage(float DamageAmount, const FCombatDamageEvent& DamageEvent, ACombatCharacter* DamageCauser,
                           int32 ApplyDamageMask);
    void OnDamageDealt(const FCombatHit& Hit) override;
    void OnAttackMissed() { LastAttackResult = EAttackResult::Miss; }
    EAttackResult GetLastAttackResult() const override { return LastAttackResult; }
    void ShowDamageMessage(float DamageAmount, const FCombatDamageEvent& DamageEvent, ACombatCharacter* DamageCauser,
                           bool IsCrit, bool IsLethalHit);
    /// A hook for scripts; this game announces no specials.
    void ShowSpecialMoveMessage(bool /*InIsPlayer*/, const FText& /*SpecialMoveMsg*/) {}

    // ---- Health and the knock-out

    void SetHealth(int32 NewHealth) { Health = NewHealth; }
    void SetMaxHealth(int32 NewHealthMax) { HealthMax = NewHealthMax; }
    float GetHealthPercentage() const;
    /// Hits still land and count for the attacker, but take no health below that share of the maximum; 0 lifts it.
    void SetHealthFloor(float Share) { HealthFloor = Share; }
    /// The share of the maximum health that comes back each second.
    float GetHealthRegenRate() const;
    /// False when nothing was healed. The flags are those of HealMask.
    bool HealCharacter(const FCombatHealEvent& HealEvent, ACombatCharacter* Healer, int32 ScalingFlags, float Amount);
    /// Asked of the healer.
    float GetHealAmount(int32 ScalingFlags, float Amount) const;
    float GetHealingEffectivenessBonus() const;
    bool CanNotBeKnockedOut(const FCombatDamageEvent& Event) const;
    /// Knocks the fighter out past the damage pipeline. NewCharacter, if given, takes its place.
    void ForceKill(ACombatCharacter* Killer, bool SwapUsesOriginalPosition, ACombatCharacter* NewCharacter);
    /// Every fighter in play hears of every knock-out by a hit.
    void OnCombatCharacterKilled(const FCombatHit& Hit);
    void ResurrectCharacter();

    // ---- Evading, blocking and stun

    bool IsBlockDisabled() const;
    void SetUnhittable(bool InUnhittable) { bUnhittable = InUnhittable; }
    void SetUnhittableFlag(EProjectileCollisionType Type, bool bOn);
    void SetUnhittableToHazards(bool bOn) { bUnhittableByHazards = bOn; }
    void SetUnhittableAttackTypes(int32 Mask, bool bOn) { UnhittableAttackTypes = bOn ? Mask : 0; }
    /// By that hit, or without one by any.
    bool IsUnhittable(const FCombatDamageEvent* Event = nullptr) const;
    bool ScriptIsUnhittable() const { return IsUnhittable(); }
    bool ScriptIsUnhittableToDamageType(const FCombatDamageEvent& InDamageEvent) const;
    bool IsUnhittableByAttackType(ECombatAttackType InAttackType) const;
    bool IsUnhittableByHazard(const AHazardBase* InHazard) const;
    bool IsUnhittableByProjectile(const ACombatProjectile* InProjectile) const;
    bool IsShieldedAgainstHit(const FCombatHit& Hit) const;
    bool WouldHitScratch() const;
    bool IsHitNegatedByBuff(const FCombatDamageEvent& Event, ACombatCharacter* Victim) override;
    /// Asked of the attacker: the victim may neither block nor attack until the attack is over.
    bool AllowsHitLock(const FCombatHit& Hit) const;
    bool IsInterruptibleByBuff(ECombatAttackType Type) const;

    void AttemptToStun(const FCombatDamageEvent& DamageEvent, ACombatCharacter* DamageCauser, float InStunChance,
                       float InStunDuration);
    bool IsStunImmune(const FCombatDamageEvent& DamageEvent, ACombatCharacter* DamageCauser) const;
    /// Replaces what is left of a running stun.
    void SetStunned(float InStunDuration);
    void ClearStunned();
    bool IsStunned() const { return StunTimeRemaining > 0.0f; }

    // ---- Buffs and over-time effects. A fighter who is down gets none: adding one then gives null.

    UBuffComponent* AddBuffOfClass(TSubclassOf<UBuffComponent> BuffClass);
    UBuffComponent* AddBuff(TSubclassOf<UBuffComponent> BuffClass, const FGameModifierSourceDescription& Source);
    template <class T>
    T* AddBuff(const FGameModifierSourceDescription& Source) {
        return static_cast<T*>(AddBuff(T::StaticClass(), Source));
    }
    UBuffComponent* AddPassiveBuff(TSubclassOf<UBuffComponent> BuffClass, ACombatCharacter* PassiveInstigator);
    UBuffComponent* AddMiniGameBuff(TSubclassOf<UBuffComponent> BuffClass, ACombatCharacter* PassiveInstigator);
    /// For fight modifiers.
    UBuffComponent* AddBuffFromSource(TSubclassOf<UBuffComponent> BuffClass, FName SourceName, int32 SourceID = -1);
    UBuffComponent* AddHazardBuff(TSubclassOf<UBuffComponent> BuffClass);
    std::vector<TObjectPtr<UBuffComponent>> GetBuffsMatchingSourceDescription(
        const FGameModifierSourceDescription& InSourceDescription) const;
    bool HasPassiveBuffOfType(TSubclassOf<UBuffComponent> BuffClass, ACombatCharacter* PassiveInstigator) const;
    UBuffComponent* FindBuffOfType(TSubclassOf<UBuffComponent> BuffClass) const;
    /// Without a class, all buffs.
    int32 CountBuffsOfType(TSubclassOf<UBuffComponent> BuffClass) const;
    bool RemoveBuff(TSubclassOf<UBuffComponent> BuffClass);
    bool RemoveSpecificBuff(UBuffComponent* BuffToRemove, bool IgnoreStacks);
    bool RemoveAllBuffsOfType(TSubclassOf<UBuffComponent> BuffClass);
    bool RemoveAllBuffs();
    bool IsAttackTypeDisabled(ECombatAttackType Type) const;
    /// How much is left of the buff that disables the type and is nearest its end; 1 without one.
    float GetAttackTypeDisabledFraction(ECombatAttackType Type) const;
    bool IsSwapDisabledByBuff() const;
    bool HasBuffPreventingAISwap() const;
    void NotifyBuffsComboStarted();
    /// The enemy's buffs hear of it too.
    void NotifyBuffsComboEnded();
    void NotifyBuffsOfHeal();
    void NotifyBuffsOfMontageEnd();
    void NotifyEnemyBuffsSpecialEnded(ECombatAttackType Type);

    bool IsDOTImmune(const FDOTDefinition& DOTDefinition, ACombatCharacter* DamageCauser) const;
    UDOTComponent* AddDOT(const FDOTDefinition& InDOTDefinition, ACombatCharacter* InDamageCauser,
                          bool InShowInHUD = true, bool IgnoreImmunity = false);
    /// An empty list matches every result.
    UDOTComponent* AddDOTIfAttackResultMatches(const FDOTDefinition& DOTDefinition, ACombatCharacter* Source,
                                               const std::vector<EAttackResult>& AttackResults);
    UDamageAuraComponent* AddDamageAura(const FDOTDefinition& InDOTDefinition, bool InShowInHUD = true);
    UHOTComponent* AddHOT(const FHOTDefinition& InHOTDefinition, ACombatCharacter* InHealer, bool InShowInHUD = true);
    std::vector<UDOTComponent*> GetDOTsMatching(const FGameModifierSourceDescription& Source) const;
    /// Both remove the first match only.
    void RemoveDOTMatching(const FGameModifierSourceDescription& Source);
    void RemoveHOTMatching(TSubclassOf<UHealType> HealType);
    void RemoveAllOverTimeEffects();
    /// None stands for any element.
    bool HasDOTOfElement(ECombatAttackElementType Element) const;
    bool HasActiveHOT() const;

    // ---- Combat effects

    /// Fury, Armored, PowerBoost, Regen or Heal, on this fighter or its team.
    void ApplyCombatEffect(const FCombatEffectDefinition& Definition);
    /// Stun, DOT, PowerDrain, Cripple, Snare or ForceOut, as the hit that this fighter took carries it.
    void ApplyCombatEffectOnHit(const FCombatHit& Hit);

    // ---- Swaps, assists and replacements

    bool CanSwap(bool bForced = false) const;
    /// Asked of a fighter on the bench.
    bool CanTagIn() const;
    /// Without a NewCharacter the game mode picks one.
    bool AttemptSwapOut(ACombatCharacter* NewCharacter, bool Force);
    bool AttemptTagAttackSwap(ACombatCharacter* InNewCharacter, bool Force);
    bool ForceToSwapOut();
    bool ForceToSwapIn();
    /// True while a swap waits on the active component for the fighter's moment.
    bool CanAcceptInput() const;
    ACombatCharacter* GetSwapTarget() const;
    int32 GetSwapPriority() const;
    /// -1 without a teammate.
    int32 GetHighestTeammateSwapPriority() const;
    // The game mode starts an incoming fighter's entry with one of these two, which also show it.
    void StartSwapIn(bool bForced);
    void StartTagAttackSwapIn();
    // The combat components report with these two that the fighter has entered or left the ring.
    void OnSwappedIn();
    void OnSwappedOut();
    void OnTeamTaggedOut(ACombatCharacter* OldCharacter, ACombatCharacter* NewCharacter);
    void OnOpponentTaggedOut(ACombatCharacter* OldCharacter, ACombatCharacter* NewCharacter);

    // In an assist a benched fighter steps in beside the one in the ring. Scripts run it, and show the fighter.
    bool IsBeingAssisted() const;
    bool IsAssisting() const;
    bool CanBeAssisted(ACombatCharacter* InAssistingCharacter) const;
    bool CanAssist(ACombatCharacter* InAssistedCharacter) const;
    bool CanEnemyBeAssisted(ACombatCharacter* InAssistingCharacter) const;
    void StartBeingAssisted(ACombatCharacter* InAssistingCharacter);
    void StopBeingAssisted();
    void StartAssisting(ACombatCharacter* InAssistedCharacter);
    void StopAssisting();
    void ChangeAssistedCharacter(ACombatCharacter* InAssistedCharacter);
    void MoveToAssistPosition();
    void OnAssistEnded();

    // A replacement is made by a script, waits hidden, and stands in for its maker from PerformSwapToReplacement on.
    ACombatCharacter* CreateReplacementCharacter(TSubclassOf<ACombatCharacter> CharacterBlueprint,
                                                 FName NewCharacterType);
    /// The fighter to copy must have its assets. The copy fights on this fighter's side.
    ACombatCharacter* CreateReplacementCharacterCopy(ACombatCharacter* CharacterToCopy);
    bool PerformSwapToReplacement(ACombatCharacter* NewReplacementCharacter);
    void ClearReplacement();
    /// This fighter's replacement stands in the ring.
    bool IsReplacementActive() const;
    bool GetIsReplacementCharacter() const { return bIsReplacementCharacter; }
    bool GetIsBeingReplaced() const { return bReplacementActive; }
    ACombatCharacter* GetReplacementCharacter() const { return ReplacementCharacter; }
    ACombatCharacter* GetReplacementOriginalCharacter() const { return ReplacementOriginalCharacter; }

    // ---- Movement and throws

    void SetCurrentCombatLine(ACombatLine* Line) { CurrentCombatLine = Line; }
    ACombatLine* GetCurrentCombatLine() const { return CurrentCombatLine; }
    bool IsMoveWithinLine(FVector2D Offset) const;
    float GetDashBackDistance() const { return DashBackDistance; }
    void MoveToClosestLocation();
    void MoveToDistanceFromEnemy(float Distance);
    /// Has the combat line correct the fighter's place, as suits its part in a throw.
    void ConstrainToCombatLine();
    FVector GetCameraFocusLocation(FName SocketName) const;

    bool AttemptThrow(const FThrowDefinition& Throw);
    void StartPuppetMove(const FPuppetMoveDefinition& Puppet, const FAnimDefinition& ThrowerAnim,
                         const FAnimDefinition& VictimAnim);
    void AttemptNextPartOfThrow();
    bool IsPuppetMoveVictim() const { return bInPuppetMove && PuppetMoveVictim == this; }
    /// Unlinks thrower and victim.
    void ReleaseThrow();
    /// The same, and no get-up follows the throw.
    void EndPuppetMove();

    // ---- Animation. The animated props follow every call.

    float PlayAnimMontage(UAnimMontage* Montage, float PlayRate = 1.0f, FName StartSectionName = {}) override;
    void StopCustomAnim(float BlendOutTime) override;
    void SetAnimationsMirrored(bool InMirrored) override;
    bool SetLoopingAnim(ECombatLoopingAnimType LoopType, float BlendTime) override;
    /// The stun loop while stunned, and otherwise the loop of the present stance.
    void PlayIdleLoop(float BlendTime);
    void PlayWalkForwardLoop(float BlendTime);
    void PlayWalkBackLoop(float BlendTime);
    void PlayStunLoop(float BlendTime);
    void PlayBlockLoop(float BlendTime);
    void PlayKOLoop(float BlendTime, ECombatLoopingAnimType KOLoopType = ECombatLoopingAnimType::KnockedOut);
    void PlayCustom1Loop(float BlendTime);
    void PlayCustom2Loop(float BlendTime);
    void StopCustomLoop(float BlendTime);

    float PlayHitReact(ECombatReactionType ReactionType, float AnimRate = EntryOwnRate,
                       float BlendTime = MontageOwnBlend, float DesiredTranslation = 0.0f) override;
    void SetHitReactPlayRate(ECombatReactionType ReactionType, float AnimRate) override;
    float PlayBlockHitReact(const FCombatDamageEvent& DamageEvent) override;
    float PlayMiscAnim(ECombatMiscAnimType MiscAnimType, float AnimRate = EntryOwnRate,
                       float BlendTime = MontageOwnBlend, float DesiredTranslation = 0.0f) override;
    void SetMiscAnimPlayRate(ECombatMiscAnimType MiscAnimType, float AnimRate) override;
    float AttemptToPlayGetUp(float BlendIn = MontageOwnBlend) override;
    float PlaySwitchStanceAnim() override;
    void SetPendingGetUpType(ECombatGetUpType GetUpType) override;
    void SetSwitchStancePending(bool bPending) override;
    float PlayIntroMiscAnim() { return PlayMiscAnim(ECombatMiscAnimType::Intro); }
    float PlayDashForward(float EnemyDist);
    UAnimMontage* GetHitReactAnim(ECombatReactionType ReactionType) const;
    UAnimMontage* GetBlockHitReactAnim(ECombatBlockReactionType MiscAnimType) const;
    UAnimMontage* GetMiscAnim(ECombatMiscAnimType MiscAnimType) const;

    // These put the fighter under scripted control, and have the function called when the animation is over.
    float PlayScriptedAnim(UObject* CallbackObject, FName CallbackFunction, UAnimMontage* AnimMontage, float AnimRate,
                           float BlendTime, float DesiredTranslation);
    float PlayScriptedMiscAnim(UObject* CallbackObject, FName CallbackFunction, ECombatMiscAnimType MiscAnimType,
                               float AnimRate, float BlendTime, float DesiredTranslation);
    float PlayScriptedHitReactAnim(UObject* CallbackObject, FName CallbackFunction, ECombatReactionType ReactionType,
                                   float AnimRate, float BlendTime, float DesiredTranslation);
    /// For the combat component, when a montage ends under scripted control. The callback runs once.
    void RunScriptedAnimCallback();

    // ---- Props and looks

    ACharacterProp* GetProp(FName PropName) const;
    ACharacterPropAnimated* GetAnimatedProp(FName PropName) const;
    ACharacterPropAnimated* SpawnAnimatedProp(TSubclassOf<ACharacterPropAnimated> PropClass, FName PropName = {});
    void AttachMoveProp(FName PropName, FName NewBoneSocketName, FRotator NewLocalRotation);
    void ResetPropAttachment(FName PropName);
    void ResetAllPropsAttachments();
    void ChangePropVisibility(bool Hide, FName PropName);
    void ChangeAllPropsVisibility(bool Hide);
    /// Each prop as it is by default; all hidden while the fighter is.
    void ResetAllPropsVisibility();
    /// Hides the fighter with all its props, or shows it with those that show by default.
    void SetHiddenWithProps(bool bHide);
    void SetPropsHitReactVisibility();
    void SetPropsIntroVisibility(bool bIsIntroCharacter);
    void SetPropsVictoryVisibility();
    void SetPropsClashVisibility();
    /// Dresses a matinee's stand-in as the fighter, or as one of its props.
    void SetMatineeActorMesh(ASkeletalMeshActor* MatineeProp) const;
    void SetMatineePropActorMeshBasedOnProp(ASkeletalMeshActor* MatineeProp, FName CharacterPropName) const;
    void SetGradientTexture(UTexture2D* Texture);
    void RestoreDefaultMaterial() override;
    void UseEffectMaterial(ECharacterMaterialTypes MaterialType) override;
    UMaterialInterface* GetOverrideMaterial() const override;

    // ---- Script events. Where one answers a question, true means that the script has taken the matter over.

    SCRIPT_EVENT(ScriptSetUpPassive, void(ACombatGameMode* GameMode));
    SCRIPT_EVENT(ScriptInitializeForCombat, void());
    SCRIPT_EVENT(ScriptOnIntroFinished, void());
    SCRIPT_EVENT(ScriptOnCombatStarted, void());
    SCRIPT_EVENT(ScriptOnSwapIn, void());
    SCRIPT_EVENT(ScriptOnSwapOut, void());
    SCRIPT_EVENT(ScriptOnTeamTaggedOut, void(ACombatCharacter* OldCharacter, ACombatCharacter* NewCharacter));
    SCRIPT_EVENT(ScriptOnOpponentTaggedOut, void(ACombatCharacter* OldCharacter, ACombatCharacter* NewCharacter));
    SCRIPT_EVENT(ScriptAttemptToHandleSwap, bool(ACombatCharacter* CombatCharacter, bool IsTeammate));
    SCRIPT_EVENT(ScriptRegisterGesture, bool(EInputGestures Gesture, FVector2D Position));
    SCRIPT_EVENT(ScriptAttemptScriptedAIAction, bool());
    SCRIPT_EVENT(ScriptAttemptScriptedSpecial, bool());
    SCRIPT_EVENT(ScriptOnCancelCurrentActions, void());
    SCRIPT_EVENT(ScriptSpecialShouldNotUsePower, bool(ECombatAttackType Type));
    SCRIPT_EVENT(ScriptOnSpecialStarted, void(ECombatAttackType Type));
    SCRIPT_EVENT(ScriptOnSpecialFinished, void(ECombatAttackType Type));
    SCRIPT_EVENT(ScriptOnSuperCinemaStarted, void(bool IsVictim));
    SCRIPT_EVENT(ScriptOnSuperCinemaCompleted, void());
    SCRIPT_EVENT(ScriptOnEnemySpawnedHazard, void(AHazardBase* Hazard));
    SCRIPT_EVENT(ScriptIsDOTImmune, bool());
    SCRIPT_EVENT(ScriptIsUnblockableImmune, bool());
    SCRIPT_EVENT(ScriptIsPowerDrainImmune, bool());
    SCRIPT_EVENT(ScriptOnDOTApplied, void(FDOTDefinition Definition, ACombatCharacter* DamageCauser));
    /// A fraction on top of the damage.
    SCRIPT_EVENT(ScriptGetOutgoingDamageMultiplier, float(FCombatDamageEvent DamageEvent, ACombatCharacter* Victim));
    /// Despite its name, an amount that is taken off the damage.
    SCRIPT_EVENT(ScriptGetIncomingDamageMultiplier,
                 float(FCombatDamageEvent DamageEvent, ACombatCharacter* InstigatedBy));
    SCRIPT_EVENT(ScriptApplyCombatDamage,
                 bool(float DamageAmount, float PowerDamageAmount, FCombatDamageEvent DamageEvent,
                      ACombatCharacter* DamageCauser, bool IsCrit, bool IsLethalHit));
    SCRIPT_EVENT(ScriptNotifyTakeCombatHit,
                 void(float DamageAmount, float PowerDamageAmount, FCombatDamageEvent DamageEvent,
                      ACombatCharacter* DamageCauser, bool IsCrit, bool IsLethalHit));
    SCRIPT_EVENT(ScriptAttemptToHandleDeath,
                 bool(ACombatCharacter* CombatCharacter, bool IsTeammate, ACombatCharacter* DamageCauser));
    SCRIPT_EVENT(ScriptNotifyCombatCharacterKilled,
                 void(float DamageAmount, float PowerDamageAmount, FCombatDamageEvent DamageEvent,
                      ACombatCharacter* Killed, bool IsCrit, bool IsLethalHit));
    SCRIPT_EVENT(ScriptOnDied, void(ACombatCharacter* Killer, bool SwapUsesOriginalPosition));

    TScriptEvent<ECombatAttackType> OnAttackInputDelegate;
    TScriptEvent<> OnProjectileAttackDelegate;

    // ---- What the character's class sets

    TObjectPtr<UCharacterVisualTemplate> VisualTemplate;
    TAssetSubclassOf<UAnimInstance> AnimBluePrint;
    FMiscAnimDefs MiscAnims;
    FHitReactAnimDefs HitReactAnims;
    TEnumTable<FResourceDefinition, ECharacterGruntTypes> CharacterGruntTable;
    std::vector<TSubclassOf<ACharacterPropAnimated>> AnimatedCharacterPropBlueprints;
    std::vector<FTraitParticleDefinition> TraitParticleDefs;
    TEnumTable<FCombatProjectileTemplateArray, ECharacterMeshType> ProjectileTemplates;

    TPerStance<TAssetSubclassOf<UCombatAttackCombo>> ComboAttackBlueprints;
    TPerStance<TAssetSubclassOf<UCombatAttackJump>> JumpAttackBlueprints;
    TPerStance<TAssetSubclassOf<UCombatAttackLow>> LowAttackBlueprints;
    TPerStance<TAssetSubclassOf<UCombatAttackProjDash>> ProjDashAttackBlueprints;
    TPerStance<TAssetSubclassOf<UCombatAttackTag>> TagAttackBlueprints;
    TPerStance<TAssetSubclassOf<UCombatAttackDashBack>> DashBackBlueprints;
    TPerStance<TAssetSubclassOf<UCombatAttackSpecial>> Special1AttackBlueprints;
    TPerStance<TAssetSubclassOf<UCombatAttackSpecial>> Special2AttackBlueprints;
    TPerStance<TAssetSubclassOf<UCombatAttackSpecial>> Special3AttackBlueprints;

    FParticleSystemAttachData ArmoredLoopingParticle;
    FParticleSystemAttachData ArmoredBreakParticle;
    FParticleSystemAttachData FuryParticleData;
    FParticleSystemAttachData StunParticleData;
    FParticleSystemAttachData DOTParticleData;
    FParticleSystemAttachData HOTParticleData;
    FParticleSystemAttachData HealParticleData;
    FParticleSystemAttachData PowerBoostParticleData;
    FParticleSystemAttachData PowerDrainParticleData;
    /// One for each status, for scripts to hand to SetGradientTexture.
    TObjectPtr<UTexture2D> ArmorGradientTexture, StunGradientTexture, ShieldGradientTexture, DisarmGradientTexture,
        BossChargeGradientTexture, DOTGradientTexture, FuryGradientTexture, PowerBoostGradientTexture,
        PowerDrainGradientTexture, RegenGradientTexture;

    FAICombatDefinitions AICombatDefinition{
        .InitialAttackDelay = 3.0f, .SwapHPPercent = 0.35f, .SwapMinMaxHPPercent = 0.35f};
    /// None stands for the plain behaviour.
    TSubclassOf<UAICombatBehavior> DefaultAIBehavior;
    TSubclassOf<UAICombatSwapBehavior> DefaultAISwapBehavior;
    /// Of teammates who share a passive, only the one with the highest priority gets it.
    FName PassiveName;
    int32 PassivePriority = 0;
    float DefaultCamZOffset = 100.0f;
    float DashBackDistance = 500.0f;
    float SwapCooldown = 8.0f;

    // ---- What the game mode copies from the fighter's definition

    FName CharacterType;
    EBaseCharacterType BaseCharacterType{};
    ECharacterCardTiers CharacterTier{};
    ECharacterCardClasses CharacterClass{};
    std::vector<FName> CharacterTags;
    ECharacterMeshType VisualVariant = ECharacterMeshType::Basic;
    /// None for a fighter without a super move.
    FName SuperMoveLevelName;
    int32 Level = 1;
    int32 StarRating = 1;
    TEnumTable<int32, ESpecialAbilities> SpecialAbilityLevels{{1, 1, 1, 1, 1}};
    TEnumTable<float, ESpecialAbilities> SpecialAbilityDamageScales{};
    /// The passive's entry stays 0.
    TEnumTable<int32, ESpecialAbilities> SpecialPowerCosts{};
    FRegenRate HealthRegenRate{0.0f, 0.005f};
    float Attack = 100.0f;
    float CriticalHitChance = 0.05f;
    float CritMultiplier = 2.0f;
    float CritResistance = 0.0f;
    float FastAttackChance = 0.0f;
    int32 NumFastAttackHits = 2;
    float LethalAttackChance = 0.03f;
    float LethalAttackMultiplier = 3.0f;
    float LethalAttackResistance = 0.0f;
    float Defense = 0.0f;
    float StunChance = 0.0f;
    /// Also the base of the resistance to damage over time.
    float StunResistance = 0.0f;
    float NormalAttackBlockReduction = 0.25f;
    float NormalAttackPerfectBlockReduction = 0.5f;
    float SpecialAttackBlockReduction = 0.5f;
    float SpecialAttackPerfectBlockReduction = 0.75f;
    bool bIsPlayerCharacter = false;
    bool bKOEndsFight = false;

    // ---- What the buffs add, as of the last RecalculateBuffStats

    float AdditionalAttack = 0.0f;
    float AdditionalCriticalHitChance = 0.0f;
    float AdditionalCritMultiplier = 0.0f;
    float AdditionalCritResistance = 0.0f;
    float AdditionalFastAttackChance = 0.0f;
    int32 AdditionalFastAttackHits = 0;
    float AdditionalLethalAttackChance = 0.0f;
    float AdditionalLethalAttackMultiplier = 0.0f;
    float AdditionalLethalAttackResistance = 0.0f;
    float AdditionalDefense = 0.0f;

    // ---- What is loaded

    TObjectPtr<UMaterialInterface> LoadedSkelMeshMaterial;
    TSubclassOf<UAnimInstance> LoadedAnimBluePrint;
    std::vector<TObjectPtr<UCombatProjectileTemplate>> LoadedProjectileTemplates;
    /// One for each trait of the fighter and then of its visual template; null where there is none to load.
    std::vector<TObjectPtr<UParticleSystem>> TraitParticleSystems;
    std::vector<TObjectPtr<UParticleSystemComponent>> TraitParticleSysComp;
    std::vector<TObjectPtr<ACharacterProp>> CharacterProps;
    std::vector<TObjectPtr<ACharacterPropAnimated>> AnimatedCharacterProps;
    /// The attack objects, for each stance by their type.
    TPerStance<TEnumTable<TObjectPtr<UCombatAttackBase>, ECombatAttackType>> Attacks;

    // ---- The state of the fight

    TObjectPtr<UCombatComponent> CombatComponent;
    TObjectPtr<UCombatComponent> AutoPlayCombatComponent;
    bool bAutoPlay = false;
    ECombatTutorialMode TutorialMode = ECombatTutorialMode::None;
    TObjectPtr<ACombatLine> CurrentCombatLine;
    FPlayerMatchStats MatchStats;
    bool bPassivesEnabled = true;
    /// Hits land, but take no health.
    bool bNoDamage = false;
    float HealthFloor = 0.0f;

    int32 StanceIndex = 0;
    EIdleStanceLoopType IdleStanceLoopType = EIdleStanceLoopType::Default;
    ECombatLoopingAnimType KnockOutLoopType = ECombatLoopingAnimType::KnockedOut;
    EAttackResult LastAttackResult = EAttackResult::None;
    /// The hit being dealt is the last of its combo or special.
    bool bLastHitOfCombo = false;
    float SpecialEscalationScale = 1.0f;
    float HealthRegenAccumulator = 0.0f;

    int32 DamageTakenSinceSwapIn = 0;
    int32 SpecialsSinceSwapIn = 0;
    float SwapInHealthFraction = 1.0f;
    float SwapCooldownRemaining = 0.0f;

    float StunTimeRemaining = 0.0f;
    /// The stun does not run down until the enemy's attack is over.
    bool bStunnedBySpecial = false;
    TObjectPtr<UParticleSystemComponent> StunEffect;

    bool bUnhittable = false;
    bool bUnhittableByHazards = false;
    /// Any bit of it covers every attack.
    int32 UnhittableAttackTypes = 0;
    TEnumTable<bool, EProjectileCollisionType> UnhittableProjectileTypes{};
    std::vector<TObjectPtr<ACombatProjectile>> EnemyProjectiles;
    std::vector<TObjectPtr<AHazardBase>> IgnoredEnemyHazards;

    /// The victim of the throw, on both of its fighters.
    TObjectPtr<ACombatCharacter> PuppetMoveVictim;
    bool bInPuppetMove = false;
    bool bPuppetMoveInstant = false;
    float PuppetMoveDistance = 55.0f;
    /// The victim slides by the whole offset in 1 / PuppetMoveRate seconds. The time left is -1 once it has.
    FVector PuppetMoveOffset;
    float PuppetMoveRate = 0.0f;
    float PuppetMoveTimeLeft = 0.0f;

    bool bIsReplacementCharacter = false;
    TObjectPtr<ACombatCharacter> ReplacementOriginalCharacter;
    bool bReplacementActive = false;
    TObjectPtr<ACombatCharacter> ReplacementCharacter;

protected:
    void PostInitializeComponents() override;
    void OnAssetsLoaded() override;
    FAnimDefinition GetHitReactEntry(ECombatReactionType Type) const override;
    FAnimDefinition GetBlockReactEntry(ECombatBlockReactionType Type) const override;
    FAnimDefinition GetGetUpEntry(ECombatGetUpType Type) const override;
    FAnimDefinition GetMiscAnimEntry(ECombatMiscAnimType Type) const override;

private:
    enum class EAssetGroup { Mesh, Material, AnimBlueprint, Anims, Projectiles, Traits, Attacks, Grunts, MAX };

    bool IsFightPaused() const;
    // For a cost found already.
    bool HasEnoughPowerToPay(ECombatAttackType Type, int32 AttackCost) const;
    float GetPowerPercentageToPay(ECombatAttackType Type, int32 AttackCost) const;
    void ForEachProp(const std::function<void(IFighterProp&)>& Visit) const;
    void ForEachAnimatedProp(const std::function<void(ABaseGameCharacter&)>& Visit) const;
    void ForEachBuff(const std::function<void(UBuffComponent&)>& Visit) const;
    void ShowStatusMessage(void (IFightHUD::*Show)(bool)) const;

    void LoadAssetGroup(EAssetGroup Group, std::vector<FStringAssetReference> References, std::function<void()> Apply);
    void LoadResources(EAssetGroup Group, const std::vector<FResourceDefinition*>& Resources);
    void LoadBody();
    void LoadProjectileTemplates();
    void LoadTraits();
    void LoadAttacks();
    void AddAttack(size_t Stance, ECombatAttackType Type, UCombatAttackBase* AttackObject);
    void InitializeAttacks();
    void SpawnProps();
    void FitPropsToBody();
    void AttachAnimatedProp(ACharacterPropAnimated& Prop);
    void SetTraitEffectsVisibility(bool bVisible);
    void ApplyGradient();

    void ReplaceComponent(TObjectPtr<UCombatComponent>& Slot, UCombatComponent* Component);
    void ApplyMaxHealthBuffs();
    void TickHealthRegen(float DeltaSeconds);
    void TickStun(float DeltaSeconds);
    void TickSuperMoveEnd();
    void OnMontageEnded(UAnimMontage* Montage, bool bInterrupted);
    void BeginScriptedAnim(UObject* CallbackObject, FName CallbackFunction);
    void PlacePuppetVictim(ACombatCharacter& Victim, float SlideTime);

    void ApplyOutgoingDamageModifiers(FCombatDamageEvent& Event, ACombatCharacter& Victim,
                                      FCombatDamageCalculation& Calculation);
    void ApplyIncomingDamageModifiers(FCombatHit Hit, FCombatDamageCalculation& Calculation);
    /// False when the hit took the fighter down.
    bool ApplyCombatDamage(const FCombatHit& Hit);
    void HandleCombatHitTaken(const FCombatHit& Hit);
    void HandleDeath(const FCombatHit& Hit);
    void KnockOut(TSubclassOf<UDamageTypeCombat> DamageType, ACombatCharacter* Killer, bool bSwapUsesOriginalPosition,
                  ACombatCharacter* NewCharacter);

    void CopyLooksFrom(const ACombatCharacter& Source);
    void CopyAttacksFrom(const ACombatCharacter& Source);

    std::bitset<EnumIndex(EAssetGroup::MAX)> m_LoadedGroups;
    bool m_bInitializedForCombat = false;
    FSimpleDelegate m_OnScriptedAnimEnded;
    /// Kept, since every change of material loses it.
    TObjectPtr<UTexture2D> OriginalGradient;
    enum class ESuperMoveStep { None, Playing, Ending } m_SuperMoveStep = ESuperMoveStep::None;
};
