/*
 * Builds the data of the remote mission menus: the slots with their upgrades, the characters that
 * can be sent, and the missions on offer. Each request runs as a queued job that reads the
 * profile's remote mission manager, copies the findings into menu objects made for the caller's
 * owner, and answers with success. CreateSlotEntry does the work for one slot and leaves defaults
 * where the slot has no character or no mission.
 */
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "OnlineData/CollectionMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/RemoteMissionManager.h"

#include <algorithm>

namespace {

// The number of the last upgrade, not an index: upgrades are looked up from 1 to 20.
constexpr int32 NumUpgrades = 20;

URemoteMissionEntryData* CreateSlotEntry(UObject* Owner, const URemoteMissionManager& Missions,
                                         const UCharacterLibrary& Characters, const UPlayerProfile& Profile,
                                         const FRemoteMissionSlot& Slot, int32 SlotIndex) {
    auto* Entry = NewObject<URemoteMissionEntryData>(Owner);
    if (!Slot.CharacterID.IsNone()) {
        Entry->CharacterSlotData->CurrentCharacter = Characters.GetCharacterCardData(Slot.CharacterID, &Profile);
    }
    // The slot objects inside the entry are used without being created here, so a new entry must
    // already have them.
    URemoteMissionMissionSlotData& Mission = *Entry->MissionSlotData;
    if (!Slot.MissionID.IsNone()) Mission.MissionInfo = Missions.FindMissionDefinition(Slot.MissionID.ToString());
    Mission.CompletionDateTime = URemoteMissionManager::GetMissionEndTime(Slot);
    Mission.TotalDuration = Missions.GetMissionDuration(Slot.MissionID);
    Entry->State = URemoteMissionManager::GetSlotState(Slot);
    // The level is looked up by the slot's position, so SlotIndex must be its index in the
    // manager's list.
    if (Slot.Locked) Mission.UnlockLevel = Missions.GetSlotUnlockLevel(SlotIndex);
    return Entry;
}

}  // namespace

void UOnlineGameData::GetRemoteMissionsCharacterSelectMenuData(
    TCompletion<URemoteMissionsCharacterSelectMenuData*> OnComplete) {
    Enqueue([this, OnComplete](UPlayerProfile& Profile) {
        auto* Data = NewObject<URemoteMissionsCharacterSelectMenuData>(GetOwnerOf(OnComplete));
        const auto Available = Profile.GetRemoteMissionManager()->GetAvailableCharacters();
        for (UCharacterCardData* Card : GetCharacters().GetCharacterCardDataFromRecords(Available)) {
            Card->CardType = ECharacterCardType::REMOTE_MISSION;
            Data->CharacterData.push_back(Card);
        }
        OnComplete.ExecuteIfBound(true, Data);
    });
}

void UOnlineGameData::GetRemoteMissionsMenuData(TCompletion<URemoteMissionsMenuData*> OnComplete) {
    Enqueue([this, OnComplete](UPlayerProfile& Profile) {
        UObject* Owner = GetOwnerOf(OnComplete);
        const URemoteMissionManager& Missions = *Profile.GetRemoteMissionManager();
        auto* Data = NewObject<URemoteMissionsMenuData>(Owner);
        const std::vector<FRemoteMissionSlot>& Slots = Missions.GetSlots();
        for (int32 Index = 0; Index < int32(Slots.size()); ++Index) {
            Data->RemoteMissionEntries.push_back(
                CreateSlotEntry(Owner, Missions, GetCharacters(), Profile, Slots[Index], Index));
        }
        // A level that the profile lacks reads as below zero: none bought.
        Data->CurrentUpgradeLevel = std::max(Missions.GetUpgradeLevel(), 0);
        // Adds one total for each upgrade type in enum order, so the type's value is the index
        // into the list.
        for (int32 Type = 0; Type < int32(ERemoteMissionUpgradeType::MAX); ++Type) {
            Data->CurrentUpgradeBonuses.push_back(Missions.GetTotalUpgradeBonus(ERemoteMissionUpgradeType(Type)));
        }
        // At the top level the last upgrade is shown again.
        const FRemoteMissionUpgrade& Next =
            Missions.GetUpgrade(std::clamp(Data->CurrentUpgradeLevel + 1, 1, NumUpgrades));
        // At level 0 this describes upgrade 1 and at level 19 upgrade 20; level 20 would ask for
        // 21 and is clamped to 20.
        Data->NextUpgradeType = Next.Type;
        // Only the total for the type of the next upgrade, so that it compares with
        // NextUpgradeBonus: a total of 10 and an upgrade of 5 show 10 and 15.
        Data->CurrentUpgradeBonus = Missions.GetTotalUpgradeBonus(Next.Type);
        Data->NextUpgradeBonus = Data->CurrentUpgradeBonus + Next.Bonus;
        Data->NextUpgradePrice = Next.Price;
        OnComplete.ExecuteIfBound(true, Data);
    });
}

void UOnlineGameData::GetRemoteMissionsMissionSelectMenuData(
    TCompletion<URemoteMissionsMissionSelectMenuData*> OnComplete, FName CharacterID, int32 ThreatLevel) {
    Enqueue([this, OnComplete, CharacterID, ThreatLevel](UPlayerProfile& Profile) {
        UObject* Owner = GetOwnerOf(OnComplete);
        const URemoteMissionManager& Missions = *Profile.GetRemoteMissionManager();
        std::vector<FRemoteMission> Offered = Missions.GetAvailableMissions(CharacterID, ThreatLevel);
        // Shortest first; the longer ones need more threat too, so the order agrees with the threat's.
        std::ranges::sort(Offered, [](const FRemoteMission& A, const FRemoteMission& B) {
            // Duration decides and threat breaks ties: 60 minutes at threat 5 comes before 60 at
            // threat 10, and both before 120 at threat 1.
            return std::tie(A.DurationMinutes, A.MinThreatLevel) < std::tie(B.DurationMinutes, B.MinThreatLevel);
        });
        auto* Data = NewObject<URemoteMissionsMissionSelectMenuData>(Owner);
        for (const FRemoteMission& Mission : Offered) {
            auto* Slot = NewObject<URemoteMissionMissionSlotData>(Owner);
            Slot->MissionInfo = Mission;
            // Asked of the manager by key, as in CreateSlotEntry, so both menus take a mission's
            // duration from the same source.
            Slot->TotalDuration = Missions.GetMissionDuration(FName(Mission.uniqueKey));
            Slot->State = ERemoteMissionMissionSlotState::Selectable;
            Data->RemoteMissionSlots.push_back(Slot);
        }
        OnComplete.ExecuteIfBound(true, Data);
    });
}
