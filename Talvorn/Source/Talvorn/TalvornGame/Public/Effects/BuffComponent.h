#pragma once

#include "Combat/CombatDamageEvent.h"
#include "World/ActorComponent.h"

class UMaterialInterface;
class USoundCue;

struct FTriggerOnSpecialData {
    DECLARE_STRUCT(FTriggerOnSpecialData)
    ECombatAttackType AttackType = ECombatAttackType::None;
    float Chance = 1.0f;
};

struct FTriggerOnDamageData {
    DECLARE_STRUCT(FTriggerOnDamageData)
    /// An empty list allows anything.
    std::vector<ECombatAttackType> AttackTypes{};
    std::vector<EAttackResult> AttackResults{};
    bool bCritOnly = false;
    float Chance = 1.0f;
    /// When above 0, the victim's health fraction must be at most this.
    float HealthThreshold = 0.0f;
};

struct FTriggerOnHealthValuesData {
    DECLARE_STRUCT(FTriggerOnHealthValuesData)
    float BuffValue = 0.0f;
    float HealthThreshold = 0.0f;
};

enum class EResistanceKind { DOT = 1, Stun = 2, PowerDrain = 4 };
enum class ERegenContext { InRing = 1, OnBench = 2 };

/// A buff on a fighter. This base keeps its source, its lifetime, its triggers and its display; subclasses change the
/// fight by answering value queries and overriding hooks.
///
/// A buff with a trigger, and trigger events left, is off until that trigger fires; any other is on from the start. An
/// expiry ends the firing of the first kind and destroys the second. Make one with the fighter's AddBuff.
class UBuffComponent : public UActorComponent {
    DECLARE_CLASS(UBuffComponent, UActorComponent)
public:
    UBuffComponent();

    /// Fires the trigger, unless it is firing or cooling down.
    void Activate(bool bReset = false) override;
    /// Ends the firing, or the buff.
    void Deactivate() override;
    /// Whether the buff's effect is on.
    bool IsActive() const override;
    void TickComponent(float DeltaTime) override;
    ACombatCharacter* GetOwnerFighter() const;

    // ---- Set-up

    virtual void SetBuffValue(float /*InBuffValue*/) {}
    virtual float GetBuffValue() const { return 0.0f; }
    void SetDuration(float InDuration) { Duration = InDuration; }
    void ResetDuration() { ElapsedTime = 0.0f; }
    void SetExpiresInXNumberOfHits(int32 InNumberOfHits);
    void SetExpiresInXNumberOfSpecialHits(int32 InNumberOfHits);
    void SetExpiresInXNumberOfSupermoveHits(int32 InNumberOfHits);
    void SetExpiresInXNumberOfAttacks(int32 InNumberOfAttacks);
    void SetExpiresInXNumberOfApplications(int32 InNumberOfApplications);
    void SetExpiresOnAnimEnd() { bExpiresOnAnimEnd = true; }
    void SetExpiresOnSpecialAttackEnd() { bExpiresOnSpecialAttackEnd = true; }
    void SetExpiresOnSuperMoveEnd() { bExpiresOnSuperMoveEnd = true; }
    void SetExpiresOnSwapOut() { bExpiresOnSwapOut = true; }
    void SetExpiresOnComboEnd() { bExpiresOnComboEnd = true; }
    // With MustTakeDamageFirst, only an attack that has hit the owner ends the buff.
    void SetExpiresOnEnemyComboEnd(bool MustTakeDamageFirst) { EnemyComboEnd.Set(MustTakeDamageFirst); }
    void SetExpiresOnEnemySpecialAttack1End(bool MustTakeDamageFirst) { EnemySpecial1End.Set(MustTakeDamageFirst); }
    void SetExpiresOnEnemySpecialAttack2End(bool MustTakeDamageFirst) { EnemySpecial2End.Set(MustTakeDamageFirst); }
    void SetExpiresOnEnemySpecialAttack3End(bool MustTakeDamageFirst) { EnemySpecial3End.Set(MustTakeDamageFirst); }
    void SetExpiresOnEnemySpecialAttackEnd(bool MustTakeDamageFirst);
    void SetExpiresOnEnemySuperMoveEnd(bool MustTakeDamageFirst) { EnemySuperMoveEnd.Set(MustTakeDamageFirst); }

