/*
 * Fills the menu that stands before a fight: the player's team, the opponents, the threat
 * comparison, the fight modifiers and the tutorial's hints. LoadMenuData fetches Data, and
 * OnRefreshOnlineDataComplete then spreads it over the widgets and the two 3D characters. The
 * player's side has to be shown before the opponents' side, because the threat meter compares the
 * values that both leave in PlayerThreatValue and OpponentThreatValue. UpdateOpponentView can run
 * again on its own when another arena opponent is chosen. OnBuildOffComplete undoes the lasting
 * effects: the tutorial listener, the refresh timer and the spawned characters.
 */
#include "UI/Frontend/Menus/PreFightMenu.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Effects/FightModifierBase.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/TutorialManager.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/PlayerModule.h"
#include "UI/Frontend/Menus/EditTeamMenu.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Frontend/Popups/FightModifierPopup.h"
#include "UI/Image.h"
#include "UI/Scene/MenuCharacterViewer.h"

#include <algorithm>

namespace {

/// How far ahead the first side is: 0 when it is not, and towards 1 as the other's threat vanishes.
float GetLead(int32 Threat, int32 OtherThreat) {
    // For 200 against 150 the lead is 1 - 0.75 = 0.25, and the other side gets 0. Equal threats
    // give 0 to both. The max keeps the divisor at 1 or more even if the values are zero or
    // negative.
    return Threat > OtherThreat ? 1.0f - float(OtherThreat) / float(std::max(Threat, 1)) : 0.0f;
}

/// One group for each character, in the order of first appearance.
std::vector<TObjectPtr<UCharacterCardGroupData>> GroupByCharacter(const FCharacterCards& Cards, UObject* Owner) {
    // Cards of A, B, A become the groups [A, A] and [B]. The cards must not be null, which
    // UpdateOpponentView sees to before it calls this.
    std::vector<TObjectPtr<UCharacterCardGroupData>> Groups;
    for (UCharacterCardData* Card : Cards) {
        // The search reads the first card of a group, so a group may not stay empty: a new one
        // gets its card right after it is made.
        auto Group = std::ranges::find(Groups, Card->Name, [](const auto& Each) { return Each->Cards[0]->Name; });
        // Inserting can move the vector's storage, so the iterator has to be taken anew from
        // emplace.
        if (Group == Groups.end()) Group = Groups.emplace(Group, NewObject<UCharacterCardGroupData>(Owner));
        (*Group)->Cards.emplace_back(Card);
    }
    return Groups;
}

/// The first of those that are stronger than all before them, and than 0; the first card when none is.
UCharacterCardData* GetStrongest(const FCharacterCards& Cards) {
    // An empty list gives null, which makes OnSetOpponent3DCharacter take the old character away
    // and put none in its place.
    UCharacterCardData* Strongest = Cards.empty() ? nullptr : Cards.front().Get();
    int32 Highest = 0;
    for (UCharacterCardData* Card : Cards) {
        // The strict comparison lets the earlier card win a tie: of 50, 80 and 80, the second is
        // chosen.
        if (Card->ThreatValue > Highest) {
            Highest = Card->ThreatValue;
            Strongest = Card;
        }
    }
    return Strongest;
}

}  // namespace

// ---- Loading and filling

void UPreFightMenu::LoadMenuData() {
    const auto OnLoaded = [this](bool bSuccess, UPreFightMenuData* Loaded) {
        // On failure Data keeps what it had, and OnMenuDataReady is told of the failure.
        if (bSuccess) {
            Data = Loaded;
            // A fighter that the game data lacks has no card.
            std::erase_if(Data->PlayerCharacterData, std::logical_not());
        }
        OnMenuDataReady(bSuccess);
    };
    GetOnlineGameData()->GetPreFightMenuData({this, OnLoaded}, Cast<UBasePreFightMenuCachedState>(mMenuCachedState));
}

