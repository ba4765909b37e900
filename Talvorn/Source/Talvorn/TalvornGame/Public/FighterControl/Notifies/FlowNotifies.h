#pragma once

#include "Combat/CombatAnimTypes.h"
#include "Combat/CombatTypes.h"
#include "FighterControl/Notifies/FighterNotify.h"
#include "GameEnums.h"

#include <map>

DECLARE_ENUM(ECharacterType, AllCharacterTypes, Player, Opponent, MAX);
DECLARE_ENUM(ECombatScriptExecutionType, OnlyWhileAttacking, OnlyWhileAlive, OnlyWhileMatchActive, Always, MAX);

bool IsOfCharacterType(const ABaseGameCharacter& Character, ECharacterType Type);

/// Opens a window in which the fighter may chain another attack, or ends the chain after a failed one.
class UComboWindowNotify : public UFighterNotify {
    DECLARE_CLASS(UComboWindowNotify, UFighterNotify)
public:
    float ComboWindow = 0.25f;
    /// How long the fighter is left open when nothing follows.
    float NormalInputDelay = 0.75f;
    FAttackBranchPermittance AttackPermittance{
        .AllowProjDash = true, .AllowDashBack = true, .AllowJump = true, .AllowLow = true, .AllowSpecials = true};
    bool CancelIfLastAttackBlocked = false;
    bool CancelIfLastAttackMissed = false;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) final;
    virtual void OpenWindow(ACombatCharacter& /*Fighter*/) const {}
};

class UAnimNotify_AttemptNextCombo : public UComboWindowNotify {
    DECLARE_CLASS(UAnimNotify_AttemptNextCombo, UComboWindowNotify)
public:
    UAnimNotify_AttemptNextCombo();
    FString GetNotifyName() const override { return "Combo"; }

protected:
    void OpenWindow(ACombatCharacter& Fighter) const override;
};

class UAnimNotify_AttemptComboEnder : public UComboWindowNotify {
    DECLARE_CLASS(UAnimNotify_AttemptComboEnder, UComboWindowNotify)
public:
    FString GetNotifyName() const override { return "Combo Ender"; }

protected:
    void OpenWindow(ACombatCharacter& Fighter) const override;
};

class UAnimNotify_AttemptBranchSwipeAttack : public UComboWindowNotify {
    DECLARE_CLASS(UAnimNotify_AttemptBranchSwipeAttack, UComboWindowNotify)
public:
    UAnimNotify_AttemptBranchSwipeAttack();
    FString GetNotifyName() const override { return "Swipe Branch"; }

protected:
    void OpenWindow(ACombatCharacter& Fighter) const override;
};

class UAnimNotify_AttemptBranchTagAttack : public UComboWindowNotify {
    DECLARE_CLASS(UAnimNotify_AttemptBranchTagAttack, UComboWindowNotify)
public:
    FString GetNotifyName() const override { return "Tag Branch"; }

protected:
    void OpenWindow(ACombatCharacter& Fighter) const override;
};

/// Ends the attack's chain.
class UAnimNotify_MakeVulnerable : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_MakeVulnerable, UFighterNotify)
public:
    FString GetNotifyName() const override { return "Vulnerable"; }

    float NormalInputDelay = 0.0f;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Holds back the fighter's input without ending the attack.
class UAnimNotify_SetInputDelay : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_SetInputDelay, UFighterNotify)
public:
    float InputDelay = 0.0f;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// From here to the attack's next hit, a block that the victim starts is a perfect one.
class UAnimNotify_PerfectBlock : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_PerfectBlock, UFighterNotify)
public:
    FString GetNotifyName() const override { return "Perfect Block"; }

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Lets the victim of a combo block again.
class UAnimNotify_ClearComboStunned : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_ClearComboStunned, UFighterNotify)
public:
    FString GetNotifyName() const override { return "Clear Combo Stunned"; }

    /// Has no effect.
    float NormalInputDelay = 0.0f;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_EndCombo : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_EndCombo, UFighterNotify)
public:
    FString GetNotifyName() const override { return "End Combo"; }

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_EndSpecial : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_EndSpecial, UFighterNotify)
public:
    FString GetNotifyName() const override { return "End Special"; }

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_EndScriptedAnim : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_EndScriptedAnim, UFighterNotify)
public:
    FString GetNotifyName() const override { return "End Scipted Anim"; }

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_AssistEnd : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_AssistEnd, UFighterNotify)
public:
    FString GetNotifyName() const override { return "Assist End"; }

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_StartSuperCinema : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_StartSuperCinema, UFighterNotify)
public:
    FString GetNotifyName() const override { return "Start Super"; }

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_AttemptThrow : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_AttemptThrow, UFighterNotify)
public:
    FString GetNotifyName() const override { return "Attempt Throw"; }

    FThrowDefinition ThrowData;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_AttemptNextPartOfThrow : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_AttemptNextPartOfThrow, UFighterNotify)