    /// -1 means without limit. At the default of 0 the buff is always on and never fires.
    void SetNumberOfTriggerEvents(int32 InNumOfEvents);
    void SetTriggerCooldown(float InTriggerCooldown) { TriggerCooldown = InTriggerCooldown; }
    /// At 0 a firing lasts until an expiry ends it.
    void SetTriggerDuration(float InTriggerDuration) { TriggerDuration = InTriggerDuration; }
    void SetTriggerOnComboStart(bool InTriggerOnComboStart, float Chance);
    void SetTriggerOnSwapIn(bool InTriggerOnSwapIn, float Chance);
    void SetTriggerOnOpponentSwapOut(bool InTriggerOnOpponentSwapOut, float Chance);
    void AddTriggerOnSpecialStart(const FTriggerOnSpecialData& SpecialData) {
        SpecialStartTriggers.push_back(SpecialData);
    }
    void AddTriggerOnSpecialEnd(const FTriggerOnSpecialData& SpecialData) { SpecialEndTriggers.push_back(SpecialData); }
    void AddTriggerOnAttackHit(const FTriggerOnDamageData& DamageData) { AttackHitTriggers.push_back(DamageData); }
    void AddTriggerOnDamageTaken(const FTriggerOnDamageData& DamageData) { DamageTakenTriggers.push_back(DamageData); }
    void SetTriggerOnHealth(const FTriggerOnHealthValuesData& HealthData) { HealthTriggers.push_back(HealthData); }
    /// A trigger is set, and may still fire.
    bool HasPendingTriggers() const;
    /// How much is left of the firing, or else of the buff's life; 1 when that has no set length.
    float GetRemainingFraction() const;

    void SetDisplayInHUD(bool InDisplay, bool InDisplayMessage = true);
    virtual FText GetDisplayText() const;
    virtual bool IsNegativeEffect() const { return false; }
    /// The component goes away with the buff.
    void AddManagedEffectComponent(UActorComponent* InActorComp);
    /// Follows the fighter's visibility: its effects start again when the fighter is shown.
    void SetManagedEffectsActive(bool bOwnerHidden);
    void SetManagedCharacterMaterial(UMaterialInterface* InMaterialInterface);
    UMaterialInterface* GetManagedCharacterMaterial() const { return ManagedMaterial; }

    FGameModifierSourceDescription GetSourceDescription() const { return SourceDescription; }
    bool MatchesSourceDescription(const FGameModifierSourceDescription& InSourceDescription) const;
    virtual bool AddStack();
    /// False, and nothing changes, below two stacks.
    bool RemoveStack();

    // ---- Hooks. The fighter calls them on every buff, on or off.

    virtual void OnAddedToFighter();
    /// The fight has begun, for the fighters in the ring and on the bench alike.
    virtual void OnCombatStarted() {}
    virtual void OnSwapOut();
    virtual void OnSwapIn();
    virtual void OnOpponentSwappedOut(ACombatCharacter* OldCharacter, ACombatCharacter* NewCharacter);
    virtual void OnComboStarted();
    virtual void OnComboEnded();
    virtual void OnEnemyComboEnded();
    // These three cover the super move too.
    virtual void OnSpecialStarted(ECombatAttackType Type);
    virtual void OnSpecialEnded(ECombatAttackType Type);
    virtual void OnEnemySpecialEnded(ECombatAttackType Type);
    // These two follow the two above for a super move.
    virtual void OnSuperMoveEnded() {}
    virtual void OnEnemySuperMoveEnded();
    /// The owner landed a hit; its last attack result is already set.
    virtual void OnAttackHit(const FCombatHit& Hit);
    /// The owner took a hit and still stands.
    virtual void OnHit(const FCombatHit& Hit);
    virtual void OnHealthChanged();
    void OnOwnerAnimEnded();

    // ---- Value queries. The fighter asks only the buffs that are on, and sums the answers or takes any yes. A query
    // may roll dice, count an application, deal damage or end its buff. A percent is a fraction of the base value.

    // The owner's stats.
    virtual float GetHealthPercent() { return 0.0f; }
    virtual int32 GetHealthFlat() { return 0; }
    virtual float GetAttackPercent() { return 0.0f; }
    virtual int32 GetAttackFlat() { return 0; }
    virtual float GetCritChancePercent() { return 0.0f; }
    virtual float GetCritChanceFlat() { return 0.0f; }
    virtual float GetFastAttackPercent() { return 0.0f; }
    virtual float GetFastAttackFlat() { return 0.0f; }
    virtual float GetExtraFastAttackHits() { return 0.0f; }
    virtual float GetLethalChancePercent() { return 0.0f; }
    virtual float GetLethalChanceFlat() { return 0.0f; }
    virtual float GetDefensePercent() { return 0.0f; }
    virtual float GetDefenseFlat() { return 0.0f; }
    virtual float GetRegenPercent(ERegenContext) { return 0.0f; }
    virtual float GetRegenFlat(ERegenContext) { return 0.0f; }
    virtual float GetHealingBoost() { return 0.0f; }
    /// The speed of normal attacks.
    virtual float GetRateModifier() { return 0.0f; }
    virtual float GetSpecialCostChange(ECombatAttackType) { return 0.0f; }