void UPreFightMenu::NativeConstruct() {
    Super::NativeConstruct();
    PostAddedToViewport();

    // The lesson that fills the third place ends while the menu stands, and the fight opens then.
    UTutorialManager* Tutorials = GetTutorialManager();
    // Drop an earlier listener first, so that constructing the menu again does not leave two of
    // them.
    RemoveTutorialProgressListener();
    TutorialProgressHandle = Tutorials->AddTutorialListener({this, &UPreFightMenu::ApplyTutorialGating});
    // The listener answers to later progress; this call applies the step the tutorial is at now.
    ApplyTutorialGating();
}

void UPreFightMenu::ApplyTutorialGating() {
    const UTutorialManager* Tutorials = GetTutorialManager();
    SetFightButtonIsEnabled(Tutorials->IsCombatUnlocked());
    // While the lesson asks for a third character, the first two places are locked and the third
    // stays open to clicks.
    for (UItemBase* Slot : {mPlayerSlot0.Get(), mPlayerSlot1.Get()}) {
        if (Slot) Slot->SetIsEnabled(Tutorials->GetCurrentTutorialType() != ETutorialType::SlotThirdCharacter);
    }
}

void UPreFightMenu::RemoveTutorialProgressListener() {
    if (UTutorialManager* Tutorials = GetTutorialManager()) Tutorials->RemoveTutorialListener(TutorialProgressHandle);
    TutorialProgressHandle.Reset();
}

void UPreFightMenu::OnRefreshOnlineDataComplete() {
    SetState(GetStateType());
    if (GetStateType() != EPrefightMenuCachedStateType::Arena) SetSimButtonState(ChooseSimButtonState());
    // Must come before UpdateOpponentView, which compares the opponents with the PlayerThreatValue
    // set here.
    ShowPlayerTeam();
    UpdateOpponentView();
    SetEnergyCost(Data->EnergyCost);

    std::vector<TObjectPtr<UTexture2D>> Icons;
    for (const UFightModifierBase* Modifier : GetShownModifiers()) Icons.emplace_back(Modifier->GetModifierIcon());
    SetModifierIcons(Icons);
    if (mFightModifiersButton)
        mFightModifiersButton->OnClicked.Add(this, &UPreFightMenu::OnFightModifiersButtonClicked);

    SetSelectedArenaOpponentIndex(CurrentArenaOpponentIndex);
    Super::OnRefreshOnlineDataComplete();
}

EPrefightMenuCachedStateType UPreFightMenu::GetStateType() const {
    const auto* State = Cast<UBasePreFightMenuCachedState>(mMenuCachedState);
    // Without a pre-fight state the type falls back to Story, and StartFight sends no request for
    // that type.
    return State ? State->Type : EPrefightMenuCachedStateType::Story;
}

EPrefightMenuSimButtonState UPreFightMenu::ChooseSimButtonState() const {
    using enum EPrefightMenuSimButtonState;
    // The two tutorial steps hide the button whatever the battle allows, so they are checked
    // first.
    const ETutorialType Tutorial = GetTutorialManager()->GetCurrentTutorialType();
    if (Tutorial == ETutorialType::StartCheckListFight || Tutorial == ETutorialType::SlotThirdCharacter)
        return Invisible;
    if (!Data->BattleCanBeSimulated) return Invisible;
    // Both conditions are needed: three tickets for a battle that is not unlocked for simulation
    // still give Disabled.
    return Data->NumPlayerSimTickets > 0 && Data->BattleIsUnlockedForSimulation ? Enabled : Disabled;
}

// ---- The two teams

int32 UPreFightMenu::GetTeamThreat(const FCharacterCards& Cards) const {
    std::vector<int32> Threats;
    for (const UCharacterCardData* Card : Cards) Threats.push_back(Card->ThreatValue);
    return GetTalvornGameInstance()->m_CharacterLibrary->CalculateTeamThreatValue(Threats);
}

