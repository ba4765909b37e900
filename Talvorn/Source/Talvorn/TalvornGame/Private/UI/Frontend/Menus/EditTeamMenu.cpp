#include "UI/Frontend/Menus/EditTeamMenu.h"

#include "GameCore/CharacterLibrary.h"
#include "GameCore/TalvornGameInstance.h"
#include "OnlineData/OnlineGameData.h"
#include "Progression/TutorialManager.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/FighterTile.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Panels.h"

#include <algorithm>

namespace {
constexpr const char* SavingGate = "Setting Team";
constexpr const char* SwapGate = "SLOT SWAP ANIM";
constexpr const char* TutorialGate = "Waiting for tutorial progress download";
}  // namespace

void UEditTeamPick::SetData(UCharacterCardData* Card) {
    mCard->SetData(Card);
}

UCharacterCardData* UEditTeamPick::GetData() const {
    return Cast<UCharacterCardData>(mCard->GetData());
}

void UEditTeamPick::OnClick() {
    OnPicked.ExecuteIfBound();
    HandleTutorialNotify();
}

// ---- Loading and filling

UEditTeamMenuCachedState& UEditTeamMenu::GetState() {
    if (!Cast<UEditTeamMenuCachedState>(mMenuCachedState)) mMenuCachedState = NewObject<UEditTeamMenuCachedState>();
    return *Cast<UEditTeamMenuCachedState>(mMenuCachedState);
}

void UEditTeamMenu::LoadMenuData() {
    if (GetState().teamType == ETeamType::RemoteMission) {
        NOT_BUILT_YET("the remote mission menus");
        return OnMenuDataReady(false);
    }
    const auto OnLoaded = [this](bool bSuccess, const FEditTeamMenuData& Loaded) {
        if (bSuccess) mEditTeamMenuData = Loaded;
        OnMenuDataReady(bSuccess);
    };
    GetOnlineGameData()->GetEditTeamMenuData({this, OnLoaded}, GetState().teamType);
}

void UEditTeamMenu::NativeConstruct() {
    Super::NativeConstruct();
    mCloseBtn->OnClickedCallback = {this, [this](UMenuButton*) { OnCloseClicked(); }};
    mSlotArr = {mCard0, mCard1, mCard2};
    for (int32 Index = 0; Index < std::ssize(mSlotArr); ++Index) {
        mSlotArr[Index]->OnPicked = {this, [this, Index] { HandleSlotClicked(Index); }};
    }
    for (UEditTeamPick* Slot : {mCard0.Get(), mCard1.Get()}) Slot->SetIsEnabled(!IsSlottingTutorial());

    mEnemyThreatValue->SetTextFromInt(GetState().enemyThreatValue);
    SlotCurrentTeam();
    HandleSlotClicked(std::clamp(GetState().selectedSlot, 0, int32(mSlotArr.size()) - 1));
    NOT_BUILT_YET("USortPanel");
    FillOutCharacterList(mEditTeamMenuData.CharacterCollection);

    mTutorialListenerHandle =
        GetTutorialManager()->AddTutorialListener({this, &UEditTeamMenu::OnTutorialProgressChanged});
    PostAddedToViewport();
}

void UEditTeamMenu::SlotCurrentTeam() {
    const std::vector<FName>& Members = mEditTeamMenuData.Team.TeamMembers;
    for (size_t Index = 0; Index < std::min(Members.size(), mSlotArr.size()); ++Index) {
        for (UCharacterCardData* Card : mEditTeamMenuData.CharacterCollection) {
            if (Card->Name == Members[Index]) mSlotArr[Index]->SetData(Card);
        }
    }
    UpdateTeamThreatValue();
}

