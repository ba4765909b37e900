/*
 * Holds the text widgets of the fight: numbers that float off a fighter, status messages, the
 * clock, and the opening and closing banner. The timed texts share a base that shows a text for
 * Lifetime and then fades it over FadeTime, counting both down in NativeTick and calling a hook as
 * each runs out. Floating numbers derive their movement from that same countdown, and damage
 * numbers add colour and size on top. The banner stands apart from this timing: it loads modifier
 * icons, picks which text to present, and brings the HUD back through ShowHUD.
 */
#include "UI/HUD/HUDTexts.h"

#include "Animation/SkeletalMeshComponent.h"
#include "App/PersistentGameData.h"
#include "App/TalvornGameInstance.h"
#include "Combat/DamageTypes.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Containers.h"
#include "Core/Random.h"
#include "Effects/CombatEffectBuffs.h"
#include "Effects/FightModifierBase.h"
#include "Object/StreamableManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/CampaignManager.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/HUD/UMGHUD.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/TextBlock.h"
#include "UI/Texture.h"
#include "World/Engine.h"

namespace {

constexpr int32 LowTimeSeconds = 10;

/// Fast at first, and all but arrived at 1.
float EaseOutExponential(float Alpha) {
    // Halfway through, this is already 1 - 2^-5, about 0.97. At 1 the curve would still fall just
    // short, so the end is returned exactly.
    return Alpha >= 1 ? 1.0f : 1 - std::exp2(-10 * Alpha);
}

// 75 seconds give 1:15 and 5 give 0:05. Negative time is shown as 0:00.
FText AsClock(int32 Seconds) {
    const int32 Shown = std::max(Seconds, 0);
    return FText::FromString(fmt::format("{}:{:02}", Shown / 60, Shown % 60));
}

std::vector<const UFightModifierBase*> GetShownModifiers() {
    std::vector<const UFightModifierBase*> Shown;
    for (const UFightModifierBase* Modifier : UPersistentGameData::Get().FightModifiers) {
        if (Modifier && !Modifier->bHideFromUI) Shown.push_back(Modifier);
    }
    return Shown;
}

bool IsStarRatedBattle() {
    if (UPersistentGameData::Get().GetGameModeType() != EGameModeType::Campaign) return false;
    // Only the battles that can be played again keep a rating.
    const UPlayerProfile* Profile =
        UTalvornGameInstance::Get() ? UTalvornGameInstance::Get()->GetPlayerProfile() : nullptr;
    return Profile && Profile->GetCampaignManager()->IsCurrentBattleRepeatable();
}

}  // namespace

// ---- The base

REFLECT(UUMGHUDBaseText) {
    FIELDS(mText, Lifetime, FadeTime, CurrentLifetime, CurrentFadeTime, OriginalFontSize, TextInitialized);
}

UTextBlock* UUMGHUDBaseText::GetTextBlock() const {
    return mText ? mText->MyTextBlock.Get() : nullptr;
}

void UUMGHUDBaseText::Initialize() {
    Super::Initialize();
    TextInitialized = true;
    if (!GetTextBlock()) return;
    SetVisibility(EVisibility::Collapsed);
    // Read once, before a subclass resizes the block; later sizes are computed from this value, so
    // scaling never builds on an earlier scaling.
    OriginalFontSize = RoundToInt(GetTextBlock()->Font.Size);
}

void UUMGHUDBaseText::SetTextAndColor(const FText& Text, const FLinearColor& Color) {
    if (!GetTextBlock()) return;
    GetTextBlock()->SetColorAndOpacity(Color);
    mText->SetText(Text);
}

// Can be called while an earlier text is still showing or fading: setting the colour replaces the
// faded opacity, and both countdowns start afresh.
void UUMGHUDBaseText::ShowText(const FText& Text, const FLinearColor& Color) {
    if (!GetTextBlock()) return;
    SetTextAndColor(Text, Color);
    SetVisibility(EVisibility::HitTestInvisible);
    CurrentLifetime = Lifetime;
    CurrentFadeTime = FadeTime;
}

void UUMGHUDBaseText::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    if (!GetTextBlock()) return;
    if (CurrentLifetime > 0) {
        if ((CurrentLifetime -= InDeltaTime) <= 0) {
            // Without a fade the text goes away here. It has to be hidden before the hook runs,
            // because an override may call ShowText with the next message and make it visible
            // again.
            if (CurrentFadeTime <= DefaultTolerance) SetVisibility(EVisibility::Collapsed);
            OnLifetimeEnded();
        }
    } else if (CurrentFadeTime > 0) {
        if ((CurrentFadeTime -= InDeltaTime) > 0) {
            // Opacity is the share of the fade still left: 0.1 of 0.4 seconds gives 0.25.
            GetTextBlock()->SetOpacity(CurrentFadeTime / FadeTime);
        } else {
            SetVisibility(EVisibility::Collapsed);
            OnFadeEnded();
        }
    }
    Super::NativeTick(MyGeometry, InDeltaTime);
}

// ---- Numbers

