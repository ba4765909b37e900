/*
 * Drives three fight gauges: a health bar with a trailing blood bar, a power bar with up to ten
 * special-move markers, and a combo counter. The health and power meters poll the active fighter
 * of the side chosen by IsPlayer in TickHUD, while the combo counter is handed its hits through
 * SetComboCount. The power meter decides which special a marker stands for, and the marker then
 * checks for itself whether that special is affordable. Change guards the status, activation,
 * full-power and shown flags, so their animations and hooks fire on transitions rather than every
 * tick.
 */
#include "UI/HUD/HUDMeters.h"

#include "App/PersistentGameData.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "UI/Framework/Colors.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/ProgressBar.h"
#include "UI/WidgetAnimation.h"

// ---- Health

REFLECT(UUMGHUDHealthMeter) {
    FIELDS(mHealthProgressBar, mBloodProgressBar, BloodBarSaturationModifier, BloodBarColorParamName, IsPlayer,
           BloodBarDelayTime, BloodBarProgressTime, DefaultColor, DamagedColor, HealColor, DOTColor);
    FUNCTIONS(SetBloodBarSaturationModifier);
}

// Sets both values to the current health and rests the trail, so that the next tick sees no
// difference and plays no damage animation for a fighter that was merely switched to.
void UUMGHUDHealthMeter::Refresh() {
    const ACombatCharacter* Fighter = GetActiveFighter(IsPlayer);
    if (!Fighter) return;
    DisplayedHealth = TrailValue = Fighter->GetHealthPercentage();
    TrailPhase = ETrailPhase::Resting;
}

void UUMGHUDHealthMeter::TickHUD(const FGeometry&, float InDeltaTime) {
    const ACombatCharacter* Fighter = GetActiveFighter(IsPlayer);
    if (!Fighter) return;
    FollowHealth(Fighter->GetHealthPercentage());
    TrailColor = Fighter->HasDOTOfElement(ECombatAttackElementType::None) ? DOTColor : DamagedColor;
    if (Change(StatusState,
               Fighter->HasActiveHOT() ? EHealthMeterStatusState::Heal : EHealthMeterStatusState::Default)) {
        UpdateHealthBarStatusState(StatusState);
    }
    AdvanceTrail(InDeltaTime);
    if (mHealthProgressBar) mHealthProgressBar->SetPercent(DisplayedHealth);
    if (mBloodProgressBar) mBloodProgressBar->SetPercent(TrailValue);
}

// The delaying branch leaves TrailValue alone, so the blood bar stays at the old health while the
// main bar moves at once. Another change restarts the delay even if the trail was already moving.
// Opponents in a raid battle get no trail: their TrailValue jumps along with the health.
void UUMGHUDHealthMeter::FollowHealth(float Health) {
    if (IsNearlyEqual(DisplayedHealth, Health, DefaultTolerance)) return;
    if (IsPlayer || !UPersistentGameData::Get().IsRaidBattle()) {
        TrailPhase = ETrailPhase::Delaying;
        PhaseTimeLeft = BloodBarDelayTime;
        SetVisibilityOf(mBloodProgressBar, EVisibility::HitTestInvisible);
    } else {
        TrailValue = Health;
    }
    PlayDamageAnim();
    DisplayedHealth = Health;
}

void UUMGHUDHealthMeter::AdvanceTrail(float DeltaTime) {
    if (TrailPhase == ETrailPhase::Resting) return;
    PhaseTimeLeft -= DeltaTime;
    if (TrailPhase == ETrailPhase::Delaying) {
        if (PhaseTimeLeft > 0) return;
        TrailPhase = ETrailPhase::Progressing;
        PhaseTimeLeft = BloodBarProgressTime;
        // A new hit may have halted the trail part-way, so the next run starts from where it
        // stands now.
        TrailStart = TrailValue;
    } else if (PhaseTimeLeft > 0) {
        // With health gone from 0.8 to 0.5 and half the progress time left, this gives 0.65.
        // PhaseTimeLeft is above zero here, so a BloodBarProgressTime of zero goes straight to the
        // last branch and is never divided by.
        TrailValue = Lerp(DisplayedHealth, TrailStart, PhaseTimeLeft / BloodBarProgressTime);
    } else {
        TrailPhase = ETrailPhase::Resting;
        TrailValue = DisplayedHealth;
        SetVisibilityOf(mBloodProgressBar, EVisibility::Collapsed);
    }
}

void UUMGHUDHealthMeter::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    if (mBloodProgressBar)
        mBloodProgressBar->SetFillColorAndOpacity(Desaturate(TrailColor, BloodBarSaturationModifier));
}

// ---- Power

REFLECT(UUMGHUDPowerMeterIndicator) {}