void UEditTeamMenu::FillOutCharacterList(const FCharacterCards& charList) {
    mCharacterList->ClearChildren();
    m_Roster.clear();
    for (UCharacterCardData* Card : charList) {
        if (!Card || !Card->IsOwned()) continue;
        auto* Entry = CreateWidget<UEditTeamPick>(this, CharacterContainerBlueprintAssetPtr.LoadSynchronous());
        if (!Entry) continue;
        Entry->SetData(Card);
        Entry->OnPicked = {this, [this, Entry] { OnCardAssignClick(Entry->GetData()); }};
        mCharacterList->AddChild(Entry);
        m_Roster.emplace_back(Entry);
    }
    UpdateHighlightedCharacters();
    UpdateTutorialCallToActions();
}

// ---- Picking

std::vector<FName> UEditTeamMenu::GetSlottedNames() const {
    std::vector<FName> Names;
    for (const UEditTeamPick* Slot : mSlotArr) {
        if (Slot->GetData()) Names.push_back(Slot->GetData()->Name);
    }
    return Names;
}

void UEditTeamMenu::HandleSlotClicked(int32 Index) {
    GetState().selectedSlot = mSelectedSlotIdx = Index;
    UpdateHighlightedSlot();
    UpdateHighlightedCharacters();
}

void UEditTeamMenu::OnCardAssignClick(UCharacterCardData* cardData) {
    if (!cardData) return;
    UEditTeamPick* Selected = mSlotArr[mSelectedSlotIdx];
    for (int32 Index = 0; Index < std::ssize(mSlotArr); ++Index) {
        const UCharacterCardData* There = mSlotArr[Index]->GetData();
        if (Index == mSelectedSlotIdx || !There || There->Name != cardData->Name) continue;
        if (!Selected->GetData()) return;
        mSlotArr[Index]->SetData(Selected->GetData());
        SetInputEnabled(false, SwapGate);
        RemoveSlotHighlight();
        TriggerSwapAnim(Index, mSelectedSlotIdx);
    }
    Selected->SetData(cardData);
    Selected->TriggerCharacterSlottedAnim();
    UpdateTeamThreatValue();
    UpdateHighlightedCharacters();
}

void UEditTeamMenu::TriggerSwapAnim(int32 fromSlotIdx, int32 toSlotIdx) {
    UWidgetAnimation* Swap = FindAnimation(FName(fmt::format("mSwapAnim_{}_to_{}", fromSlotIdx, toSlotIdx)));
    if (!Swap) return OnSwapAnimFinished();
    PlayAnimation(Swap);
}

void UEditTeamMenu::OnSwapAnimFinished() {
    SetInputEnabled(true, SwapGate);
    UpdateHighlightedSlot();
    mSlotArr[mSelectedSlotIdx]->TriggerCharacterSlottedAnim();
}

void UEditTeamMenu::RemoveSlotHighlight() {
    for (UEditTeamPick* Slot : mSlotArr) Slot->UpdateHighlightVisual(false);
}

void UEditTeamMenu::UpdateHighlightedSlot() {
    for (int32 Index = 0; Index < std::ssize(mSlotArr); ++Index)
        mSlotArr[Index]->UpdateHighlightVisual(Index == mSelectedSlotIdx);
}

void UEditTeamMenu::UpdateHighlightedCharacters() {
    using enum EEditTeamContainerState;
    const std::vector<FName> Members = GetSlottedNames();
    for (UEditTeamPick* Entry : m_Roster) {
        const UCharacterCardData* Card = Entry->GetData();
        const bool bSelected = Card == mSlotArr[mSelectedSlotIdx]->GetData();
        Entry->UpdateVisualState(bSelected ? Selected : std::ranges::count(Members, Card->Name) > 0 ? Slotted : Normal);
    }
}

void UEditTeamMenu::UpdateTeamThreatValue() {
    std::vector<int32> Threats;
    for (const UEditTeamPick* Slot : mSlotArr) {
        if (Slot->GetData()) Threats.push_back(Slot->GetData()->ThreatValue);
    }
    mPlayerThreatValue->SetTextFromInt(GetTalvornGameInstance()->m_CharacterLibrary->CalculateTeamThreatValue(Threats));
}

// ---- Leaving

