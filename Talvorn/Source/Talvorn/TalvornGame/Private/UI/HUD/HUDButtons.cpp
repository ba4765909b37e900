#include "UI/HUD/HUDButtons.h"

#include "Combat/CombatCharacter.h"
#include "Combat/CombatGameMode.h"
#include "GameCore/CharacterLibrary.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/ProgressBar.h"
#include "UI/Texture.h"
#include "World/Audio/Sound.h"

// ---- Block

REFLECT(UUMGHUDBlockButton) {
    FIELDS(OnGuardSound, OnReleaseSound, mBlockButton);
    FUNCTIONS(OnBlockButtonPressed, OnBlockButtonReleased);
}

void UUMGHUDBlockButton::Initialize() {
    Super::Initialize();
    if (!mBlockButton) return;
    mBlockButton->OnPressed.Add(this, &ThisClass::OnBlockButtonPressed);
    mBlockButton->OnReleased.Add(this, &ThisClass::OnBlockButtonReleased);
}

void UUMGHUDBlockButton::OnBlockButtonPressed() {
    ACombatCharacter* Fighter = GetActiveFighter(true);
    if (!Fighter) return;
    PlayHUDSound(OnGuardSound);
    Fighter->OnBlockButtonPressed();
}

void UUMGHUDBlockButton::OnBlockButtonReleased() {
    ACombatCharacter* Fighter = GetActiveFighter(true);
    if (!Fighter) return;
    PlayHUDSound(OnReleaseSound);
    Fighter->OnBlockButtonReleased();
}

void UUMGHUDBlockButton::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    ACombatCharacter* Fighter = GetActiveFighter(true);
    if (Fighter && mBlockButton && mBlockButton->IsPressed()) Fighter->OnBlockButtonPressed();
}

// ---- Specials

REFLECT(UUMGHUDSpecialMoveButton) {
    FIELDS(BGDInactiveBar, SpecialButton, SkillInactive, SkillActive, SpecialSkillHold, SpecialCostText, AttackType,
           IsPlayer, ShowCost, SpecialButtonState, SpecialButtonQueuedState, LoadedSpecialIcons);
    FUNCTIONS(OnSpecialMoveButtonPress, OnSpecialMoveButtonRelease);
}

void UUMGHUDSpecialMoveButton::Initialize() {
    Super::Initialize();
    if (SpecialButton) SpecialButton->OnPressed.Add(this, &ThisClass::OnSpecialMoveButtonPress);
}

void UUMGHUDSpecialMoveButton::LoadHUDAssets() {
    const std::optional<ESpecialAbilities> Ability = GetAbilityOfAttack(AttackType);
    if (!Ability || !GetFight()) return;
    for (const bool bPlayerSide : {true, false}) {
        for (const ACombatCharacter* Fighter : GetFight()->GetTeamList(bPlayerSide)) {
            const UCharacterLibrary* Library = Fighter->GetCharacterLibrary();
            const FCharacterBaseStats* Stats =
                Library ? Library->FindCharacterBaseStats(Fighter->CharacterType) : nullptr;
            const UCharacterSkill* Skill = Stats ? Stats->Skills[EnumIndex(*Ability)].Get() : nullptr;
            if (const USkillAssetLegend* Legend = Skill ? UCharacterLibrary::GetSkillAssetLegend(Skill) : nullptr) {
                LoadedSpecialIcons.try_emplace(Fighter->CharacterType, Legend->IconTexture.LoadSynchronous());
            }
        }
    }
}

void UUMGHUDSpecialMoveButton::Refresh() {
    const ACombatCharacter* Fighter = GetActiveFighter(IsPlayer);
    if (!Fighter) return;
    if (const auto Icon = LoadedSpecialIcons.find(Fighter->CharacterType); Icon != LoadedSpecialIcons.end()) {
        for (UImage* Image : {SkillInactive.Get(), SkillActive.Get()}) {
            if (Image) Image->SetBrushFromTexture(Icon->second);
        }
    }
    UpdateState();
}

void UUMGHUDSpecialMoveButton::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    UpdateState();
    Super::NativeTick(MyGeometry, InDeltaTime);
}

void UUMGHUDSpecialMoveButton::UpdateState() {
    const ACombatCharacter* Fighter = GetActiveFighter(IsPlayer);
    if (!Fighter) return;
    const bool bWithheld =
        AttackType == ECombatAttackType::SuperMove && GetFight()->TutorialMode != ECombatTutorialMode::None;
    if (bWithheld || !Fighter->IsSpecialMoveUnlocked(AttackType)) return SetVisibility(EVisibility::Collapsed);

    SetVisibility(EVisibility::SelfHitTestInvisible);
    UpdateReadiness(*Fighter);
    if (Change(SpecialButtonQueuedState, Fighter->IsSpecialQueued(AttackType))) {
        SetButtonQueuedState(SpecialButtonQueuedState);
    }
    if (SpecialCostText && ShowCost) UpdateCost(*Fighter);
}

