/*
 * Drives the fight HUD: it keeps the meters, portraits and buttons up to date and shows the
 * numbers, messages, icons and tutorial parts that the fight asks for. Initialize creates the
 * widgets that aren't part of the layout, and RefreshAfterLayoutSwitch must run after each change
 * of layout to rebuild the portraits and the list of widgets to tick. Many parts may be missing
 * from a layout, so their pointers are checked before use. Most calls take a flag for the player's
 * or the AI's side and forward the work to that side's widget.
 */
#include "UI/HUD/UMGHUD.h"

#include "App/PerformanceSystem.h"
#include "App/PersistentGameData.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Combat/TalvornLevelScriptActor.h"
#include "Effects/BuffComponent.h"
#include "FighterControl/OverTimeComponent.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/HUD/HUDBuffDisplay.h"
#include "UI/HUD/HUDButtons.h"
#include "UI/HUD/HUDMeters.h"
#include "UI/HUD/HUDTexts.h"
#include "UI/HUD/HUDTutorial.h"
#include "UI/HUD/MiniGames/MiniGames.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"

namespace {

// Applies to damage and heal texts separately. When all seven of a kind are visible, a further
// number is dropped.
constexpr int32 FloatingTextPoolSize = 7;

template <class FNumber>
void FillPool(std::vector<TObjectPtr<FNumber>>& Pool, UUMGHUD* Owner, const UClass* Class) {
    for (int32 Count = 0; Count < FloatingTextPoolSize; ++Count) {
        FNumber* Text = CreateWidget<FNumber>(Owner, Class);
        // If one can't be created, the others of that class are not tried, and the pool stays as
        // it is, perhaps empty.
        if (!Text) return;
        // A collapsed text counts as free, so the pool starts out fully available.
        Text->SetVisibility(EVisibility::Collapsed);
        Text->AddToViewport(0);
        Pool.push_back(Text);
    }
}

// Visibility is the only mark of use: a text is taken once it shows itself and free again once it
// is hidden. Finding one doesn't reserve it.
template <class FNumber>
FNumber* FindFreeText(const std::vector<TObjectPtr<FNumber>>& Pool) {
    const auto Free = std::ranges::find_if(Pool, [](const FNumber* Text) { return !Text->IsVisible(); });
    return Free == Pool.end() ? nullptr : Free->Get();
}

void ShowOneOf(UButton* Short, UButton* Long, bool bShort) {
    if (Short) Short->SetVisibility(bShort ? EVisibility::Visible : EVisibility::Collapsed);
    if (Long) Long->SetVisibility(bShort ? EVisibility::Collapsed : EVisibility::Visible);
}

}  // namespace

REFLECT(UUMGHUD) {
    FIELDS(BlockBreakerMessage, BlockBreakerImmunityMessage, HealedMessage, HOTMessage, StunnedMessage, DOTMessage,
           DOTImmuneMessage, PerfectBlockMessage, PowerDrainMessage, PowerDrainImmuneMessage,
           PowerDrainReversedMessage);
    FIELDS(MashMiniGameBluePrint, SwipeMiniGameBluePrint, MultiSelectMiniGameBluePrint, MultiStabMiniGameBluePrint,
           MultiSwipeStabMiniGameBluePrint, SlotMachineMiniGameBluePrint, AccuracyMeterMiniGameBluePrint,
           HoldNChargeMiniGameBluePrint, HazardPlacementMiniGameBluePrint, DamageTextBluePrint, HealTextBluePrint,
           FightTextBluePrint, TutorialModeBluePrint);
    FIELDS(mPlayerPortraits, mPlayerHealth, mPlayerBuffDisplay, mPlayerAccountInfo, mPlayerSpecialMoveButton1,
           mPlayerSpecialMoveButton2, mPlayerSpecialMoveButton3, mPlayerSuperMoveButton, mPlayerBlockButton,
           mPlayerComboMeter, mAIPortraits, mAIHealth, mAIAccountInfo, mAIBuffDisplay, mTimerText, mFightText,
           mPauseButton, mAutoPlayButton, mPlayerStatusTextWidget, mAIStatusTextWidget);
    FIELDS(MashMiniGame, SwipeMiniGame, MultiStabMiniGame, MultiSwipeStabMiniGame, MultiSelectMiniGame,
           SlotMachineMiniGame, AccuracyMeterMiniGame, HoldNChargeMiniGame, HazardPlacementMiniGame, CurrentMiniGame,
           MyDamageTexts, MyHealTexts, CurrentTutorialWidget, TutorialScriptWidget, CachedWidgets);
    FUNCTIONS(StartFight, ShowStatusText, Tutorial_FadeInModeUI, Tutorial_FadeOutModeUI, Tutorial_SetModeText,
              Tutorial_SetNumCheckboxes, Tutorial_SetCheckedOffCount, Tutorial_SetScriptText,
              Tutorial_RemoveScriptText);
}

