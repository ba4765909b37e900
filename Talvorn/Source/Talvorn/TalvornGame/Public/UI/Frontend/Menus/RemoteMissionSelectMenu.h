#pragma once

#include "OnlineData/MissionMenuData.h"
#include "UI/Framework/MenuBase.h"

class URemoteMissionMissionSlot;

/// Which operation slot a character is chosen for.
class URemoteMissionsCharacterSelectCachedState : public UMenuCachedState {
    DECLARE_CLASS(URemoteMissionsCharacterSelectCachedState, UMenuCachedState)
public:
    int32 SlotNumber = 0;
};

/// The slot, and the character chosen for it.
class URemoteMissionsMissionSelectCachedState : public URemoteMissionsCharacterSelectCachedState {
    DECLARE_CLASS(URemoteMissionsMissionSelectCachedState, URemoteMissionsCharacterSelectCachedState)
public:
    URemoteMissionsMissionSelectCachedState();

    TObjectPtr<URemoteMissionCharacterSlotData> CharacterSlotData;
};

/// The operations that the chosen character may take now. A row opens the popup that sends it.
class URemoteMissionsMissionSelectMenu : public UMenuBase {
    DECLARE_CLASS(URemoteMissionsMissionSelectMenu, UMenuBase)
public:
    void MissionButtonClicked(URemoteMissionMissionSlotData* slotData);
    /// After the back end took the start.
    void OnRemoteMissionConfirmed();

    SCRIPT_EVENT(AddMissions, void(const std::vector<TObjectPtr<UWidget>>& Missions));

    TSubclassOf<URemoteMissionMissionSlot> slotBP;
    TObjectPtr<URemoteMissionsMissionSelectMenuData> mData;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;

private:
    /// Null when the menu was opened without its state.
    URemoteMissionsMissionSelectCachedState* GetState() const;
};
