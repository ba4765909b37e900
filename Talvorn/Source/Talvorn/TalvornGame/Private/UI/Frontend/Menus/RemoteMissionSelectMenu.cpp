/*
 * Runs the two steps that choose who goes on a remote mission and which mission they take. The
 * character menu lists character cards, and a click on one builds the mission menu's cached state,
 * with slot number and character, and moves on to it. The mission menu loads the missions for that
 * character, and a click on one gathers slot, character and mission into a confirm popup. Both
 * menus depend on the cached state they are opened with, and report failure instead of loading
 * when it is missing.
 */
#include "UI/Frontend/Menus/RemoteMissionSelectMenu.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "OnlineData/CollectionMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/MissionWidgets.h"
#include "UI/Frontend/Popups/RemoteMissionPopups.h"
#include "UI/Services/UIAssetManager.h"

REFLECT(URemoteMissionsCharacterSelectCachedState) {
    FIELD(SlotNumber);
}
REFLECT(URemoteMissionsMissionSelectCachedState) {
    FIELD(CharacterSlotData);
}
REFLECT(URemoteMissionsMissionSelectMenu) {
    FIELDS(slotBP, mData);
    FUNCTIONS(MissionButtonClicked, OnRemoteMissionConfirmed);
}
REFLECT(URemoteMissionsCharSelectMenu) {
    FIELDS(mData);
    FUNCTIONS(OnCharacterClicked);
}

// The slot data is made here with the state as its outer, so CharacterSlotData exists from the
// start and callers read through it unchecked. What may be null is the CurrentCharacter inside it.
URemoteMissionsMissionSelectCachedState::URemoteMissionsMissionSelectCachedState()
    : CharacterSlotData(NewObject<URemoteMissionCharacterSlotData>(this)) {}

URemoteMissionsMissionSelectCachedState* URemoteMissionsMissionSelectMenu::GetState() const {
    return Cast<URemoteMissionsMissionSelectCachedState>(mMenuCachedState);
}

void URemoteMissionsMissionSelectMenu::NativeConstruct() {
    Super::NativeConstruct();
    PostAddedToViewport();
}

void URemoteMissionsMissionSelectMenu::LoadMenuData() {
    const URemoteMissionsMissionSelectCachedState* State = GetState();
    const UCharacterCardData* Character = State ? State->CharacterSlotData->CurrentCharacter.Get() : nullptr;
    // Without a character there is nothing to offer, which the framework takes back to the menu before.
    if (!Character) return OnMenuDataReady(false);
    GetOnlineGameData()->GetRemoteMissionsMissionSelectMenuData(
        {this,
         [this](bool bSuccess, URemoteMissionsMissionSelectMenuData* Data) {
             // Data is kept only on success, so a failed reload leaves the missions of the last
             // good one in mData.
             if (bSuccess) mData = Data;
             OnMenuDataReady(bSuccess);
         }},
        Character->Name, Character->ThreatValue);
}

// Builds one row per mission and hands them over together. AddMissions is called even with no
// rows, as when the data or the row class is missing.
void URemoteMissionsMissionSelectMenu::OnRefreshOnlineDataComplete() {
    std::vector<TObjectPtr<UWidget>> Rows;
    UTalvornGameInstance* Game = GetTalvornGameInstance();
    if (mData && slotBP && Game) {
        for (URemoteMissionMissionSlotData* Mission : mData->RemoteMissionSlots) {
            auto* Row = CreateWidget<URemoteMissionMissionSlot>(Game, slotBP.Get());
            if (!Row) continue;
            Row->SetData(Mission);
            Row->ClickDelegate = {this, &ThisClass::MissionButtonClicked};
            Rows.push_back(Row);
        }
    }
    AddMissions(Rows);
    Super::OnRefreshOnlineDataComplete();
}

void URemoteMissionsMissionSelectMenu::MissionButtonClicked(URemoteMissionMissionSlotData* slotData) {
    URemoteMissionsMissionSelectCachedState* State = GetState();
    if (!State || !slotData) return;
    auto* Popup =
        GetPopupManager()->CreatePopupAs<URemoteMissionConfirmPopup>(EPopupType::EPT_RemoteMissionConfirmPopup);
    if (!Popup) return;
    Popup->OnConfirmed = {this, &ThisClass::OnRemoteMissionConfirmed};
    auto* Data = NewObject<URemoteMissionsConfirmPopupData>(Popup);
    // The popup's data joins the slot number and character from the cached state with the mission
    // from the clicked row.
    Data->SlotNum = State->SlotNumber;
    Data->EntryData->CharacterSlotData = State->CharacterSlotData;
    Data->EntryData->MissionSlotData = slotData;
    Data->EntryData->State = ERemoteMissionState::Assigned;
    Popup->SetData(Data);
    GetPopupManager()->AddPopupToQueue(Popup);
}

// Goes straight back to the remote missions menu, past the character menu that lies between.
void URemoteMissionsMissionSelectMenu::OnRemoteMissionConfirmed() {
    GetMenuManager()->GoBackToMenu(EMenuType::EMT_RemoteMissionsMenu);
}

// ---- Choosing the character

void URemoteMissionsCharSelectMenu::NativeConstruct() {
    Super::NativeConstruct();
    PostAddedToViewport();
}

void URemoteMissionsCharSelectMenu::LoadMenuData() {
    // Without the slot there is nowhere to send anyone.
    if (!Cast<URemoteMissionsCharacterSelectCachedState>(mMenuCachedState)) return OnMenuDataReady(false);
    GetOnlineGameData()->GetRemoteMissionsCharacterSelectMenuData(
        {this, [this](bool bSuccess, URemoteMissionsCharacterSelectMenuData* Data) {
             if (bSuccess) mData = Data;
             OnMenuDataReady(bSuccess);
         }});
}

void URemoteMissionsCharSelectMenu::OnRefreshOnlineDataComplete() {
    if (mData) {
        for (UItemData* Character : mData->CharacterData) {
            // Null entries and cards whose widget could not be made are skipped, so one of them
            // does not stop the rest from being listed.
            UItemBase* Card = Character ? GetUIAssetManager()->CreateItemWidget(Character, this) : nullptr;
            if (!Card) continue;
            Card->SetMenu(this);
            Card->OnItemClickedCallback = {this, &ThisClass::OnCharacterClicked};
            AddCharacter(Card);
        }
    }
    Super::OnRefreshOnlineDataComplete();
}

// Copies the slot number from this menu's state into a new one for the mission menu, which reads
// only its own state. A click whose data is not a character card does nothing.
void URemoteMissionsCharSelectMenu::OnCharacterClicked(UItemBase* Card) {
    const auto* Slot = Cast<URemoteMissionsCharacterSelectCachedState>(mMenuCachedState);
    auto* Character = Card ? Cast<UCharacterCardData>(Card->GetData()) : nullptr;
    if (!Slot || !Character) return;
    auto* State = NewObject<URemoteMissionsMissionSelectCachedState>();
    State->SlotNumber = Slot->SlotNumber;
    State->CharacterSlotData->CurrentCharacter = Character;
    State->CharacterSlotData->State = ERemoteMissionCharacterSlotState::Assigned;
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_RemoteMissionsMissionSelectMenu, State, true);
}