void UUMGHUD::Initialize() {
    Super::Initialize();
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const UPlayerAccountManager* Accounts = Game ? Game->m_PlayerAccountManager.Get() : nullptr;
    // Without a logged-in profile, bShowDamageText keeps the value it already had.
    if (Accounts && Accounts->GetLoginState() == ELoginState::LoggedIn && Accounts->GetPlayerProfile()) {
        bShowDamageText = Accounts->GetPlayerProfile()->GetShouldShowDamageText();
    }
    CreateMiniGames();
    ATalvornLevelScriptActor* Script = ATalvornLevelScriptActor::Get(this);
    if (UPersistentGameData::Get().GetGameModeType() == EGameModeType::Tutorial && Script) {
        // Handed to each tutorial popup by Tutorial_SetScriptText, so that the level script learns
        // when it is dismissed. Outside the tutorial it stays unset.
        TutorialPopupDismissedCallback = {Script, [Script] { Script->OnTutorialPopupDismissed(); }};
    }
    // Where damage text isn't supported both pools stay empty, FindFreeText returns null and no
    // numbers appear.
    if (UPerformanceSystem::IsDamageTextSupported()) {
        FillPool(MyDamageTexts, this, DamageTextBluePrint);
        FillPool(MyHealTexts, this, HealTextBluePrint);
    }
    mFightText = CreateWidget<UUMGHUDFightText>(this, FightTextBluePrint);
}

// The pooled texts were added to the viewport on their own and are not children of the HUD, so
// removing the HUD alone would leave them behind. The same goes for the tutorial widget.
void UUMGHUD::RemoveFromScreen() {
    for (UUMGHUDDamageText* Text : MyDamageTexts) Text->RemoveFromParent();
    for (UUMGHUDHealText* Text : MyHealTexts) Text->RemoveFromParent();
    if (mFightText) mFightText->RemoveFromParent();
    if (CurrentTutorialWidget) CurrentTutorialWidget->RemoveFromParent();
    RemoveFromParent();
}

void UUMGHUD::HideHUD() {
    SetVisibility(EVisibility::Collapsed);
}

void UUMGHUD::RevealHUD() {
    // SelfHitTestInvisible lets touches pass through the HUD itself while its buttons still
    // receive them.
    SetVisibility(EVisibility::SelfHitTestInvisible);
    RefreshBothSides();
}

void UUMGHUD::FadeOutHUD() {
    // Keeps the HUD drawn for the fade, but its buttons take no more touches.
    SetVisibility(EVisibility::HitTestInvisible);
    PlayHUDFadeOutAnim();
}

void UUMGHUD::AddHUDToScreen() {
    AddToViewport(UILayer::HUD);
}

// Unlike RemoveFromScreen, this leaves the pooled texts, the fight text and the tutorial widget in
// place.
void UUMGHUD::TakeHUDOffScreen() {
    if (mPlayerComboMeter) mPlayerComboMeter->EndLeaving();
    HideHUD();
    RemoveFromParent();
}

void UUMGHUD::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    std::erase_if(CachedWidgets, [](const UUMGHUDBase* Widget) { return !Widget; });
    // Loops over a copy, because a widget's tick may lead to a change of CachedWidgets, which
    // would invalidate the iteration.
    for (UUMGHUDBase* Widget : std::vector(CachedWidgets)) Widget->TickHUD(MyGeometry, InDeltaTime);
}