void UUMGHUDSpecialMoveButton::UpdateReadiness(const ACombatCharacter& Fighter) {
    ESpecialMoveButtonState State = ESpecialMoveButtonState::Active;
    if (Fighter.IsAttackTypeDisabled(AttackType)) {
        State = ESpecialMoveButtonState::Locked;
        if (BGDInactiveBar) BGDInactiveBar->SetPercent(Fighter.GetAttackTypeDisabledFraction(AttackType));
    } else if (!Fighter.IsSpecialMoveReady(AttackType) || Fighter.GetCurrentAttackType() == AttackType) {
        State = ESpecialMoveButtonState::Inactive;
        if (BGDInactiveBar) BGDInactiveBar->SetPercent(Fighter.GetPowerPercentage(AttackType));
    }
    if (Change(SpecialButtonState, State)) SetButtonState(State);
}

void UUMGHUDSpecialMoveButton::UpdateCost(const ACombatCharacter& Fighter) {
    SpecialCostText->SetTextFromInt(Fighter.GetSpecialPowerCost(AttackType));
    if (!SpecialSkillHold) return;
    const bool bHeld = Fighter.IsSpecialMoveDefensive(AttackType);
    SpecialCostText->SetVisibility(bHeld ? EVisibility::Hidden : EVisibility::SelfHitTestInvisible);
    SpecialSkillHold->SetVisibility(bHeld ? EVisibility::SelfHitTestInvisible : EVisibility::Hidden);
}

void UUMGHUDSpecialMoveButton::OnSpecialMoveButtonPress() {
    ACombatCharacter* Fighter = GetActiveFighter(IsPlayer);
    if (!Fighter) return;
    if (Fighter->GetCurrentAttackType() == AttackType) {
        Fighter->ReleaseSpecialMove(AttackType);
    } else {
        Fighter->AttemptSpecialMove(AttackType);
    }
}

void UUMGHUDSpecialMoveButton::OnSpecialMoveButtonRelease() {
    if (ACombatCharacter* Fighter = GetActiveFighter(IsPlayer)) Fighter->ReleaseSpecialMove(AttackType);
}

REFLECT(UUMGHUDSpecialMoveButtonList) {
    FIELDS(IsPlayer, PlayerSpecialMoveButton1, PlayerSpecialMoveButton2, PlayerSpecialMoveButton3);
}

void UUMGHUDSpecialMoveButtonList::LoadHUDAssets() {
    for (const auto& Button : {PlayerSpecialMoveButton1, PlayerSpecialMoveButton2, PlayerSpecialMoveButton3}) {
        if (Button) Button->LoadHUDAssets();
    }
}

// ---- Pause and auto play

REFLECT(UUMGHUDPauseButton) {
    FIELDS(OnTapSound, mPauseButtonLong, mPauseButtonShort);
    FUNCTIONS(OnPauseButtonPressed);
}

void UUMGHUDPauseButton::Initialize() {
    Super::Initialize();
    for (const auto& Button : {mPauseButtonShort, mPauseButtonLong}) {
        if (Button) Button->OnPressed.Add(this, &ThisClass::OnPauseButtonPressed);
    }
}

void UUMGHUDPauseButton::OnPauseButtonPressed() {
    ACombatGameMode* Fight = GetFight();
    if (!Fight || !Fight->bCombatStarted) return;
    PlayHUDSound(OnTapSound);
    Fight->OpenPauseMenu();
}

REFLECT(UUMGHUDAutoPlayButton) {
    FIELDS(OnActivatedSound, OnDeactivatedSound, mAutoPlayButtonLong, mAutoPlayButtonShort);
    FUNCTIONS(OnAutoPlayButtonPress);
}

void UUMGHUDAutoPlayButton::Initialize() {
    Super::Initialize();
    for (const auto& Button : {mAutoPlayButtonShort, mAutoPlayButtonLong}) {
        if (Button) Button->OnPressed.Add(this, &ThisClass::OnAutoPlayButtonPress);
    }
}

void UUMGHUDAutoPlayButton::OnAutoPlayButtonPress() {
    if (!GetFight()) return;
    const bool bOn = GetFight()->ToggleAutoPlay();
    PlayHUDSound(bOn ? OnActivatedSound : OnDeactivatedSound);
    for (const auto& Button : {mAutoPlayButtonShort, mAutoPlayButtonLong}) {
        if (Button) Button->SetColorAndOpacity(bOn ? FLinearColor::Green : FLinearColor::White);
    }
}
