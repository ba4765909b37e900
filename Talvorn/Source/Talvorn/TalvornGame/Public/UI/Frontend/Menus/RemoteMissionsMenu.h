#pragma once

#include "OnlineData/MissionMenuData.h"
#include "UI/Framework/MenuBase.h"

class USoundCue;
struct FEndRemoteMissionResponse;

DECLARE_ENUM(ERemoteMissionUpgradeButtonState, Enabled, Hidden);
/// How the menu's script shows each pip of the upgrade track: bought, the one on offer, or still ahead.
DECLARE_ENUM(ERemoteMissionUpgradeLevelPipState, Earned, Unearned, Next);

/// The operation slots with their timers, and the upgrade track. A free slot leads to the edit team, which picks the
/// character; a running one offers to finish early; a finished one is collected with a tap.
class URemoteMissionsMenu : public UMenuBase {
    DECLARE_CLASS(URemoteMissionsMenu, UMenuBase)
public:
    /// A slot number that the menu has no entry for is ignored.
    void OnSlotClicked(int32 slotNum);
    void CompleteMission(int32 slotNum, bool endEarly);
    void OnUpgradeButtonClicked();
    void SetUpgradeData();

    SCRIPT_EVENT(SetEntriesData, void(const std::vector<TObjectPtr<URemoteMissionEntryData>>& data));
    SCRIPT_EVENT(SetCurrentUpgradeLevel, void(int32 level));
    SCRIPT_EVENT(SetCurrentUpgradeBonuses, void(const std::vector<float>& bonuses));
    SCRIPT_EVENT(SetNextUpgradeType, void(ERemoteMissionUpgradeType type));
    SCRIPT_EVENT(SetCurrentUpgradeBonus, void(float bonus));
    SCRIPT_EVENT(SetNextUpgradeBonus, void(float bonus));
    SCRIPT_EVENT(SetNextUpgradePrice, void(UPrice* price));
    SCRIPT_EVENT(SetUpgradeButtonState, void(ERemoteMissionUpgradeButtonState state));

    TAssetPtr<USoundCue> SlotSelectSoundCue;
    TObjectPtr<URemoteMissionsMenuData> menuData;
    int32 SlotNumToComplete = -1;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;

private:
    URemoteMissionEntryData* FindEntry(int32 SlotNum) const;
    void OfferEarlyCompletion(int32 SlotNum, URemoteMissionEntryData& Entry);
    /// Early for no more than the agreed price, when one is given.
    void RequestEnd(int32 SlotNum, bool bEarly, std::optional<int32> AgreedPrice);
    void OnMissionEnded(const FEndRemoteMissionResponse& Reply);
    void BuyUpgrade();
};
