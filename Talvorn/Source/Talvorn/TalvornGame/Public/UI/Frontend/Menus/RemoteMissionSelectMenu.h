#pragma once

#include "OnlineData/MissionMenuData.h"
#include "UI/Framework/MenuBase.h"

class UItemBase;
class URemoteMissionMissionSlot;
class URemoteMissionsCharacterSelectMenuData;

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

/// The characters free to go, as cards; a card opens the operation select for the slot. The main road chooses in the
/// edit team instead, and nothing opens this menu yet. It needs its cached state.
class URemoteMissionsCharSelectMenu : public UMenuBase {
    DECLARE_CLASS(URemoteMissionsCharSelectMenu, UMenuBase)
public:
    void OnCharacterClicked(UItemBase* Card);

    SCRIPT_EVENT(AddCharacter, void(UItemBase* character));

    TObjectPtr<URemoteMissionsCharacterSelectMenuData> mData;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;
};