void UEditTeamMenu::OnCloseClicked() {
    if (!IsSlottingTutorial() ||
        std::ranges::count(GetSlottedNames(), UTutorialManager::GetTutorialCharacterName()) == 0) {
        return GetMenuManager()->TransitionToPrevMenu();
    }
    ShowLoadingScreen();
    SetInputEnabled(false, TutorialGate);
}

void UEditTeamMenu::BeginBuildOff() {
    if (UTutorialManager* Tutorials = GetTutorialManager()) Tutorials->RemoveTutorialListener(mTutorialListenerHandle);
    // A menu that was never shown has no slots to save.
    if (mSlotArr.empty()) return Super::BeginBuildOff();
    SaveTeamIfChanged({this, [this] { Super::BeginBuildOff(); }});
}

void UEditTeamMenu::SaveTeamIfChanged(FSimpleDelegate OnComplete) {
    const FTeam Team{.TeamMembers = GetSlottedNames(), .TeamType = GetState().teamType};
    if (Team.TeamMembers == mEditTeamMenuData.Team.TeamMembers) return OnComplete.Execute();

    ShowLoadingScreen();
    SetInputEnabled(false, SavingGate);
    const auto OnAnswered = [this, OnComplete](bool) {
        HideLoadingScreen();
        SetInputEnabled(true, SavingGate);
        OnComplete.Execute();
    };
    GetOnlineGameData()->SetTeam(Team, {this, OnAnswered});
}

// ---- Tutorials

bool UEditTeamMenu::IsSlottingTutorial() const {
    return GetTutorialManager()->GetCurrentTutorialType() == ETutorialType::SlotThirdCharacter;
}

void UEditTeamMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    if (TargetMenu != EMenuType::EMT_None && TargetMenu != EMenuType::EMT_EditTeamMenu)
        mCloseBtn->SetTutorialCTAState(true);
}

void UEditTeamMenu::RefreshTutorialHighlights() {
    UpdateTutorialCallToActions();
    Super::RefreshTutorialHighlights();
}

void UEditTeamMenu::UpdateTutorialCallToActions() {
    constexpr ETutorialButtonType NewCard = ETutorialButtonType::EditTeam_NewCharacterCard;
    const bool bAsking = IsSlottingTutorial() && GetTutorialManager()->GetCurrentTutorialButton() == NewCard;
    for (UEditTeamPick* Entry : m_Roster) {
        const bool bWanted = bAsking && Entry->GetData()->Name == UTutorialManager::GetTutorialCharacterName();
        Entry->mCard->SetTutorialCTAState(bWanted);
        if (bWanted) {
            Entry->SetTutorialButtonType(NewCard);
        } else if (bAsking) {
            Entry->UpdateVisualState(EEditTeamContainerState::Disabled);
        }
    }
}

void UEditTeamMenu::OnTutorialProgressChanged() {
    if (GetTutorialManager()->GetCurrentTutorialType() != ETutorialType::StartCheckListFight) return;
    HideLoadingScreen();
    SetInputEnabled(true, TutorialGate);
    GetMenuManager()->TransitionToPrevMenu();
}

REFLECT(UEditTeamMenuCachedState) {
    FIELDS(teamType, enemyThreatValue, selectedSlot);
}

REFLECT(UEditTeamPick) {
    FIELDS(mCard);
    FUNCTIONS(OnClick);
}

REFLECT(UEditTeamMenu) {
    FIELDS(mCard0, mCard1, mCard2, mPlayerThreatValue, mEnemyThreatValue, mCloseBtn, mCharacterList, mSlotArr, m_Roster,
           mEditTeamMenuData, CharacterContainerBlueprintAssetPtr);
    FUNCTIONS(FillOutCharacterList, OnCardAssignClick, OnCloseClicked, TriggerSwapAnim, OnSwapAnimFinished,
              RemoveSlotHighlight, UpdateHighlightedSlot, UpdateHighlightedCharacters, UpdateTeamThreatValue);
}