void UUMGHUDPowerMeterIndicator::SetAttackType(ECombatAttackType Type) {
    if (Type == ECombatAttackType::None) {
        AttackType = Type;
        SetVisibility(EVisibility::Hidden);
    } else if (Change(AttackType, Type) || GetVisibility() != EVisibility::HitTestInvisible) {
        SetVisibility(EVisibility::HitTestInvisible);
        SetActive(false);
    }
}

void UUMGHUDPowerMeterIndicator::SetActive(bool bNewActive) {
    if (Change(bActive, bNewActive)) bActive ? OnActivated() : OnInactivated();
}

void UUMGHUDPowerMeterIndicator::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    const ACombatCharacter* Fighter = GetActiveFighter(IsPlayer);
    if (Fighter && AttackType != ECombatAttackType::None) SetActive(Fighter->HasEnoughPowerForSpecialMove(AttackType));
}

REFLECT(UUMGHUDPowerMeter) {
    FIELDS(mPowerProgressBar, mIndicator1, mIndicator2, mIndicator3, mIndicator4, mIndicator5, mIndicator6, mIndicator7,
           mIndicator8, mIndicator9, mIndicator10, IsPlayer, FullPowerAnimation);
    FUNCTIONS(SetFullPowerAnimation);
}

std::array<UUMGHUDPowerMeterIndicator*, 10> UUMGHUDPowerMeter::GetIndicators() const {
    return {mIndicator1, mIndicator2, mIndicator3, mIndicator4, mIndicator5,
            mIndicator6, mIndicator7, mIndicator8, mIndicator9, mIndicator10};
}

void UUMGHUDPowerMeter::Initialize() {
    Super::Initialize();
    for (UUMGHUDPowerMeterIndicator* Indicator : GetIndicators()) {
        // The markers look up the fighter by their own IsPlayer, so the meter's side has to be
        // passed down.
        if (Indicator) Indicator->IsPlayer = IsPlayer;
    }
}

void UUMGHUDPowerMeter::TickHUD(const FGeometry&, float) {
    const ACombatCharacter* Fighter = GetActiveFighter(IsPlayer);
    if (!Fighter) return;
    const float Power = Clamp(GetFight()->GetCurrentPowerPercentage(IsPlayer), 0, 1);
    if (mPowerProgressBar) mPowerProgressBar->SetPercent(Power);
    if (Change(bFullPowerShown, Power >= 1)) {
        bFullPowerShown ? Play(FullPowerAnimation) : PlayReverse(FullPowerAnimation);
    }

    using enum ECombatAttackType;
    const auto Indicators = GetIndicators();
    std::array<ECombatAttackType, Indicators.size()> Marked{};
    // Last to first, so that of two specials with one cost the lower is left.
    for (const ECombatAttackType Special : {SpecialAttack3, SpecialAttack2, SpecialAttack1}) {
        if (!Fighter->IsSpecialMoveUnlocked(Special)) continue;
        // A cost of 3 marks index 2. A cost of 0 wraps round to a huge size_t and fails the bounds
        // test, as does a cost of 11.
        if (const size_t Index = Fighter->GetAttackPowerCost(Special) - 1; Index < Marked.size())
            Marked[Index] = Special;
    }
    for (size_t Index = 0; Index < Indicators.size(); ++Index) {
        if (Indicators[Index]) Indicators[Index]->SetAttackType(Marked[Index]);
    }
}

// ---- Combo

REFLECT(UUMGHUDComboMeter) {
    FIELDS(mComboCount, mDamageBoost, DamageFormat);
}

void UUMGHUDComboMeter::SetComboCount(int32 NewCount) {
    if (!mComboCount) return;
    // Stored before the threshold test: a first hit is counted but shows nothing until a second
    // one follows.
    Count = NewCount;
    if (Count <= 1) return;
    if (Change(bShown, true)) {
        SetVisibility(EVisibility::HitTestInvisible);
        TransitionIn();
    }
    mComboCount->SetText(FText::AsNumber(Count));
    HitRegistered();
}

void UUMGHUDComboMeter::Reset() {
    if (!Change(bShown, false)) return;
    Count = 0;
    OnComboMeterReset();
}

void UUMGHUDComboMeter::EndLeaving() {
    // A new combo may have begun while the old one was leaving, and collapsing now would hide its
    // count.
    if (bShown) return;
    StopAllAnimations();
    SetVisibility(EVisibility::Collapsed);
}

void UUMGHUDComboMeter::ShowDamageBoost() {
    // The count is taken and cleared ahead of the guard, so it is spent even if nothing can be
    // shown. With 15 hits and a multiplier of 0.02 the text reads 30%.
    const float Hits = static_cast<float>(std::exchange(Count, 0));
    if (!mDamageBoost || !Change(bShown, false)) return;
    const float PerHit =
        UTalvornGameInstance::Get()->m_CharacterLibrary->GetCharacterGlobalData().ComboCounterMultiplier;
    mDamageBoost->SetText(FText::Format(DamageFormat, FText::AsPercent(Hits * PerHit)));
    OnComboMeterUsed();
}