void UUMGHUD::LoadHUDAssets() {
    if (mFightText) mFightText->LoadHUDAssets();
    for (UUMGHUDSpecialMoveButton* Button : GetSpecialMoveButtons()) Button->LoadHUDAssets();
}

// Leaves out buttons that the layout lacks, so callers can use each entry without a null check.
// The super move's button is included and comes last.
std::vector<UUMGHUDSpecialMoveButton*> UUMGHUD::GetSpecialMoveButtons() const {
    std::vector<UUMGHUDSpecialMoveButton*> Buttons{mPlayerSpecialMoveButton1, mPlayerSpecialMoveButton2,
                                                   mPlayerSpecialMoveButton3, mPlayerSuperMoveButton};
    std::erase(Buttons, nullptr);
    return Buttons;
}

// ---- Refreshing

void UUMGHUD::RefreshAfterLayoutSwitch() {
    SetVisibility(EVisibility::Collapsed);
    // Fully transparent as well as collapsed, so the HUD doesn't flash up at full strength before
    // its fade-in.
    SetColorAndOpacity({1, 1, 1, 0});
    for (const bool bPlayerSide : {true, false}) {
        if (UUMGHUDPortraits* Portraits = bPlayerSide ? mPlayerPortraits : mAIPortraits)
            Portraits->BuildPortraitButtons();
        RefreshMeters(bPlayerSide);
    }
    // The old entries belong to the previous layout and would otherwise be ticked along with the
    // new ones.
    CachedWidgets.clear();
    CollectTickingWidgets(*this);
    // Only the opening banner shows a hidden HUD, so a layout chosen later in the fight must show itself; a super
    // move's cinematic brings it back when it ends.
    const ACombatGameMode* Fight = GetFight();
    if (Fight && Fight->bCombatStarted && !Fight->bSuperCinematicPlaying) ShowHUD();
}

// Walks the whole widget tree depth first, so a parent is ticked before its children. Widgets that
// want no tick are still searched, since a child of theirs may want one.
void UUMGHUD::CollectTickingWidgets(const UWidget& Parent) {
    for (UWidget* Child : Parent.GetContents()) {
        if (!Child) continue;
        if (auto* Part = Cast<UUMGHUDBase>(Child); Part && Part->WantsHUDTick()) CachedWidgets.push_back(Part);
        CollectTickingWidgets(*Child);
    }
}

void UUMGHUD::RefreshMeters(bool bPlayerSide) {
    if (UUMGHUDHealthMeter* Health = bPlayerSide ? mPlayerHealth : mAIHealth) Health->Refresh();
    // The AI's side has no move buttons to refresh, so it is done after the health and the name.
    if (!bPlayerSide) return RefreshAIInfoText();
    for (UUMGHUDSpecialMoveButton* Button : GetSpecialMoveButtons()) Button->Refresh();
    RefreshPlayerInfoText();
}

void UUMGHUD::RefreshSide(bool bPlayerSide) {
    // Both portrait groups hear of a change on either side; the flag tells them which side it was.
    if (mPlayerPortraits) mPlayerPortraits->RefreshSide(bPlayerSide);
    if (mAIPortraits) mAIPortraits->RefreshSide(bPlayerSide);
    RefreshMeters(bPlayerSide);
}

void UUMGHUD::RefreshBothSides() {
    RefreshSide(true);
    RefreshSide(false);
}

void UUMGHUD::RefreshPlayerInfoText() {
    RefreshInfoText(mPlayerAccountInfo, true);
}

void UUMGHUD::RefreshAIInfoText() {
    RefreshInfoText(mAIAccountInfo, false);
}

void UUMGHUD::RefreshInfoText(UQuorlTextWidget* Text, bool bPlayerSide) const {
    const ACombatCharacter* Fighter = GetActiveFighter(bPlayerSide);
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (!Text || !Fighter || !Game) return;
    const FText CharacterName = Game->m_CharacterLibrary->GetCharacterDisplayName(Fighter->CharacterType);
    const UUICharacterAssetLegend* Legend = Game->GetUIAssetMgr()->GetCharacterAssetLegend(Fighter->CharacterType);
    // Puts the variant's name in front: "Golden" and "Archer" become "Golden Archer". Without a
    // legend only the character's name is shown.
    Text->SetText(Legend ? FText::Format(FText::FromString("{0} {1}"), Legend->VariantName, CharacterName)
                         : CharacterName);
}