    // The owner is the hit's attacker.
    virtual float GetOutgoingDamageMultiplier(const FCombatHit&) { return 0.0f; }
    virtual float GetOutgoingDamageAddition(const FCombatHit&) { return 0.0f; }
    virtual float GetClassDamagePercent() { return 0.0f; }
    virtual float GetClassDamageFlat() { return 0.0f; }
    virtual bool RollArmorPierce(const FCombatHit&) { return false; }
    virtual bool MakesUnblockable(const FCombatHit&) { return false; }
    virtual float GetDefenseReduction(const FCombatHit&) { return 0.0f; }
    virtual float GetCritChancePercentB(const FCombatHit&) { return 0.0f; }
    virtual float GetCritChanceFlatB(const FCombatHit&) { return 0.0f; }
    virtual float GetCritMultiplier(const FCombatHit&) { return 0.0f; }
    virtual float GetLethalChancePercentB(const FCombatHit&) { return 0.0f; }
    virtual float GetLethalChanceFlatB(const FCombatHit&) { return 0.0f; }
    virtual float GetLethalMultiplier(ECombatAttackType) { return 0.0f; }
    virtual float GetFastAttackChancePercent(const FCombatHit&) { return 0.0f; }
    virtual float GetFastAttackChanceFlat(const FCombatHit&) { return 0.0f; }
    virtual float GetFastAttackHitBonus(const FCombatHit&) { return 0.0f; }
    virtual float GetStunChancePercent(const FCombatHit&) { return 0.0f; }
    virtual float GetStunChanceFlat(const FCombatHit&) { return 0.0f; }
    virtual float GetStunDurationBonus(const FCombatHit&) { return 0.0f; }
    virtual float GetPowerDrainBoost(const FCombatHit&) { return 0.0f; }
    virtual bool ReleasesBlockLockOut(const FCombatHit&) { return false; }
    /// The hit is made to miss.
    virtual bool NegatesHit(const FCombatHit&) { return false; }
    // For the damage over time that the owner causes.
    virtual float GetDOTDamagePercent(const ACombatCharacter& /*Target*/) { return 0.0f; }
    virtual float GetDOTDamageFlat(const ACombatCharacter& /*Target*/) { return 0.0f; }
    virtual float GetDOTDurationPercent() { return 0.0f; }

    // The owner is the hit's victim. In the first four, the hit's Damage is the damage before the victim's side.
    /// The share of the damage that is taken away.
    virtual float GetIncomingDamageMultiplier(const FCombatHit&) { return 0.0f; }
    /// The amount that is taken away.
    virtual float GetIncomingDamageAddition(const FCombatHit&) { return 0.0f; }
    virtual bool NegatesDamage(const FCombatHit&) { return false; }
    /// Also asked after the hit, with a Damage of 0, for the attacker's result.
    virtual bool ShieldsAgainstHit(const FCombatHit&) { return false; }
    virtual float GetUnhittableChance(const FCombatHit&) { return 0.0f; }
    virtual bool IsUnblockableImmune(const FCombatHit&) { return false; }
    virtual float GetBlockMitigation(const FCombatHit&) { return 0.0f; }
    virtual float GetDefensePercentB(const FCombatHit&) { return 0.0f; }
    virtual float GetDefenseFlatB(const FCombatHit&) { return 0.0f; }
    virtual float GetResistance(const FCombatHit&, EResistanceKind) { return 0.0f; }
    virtual bool IsCritImmune(ECombatAttackType) { return false; }
    virtual float GetCritResistance(ECombatAttackType) { return 0.0f; }
    virtual float GetVictimCritMultiplier(ECombatAttackType) { return 0.0f; }
    virtual bool IsLethalImmune(ECombatAttackType) { return false; }
    virtual float GetLethalResistance(ECombatAttackType) { return 0.0f; }
    virtual float GetVictimLethalMultiplier(ECombatAttackType) { return 0.0f; }
    virtual bool IsStunImmune(ECombatAttackType) { return false; }
    virtual bool IsDOTImmune() { return false; }
    virtual bool IsPowerDrainImmune() { return false; }
    /// The share of a drain that the owner's team gains instead of losing anything.
    virtual float GetPowerDrainBonus() { return 0.0f; }
    /// An enemy attack of the type may interrupt the owner's combo.
    virtual bool AllowsInterrupt(ECombatAttackType) { return false; }

