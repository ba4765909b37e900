/*
 * Lets the player put characters into three slots, either for a team or, in remote mission mode,
 * to pick one character to send. A click on a slot selects it, and a click on a roster card
 * assigns that character there, swapping when it already sits in another slot. Slots, roster and
 * selected index are shared by the highlights, the threat value and the tutorial steps, so changes
 * to one call for refreshing the others. A team isn't saved on each change but when the menu is
 * torn down, and teardown waits for the answer.
 */
#include "UI/Frontend/Menus/EditTeamMenu.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "OnlineData/OnlineGameData.h"
#include "Progression/TutorialManager.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/CharacterCard.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Components/SortPanel.h"
#include "UI/Frontend/Menus/RemoteMissionSelectMenu.h"
#include "UI/Panels.h"

#include <algorithm>

namespace {
// Each name is a separate reason for shutting input, and must be opened under the same name:
// SavingGate when the server answers, SwapGate when the swap animation ends, TutorialGate when the
// tutorial has moved on.
constexpr const char* SavingGate = "Setting Team";
constexpr const char* SwapGate = "SLOT SWAP ANIM";
constexpr const char* TutorialGate = "Waiting for tutorial progress download";
}  // namespace

// ---- Loading and filling

UEditTeamMenuCachedState& UEditTeamMenu::GetState() {
    // A missing state, or one of another type, is replaced by a default one, so callers may use
    // the result without a check. The new state is stored in the menu, so values written through
    // the reference are kept.
    if (!Cast<UEditTeamMenuCachedState>(mMenuCachedState)) mMenuCachedState = NewObject<UEditTeamMenuCachedState>();
    return *Cast<UEditTeamMenuCachedState>(mMenuCachedState);
}

void UEditTeamMenu::LoadMenuData() {
    const auto OnLoaded = [this](bool bSuccess, const FEditTeamMenuData& Loaded) {
        if (bSuccess) mEditTeamMenuData = Loaded;
        OnMenuDataReady(bSuccess);
    };
    // The team type comes from the opener's state, which therefore has to be set before loading.
    GetOnlineGameData()->GetEditTeamMenuData({this, OnLoaded}, GetState().teamType);
}

void UEditTeamMenu::NativeConstruct() {
    Super::NativeConstruct();
    mSortPanel->SetSourceCharacterList(mEditTeamMenuData.CharacterCollection);
    mSortPanel->OnSortedListChangedCallback = {this, &UEditTeamMenu::FillOutCharacterList};

    mSortAndFilterBtn->OnClickedCallback = {this, [this](UMenuButton*) { mSortPanel->OpenDrawer(); }};
    mCloseBtn->OnClickedCallback = {this, &UEditTeamMenu::OnCloseClicked};
    if (mRemoteMissionContinueBtn) {
        mRemoteMissionContinueBtn->OnClickedCallback = {this, &UEditTeamMenu::OnRemoteMissionContinueClicked};
    }
    if (mRemoteMissionCancelBtn) {
        mRemoteMissionCancelBtn->OnClickedCallback = {
            this, [this](UMenuButton*) { GetMenuManager()->TransitionToPrevMenu(); }};
    }
    if (IsRemoteMission()) {
        Play(mRemoteMissionConfigAnim);
        // There is nobody to send yet; assigning a character enables the button.
        if (mRemoteMissionContinueBtn) mRemoteMissionContinueBtn->SetIsEnabled(false);
    } else {
        Play(mNormalEditTeamConfigAnim);
    }

    // The array comes before the roster, because filling the roster goes on to the highlights,
    // which read the slots. The saved team is slotted after that, so the highlights are drawn
    // again further down.
    mSlotArr = {mCard0, mCard1, mCard2};
    for (UCharacterSlot* Slot : mSlotArr) Slot->OnSlotClickedCallback = {this, &UEditTeamMenu::HandleSlotClicked};
    FillOutCharacterList(mSortPanel->GetSortedFilteredList());
    mEnemyThreatValue->SetTextFromInt(GetState().enemyThreatValue);
    SlotCurrentTeam();
    UpdateTeamThreatValue();
    if (IsSlottingTutorial()) {
        // The lesson is about the third slot, so the other two can't be selected.
        for (UCharacterSlot* Slot : {mCard0.Get(), mCard1.Get()}) Slot->SetIsEnabled(false);
        DisableUpgradesForTutorial();
    }

    // Openers give 0 to 2; a stored state from elsewhere is kept in range all the same.
    mSelectedSlotIdx = std::clamp(GetState().selectedSlot, 0, int32(mSlotArr.size()) - 1);
    UpdateHighlightedSlot();
    UpdateHighlightedCharacters();
    // Whichever swap plays, its end leads to the same handler, which opens input again. A layout
    // may lack some of these animations.
    for (UWidgetAnimation* Swap :
         {mSwapAnim_0_to_1, mSwapAnim_0_to_2, mSwapAnim_1_to_0, mSwapAnim_1_to_2, mSwapAnim_2_to_0, mSwapAnim_2_to_1}) {
        if (Swap) Swap->OnAnimationFinished.Add(this, &UEditTeamMenu::OnSwapAnimFinished);
    }
    // The handle is kept so that BeginBuildOff can remove the listener.
    mTutorialListenerHandle =
        GetTutorialManager()->AddTutorialListener({this, &UEditTeamMenu::OnTutorialProgressChanged});
    PostAddedToViewport();
}

