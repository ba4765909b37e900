#pragma once

#include "Combat/CombatTypes.h"

class ACombatProjectile;
class UAICombatComponent;
class UAICombatSwapBehavior;

/// Narrows a choice of specials by what they are known for.
struct FSpecialEffectFilter {
    bool Allows(ESpecialEffectType Effect) const;

    std::vector<ESpecialEffectType> Excluded{};
    /// Empty for no requirement.
    std::vector<ESpecialEffectType> Required{};
};

/// Chooses an AI fighter's attacks and counters. A choice of `None` means no attack.
class UAICombatBehavior : public UObject {
    DECLARE_CLASS(UAICombatBehavior, UObject)
public:
    /// May also decide to save power for a stronger special, which later choices then remember.
    ECombatAttackType ChooseSpecialMove(FSpecialMoveContext Context);
    ECombatAttackType ChooseSwipeAttack(FAttackBranchPermittance Allowed) const;
    ECombatAttackType ChooseComboFollowUp(FAttackBranchPermittance Allowed);
    ECombatAttackType ChooseTagBranch(FAttackBranchPermittance Allowed);
    ECombatAttackType ChooseSwipeBranch(FAttackBranchPermittance Allowed);

    // Each rolls for one counter, if it is possible at all.
    bool TryJumpCounter() const;
    bool TryDashAttackCounter() const;
    /// Only against an attack that would land now and miss after the dash.
    bool TryDashBackEvade(ECombatAttackType EnemyAttack) const;
    bool TryProjectileCounter(const ACombatProjectile* Projectile) const;

    virtual float GetSpecial1Chance() const { return Special1Chance; }
    virtual float GetSpecial2Chance() const { return Special2Chance; }

    /// A projectile is jumped over only from farther away than this.
    float MinProjectileCounterDistance = 0.0f;
    /// The chance to use the special at once instead of saving for the next. At 0 it is never picked.
    float Special1Chance = 0.65f;
    float Special2Chance = 0.75f;
    bool WaitForSpecial2 = false;
    bool WaitForSuper = false;
    /// Swap out at the next opportunity, once.
    bool SwapASAP = false;

    TWeakObjectPtr<UAICombatComponent> Owner;
    TObjectPtr<UAICombatSwapBehavior> SwapBehavior;

protected:
    virtual std::optional<ECombatAttackType> TryFollowUpOnStunnedEnemy(FSpecialMoveContext Context);
    virtual std::optional<ECombatAttackType> TryPowerDrainSpecial(FSpecialMoveContext Context);
    virtual ECombatAttackType ChooseSpecial2OrWaitForSuper(FSpecialMoveContext Context);

private:
    ACombatCharacter& GetFighter() const;
    FSpecialMoveContext GetCurrentContext() const;
    /// Ends any saving of power.
    ECombatAttackType Use(ECombatAttackType Special);

    ECombatAttackType ChooseSpecialAtLowHealth(FSpecialMoveContext Context);
    ECombatAttackType ChooseSpecial1OrWaitForSpecial2(FSpecialMoveContext Context);
    std::optional<ECombatAttackType> TrySpecial(FSpecialMoveContext Context, const FSpecialEffectFilter& Filter);
    bool CanUseSuperNow() const;

    bool WasBlocked() const;
    bool CanCounter() const;
    bool IsInRange(ECombatAttackType Type, float ExtraDistance = 0.0f) const;
    bool CanDashBack() const;
    bool TryLowAttackOnBlocked() const;
    bool TryDashBackOnBlocked() const;
    ECombatAttackType ChooseAnswerToBlock() const;
};

/// Decides when an AI fighter tags out, and how much it wants to be in the ring. A fighter whose priority is above
/// every teammate's never leaves.
class UAICombatSwapBehavior : public UObject {
    DECLARE_CLASS(UAICombatSwapBehavior, UObject)
public:
    /// A target of null leaves the choice to the game mode.
    virtual bool ShouldSwap(ACombatCharacter*& OutTarget) const;
    virtual int32 GetSwapPriority() const;

    TWeakObjectPtr<UAICombatComponent> Owner;

protected:
    ACombatCharacter& GetFighter() const;
    bool IsShielded() const;
    bool HasTakenTooMuchDamage() const;
};

/// Leaves the ring to anybody else.
class UAICombatSwapBehaviorAlwaysLast : public UAICombatSwapBehavior {
    DECLARE_CLASS(UAICombatSwapBehaviorAlwaysLast, UAICombatSwapBehavior)
public:
    bool ShouldSwap(ACombatCharacter*& OutTarget) const override;
    int32 GetSwapPriority() const override { return 0; }
};

/// Also leaves on falling to low health, and is then slow to return.
class UAICombatSwapBehaviorCoward : public UAICombatSwapBehavior {
    DECLARE_CLASS(UAICombatSwapBehaviorCoward, UAICombatSwapBehavior)
public:
    bool ShouldSwap(ACombatCharacter*& OutTarget) const override;
    int32 GetSwapPriority() const override;
};

/// Comes in to spend the team's power, and leaves after two specials or a beating, however soon.
class UAICombatSwapBehaviorHarraser : public UAICombatSwapBehavior {
    DECLARE_CLASS(UAICombatSwapBehaviorHarraser, UAICombatSwapBehavior)
public:
    bool ShouldSwap(ACombatCharacter*& OutTarget) const override;
    int32 GetSwapPriority() const override;
};

/// Fights until it falls.
class UAICombatSwapBehaviorThug : public UAICombatSwapBehavior {
    DECLARE_CLASS(UAICombatSwapBehaviorThug, UAICombatSwapBehavior)
public:
    bool ShouldSwap(ACombatCharacter*&) const override { return false; }
};
