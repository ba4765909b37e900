#include "UI/Frontend/Menus/RemoteMissionSelectMenu.h"

#include "App/TalvornGameInstance.h"
#include "OnlineData/OnlineGameData.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/CharacterCardData.h"
#include "UI/Frontend/Components/MissionWidgets.h"
#include "UI/Frontend/Popups/RemoteMissionPopups.h"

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
             if (bSuccess) mData = Data;
             OnMenuDataReady(bSuccess);
         }},
        Character->Name, Character->ThreatValue);
}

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
    Data->SlotNum = State->SlotNumber;
    Data->EntryData->CharacterSlotData = State->CharacterSlotData;
    Data->EntryData->MissionSlotData = slotData;
    Data->EntryData->State = ERemoteMissionState::Assigned;
    Popup->SetData(Data);
    GetPopupManager()->AddPopupToQueue(Popup);
}

void URemoteMissionsMissionSelectMenu::OnRemoteMissionConfirmed() {
    GetMenuManager()->GoBackToMenu(EMenuType::EMT_RemoteMissionsMenu);
}