// Looks up each saved name among the player's cards. A name that isn't in the collection leaves
// its slot as it is, and names beyond the third are ignored.
void UEditTeamMenu::SlotCurrentTeam() {
    const std::vector<FName>& Members = mEditTeamMenuData.CurrentTeam.TeamMembers;
    for (size_t Index = 0; Index < std::min(Members.size(), mSlotArr.size()); ++Index) {
        for (UCharacterCardData* Card : mEditTeamMenuData.CharacterCollection) {
            if (Card && Card->Name == Members[Index]) mSlotArr[Index]->SetData(Card);
        }
    }
}

// Runs on construction and whenever the sort panel's list changes. The entries are made anew each
// time, so whatever was set on the old ones has to be applied again at the end.
void UEditTeamMenu::FillOutCharacterList(const FCharacterCards& charList) {
    mSortAndFilterBtn->SetSortAndFilterState(mSortPanel->IsAscending(), mSortPanel->GetCurSortType(),
                                             mSortPanel->GetActiveClassFilters());
    mCharacterList->ClearChildren();
    m_Roster.clear();
    for (UCharacterCardData* Card : charList) {
        // Characters the player doesn't own can't be slotted and get no entry. This also means
        // that every entry in m_Roster has a card, which the highlight and tutorial loops rely on.
        if (!Card || !Card->IsOwned()) continue;
        auto* Entry =
            CreateWidget<UEditTeamCharacterContainer>(this, CharacterContainerBlueprintAssetPtr.LoadSynchronous());
        if (!Entry) continue;
        Entry->SetData(Card);
        Entry->OnCardClickedCallback = {this, &UEditTeamMenu::OnCardAssignClick};
        mCharacterList->AddChild(Entry);
        Entry->SetMenu(this);
        m_Roster.emplace_back(Entry);
    }
    if (IsSlottingTutorial()) DisableUpgradesForTutorial();
    // The tutorial pass has to follow the highlights: it sets entries to Disabled, and the
    // highlights would overwrite that.
    UpdateHighlightedCharacters();
    UpdateTutorialCallToActions();
}

// ---- Picking

std::vector<FName> UEditTeamMenu::GetSlottedNames() const {
    // Empty slots are skipped, so positions close up: a first and a third character with nothing
    // between them give a list of two.
    std::vector<FName> Names;
    for (const UCharacterSlot* Slot : mSlotArr) {
        if (Slot->GetCard()) Names.push_back(Slot->GetCard()->Name);
    }
    return Names;
}