public:
    FString GetNotifyName() const override { return "Next Throw"; }

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_ReleaseThrow : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_ReleaseThrow, UFighterNotify)
public:
    FString GetNotifyName() const override { return "Release Throw"; }

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Calls a function of the fighter's script, or of its running attack's.
class UAnimNotify_CombatScript : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_CombatScript, UFighterNotify)
public:
    ECombatScriptExecutionType ExecutionType = ECombatScriptExecutionType::OnlyWhileAttacking;
    FName FunctionName;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;

private:
    bool MayRun(const ACombatCharacter& Fighter) const;
};

/// Hides or shows a character of the chosen side, and the props of a fighter of either side.
class UAnimNotify_SetHidden : public UAnimNotify {
    DECLARE_CLASS(UAnimNotify_SetHidden, UAnimNotify)
public:
    FString GetNotifyName() const override { return Hidden ? "Hide" : "UnHide"; }
    void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    bool Hidden = false;
    ECharacterType CharacterType = ECharacterType::AllCharacterTypes;
};

/// Puts the fighter out of reach of projectiles at those heights, of hazards, or of all attacks.
class UAnimNotify_SetUnhittable : public UAnimNotifyState {
    DECLARE_CLASS(UAnimNotify_SetUnhittable, UAnimNotifyState)
public:
    void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration) override;
    void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    std::vector<EProjectileCollisionType> ProjectileTypes;
    bool Hazards = false;
    int32 AttackTypes = 0;

private:
    void Apply(const USkeletalMeshComponent* MeshComp, bool bOn) const;
};

/// A span that changes the flow of time for some characters only. Whatever it changed it puts back at its end, even
/// if the filters no longer pass by then.
class UTimeDilationNotify : public UAnimNotifyState {
    DECLARE_CLASS(UTimeDilationNotify, UAnimNotifyState)
public:
    void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    /// Only for the last of the opponent's fighters, once it is knocked out.
    bool OnlyOnLastEnemyDeath = false;
    /// An empty list lets everything pass.
    std::vector<EAttackResult> OnlyOnLastAttackResults;
    std::vector<EGameModeType> OnlyGameTypes;
    ECharacterType OnlyCharacterType = ECharacterType::AllCharacterTypes;

protected:
    /// One character's passage through the span.
    struct FRun {
        float TotalDuration = 0.0f;
        float CurrentDuration = 0.0f;
        float StartingTimeScale = 1.0f;
        bool bApplied = false;
    };

    void ApplyIfAllowed(ABaseGameCharacter& Character, float Dilation);
    virtual void Apply(ABaseGameCharacter& /*Character*/, float /*Dilation*/) const {}

    std::map<const ABaseGameCharacter*, FRun> m_Runs;

private:
    bool PassesFilters(const ABaseGameCharacter& Character) const;
};

/// Plays a part of a montage at another speed.
class UAnimNotify_AdjustPlayRate : public UTimeDilationNotify {
    DECLARE_CLASS(UAnimNotify_AdjustPlayRate, UTimeDilationNotify)
public:
    FString GetNotifyName() const override;
    void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration) override;

    float NewPlayRate = 0.0f;
    /// When given, the rate is the one at which the span lasts this long.
    float AutoAdjustTime = 0.5f;
    std::vector<FName> ApplyToProps;

protected:
    void Apply(ABaseGameCharacter& Character, float Dilation) const override;
};

/// Slow motion for all fighters.
class UAnimNotify_TimeScale : public UTimeDilationNotify {
    DECLARE_CLASS(UAnimNotify_TimeScale, UTimeDilationNotify)
public:
    FString GetNotifyName() const override;
    void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration) override;
    void NotifyTick(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float FrameDeltaTime) override;

    bool DebugDisableTimeScaleNotifies = false;
    float TimeScale = 0.1f;
    float RampUpTime = 0.0f;
    float RampDownTime = 0.0f;

protected:
    void Apply(ABaseGameCharacter& Character, float Dilation) const override;

private:
    float GetScale(const FRun& Run) const;
};