    // What the owner may not do.
    virtual bool DisablesBlock() { return false; }
    virtual bool DisablesAttackType(ECombatAttackType) { return false; }
    virtual bool DisablesSwap() { return false; }
    virtual bool StopsAutoMovement() { return false; }

    FGameModifierSourceDescription SourceDescription;
    /// Adding the class again stacks this buff instead of making another.
    bool bStackable = false;
    int32 StackCount = 0;
    int32 MaxStacks = 0;
    /// The AI keeps the owner in the ring, whether the buff is on or off.
    bool bPreventsAISwap = false;
    /// At 0 the buff has no time limit.
    float Duration = 0.0f;
    float ElapsedTime = 0.0f;
    float TriggerDuration = 0.0f;
    float TriggerTimeRemaining = 0.0f;

    EHUDBuffIconTypes HUDIconType = EHUDBuffIconTypes::Default;
    FText PositiveText;
    FText NegativeText;
    std::vector<TObjectPtr<UActorComponent>> ManagedComponents;
    TObjectPtr<UMaterialInterface> ManagedMaterial;
    /// Played when the buff is destroyed, unless its owner is down.
    std::vector<FParticleSystemAttachData> EndPartEffect;
    TObjectPtr<USoundCue> EndSoundCue;

protected:
    void OnComponentDestroyed() override;
    /// Counts a hit taken towards the buff's expiry.
    virtual void OnHitApplied(const FCombatHit& Hit);
    /// For the queries that use the buff up by handing out its value.
    void CountApplication() { CountTowardsExpiry(Applications); }

    bool bTriggered = false;
    int32 NumberOfTriggerEvents = 0;
    int32 TriggerCount = 0;
    float TriggerCooldown = 0.0f;
    float CooldownRemaining = 0.0f;
    bool bDisplayInHUD = false;
    bool bDisplayMessage = false;

private:
    /// An expiry after so many events of one kind. Without a limit they are not counted.
    struct FCountedExpiry {
        std::optional<int32> Limit;
        int32 Count = 0;
    };

    /// An expiry at the end of an enemy attack, which may have to be armed by a hit first.
    struct FEnemyEndExpiry {
        bool bArmed = false;
        bool bMustTakeDamageFirst = false;

        void Set(bool bNeedsHit);
        /// False when it does not wait for a hit.
        bool ArmByHit();
    };

    void CountTowardsExpiry(FCountedExpiry& Expiry);
    /// Null for anything but a special or the super move.
    FEnemyEndExpiry* FindEnemyEndExpiry(ECombatAttackType Type);
    void ArmEnemyEndExpiry(ECombatAttackType Type);

    void RollTrigger(std::optional<float> Chance, ERollPasses Passes = ERollPasses::BelowChance);
    void RollSpecialTriggers(const std::vector<FTriggerOnSpecialData>& Triggers, ECombatAttackType Type);
    void RollDamageTriggers(const std::vector<FTriggerOnDamageData>& Triggers, const FCombatHit& Hit);

    void ShowIcon();
    void HideIcon();
    void SetManagedEffectsVisible(bool bVisible);
    void PlayEndEffects(ACombatCharacter& Owner) const;

    bool bExpiresOnAnimEnd = false;
    bool bExpiresOnSpecialAttackEnd = false;
    bool bExpiresOnSuperMoveEnd = false;
    bool bExpiresOnSwapOut = false;
    bool bExpiresOnComboEnd = false;
    FCountedExpiry Hits, Attacks, SpecialHits, SupermoveHits, Applications;
    FEnemyEndExpiry EnemyComboEnd, EnemySpecial1End, EnemySpecial2End, EnemySpecial3End, EnemySuperMoveEnd;

    /// Each is empty while its trigger is not set.
    std::optional<float> ComboStartChance, SwapInChance, OpponentSwapOutChance;
    std::vector<FTriggerOnSpecialData> SpecialStartTriggers, SpecialEndTriggers;
    std::vector<FTriggerOnDamageData> AttackHitTriggers, DamageTakenTriggers;
    std::vector<FTriggerOnHealthValuesData> HealthTriggers;
};
