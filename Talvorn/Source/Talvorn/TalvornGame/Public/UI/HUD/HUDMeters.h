#pragma once

#include "Combat/CombatEnums.h"
#include "UI/HUD/UMGHUDBase.h"

class UProgressBar;
class UQuorlTextWidget;
class UWidgetAnimation;

DECLARE_ENUM(EHealthMeterStatusState, Default, DOT, Heal);

/// The health of a side's fighter in the ring, with a trail that marks what was just lost.
class UUMGHUDHealthMeter : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDHealthMeter, UUMGHUDBase)
public:
    /// Jumps to the fighter's health, without a trail.
    void Refresh();
    void TickHUD(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool WantsHUDTick() const override { return true; }
    void SetBloodBarSaturationModifier(float Modifier) { BloodBarSaturationModifier = Modifier; }

    SCRIPT_EVENT(PlayDamageAnim, void());
    SCRIPT_EVENT(UpdateHealthBarStatusState, void(EHealthMeterStatusState State));
    SCRIPT_EVENT(UpdateBloodBarStatusState, void(EHealthMeterStatusState State));

    TObjectPtr<UProgressBar> mHealthProgressBar;
    TObjectPtr<UProgressBar> mBloodProgressBar;
    float BloodBarSaturationModifier = 0.0f;
    bool IsPlayer = false;
    /// The trail waits for the first of these after a hit, and takes the second to catch up.
    float BloodBarDelayTime = 1.0f;
    float BloodBarProgressTime = 0.35f;
    FLinearColor DamagedColor, DOTColor;
    /// For the layout's script.
    FLinearColor DefaultColor, HealColor;
    FName BloodBarColorParamName;

protected:
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }

private:
    enum class ETrailPhase { Resting, Delaying, Progressing };

    void FollowHealth(float Health);
    void AdvanceTrail(float DeltaTime);

    float DisplayedHealth = 0.0f;
    float TrailValue = 0.0f;
    float TrailStart = 0.0f;
    ETrailPhase TrailPhase = ETrailPhase::Resting;
    float PhaseTimeLeft = 0.0f;
    EHealthMeterStatusState StatusState = EHealthMeterStatusState::Default;
    FLinearColor TrailColor;
};

/// Marks the bar of the power meter at which a special becomes affordable.
class UUMGHUDPowerMeterIndicator : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDPowerMeterIndicator, UUMGHUDBase)
public:
    /// None hides it.
    void SetAttackType(ECombatAttackType Type);

    SCRIPT_EVENT(OnActivated, void());
    SCRIPT_EVENT(OnInactivated, void());

    bool IsPlayer = false;
    ECombatAttackType AttackType = ECombatAttackType::None;
    bool bActive = false;

protected:
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }

private:
    void SetActive(bool bNewActive);
};

class UUMGHUDPowerMeter : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDPowerMeter, UUMGHUDBase)
public:
    void TickHUD(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool WantsHUDTick() const override { return true; }
    void SetFullPowerAnimation(UWidgetAnimation* Animation) { FullPowerAnimation = Animation; }

    TObjectPtr<UProgressBar> mPowerProgressBar;
    TObjectPtr<UUMGHUDPowerMeterIndicator> mIndicator1, mIndicator2, mIndicator3, mIndicator4, mIndicator5, mIndicator6,
        mIndicator7, mIndicator8, mIndicator9, mIndicator10;
    bool IsPlayer = false;
    /// Played forward when the meter fills, and backward when it no longer is full.
    TObjectPtr<UWidgetAnimation> FullPowerAnimation;

protected:
    void Initialize() override;

private:
    std::array<UUMGHUDPowerMeterIndicator*, 10> GetIndicators() const;

    bool bFullPowerShown = false;
};

/// Counts the player's hits from the second on.
class UUMGHUDComboMeter : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDComboMeter, UUMGHUDBase)
public:
    void SetComboCount(int32 NewCount);
    void Reset();
    /// A special has turned the combo into extra damage.
    void ShowDamageBoost();
    /// The HUD leaves the screen, as it does for a super's cinematic: a counter on its way out, spent or reset, goes
    /// at once rather than finish leaving when the HUD is back, long after the hit it told of.
    void EndLeaving();

    SCRIPT_EVENT(TransitionIn, void());
    SCRIPT_EVENT(HitRegistered, void());
    SCRIPT_EVENT(OnComboMeterReset, void());
    SCRIPT_EVENT(OnComboMeterUsed, void());

    TObjectPtr<UQuorlTextWidget> mComboCount;
    TObjectPtr<UQuorlTextWidget> mDamageBoost;
    /// Takes the boost as {0}.
    FText DamageFormat;

private:
    bool bShown = false;
    int32 Count = 0;
};