UCharacterCardData* UEditTeamMenu::GetSelectedCard() const {
    // Null means either that the slots aren't set up yet or that the selected one is empty.
    return mSlotArr.empty() ? nullptr : mSlotArr[mSelectedSlotIdx]->GetCard();
}

void UEditTeamMenu::HandleSlotClicked(UCharacterSlot* Slot) {
    const auto Found = std::ranges::find_if(mSlotArr, [Slot](const UCharacterSlot* Each) { return Each == Slot; });
    if (Found != mSlotArr.end()) {
        // The index also goes into the cached state, so a menu opened again with that state
        // selects the same slot.
        GetState().selectedSlot = mSelectedSlotIdx = static_cast<int32>(Found - mSlotArr.begin());
    }
    UpdateHighlightedSlot();
    UpdateHighlightedCharacters();
}

void UEditTeamMenu::OnCardAssignClick(UCharacterCardData* cardData) {
    if (!cardData) return;
    // A team member can be sent on a remote mission only after the player agrees in the popup;
    // every other pick is assigned at once.
    if (!IsRemoteMission() || !cardData->bCurrentlyOnTeam) return AssignCardToSelectedSlot(cardData);

    const FText Name = GetGameText("CharacterBaseNames", cardData->BaseCharacterName);
    GetPopupManager()->ShowYesNoPopup(
        GetGameText("ErrorsAndWarnings", "RemoteMissionSlottingTeamCharacterErrorTitle"),
        FText::Format(GetGameText("ErrorsAndWarnings", "RemoteMissionSlottingTeamCharacterErrorDesc"), Name),
        {this, [this, Card = TObjectPtr<UCharacterCardData>(cardData)] { AssignCardToSelectedSlot(Card); }});
}

// Puts the card in the selected slot and keeps a character from standing in two slots. With A in
// selected slot 0 and C in slot 2, picking C moves A to slot 2, starts the swap from 2 to 0, and
// then puts C in slot 0.
void UEditTeamMenu::AssignCardToSelectedSlot(UCharacterCardData* Card) {
    UCharacterSlot* Selected = mSlotArr[mSelectedSlotIdx];
    for (int32 Index = 0; Index < std::ssize(mSlotArr); ++Index) {
        const UCharacterCardData* There = mSlotArr[Index]->GetCard();
        if (Index == mSelectedSlotIdx || !There || There->Name != Card->Name) continue;
        // An empty slot has nothing to give in exchange, so a character slotted elsewhere stays
        // where it is and the pick changes nothing.
        if (!Selected->GetCard()) return;
        // The other slot has to take the old card now, before the selected slot is overwritten
        // below.
        mSlotArr[Index]->SetData(Selected->GetCard());
        // Input is shut before the swap starts, because a swap without an animation opens it again
        // at once.
        SetInputEnabled(false, SwapGate);
        TriggerSwapAnim(Index, mSelectedSlotIdx);
        RemoveSlotHighlight();
    }
    Selected->SetData(Card);
    Selected->TriggerCharacterSlottedAnim();
    UpdateTeamThreatValue();
    if (IsRemoteMission()) {
        if (mRemoteMissionContinueBtn) mRemoteMissionContinueBtn->SetIsEnabled(true);
    } else {
        UpdateHighlightedCharacters();
        if (IsSlottingTutorial()) CatchUpSlottingTutorial(false);
    }
}

// The two slots must differ: each case tests for one target and takes the remaining slot
// otherwise, so 0 to 0 would play the swap from 0 to 2. AssignCardToSelectedSlot skips the
// selected index and so never passes equal ones.
void UEditTeamMenu::TriggerSwapAnim(int32 fromSlotIdx, int32 toSlotIdx) {
    UWidgetAnimation* Swap = nullptr;
    switch (fromSlotIdx) {
        case 0: Swap = toSlotIdx == 1 ? mSwapAnim_0_to_1 : mSwapAnim_0_to_2; break;
        case 1: Swap = toSlotIdx == 0 ? mSwapAnim_1_to_0 : mSwapAnim_1_to_2; break;
        case 2: Swap = toSlotIdx == 0 ? mSwapAnim_2_to_0 : mSwapAnim_2_to_1; break;
        default: break;
    }
    // The gate opens at the end of the animation, so a layout without one must not keep it shut.
    if (!Swap) return OnSwapAnimFinished();
    PlayAnimation(Swap);
}