void UPreFightMenu::ShowPlayerTeam() {
    SetPlayerProfileName(FText::FromString(Data->PlayerDisplayName));
    if (mPlayerProfileIcon) mPlayerProfileIcon->SetIconTexture(GetPlayerProfile()->GetAvatar());

    const FCharacterCards& Team = Data->PlayerCharacterData;
    // Past the end of the team this gives null, which is handed on to the slot. With a team of
    // two, slots 0 and 1 get cards and slot 2 gets null.
    const auto CardAt = [&](size_t Index) { return Index < Team.size() ? Team[Index].Get() : nullptr; };
    const std::array Slots{mPlayerSlot0.Get(), mPlayerSlot1.Get(), mPlayerSlot2.Get()};
    for (size_t Index = 0; Index < Slots.size(); ++Index) {
        if (!Slots[Index]) continue;
        Slots[Index]->SetData(CardAt(Index));
        // Index is captured by value, because the click comes long after the loop has ended.
        Slots[Index]->OnItemClickedCallback = {this, [this, Index](UItemBase*) { OnTeamSlotClicked(int32(Index)); }};
    }
    PlayerThreatValue = GetTeamThreat(Team);
    // The first team member stands for the whole team in 3D; an empty team removes the figure.
    OnSetPlayer3DCharacter(CardAt(0));
}

void UPreFightMenu::UpdateOpponentView() {
    FCharacterCards& Opponents = Data->OpponentCharacterData;
    // Done here and not just at loading, since SelectArenaOpponent puts another list into Data.
    // Opponents is a reference, so the nulls leave Data too, and StartArenaBattle's check for an
    // empty team counts real cards.
    std::erase_if(Opponents, std::logical_not());
    for (UCharacterCardData* Card : Opponents) Card->bIsOpponent = true;
    OpponentThreatValue = GetTeamThreat(Opponents);
    UpdateThreatView();
    SetOpponentCardsData(GroupByCharacter(Opponents, this));

    OnSetOpponent3DCharacter(GetStrongest(Opponents));

    // Null when the arena list has no entry at this index. The name is then blanked, while the
    // icon keeps its texture.
    const UMultiplayerOpponentData* Rival = GetArenaOpponent(CurrentArenaOpponentIndex);
    if (Rival && mOpponentProfileIcon) mOpponentProfileIcon->SetIconTexture(Rival->AvatarTextureAssetPtr);
    SetOpponentProfileName(Rival ? FText::FromString(Rival->DisplayName) : FText());
}

void UPreFightMenu::UpdateThreatView() {
    SetThreatValues(PlayerThreatValue, OpponentThreatValue);
    SetThreatMeterOpacity(GetLead(PlayerThreatValue, OpponentThreatValue),
                          GetLead(OpponentThreatValue, PlayerThreatValue));
}

void UPreFightMenu::OnSetPlayer3DCharacter(UCharacterCardData* data) {
    PlayerMesh = ReplaceCharacter(PlayerMesh, data, ECharacterSpawnPointType::PlayerSide);
}

void UPreFightMenu::OnSetOpponent3DCharacter(UCharacterCardData* data) {
    OpponentMesh = ReplaceCharacter(OpponentMesh, data, ECharacterSpawnPointType::EnemySide);
}

AMenuCharacterViewer* UPreFightMenu::ReplaceCharacter(AMenuCharacterViewer* Old, UCharacterCardData* Card,
                                                      ECharacterSpawnPointType Side) {
    // The old viewer is destroyed before anything else, so the caller must store the result over
    // its pointer, even when it is null.
    if (Old) Destroy3DCharacter(Old);
    if (!Card) return nullptr;
    AMenuCharacterViewer* Viewer = Spawn3DCharacter(Card, EFrontendCameraType::Prefight, Side, nullptr,
                                                    Side == ECharacterSpawnPointType::EnemySide);
    if (Viewer) Viewer->BeginPhaseInSequence();
    return Viewer;
}

void UPreFightMenu::OnTeamSlotClicked(int32 Slot) {
    auto* State = NewObject<UEditTeamMenuCachedState>();
    State->selectedSlot = Slot;
    // The team editor gets the opponents' threat as it was last computed by UpdateOpponentView.
    State->enemyThreatValue = OpponentThreatValue;
    State->teamType =
        GetStateType() == EPrefightMenuCachedStateType::Arena ? ETeamType::Multiplayer : ETeamType::Singleplayer;
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_EditTeamMenu, State, true);
}