// ---- The course of the fight

void UUMGHUD::BeginFight() {
    RefreshBothSides();
    // With a fight text, the opening banner comes first and neither ShowHUD nor StartFight is
    // called here. Without one, both must happen at once or the fight would not begin.
    if (mFightText) return mFightText->ShowBeginText();
    ShowHUD();
    StartFight();
}

void UUMGHUD::ShowHUD() {
    // In a fight without an intro the attacks were still loading at its beginning, and their buttons have collapsed.
    RefreshMeters(true);
    SetVisibility(EVisibility::SelfHitTestInvisible);
    PlayHUDFadeInAnim();
}

void UUMGHUD::StartFight() {
    if (ACombatGameMode* Fight = GetFight()) Fight->StartCombat();
}

void UUMGHUD::ShowEndOfFightText(bool bPlayerWon, int32 NumStars) {
    // Without a fight text there is nothing to wait for, so the results popup opens directly.
    if (mFightText) return mFightText->ShowEndOfFightText(bPlayerWon, NumStars);
    if (ACombatGameMode* Fight = GetFight()) Fight->ShowMatchResultsPopup();
}

void UUMGHUD::OpenPauseMenu() {
    if (UMenuManager* Menus = GetMenuManager()) Menus->TransitionToMenu(EMenuType::EMT_PauseMenu);
}

// The short buttons go with a visible timer and the long ones with a hidden timer. ShowOneOf swaps
// each pair together, so the two forms are never both visible.
void UUMGHUD::SetFightTimerActive(bool bActive, int32 Seconds) {
    if (mTimerText) bActive ? mTimerText->ShowTime(Seconds) : mTimerText->SetVisibility(EVisibility::Collapsed);
    if (mAutoPlayButton)
        ShowOneOf(mAutoPlayButton->mAutoPlayButtonShort, mAutoPlayButton->mAutoPlayButtonLong, bActive);
    if (mPauseButton) ShowOneOf(mPauseButton->mPauseButtonShort, mPauseButton->mPauseButtonLong, bActive);
}

void UUMGHUD::SetFightTimerValue(int32 Seconds) {
    if (mTimerText) mTimerText->SetTime(Seconds);
}

void UUMGHUD::SetPauseButtonHidden(bool bHidden) {
    // Hidden keeps the button's place in the layout, where Collapsed would let its neighbours
    // move.
    SetVisibilityOf(mPauseButton, bHidden ? EVisibility::Hidden : EVisibility::SelfHitTestInvisible);
}

void UUMGHUD::SetAutoPlayButtonHidden(bool bHidden) {
    SetVisibilityOf(mAutoPlayButton, bHidden ? EVisibility::Hidden : EVisibility::SelfHitTestInvisible);
}

void UUMGHUD::SetPlayerSwapDisabled(bool bDisabled) {
    if (!mPlayerPortraits) return;
    for (UUMGHUDPortraitButton* Portrait : mPlayerPortraits->MyPortraitButtons) Portrait->SwapDisabled = bDisabled;
}