void UEditTeamMenu::OnSwapAnimFinished() {
    SetInputEnabled(true, SwapGate);
    // The highlight was taken off for the swap and comes back on the selected slot.
    UpdateHighlightedSlot();
    mSlotArr[mSelectedSlotIdx]->TriggerCharacterSlottedAnim();
}

void UEditTeamMenu::RemoveSlotHighlight() {
    for (UCharacterSlot* Slot : mSlotArr) Slot->UpdateHighlightVisual(false);
}

void UEditTeamMenu::UpdateHighlightedSlot() {
    for (int32 Index = 0; Index < std::ssize(mSlotArr); ++Index)
        mSlotArr[Index]->UpdateHighlightVisual(Index == mSelectedSlotIdx);
}

// An entry is Selected when its card is in the selected slot, Slotted when its name is in another
// one, and Normal otherwise. A remote mission has no team, so there the list of names stays empty
// and nothing shows as Slotted. With an empty selected slot no entry matches the null card.
void UEditTeamMenu::UpdateHighlightedCharacters() {
    using enum EEditTeamContainerState;
    const UCharacterCardData* InSelectedSlot = GetSelectedCard();
    const std::vector<FName> Members = IsRemoteMission() ? std::vector<FName>() : GetSlottedNames();
    for (UEditTeamCharacterContainer* Entry : m_Roster) {
        const UCharacterCardData* Card = Entry->GetCard();
        if (Card == InSelectedSlot) {
            Entry->UpdateVisualState(Selected);
        } else {
            Entry->UpdateVisualState(std::ranges::count(Members, Card->Name) > 0 ? Slotted : Normal);
        }
    }
}

// Empty slots contribute no value at all, rather than a zero.
void UEditTeamMenu::UpdateTeamThreatValue() {
    std::vector<int32> Threats;
    for (const UCharacterSlot* Slot : mSlotArr) {
        if (Slot->GetCard()) Threats.push_back(Slot->GetCard()->ThreatValue);
    }
    mPlayerThreatValue->SetTextFromInt(GetTalvornGameInstance()->m_CharacterLibrary->CalculateTeamThreatValue(Threats));
}

// ---- Leaving

void UEditTeamMenu::OnCloseClicked(UMenuButton*) {
    // Only the close that the tutorial asks for ends it, and then the way back waits for its next step. Any other
    // close, as when the team is not whole yet, goes back at once and leaves the tutorial where it was.
    if (IsSlottingTutorial()) CatchUpSlottingTutorial(true);
    // Asked again after the catch-up, which may just have moved the tutorial on to the close step.
    const bool bEndsTutorial =
        IsSlottingTutorial() && GetTutorialManager()->GetCurrentTutorialButton() == ETutorialButtonType::EditTeam_Close;
    if (!bEndsTutorial) return GetMenuManager()->TransitionToPrevMenu();
    // The loading screen and the shut input stay until OnTutorialProgressChanged sees the next
    // lesson and goes back.
    ShowLoadingScreen();
    SetInputEnabled(false, TutorialGate);
}

void UEditTeamMenu::OnRemoteMissionContinueClicked(UMenuButton*) {
    // An empty slot has nobody to send.
    UCharacterCardData* Card = GetSelectedCard();
    if (!Card) return;
    auto* Next = NewObject<URemoteMissionsMissionSelectCachedState>();
    // The next menu learns from this which mission slot the character is meant for.
    Next->SlotNumber = GetState().remoteMissionSlotIdx;
    Next->CharacterSlotData->CurrentCharacter = Card;
    Next->CharacterSlotData->State = ERemoteMissionCharacterSlotState::Assigned;
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_RemoteMissionsMissionSelectMenu, Next, true);
}