REFLECT(UUMGHUDFloatingText) {
    FIELDS(InitialBoneName, MaxOffset);
}

UUMGHUDFloatingText::UUMGHUDFloatingText() {
    Lifetime = 1.3f;
    Visibility = EVisibility::Collapsed;
}

void UUMGHUDFloatingText::Launch(const ACombatCharacter& Fighter, int32 Amount, const FLinearColor& Color) {
    const FVector2D Screen = GEngine->GetViewportSize();
    // The player's numbers drift left and the opponent's right, away from each other. The vertical
    // factor lies between -1 and 0, which is upwards on screen. On a viewport 1920 wide, a
    // horizontal MaxOffset of 0.1 allows a drift of up to 192 pixels.
    const float Sideways = Fighter.IsPlayerCharacter() ? -FRand() : 1 - FRand();
    Offset = Screen * MaxOffset * FVector2D{Sideways, FRand() - 1};
    ShowText(FText::FromString(std::to_string(Amount)), Color);

    const FVector Bone = Fighter.GetMesh()->GetSocketLocation(InitialBoneName);
    // The bone is projected once at launch, so the number does not follow the fighter afterwards.
    // If the projection yields no point, the number starts from the middle of the screen.
    const FVector2D Pixel = GEngine->GetView().Project(Bone, Screen).value_or(Screen / 2);
    ScreenPosition = {std::round(Pixel.X), std::round(Pixel.Y)};
    SetRenderTranslation(ScreenPosition);
}

void UUMGHUDFloatingText::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    // CurrentLifetime falls to zero or below once the fade begins, which puts the easing at its
    // end, so the number stands still while it fades.
    SetRenderTranslation(ScreenPosition +
                         Offset * EaseOutExponential(InverseLerp(0, Lifetime, Lifetime - CurrentLifetime)));
    Super::NativeTick(MyGeometry, InDeltaTime);
}

REFLECT(UUMGHUDDamageText) {
    FIELDS(NormalDamageColor, SpecialDamageColor, CritDamageColor, DamageAuraColor, DamageShieldColor,
           ReflectDamageColor, BlockDamageColor, FuryDamageColor, LethalDamageColor, DOTDamageColor, LethalScaleFactor,
           CritScaleFactor, CritScaleInTime, CritScaleOutTime, BlockScaleFactor);
}

// The kind of damage is tested first, so a damage-over-time tick keeps its own colour even on a
// victim with the fury buff. Fury in turn hides the difference between special and normal attacks.
FLinearColor UUMGHUDDamageText::ChooseColor(const ACombatCharacter& Victim,
                                            const FCombatDamageEvent& DamageEvent) const {
    if (const UClass* Type = DamageEvent.DamageTypeClass) {
        if (Type->IsChildOf<UDamageTypeDOT>() || Type->IsChildOf<UDamageTypeHazardDOT>()) return DOTDamageColor;
        if (Type->IsChildOf<UDamageTypeDamageAura>()) return DamageAuraColor;
        if (Type->IsChildOf<UDamageTypeDamageShield>()) return DamageShieldColor;
        if (Type->IsChildOf<UDamageTypeReflect>()) return ReflectDamageColor;
    }
    if (Victim.FindComponentByClass<UBuff_CombatEffectFury>()) return FuryDamageColor;
    return GetAbilityOfAttack(DamageEvent.AttackType) ? SpecialDamageColor : NormalDamageColor;
}

void UUMGHUDDamageText::SetFontSize(int32 Size) const {
    // A size of 0 would have the text measured for nothing.
    if (UTextBlock* Block = GetTextBlock()) Block->SetFontSize(static_cast<float>(std::max(Size, 1)));
}

void UUMGHUDDamageText::ShowDamage(const ACombatCharacter& Victim, int32 Amount, const FCombatDamageEvent& DamageEvent,
                                   bool bCritical, bool bLethal, bool bBlocked) {
    const bool bGrows = bCritical || bLethal;
    Launch(Victim, Amount, bBlocked ? BlockDamageColor : bGrows ? CritDamageColor : ChooseColor(Victim, DamageEvent));
    SetFontSize(bBlocked ? TruncToInt(static_cast<float>(OriginalFontSize) * BlockScaleFactor) : OriginalFontSize);
    // An ordinary hit clears the timer, so a reused widget does not carry on the growth of an
    // earlier critical.
    ScaleTimeLeft = bGrows ? std::optional(CritScaleInTime) : std::nullopt;
}

void UUMGHUDDamageText::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    if (ScaleTimeLeft) {
        *ScaleTimeLeft -= InDeltaTime;
        const float Growth = EaseOutExponential(InverseLerp(0, CritScaleInTime, CritScaleInTime - *ScaleTimeLeft));
        // With a font size of 20 and a factor of 1.5, half the scale-in time gives 29 and the end
        // gives 30. The first frames come out near zero, which SetFontSize raises to 1.
        SetFontSize(RoundToInt(static_cast<float>(OriginalFontSize) * CritScaleFactor * Growth));
        // Reset only after the size has been set: the frame that overshoots eases to exactly 1, so
        // the text is left at its full size.
        if (*ScaleTimeLeft < 0) ScaleTimeLeft.reset();
    }
    Super::NativeTick(MyGeometry, InDeltaTime);
}