// ---- Fight modifiers

std::vector<UFightModifierBase*> UPreFightMenu::GetShownModifiers() const {
    std::vector<UFightModifierBase*> Shown;
    for (UFightModifierBase* Modifier : Data->FightModifiers) {
        if (Modifier && !Modifier->bHideFromUI) Shown.push_back(Modifier);
    }
    return Shown;
}

void UPreFightMenu::OnFightModifiersButtonClicked() {
    auto* Popup = GetPopupManager()->CreatePopupAs<UFightModifierPopup>(EPopupType::EPT_FightModifiersPopup);
    if (!Popup) return;
    auto* PopupData = NewObject<UFightModifierPopupData>(Popup);
    for (const UFightModifierBase* Modifier : GetShownModifiers()) {
        auto* Entry = NewObject<UFightModifierEntryData>(Popup);
        Entry->Icon = Modifier->GetModifierIcon();
        Entry->Title = Modifier->GetModifierName();
        Entry->Description = Modifier->GetModifierDescription();
        PopupData->ModifierEntryData.emplace_back(Entry);
    }
    // Hand over the entries before the popup is queued, so that it has them by the time it may be
    // shown.
    Popup->SetData(PopupData);
    GetPopupManager()->AddPopupToQueue(Popup);
}

// ---- Tutorials

void UPreFightMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    using enum EMenuType;
    if (UPersistentMenu* TopBar = GetMenuManager()->GetPersistentMenu()) {
        TopBar->SetBackButtonTutorialCTAState(false);
        // Home is highlighted for the menus that the tutorial reaches through it; any other target
        // switches the highlight off again.
        TopBar->SetHomeButtonTutorialCTAState(TargetMenu == EMT_CollectionMenu || TargetMenu == EMT_ObjectivesMenu);
    }
    // The third place is empty while the tutorial leads there, so its frame shows the call too.
    const bool bCallsForTeam = TargetMenu == EMT_EditTeamMenu;
    if (mPlayerSlot2 && bCallsForTeam) mPlayerSlot2->SetTutorialCTAState(true);
    SetTeamSlotTutorialCTAState(2, bCallsForTeam);
}

void UPreFightMenu::RefreshTutorialHighlights() {
    SetFightButtonTutorialCTAState(GetTutorialManager()->GetCurrentTutorialButton() ==
                                   ETutorialButtonType::PreFight_StartFight);
}

// ---- Leaving

void UPreFightMenu::DestroyAllCharacterViewers() {
    ClearRefreshTimer();
    Super::DestroyAllCharacterViewers();
}

void UPreFightMenu::OnBuildOffComplete() {
    // Stop the listener and the timer before the rest is taken down, as both call back into this
    // menu.
    RemoveTutorialProgressListener();
    ClearRefreshTimer();
    // A null card makes ReplaceCharacter destroy the viewer and clears the stored pointer.
    OnSetPlayer3DCharacter(nullptr);
    OnSetOpponent3DCharacter(nullptr);
    Super::OnBuildOffComplete();
}

REFLECT(UPreFightMenu) {
    FIELDS(mPlayerProfileIcon, mOpponentProfileIcon, mFightModifiersButton, Data, PlayerMesh, OpponentMesh,
           mPlayerSlot0, mPlayerSlot1, mPlayerSlot2, CurrentArenaOpponentIndex, PlayerThreatValue, OpponentThreatValue,
           NumRefillPopupsOpen, mLastOpponentRefreshTime);
    FUNCTIONS(OnFightButtonClicked, OnWinBtnClicked, OnFightModifiersButtonClicked, OnTeamSlotClicked,
              UpdateOpponentView, UpdateThreatView, OnSetPlayer3DCharacter, OnSetOpponent3DCharacter,
              GetSpawnedPlayerMenuCharacter, GetSpawnedOpponentMenuCharacter, ShowEnergyReplenishPopup,
              RefillPopupClosed);
    FUNCTIONS(SelectNextArenaOpponent, SelectPreviousArenaOpponent, RefreshOpponents, RerollOnlineOpponents,
              OnRerollOpponentsComplete);
}