void UEditTeamMenu::BeginBuildOff() {
    // The listener goes first, so that progress arriving during the save can't send a closing menu
    // back a second time.
    if (UTutorialManager* Tutorials = GetTutorialManager()) Tutorials->RemoveTutorialListener(mTutorialListenerHandle);
    // A menu that was never shown has no slots to save.
    if (IsRemoteMission() || mSlotArr.empty()) return Super::BeginBuildOff();
    // Teardown goes on whether or not the save succeeded; a failure must not keep the menu open.
    SaveTeamIfChanged({this, [this](bool) { Super::BeginBuildOff(); }});
}

// Sends the team when its members or type differ from what was loaded, and calls OnComplete either
// way. The comparison respects order, so swapping A and B counts as a change. With nothing changed
// there is no request, and OnComplete gets true at once.
void UEditTeamMenu::SaveTeamIfChanged(TDelegate<void(bool)> OnComplete) {
    const FTeam Team{.TeamMembers = GetSlottedNames(), .TeamType = GetState().teamType};
    if (Team.TeamMembers == mEditTeamMenuData.CurrentTeam.TeamMembers &&
        Team.TeamType == mEditTeamMenuData.CurrentTeam.TeamType) {
        OnComplete.ExecuteIfBound(true);
        return;
    }
    ShowLoadingScreen();
    SetInputEnabled(false, SavingGate);
    const auto OnAnswered = [this, OnComplete](bool bSuccess) {
        // The screen and the gate are released before OnComplete, which may tear the menu down.
        HideLoadingScreen();
        SetInputEnabled(true, SavingGate);
        UpdateHighlightedCharacters();
        OnComplete.ExecuteIfBound(bSuccess);
    };
    GetOnlineGameData()->SetTeam(Team, {this, OnAnswered});
}

// ---- Tutorials

bool UEditTeamMenu::IsSlottingTutorial() const {
    return GetTutorialManager()->GetCurrentTutorialType() == ETutorialType::SlotThirdCharacter;
}

// Takes tutorial steps the player has already fulfilled in another way. After a pick it can pass
// the slot step, provided the third slot is selected. On closing, what counts is whether the
// tutorial's character is in the team, in whatever slot, and the card step can then be passed as
// well.
void UEditTeamMenu::CatchUpSlottingTutorial(bool bClosing) {
    using enum ETutorialButtonType;
    UTutorialManager* Tutorials = GetTutorialManager();
    // Opened from the pre-fight menu's third place, the menu has that place selected already: a player who then taps
    // a fighter has chosen the place too.
    const bool bThirdPlace = mSelectedSlotIdx == std::ssize(mSlotArr) - 1;
    const bool bSheIsIn = std::ranges::count(GetSlottedNames(), UTutorialManager::GetTutorialCharacterName()) > 0;
    if ((bClosing ? bSheIsIn : bThirdPlace) && Tutorials->GetCurrentTutorialButton() == EditTeam_3rdCharacterSlot) {
        Tutorials->NotifyTutorialEvent(EditTeam_3rdCharacterSlot);
    }
    // Done with Amarael in the team ends the lesson, even before her welcome is read or when she was placed on an
    // earlier visit: the remaining steps are taken here, and the close itself takes the last one.
    if (!bClosing || !bSheIsIn) return;
    // The current step is read afresh, since the notification above may have changed it; one close
    // can so take both steps.
    if (Tutorials->GetCurrentTutorialButton() == EditTeam_NewCharacterCard) {
        // Her welcome waits to be read before the step moves on; closing reads it.
        if (!GetMenuManager()->GetTutorialPopup()) Tutorials->NotifyTutorialEvent(EditTeam_NewCharacterCard);
        GetMenuManager()->DismissTutorialPopup();
    }
}

