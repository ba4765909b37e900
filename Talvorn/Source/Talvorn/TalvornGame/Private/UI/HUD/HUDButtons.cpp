/*
 * Drives the combat HUD's buttons for blocking, special moves, pause and auto play. Initialize
 * binds the presses, and the handlers look up the active fighter or the fight anew each time, so a
 * change of fighter needs no new binding and a press without one does nothing. The special move
 * buttons also follow their fighter every tick through UpdateState, which passes a new look on
 * only when the state has changed. Their skill icons come from LoadHUDAssets, which must run
 * before Refresh can show them.
 */
#include "UI/HUD/HUDButtons.h"

#include "Catalogue/CharacterLibrary.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/FTUEHighlight.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/Texture.h"
#include "World/Audio/Sound.h"

// ---- Block

REFLECT(UUMGHUDBlockButton) {
    FIELDS(OnGuardSound, OnReleaseSound, FTUEHightLightBP, mBlockButton, mBlockingLight, mOverlay,
           BlockButtonInitialized, mFTUEHightLight);
    FUNCTIONS(OnBlockButtonPressed, OnBlockButtonReleased);
}

void UUMGHUDBlockButton::Initialize() {
    Super::Initialize();
    BlockButtonInitialized = true;
    if (!mBlockButton) return;
    mBlockButton->bTakesBackHeldPress = true;
    mBlockButton->OnPressed.Add(this, &ThisClass::OnBlockButtonPressed);
    mBlockButton->OnReleased.Add(this, &ThisClass::OnBlockButtonReleased);
}

// PreBlock brings the highlight in and Block takes it out. Any other lesson still asks for the
// highlight but plays nothing on it.
void UUMGHUDBlockButton::SetTutorialMode(ECombatTutorialMode Mode) {
    if (Mode == ECombatTutorialMode::None) return;
    UFTUEHighlight* Highlight = MakeTutorialHighlight(mFTUEHightLight, FTUEHightLightBP, "DefendButton", mOverlay);
    if (!Highlight) return;
    if (Mode == ECombatTutorialMode::PreBlock) Highlight->TutorialIntro();
    if (Mode == ECombatTutorialMode::Block) Highlight->TutorialOutro();
}

void UUMGHUDBlockButton::OnBlockButtonPressed() {
    ACombatCharacter* Fighter = GetActiveFighter(true);
    // Without a fighter the press is dropped before the sound, so the player hears nothing that
    // had no effect.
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
    // A held button is passed on again every frame, so a fighter who becomes active during the
    // press starts to block as well. The fighter must therefore cope with repeated calls. Going
    // past this class's own handler keeps the guard sound to one per press.
    if (Fighter && mBlockButton && mBlockButton->IsPressed()) Fighter->OnBlockButtonPressed();
    // The light follows what the fighter is doing, not the button, so it stays dark while a press
    // does not lead to a block.
    if (mBlockingLight) mBlockingLight->SetShown(Fighter && Fighter->IsBlocking());
}

// ---- Specials

REFLECT(UUMGHUDSpecialMoveButton) {
    FIELDS(BGDInactiveBar, BGDActive, SpecialButton, SkillInactive, SkillActive, DisabledLock, SpecialSkillHold,
           SpecialCostText, mOverlay, AttackType, IsPlayer, ShowCost, FTUEHightLightBP, SpecialMoveButtonInitialized,
           ShowTutorialHighlight, TutorialHighlightOn, SpecialButtonState, SpecialButtonQueuedState, LoadedSpecialIcons,
           mFTUEHightLight);
    FUNCTIONS(OnSpecialMoveButtonPress, OnSpecialMoveButtonRelease);
}

void UUMGHUDSpecialMoveButton::Initialize() {
    Super::Initialize();
    SpecialMoveButtonInitialized = true;
    TutorialHighlightOn = false;
    if (SpecialButton) SpecialButton->OnPressed.Add(this, &ThisClass::OnSpecialMoveButtonPress);
}