// Applies a step of the tutorial to the HUD. Some steps change only part of it and leave the rest
// as the previous step set it, so the result depends on the order in which the modes arrive. The
// range checks rely on the order of the enum.
void UUMGHUD::SetTutorialMode(ECombatTutorialMode Mode) {
    using enum ECombatTutorialMode;
    // Created on the first real tutorial mode and then reused, even if the mode goes back to None
    // in between.
    if (Mode != None && !CurrentTutorialWidget) {
        CurrentTutorialWidget = CreateWidget<UUMGHUDTutorialBase>(this, TutorialModeBluePrint);
        if (CurrentTutorialWidget) CurrentTutorialWidget->AddToViewport(0);
    }
    // Only these modes decide which buttons are offered. PreFight1 offers none, the modes from
    // PreBlock add the block button, PreFight2 also adds the special moves except the super move,
    // and None brings everything back.
    if (Mode == None || Mode == PreFight1 || (Mode >= PreBlock && Mode <= PreFight2)) {
        const auto Offer = [](UWidget* Button, bool bOffered) {
            SetVisibilityOf(Button, bOffered ? EVisibility::SelfHitTestInvisible : EVisibility::Collapsed);
        };
        SetPauseButtonHidden(Mode != None);
        SetAutoPlayButtonHidden(Mode != None);
        for (UUMGHUDSpecialMoveButton* Button : GetSpecialMoveButtons()) {
            Offer(Button, Mode == None || (Mode == PreFight2 && Button != mPlayerSuperMoveButton.Get()));
        }
        Offer(mPlayerBlockButton, Mode != PreFight1);
    }
    if (Mode == PostProjectile && CurrentTutorialWidget) CurrentTutorialWidget->FadeOut();
    // Special turns the highlight on and the two swap modes turn it off. Other modes don't touch
    // it, so it lasts until one of them arrives.
    if (Mode == Special || Mode == PreSwap || Mode == PostSwap) {
        for (UUMGHUDSpecialMoveButton* Button : GetSpecialMoveButtons())
            Button->ShowTutorialHighlight = Mode == Special;
    }
    // These parts get every mode, including those that changed nothing above.
    if (mPlayerBlockButton) mPlayerBlockButton->SetTutorialMode(Mode);
    if (mPlayerPortraits) mPlayerPortraits->SetTutorialMode(Mode);
    if (mAIPortraits) mAIPortraits->SetTutorialMode(Mode);
}

void UUMGHUD::Tutorial_FadeInModeUI() {
    if (CurrentTutorialWidget) CurrentTutorialWidget->FadeIn();
}

void UUMGHUD::Tutorial_FadeOutModeUI() {
    if (CurrentTutorialWidget) CurrentTutorialWidget->FadeOut();
}

void UUMGHUD::Tutorial_SetModeText(const FText& InText) {
    if (CurrentTutorialWidget) CurrentTutorialWidget->SetTutorialText(InText);
}

void UUMGHUD::Tutorial_SetNumCheckboxes(int32 InCount) {
    if (CurrentTutorialWidget) CurrentTutorialWidget->SetNumCheckboxes(InCount);
}

void UUMGHUD::Tutorial_SetCheckedOffCount(int32 InCount) {
    if (CurrentTutorialWidget) CurrentTutorialWidget->SetCheckedOffCount(InCount);
}

void UUMGHUD::Tutorial_SetScriptText(const FText& InText, ETutorialPopupType InPopupType,
                                     ETutorialPopupPositionType InPosition, float InLifetime) {
    UMenuManager* Menus = GetMenuManager();
    if (!Menus) return;
    // The script text is always a single page, and InLifetime is passed on unchanged.
    const FTutorialPopupData Bubble{
        .Type = InPopupType, .TextPages = {InText}, .PositionType = InPosition, .Lifetime = InLifetime};
    Menus->ShowTutorialPopupWithCallback(Bubble, TutorialPopupDismissedCallback);
}

void UUMGHUD::Tutorial_RemoveScriptText() {
    if (UMenuManager* Menus = GetMenuManager()) Menus->DismissTutorialPopup();
}

UMenuManager* UUMGHUD::GetMenuManager() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    return Game ? Game->GetMenuMgr() : nullptr;
}

// ---- Texts

void UUMGHUD::ShowStatusText(bool bPlayerSide, const FText& Text) {
    // A message that can't be shown yet is queued by the side's own text widget, so callers need
    // not wait for the previous one.
    if (UUMGHUDStatusText* Line = bPlayerSide ? mPlayerStatusTextWidget : mAIStatusTextWidget) Line->ShowOrQueue(Text);
}

// Zero and negative amounts show nothing, and neither do fighters who aren't active in the fight.
// The check for a null fighter lets callers dereference it afterwards.
bool UUMGHUD::MayShowNumber(const ACombatCharacter* Fighter, int32 Amount) const {
    return bShowDamageText && Amount > 0 && Fighter && Fighter->IsActiveInFight();
}