// Has to run after every rebuild of the roster, as new entries know nothing of the lock. An entry
// without an upgrade button is still told of the change.
void UEditTeamMenu::DisableUpgradesForTutorial() {
    for (UEditTeamCharacterContainer* Entry : m_Roster) {
        if (UButton* Upgrade = Entry->GetUpgradeButton()) Upgrade->SetIsEnabled(false);
        Entry->OnUpgradeButtonEnabledStateChanged(false);
    }
}

void UEditTeamMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    // The tutorial goes on in another menu, so the way out is marked.
    if (TargetMenu != EMenuType::EMT_None && TargetMenu != EMenuType::EMT_EditTeamMenu)
        mCloseBtn->SetTutorialCTAState(true);
}

void UEditTeamMenu::RefreshTutorialHighlights() {
    UpdateTutorialCallToActions();
    Super::RefreshTutorialHighlights();
}

// Clears the marks first and adds new ones at the new character's step alone. Her card then gets
// the mark and the button type, while the other entries are shown as disabled.
void UEditTeamMenu::UpdateTutorialCallToActions() {
    constexpr ETutorialButtonType NewCard = ETutorialButtonType::EditTeam_NewCharacterCard;
    for (UEditTeamCharacterContainer* Entry : m_Roster) Entry->SetTutorialCTAState(false);
    if (!IsSlottingTutorial() || GetTutorialManager()->GetCurrentTutorialButton() != NewCard) return;
    for (UEditTeamCharacterContainer* Entry : m_Roster) {
        if (Entry->GetCard()->Name == UTutorialManager::GetTutorialCharacterName()) {
            Entry->GetCardWidget()->SetTutorialButtonType(NewCard);
            Entry->GetCardWidget()->SetTutorialCTAState(true);
        } else {
            Entry->UpdateVisualState(EEditTeamContainerState::Disabled);
        }
    }
}

// Hears of any tutorial progress while the menu is up, but acts only when the lesson after this
// one has begun. It then releases what OnCloseClicked had shut and goes back.
void UEditTeamMenu::OnTutorialProgressChanged() {
    if (GetTutorialManager()->GetCurrentTutorialType() != ETutorialType::StartCheckListFight) return;
    HideLoadingScreen();
    SetInputEnabled(true, TutorialGate);
    GetMenuManager()->TransitionToPrevMenu();
}

// The opener fills these in, and GetState supplies defaults when it doesn't. HandleSlotClicked
// writes selectedSlot back.
REFLECT(UEditTeamMenuCachedState) {
    FIELDS(teamType, enemyThreatValue, selectedSlot, remoteMissionSlotIdx);
}

// mSlotArr holds mCard0, mCard1 and mCard2 in that order. The selected index, the saved member
// list and the numbers in the swap animations' names all count by it, so the order can't change in
// one place alone.
REFLECT(UEditTeamMenu) {
    FIELDS(mCard0, mCard1, mCard2, mPlayerThreatValue, mEnemyThreatValue, mCloseBtn, mRemoteMissionContinueBtn,
           mRemoteMissionCancelBtn, mSwapAnim_0_to_1, mSwapAnim_0_to_2, mSwapAnim_1_to_0, mSwapAnim_1_to_2,
           mSwapAnim_2_to_0, mSwapAnim_2_to_1, mNormalEditTeamConfigAnim, mRemoteMissionConfigAnim, mSortPanel,
           mSortAndFilterBtn, mCharacterList, mSlotArr, m_Roster, mEditTeamMenuData,
           CharacterContainerBlueprintAssetPtr);
    FUNCTIONS(FillOutCharacterList, OnCardAssignClick, OnCloseClicked, OnRemoteMissionContinueClicked, TriggerSwapAnim,
              OnSwapAnimFinished, RemoveSlotHighlight, UpdateHighlightedSlot, UpdateHighlightedCharacters,
              UpdateTeamThreatValue);
}