// Loads the icon of this button's attack for the fighters of both teams ahead of time, so that
// Refresh needs only a lookup and no load when the fighter changes.
void UUMGHUDSpecialMoveButton::LoadHUDAssets() {
    // An attack that matches no ability has no skill icon to load.
    const std::optional<ESpecialAbilities> Ability = GetAbilityOfAttack(AttackType);
    if (!Ability || !GetFight()) return;
    for (const bool bPlayerSide : {true, false}) {
        for (const ACombatCharacter* Fighter : GetFight()->GetTeamList(bPlayerSide)) {
            const UCharacterLibrary* Library = Fighter->GetCharacterLibrary();
            // Any link in this chain may be missing; the fighter then simply gets no entry.
            const FCharacterBaseStats* Stats =
                Library ? Library->FindCharacterBaseStats(Fighter->CharacterType) : nullptr;
            const UCharacterSkill* Skill = Stats ? Stats->Skills[EnumIndex(*Ability)].Get() : nullptr;
            if (const USkillAssetLegend* Legend = Skill ? UCharacterLibrary::GetSkillAssetLegend(Skill) : nullptr) {
                // Entries are kept by character type: if two fighters share a type, the first icon
                // stays and serves both.
                LoadedSpecialIcons.try_emplace(Fighter->CharacterType, Legend->IconTexture.LoadSynchronous());
            }
        }
    }
}

void UUMGHUDSpecialMoveButton::Refresh() {
    const ACombatCharacter* Fighter = GetActiveFighter(IsPlayer);
    if (!Fighter) return;
    // A type without a loaded icon leaves the images as they were.
    if (const auto Icon = LoadedSpecialIcons.find(Fighter->CharacterType); Icon != LoadedSpecialIcons.end()) {
        for (UImage* Image : {SkillInactive.Get(), SkillActive.Get()}) {
            if (Image) Image->SetBrushFromTexture(Icon->second);
        }
    }
    // Brings the state up to date at once instead of waiting for the next tick.
    UpdateState();
}

void UUMGHUDSpecialMoveButton::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    UpdateState();
    Super::NativeTick(MyGeometry, InDeltaTime);
}

void UUMGHUDSpecialMoveButton::UpdateState() {
    const ACombatCharacter* Fighter = GetActiveFighter(IsPlayer);
    if (!Fighter) return;
    using enum ECombatTutorialMode;
    // The tutorial keeps the specials back until it teaches them, and the super move to the end.
    const ECombatTutorialMode Lesson = GetFight()->TutorialMode;
    // The super move is held back in every lesson, the others only from PreFight1 to PostBlock.
    // The range test relies on the order of the enum, so a new lesson must be put in the right
    // place there.
    const bool bWithheld =
        (AttackType == ECombatAttackType::SuperMove && Lesson != None) || (Lesson >= PreFight1 && Lesson <= PostBlock);
    // A collapsed button returns here, so its readiness, queue, cost and highlight stay as they
    // were until it is shown again.
    if (bWithheld || !Fighter->IsSpecialMoveUnlocked(AttackType)) return SetVisibility(EVisibility::Collapsed);

    SetVisibility(EVisibility::SelfHitTestInvisible);
    const FSpecialMoveReadiness Readiness = Fighter->GetSpecialMoveReadiness(AttackType);
    UpdateReadiness(*Fighter, Readiness);
    if (Change(SpecialButtonQueuedState, Fighter->IsSpecialQueued(AttackType))) {
        SetButtonQueuedState(SpecialButtonQueuedState);
    }
    if (SpecialCostText && ShowCost) UpdateCost(*Fighter, Readiness.Cost);
    UpdateTutorialHighlight(*Fighter);
}

void UUMGHUDSpecialMoveButton::UpdateTutorialHighlight(const ACombatCharacter& Fighter) {
    // Depends on power as well as on the flag, so the highlight leaves when the power is spent and
    // comes back once there is enough.
    const bool bWanted = ShowTutorialHighlight && Fighter.HasEnoughPowerForSpecialMove(AttackType);
    if (!Change(TutorialHighlightOn, bWanted)) return;
    if (!bWanted) {
        // The highlight may never have been made, in which case there is nothing to take out.
        if (mFTUEHightLight) mFTUEHightLight->TutorialOutro();
        return;
    }
    if (UFTUEHighlight* Highlight = MakeTutorialHighlight(mFTUEHightLight, FTUEHightLightBP, "SkillButton", mOverlay)) {
        Highlight->TutorialIntro();
    }
}

// Disabled is tested first, so a move that is both ready and disabled shows as Locked. The bar is
// set on every call because the fraction moves while the state stays the same; SetButtonState runs
// only when the state differs.
void UUMGHUDSpecialMoveButton::UpdateReadiness(const ACombatCharacter& Fighter,
                                               const FSpecialMoveReadiness& Readiness) {
    ESpecialMoveButtonState State = ESpecialMoveButtonState::Active;
    if (Readiness.bDisabled) {
        State = ESpecialMoveButtonState::Locked;
        if (BGDInactiveBar) BGDInactiveBar->SetPercent(Readiness.Fraction);
    } else if (!Readiness.bReady || Fighter.GetCurrentAttackType() == AttackType) {
        State = ESpecialMoveButtonState::Inactive;
        if (BGDInactiveBar) BGDInactiveBar->SetPercent(Readiness.Fraction);
    }
    if (Change(SpecialButtonState, State)) SetButtonState(State);
}

