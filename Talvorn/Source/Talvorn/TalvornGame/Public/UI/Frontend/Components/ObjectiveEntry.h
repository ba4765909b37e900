#pragma once

#include "OnlineData/MissionMenuData.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UCommonButton;
class UMenuButton;

/// An achievement or a daily mission: its progress, its rewards, and the way to claim them or to pursue it.
class UObjectiveEntry : public UComponentBase {
    DECLARE_CLASS(UObjectiveEntry, UComponentBase)
public:
    void SetData(UObjectiveEntryData* InData);
    void FillOutEntry();
    /// Claims the rewards. The menu takes no input until the answer is in.
    void ClaimButtonClicked();
    /// Opens the menu where the objective is pursued.
    void FindButtonClicked();
    void OnClaimComplete(const FClaimDailyMissionRewardMenuResponse& Response);

    SCRIPT_EVENT(SetState, void(EObjectiveState state));
    SCRIPT_EVENT(SetTitle, void(FText title));
    SCRIPT_EVENT(SetDescription, void(FText description));
    SCRIPT_EVENT(SetProgress, void(FText numComplete, FText numRequired));
    SCRIPT_EVENT(SetRewards, void(std::vector<TObjectPtr<UWidget>> rewards));

    TObjectPtr<UCommonButton> ClaimButton;
    TObjectPtr<UObjectiveEntryData> Data;
    /// Runs after a successful claim.
    TDelegate<void(UObjectiveEntryData*)> ClaimedDelegate;

protected:
    void NativeConstruct() override;

private:
    void OnClaimButton(UMenuButton*) { ClaimButtonClicked(); }
    /// A refused claim changes nothing, and says so, so that the tap is not lost.
    void TellClaimRefused() const;
};
