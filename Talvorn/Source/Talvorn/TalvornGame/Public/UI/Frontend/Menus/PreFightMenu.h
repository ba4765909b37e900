/*
 * Joins three things ahead of a battle: the data in Data, the two 3D characters and threat totals
 * kept as members, and the script events that draw them. Clicks come in through the handlers, and
 * starting or simulating a battle runs as a request under a named input gate that its completion
 * gives back. In the arena the opponent is chosen by index, and that index can be stepped. The
 * refresh timer and the tutorial listener are held by handles, with a method of their own to end
 * each.
 */
#pragma once

#include "OnlineData/PreFightMenuData.h"
#include "UI/Framework/MenuBase.h"

class UButton;
class UCharacterCardGroupData;
class UItemBase;
class UPlayerIcon;
class URefillPopup;
struct FSimulateBattleMenuResponse;

// Disabled and Invisible are separate states, so a caller has to choose between a button that
// can't be used and one that isn't there.
DECLARE_ENUM(EPrefightMenuSimButtonState, Enabled, Disabled, Invisible);

/// Sets the player's team against a battle's opponents, and starts the fight or wins it with a key. It is opened with
/// one of the UBasePreFightMenuCachedState classes.
class UPreFightMenu : public UMenuBase {
    DECLARE_CLASS(UPreFightMenu, UMenuBase)
public:
    void OnFightButtonClicked();
    void OnWinBtnClicked();
    void OnFightModifiersButtonClicked();
    void OnTeamSlotClicked(int32 Slot);

    void UpdateOpponentView();
    void UpdateThreatView();
    /// Null only removes the character that stands there.
    void OnSetPlayer3DCharacter(UCharacterCardData* data);
    void OnSetOpponent3DCharacter(UCharacterCardData* data);
    AMenuCharacterViewer* GetSpawnedPlayerMenuCharacter() const { return PlayerMesh; }
    AMenuCharacterViewer* GetSpawnedOpponentMenuCharacter() const { return OpponentMesh; }

    void ShowEnergyReplenishPopup();
    // Call it once for each popup that was counted: nothing here stops the count at 0, so a second
    // call for the same popup would take it below.
    void RefillPopupClosed() { --NumRefillPopupsOpen; }

    // Neither step checks the range: at index 0 the previous one asks for -1, and at the last
    // opponent the next one asks for an index past the end, so SelectArenaOpponent has to deal
    // with both.
    void SelectNextArenaOpponent() { SelectArenaOpponent(CurrentArenaOpponentIndex + 1); }
    void SelectPreviousArenaOpponent() { SelectArenaOpponent(CurrentArenaOpponentIndex - 1); }
    void RefreshOpponents();
    void RerollOnlineOpponents();
    // The list is borrowed by reference, so whatever must outlast the call has to be copied out of
    // it.
    void OnRerollOpponentsComplete(const std::vector<TObjectPtr<UMultiplayerOpponentData>>& newMPOpponents,
                                   bool bSuccess);

    SCRIPT_EVENT(SetState, void(EPrefightMenuCachedStateType State));
    SCRIPT_EVENT(SetSimButtonState, void(EPrefightMenuSimButtonState State));
    SCRIPT_EVENT(SetFightButtonIsEnabled, void(bool bEnabled));
    SCRIPT_EVENT(SetFightButtonTutorialCTAState, void(bool bShowCTA));
    SCRIPT_EVENT(SetTeamSlotTutorialCTAState, void(int32 Slot, bool bShowCTA));
    SCRIPT_EVENT(SetEnergyCost, void(int32 Cost));
    SCRIPT_EVENT(SetModifierIcons, void(std::vector<TObjectPtr<UTexture2D>> Icons));
    SCRIPT_EVENT(SetOpponentCardsData, void(std::vector<TObjectPtr<UCharacterCardGroupData>> Groups));
    SCRIPT_EVENT(SetPlayerProfileName, void(FText Name));
    SCRIPT_EVENT(SetOpponentProfileName, void(FText Name));
    SCRIPT_EVENT(SetSelectedArenaOpponentIndex, void(int32 Index));
    SCRIPT_EVENT(SetThreatValues, void(int32 playerThreat, int32 opponentThreat));
    SCRIPT_EVENT(SetThreatMeterOpacity, void(float playerThreatOpacity, float opponentThreatOpacity));
    SCRIPT_EVENT(SetCanRefreshOpponents, void(bool bCanRefresh));
    /// For the script's own use.
    SCRIPT_EVENT(OnStartFightFailed, void());

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;
    void DestroyAllCharacterViewers() override;
    void OnBuildOffComplete() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;
    void RefreshTutorialHighlights() override;

private:
    void StartFight();
    /// Fight waits for the running lesson to open combat, and that lesson may keep the first two places shut.
    void ApplyTutorialGating();
    void RemoveTutorialProgressListener();
    EPrefightMenuCachedStateType GetStateType() const;
    EPrefightMenuSimButtonState ChooseSimButtonState() const;
    std::vector<UFightModifierBase*> GetShownModifiers() const;
    int32 GetTeamThreat(const std::vector<TObjectPtr<UCharacterCardData>>& Cards) const;
    void ShowPlayerTeam();
    // Old is passed by value, so the caller has to store the returned viewer in PlayerMesh or
    // OpponentMesh itself, or the member keeps pointing at the old one.
    AMenuCharacterViewer* ReplaceCharacter(AMenuCharacterViewer* Old, UCharacterCardData* Card,
                                           ECharacterSpawnPointType Side);

    // In PreFightMenuBattles.cpp.
    /// Offers a refill when the energy is short.
    bool CheckEnergy();
    /// Offers a refill for each fighter that has none.
    bool CheckArenaPips();
    void QueueRefillPopup(URefillPopup* Popup);
    void StartArenaBattle();
    void BeginRequest(const FString& Gate);
    void EndRequest(const FString& Gate);
    /// Each takes the gate, and makes the completion that gives it back.
    TDelegate<void(bool, const FString&)> BeginStart(const FString& Gate);
    TDelegate<void(const FSimulateBattleMenuResponse&)> BeginSimulation(const FString& Gate);
    UMultiplayerOpponentData* GetArenaOpponent(int32 Index) const;
    void SelectArenaOpponent(int32 Index);
    void ClearRefreshTimer();

    TObjectPtr<UPlayerIcon> mPlayerProfileIcon;
    TObjectPtr<UPlayerIcon> mOpponentProfileIcon;
    TObjectPtr<UButton> mFightModifiersButton;
    TObjectPtr<UPreFightMenuData> Data;
    TObjectPtr<AMenuCharacterViewer> PlayerMesh;
    TObjectPtr<AMenuCharacterViewer> OpponentMesh;
    TObjectPtr<UItemBase> mPlayerSlot0;
    TObjectPtr<UItemBase> mPlayerSlot1;
    TObjectPtr<UItemBase> mPlayerSlot2;
    int32 CurrentArenaOpponentIndex = 0;
    // Both totals are kept because SetThreatValues takes the two together: when one side changes,
    // the other's last value is still at hand.
    int32 PlayerThreatValue = 0;
    int32 OpponentThreatValue = 0;
    // A count rather than a flag, since several fighters can each need a refill: with three popups
    // counted, closing one leaves 2.
    int32 NumRefillPopupsOpen = 0;
    FDateTime mLastOpponentRefreshTime;
    FTimerHandle mRefreshOpponentsTimerHandle;
    // Keep it while the listener is bound, as it is what identifies the binding to be removed.
    FDelegateHandle TutorialProgressHandle;
};