void UUMGHUDSpecialMoveButton::UpdateCost(const ACombatCharacter& Fighter, int32 Cost) {
    // The exchange stores the new cost and returns the old one, so the text is written only on a
    // change: 2 followed by 2 writes nothing, 2 followed by 3 writes 3.
    if (std::exchange(ShownCost, Cost) != Cost) SpecialCostText->SetTextFromInt(Cost);
    if (!SpecialSkillHold) return;
    const bool bHeld = Fighter.IsSpecialMoveDefensive(AttackType);
    // The cost and the hold sign take turns, one hidden while the other shows. Without a hold sign
    // the function has returned and the cost is left as it is.
    SpecialCostText->SetVisibility(bHeld ? EVisibility::Hidden : EVisibility::SelfHitTestInvisible);
    SpecialSkillHold->SetVisibility(bHeld ? EVisibility::SelfHitTestInvisible : EVisibility::Hidden);
}

void UUMGHUDSpecialMoveButton::OnSpecialMoveButtonPress() {
    ACombatCharacter* Fighter = GetActiveFighter(IsPlayer);
    if (!Fighter) return;
    // Pressing the button of the move under way releases that move; any other press attempts a new
    // one. One button thus both starts and ends a held move.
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
    FIELDS(IsPlayer, PlayerSpecialMoveButton1, PlayerSpecialMoveButton2, PlayerSpecialMoveButton3,
           SpecialMoveButtonListInitialized, HighlightForTutorial);
}

void UUMGHUDSpecialMoveButtonList::Initialize() {
    Super::Initialize();
    SpecialMoveButtonListInitialized = true;
}

void UUMGHUDSpecialMoveButtonList::LoadHUDAssets() {
    // Buttons that are not part of the layout are skipped.
    for (const auto& Button : {PlayerSpecialMoveButton1, PlayerSpecialMoveButton2, PlayerSpecialMoveButton3}) {
        if (Button) Button->LoadHUDAssets();
    }
}

// ---- Pause and auto play

REFLECT(UUMGHUDPauseButton) {
    FIELDS(OnTapSound, mPauseButtonLong, mPauseButtonShort, PauseButtonInitialized);
    FUNCTIONS(OnPauseButtonPressed);
}

void UUMGHUDPauseButton::Initialize() {
    Super::Initialize();
    PauseButtonInitialized = true;
    // The short and the long button share one handler, and a layout may have just one of them.
    for (const auto& Button : {mPauseButtonShort, mPauseButtonLong}) {
        if (Button) Button->OnPressed.Add(this, &ThisClass::OnPauseButtonPressed);
    }
}

void UUMGHUDPauseButton::OnPauseButtonPressed() {
    ACombatGameMode* Fight = GetFight();
    // Until combat has started a press is ignored, without sound or menu.
    if (!Fight || !Fight->bCombatStarted) return;
    PlayHUDSound(OnTapSound);
    Fight->OpenPauseMenu();
}

REFLECT(UUMGHUDAutoPlayButton) {
    FIELDS(OnActivatedSound, OnDeactivatedSound, mAutoPlayButtonLong, mAutoPlayButtonShort, AutoPlayButtonInitialized);
    FUNCTIONS(OnAutoPlayButtonPress);
}

void UUMGHUDAutoPlayButton::Initialize() {
    Super::Initialize();
    AutoPlayButtonInitialized = true;
    for (const auto& Button : {mAutoPlayButtonShort, mAutoPlayButtonLong}) {
        if (Button) Button->OnPressed.Add(this, &ThisClass::OnAutoPlayButtonPress);
    }
}

void UUMGHUDAutoPlayButton::OnAutoPlayButtonPress() {
    if (!GetFight()) return;
    // The toggle returns the new state, which picks the sound and the tint, so the HUD keeps no
    // copy of its own that could drift from the fight.
    const bool bOn = GetFight()->ToggleAutoPlay();
    PlayHUDSound(bOn ? OnActivatedSound : OnDeactivatedSound);
    // Both variants are tinted, so they agree whichever one was pressed.
    for (const auto& Button : {mAutoPlayButtonShort, mAutoPlayButtonLong}) {
        if (Button) Button->SetColorAndOpacity(bOn ? FLinearColor::Green : FLinearColor::White);
    }
}