REFLECT(UUMGHUDHealText) {
    FIELDS(HealTextColor);
}

// ---- Status and clock

REFLECT(UUMGHUDStatusText) {
    FIELDS(StatusMessageQueue);
}

// A message still in its lifetime is not cut short, but one that is already fading is replaced at
// once.
void UUMGHUDStatusText::ShowOrQueue(const FText& Message) {
    if (IsVisible() && CurrentLifetime > 0) {
        StatusMessageQueue.push_back(Message);
    } else {
        ShowText(Message, FLinearColor::White);
    }
}

void UUMGHUDStatusText::OnLifetimeEnded() {
    if (StatusMessageQueue.empty()) return;
    ShowText(StatusMessageQueue.back(), FLinearColor::White);
    StatusMessageQueue.pop_back();
}

REFLECT(UUMGHUDTimerText) {}

// With both times at zero ShowText starts no countdown, so the base neither fades nor hides the
// clock and it stays until something else does.
UUMGHUDTimerText::UUMGHUDTimerText() {
    Lifetime = 0;
    FadeTime = 0;
}

void UUMGHUDTimerText::ShowTime(int32 Seconds) {
    ShownSeconds = Seconds;
    ShowText(AsClock(Seconds), FLinearColor::White);
}

void UUMGHUDTimerText::SetTime(int32 Seconds) {
    // The warning latches: once ten seconds or fewer have been seen it stays on, even if a later
    // call brings more time.
    bLowTimeWarning |= Seconds <= LowTimeSeconds;
    if (bLowTimeWarning) PlayLowTimeWarning();
    // SetTime may be called with the same second repeatedly, so the text is rebuilt only when the
    // number differs. Unlike ShowTime it leaves visibility alone.
    if (std::exchange(ShownSeconds, Seconds) != Seconds) SetTextAndColor(AsClock(Seconds), FLinearColor::White);
}

// ---- The banner

REFLECT(UUMGHUDFightText) {
    FIELDS(BeginText, VictoryText, DefeatText, LoadedFightModifierIcons);
    FUNCTIONS(GetMatchEnded, ShowHUD, ShowMatchResults);
}

// Only icons that have a reference are requested. The result is picked up by GatherModifierIcons,
// which asks the modifiers themselves, so nothing depends on the order of this list.
void UUMGHUDFightText::LoadHUDAssets() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (!Game) return;
    std::vector<FStringAssetReference> Icons;
    for (const UFightModifierBase* Modifier : GetShownModifiers()) {
        const auto Icon = ValueAt(Game->GetUIAssetMgr()->FightModifierIconRefs, EnumIndex(Modifier->FightModifierType));
        if (!Icon.IsNull()) Icons.push_back(Icon);
    }
    FStreamableManager::RequestAsyncLoad(Icons, {this, &ThisClass::GatherModifierIcons});
}

void UUMGHUDFightText::GatherModifierIcons() {
    // Both the finished load and ShowBeginText come through here, and without clearing the second
    // pass would list each icon twice.
    LoadedFightModifierIcons.clear();
    for (const UFightModifierBase* Modifier : GetShownModifiers()) {
        if (UTexture2D* Icon = Modifier->GetModifierIcon()) LoadedFightModifierIcons.push_back(Icon);
    }
}

// ShowHUD collapses the banner as well as removing it, so adding it to the viewport again is not
// enough to make it visible.
void UUMGHUDFightText::Appear() {
    AddToViewport(0);
    SetVisibility(EVisibility::SelfHitTestInvisible);
}

void UUMGHUDFightText::ShowBeginText() {
    Appear();
    if (GetShownModifiers().empty()) return ShowBeginFightText();
    // A fight without an intro gets here before the load has completed.
    GatherModifierIcons();
    SetModifierIcons();
    ShowFightModsText();
}

// The star count matters only for a win in a repeatable campaign battle; on a defeat or in any
// other mode it is ignored.
void UUMGHUDFightText::ShowEndOfFightText(bool bPlayerWon, int32 NumStars) {
    Appear();
    if (!bPlayerWon) return ShowDefeatText();
    if (!IsStarRatedBattle()) return ShowVictoryText();
    ShowVictoryWStarsText();
    StartVictoryStarAnimations(NumStars);
}

void UUMGHUDFightText::ShowHUD() {
    SetVisibility(EVisibility::Collapsed);
    RemoveFromParent();
    if (UUMGHUD* HUD = GetHUD()) HUD->ShowHUD();
}

void UUMGHUDFightText::ShowMatchResults() {
    if (ACombatGameMode* Fight = GetFight()) Fight->ShowMatchResultsPopup();
}

bool UUMGHUDFightText::GetMatchEnded() const {
    return GetFight() && GetFight()->IsCombatOver();
}
