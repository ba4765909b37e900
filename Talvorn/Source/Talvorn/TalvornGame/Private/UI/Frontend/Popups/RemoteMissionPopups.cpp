#include "UI/Frontend/Popups/RemoteMissionPopups.h"

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Profile/PlayerProfile.h"
#include "Progression/RemoteMissionManager.h"
#include "UI/Frontend/Components/CharacterCardData.h"
#include "UI/Services/UIAssetManager.h"

REFLECT(URemoteMissionsConfirmPopupData) {
    FIELDS(EntryData, SlotNum);
}
REFLECT(URemoteMissionConfirmPopup) {
    FIELDS(mData);
    FUNCTIONS(SetData, FillOut, Confirm, Cancel);
}

namespace {

constexpr const char* StartingGate = "Starting Remote Mission";

}  // namespace

URemoteMissionsConfirmPopupData::URemoteMissionsConfirmPopupData()
    : EntryData(NewObject<URemoteMissionEntryData>(this)) {}

void URemoteMissionConfirmPopup::NativeConstruct() {
    Super::NativeConstruct();
    if (mData) FillOut();
    PostAddedToViewport();
}

void URemoteMissionConfirmPopup::SetData(URemoteMissionsConfirmPopupData* Data) {
    mData = Data;
    if (GetParent()) FillOut();
}

void URemoteMissionConfirmPopup::FillOut() {
    URemoteMissionEntryData* Entry = mData ? mData->EntryData.Get() : nullptr;
    if (!Entry) return;
    if (const UCharacterCardData* Card = Entry->CharacterSlotData->CurrentCharacter) {
        const UUICharacterAssetLegend* Legend = GetUIAssetManager()->GetCharacterAssetLegend(Card->Name);
        FFormatNamedArguments Parts;
        Parts["variant"] = Legend ? Legend->VariantName : FText();
        Parts["base"] = GetGameText("CharacterBaseNames", Card->BaseCharacterName);
        SetCharacterName(FText::Format(FText::FromString("{variant} {base}"), Parts));
    }
    // The preview shows the pair as it will run.
    Entry->State = ERemoteMissionState::Assigned;
    Entry->CharacterSlotData->State = ERemoteMissionCharacterSlotState::Assigned;
    Entry->MissionSlotData->State = ERemoteMissionMissionSlotState::Assigned;
    SetEntryData(Entry);
}

void URemoteMissionConfirmPopup::Confirm() {
    const URemoteMissionEntryData* Entry = mData ? mData->EntryData.Get() : nullptr;
    const UCharacterCardData* Card = Entry ? Entry->CharacterSlotData->CurrentCharacter.Get() : nullptr;
    if (!Card) return;
    ShowLoadingScreen();
    SetInputEnabled(false, StartingGate);
    GetPlayerProfile()->GetRemoteMissionManager()->StartMission(
        mData->SlotNum, Entry->MissionSlotData->MissionInfo.uniqueKey, Card->Name, {this, &ThisClass::OnStarted});
}

void URemoteMissionConfirmPopup::OnStarted(EOrvexResult Result) {
    HideLoadingScreen();
    SetInputEnabled(true, StartingGate);
    if (Result != EOrvexResult::Success) return;
    OnConfirmed.ExecuteIfBound();
    CloseMenu();
    const FRemoteMission& Mission = mData->EntryData->MissionSlotData->MissionInfo;
    if (UTalvornGameInstance* Game = GetTalvornGameInstance(); Game && Game->m_AnalyticsManager) {
        Game->m_AnalyticsManager->SetOperationInfo(Mission.uniqueKey, mData->SlotNum, Mission.DurationMinutes,
                                                   Mission.MinThreatLevel);
        Game->m_AnalyticsManager->RecordOperationStart();
    }
}