void UUMGHUD::ShowDamageText(ACombatCharacter* Victim, const FCombatDamageEvent& DamageEvent, int32 Amount,
                             bool bCritical, bool bLethal, bool bBlocked) {
    // If no text is free the number is simply skipped; it isn't queued, as status messages are.
    if (UUMGHUDDamageText* Text = FindFreeText(MyDamageTexts); Text && MayShowNumber(Victim, Amount)) {
        Text->ShowDamage(*Victim, Amount, DamageEvent, bCritical, bLethal, bBlocked);
    }
}

void UUMGHUD::ShowHealText(ACombatCharacter* Fighter, int32 Amount) {
    if (UUMGHUDHealText* Text = FindFreeText(MyHealTexts); Text && MayShowNumber(Fighter, Amount)) {
        Text->ShowHeal(*Fighter, Amount);
    }
}

// ---- Buff icons

UUMGHUDBuffDisplay* UUMGHUD::GetBuffDisplay(bool bPlayerSide) const {
    return bPlayerSide ? mPlayerBuffDisplay : mAIBuffDisplay;
}

void UUMGHUD::AddBuffIcon(UBuffComponent* Buff, bool bPlayerSide) {
    UUMGHUDBuffDisplay* Display = GetBuffDisplay(bPlayerSide);
    // Slot is null if the display, the buff or a button is missing, and then nothing is linked.
    if (auto* Slot = Display && Buff ? Display->AddBuffButton(Buff->HUDIconType, false) : nullptr) {
        // Ties the icon to its buff, the same component that RemoveBuffIcon later passes to the
        // display.
        Slot->MyBuffComponent = Buff;
    }
}

void UUMGHUD::AddOverTimeIcon(UOverTimeComponent* Effect, bool bPlayerSide) {
    UUMGHUDBuffDisplay* Display = GetBuffDisplay(bPlayerSide);
    if (auto* Slot = Display && Effect ? Display->AddBuffButton(Effect->HUDIconType, false) : nullptr) {
        Slot->MyOverTimeComponent = Effect;
    }
}

// Adds an icon with no component behind it, so RemoveBuffIcon and RemoveOverTimeIcon have nothing
// to name it by. The display gets bTemporary, which the component icons set to false.
void UUMGHUD::AddIconOfType(EHUDBuffIconTypes Type, bool bPlayerSide, bool bTemporary) {
    if (UUMGHUDBuffDisplay* Display = GetBuffDisplay(bPlayerSide)) Display->AddBuffButton(Type, bTemporary);
}

void UUMGHUD::RemoveBuffIcon(UBuffComponent* Buff, bool bPlayerSide) {
    if (UUMGHUDBuffDisplay* Display = GetBuffDisplay(bPlayerSide)) Display->RemoveIconOf(Buff);
}

void UUMGHUD::RemoveOverTimeIcon(UOverTimeComponent* Effect, bool bPlayerSide) {
    if (UUMGHUDBuffDisplay* Display = GetBuffDisplay(bPlayerSide)) Display->RemoveIconOf(Effect);
}

// ---- The combo meter

void UUMGHUD::OnComboHit(int32 Count, bool bPlayerSide) {
    const ECombatTutorialMode Mode = GetFight() ? GetFight()->TutorialMode : ECombatTutorialMode::None;
    // In the tutorial, combos stay off the screen until PreFight2. None is tested on its own
    // because it means a normal fight, whatever its place in the enum.
    const bool bTaughtYet = Mode == ECombatTutorialMode::None || Mode >= ECombatTutorialMode::PreFight2;
    // Only the player has a combo meter, so hits by the AI's side are ignored here, as in the two
    // methods below.
    if (bPlayerSide && mPlayerComboMeter && bTaughtYet) mPlayerComboMeter->SetComboCount(Count);
}

void UUMGHUD::ResetComboMeter(bool bPlayerSide) {
    if (bPlayerSide && mPlayerComboMeter) mPlayerComboMeter->Reset();
}

void UUMGHUD::UseComboMeter(bool bPlayerSide) {
    if (bPlayerSide && mPlayerComboMeter) mPlayerComboMeter->ShowDamageBoost();
}
