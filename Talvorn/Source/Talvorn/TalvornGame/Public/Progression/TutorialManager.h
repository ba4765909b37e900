#pragma once

#include "Profile/ProfileRecords.h"
#include "Profile/Records/ProgressionRecords.h"
#include "Progression/ProgressionManager.h"
#include "Progression/TutorialButtonType.h"

class UMenuManager;
struct FMatchSummary;
class UMenuTutorialData;

struct FCompleteTutorialBattleResponse {
    DECLARE_STRUCT(FCompleteTutorialBattleResponse)
    FRewardsReceipt rewardsReceipt;
};

/// Leads a new player through the game. First come the ordered tutorials, each a fight or a walk through the menus.
/// After them, each dynamic tutorial begins by itself when its situation arises, once.
class UTutorialManager : public UProgressionManager {
    DECLARE_CLASS(UTutorialManager, UProgressionManager)
    using FFeatures = FUnlockedFeaturesPerOrderedTutorial;

public:
    /// The tutorials start once the game is online-ready.
    void Initialize();
    void UnbindEvents();
    /// For after every profile update.
    void RefreshFTUEProgress();
    /// Starts whatever the progress calls for, and travels to the frontend if that is where it takes place.
    /// Does nothing while the fight or the travel that it last asked for is still to come.
    void RefreshTutorialState();
    /// For the data service: the fight that was asked for will not come. The player is offered to ask again.
    void OnTutorialBattleFailed();

    /// Null when none is running.
    const FTutorialDefinition* GetCurrentTutorial() const;
    ETutorialType GetCurrentTutorialType() const;
    UMenuTutorialData* GetCurrentTutorialData() const;
    EMenuType GetTutorialMenu() const { return CurrentTutorialMenu; }
    ETutorialButtonType GetCurrentTutorialButton() const { return CurrentTutorialButton; }
    static FName GetTutorialCharacterName() { return "Amarael_A"; }

    // Only the ordered tutorials lock anything.
    bool IsRosterUnlocked() const { return IsUnlocked(&FFeatures::Roster); }
    bool IsStoreUnlocked() const { return IsUnlocked(&FFeatures::Store); }
    bool IsInboxUnlocked() const { return IsUnlocked(&FFeatures::Inbox); }
    bool IsObjectivesUnlocked() const { return IsUnlocked(&FFeatures::Objectives); }
    bool IsCampaignUnlocked() const { return IsUnlocked(&FFeatures::Campaign); }
    bool IsArenaUnlocked() const { return IsUnlocked(&FFeatures::Arena); }
    bool IsRemoteMissionsUnlocked() const { return IsUnlocked(&FFeatures::RemoteMissions); }
    bool IsResourceMissionUnlocked() const { return IsUnlocked(&FFeatures::ResourceMission); }
    bool IsStoryUnlocked() const { return IsUnlocked(&FFeatures::Story); }
    bool IsCombatUnlocked() const { return IsUnlocked(&FFeatures::Combat); }
    /// Past the ordered tutorials, which open what no flag of theirs names, as the challenges and the leagues.
    bool AreOrderedTutorialsOver() const;
    /// Whether the ordered tutorials let the player into the mode or screen that a menu of the main menu leads to.
    bool IsMenuUnlocked(EMenuType Menu) const;

    // What the menus report.
    void NotifyTutorialEvent(ETutorialButtonType Button);
    void OnMenuChanged(EMenuType Menu);
    void OnMenuLeaving(EMenuType Menu);

    // What the running menu tutorial reports.
    void SetTutorialMenu(EMenuType Menu);
    void SetCurrentTutorialButton(ETutorialButtonType Button);
    void OnMenuTutorialFinished(UMenuTutorialBase* Tutorial);

    // A failure of the first four changes nothing.
    void GoToNextTutorial();
    void CompleteDynamicTutorial(ETutorialType Type);
    void SetFTUECompleted(bool bSetDynamicCompleted);
    void RestartFTUE();
    /// Reports how the taught fight ended, which the back end pays for a win alone. The reply is an
    /// FCompleteTutorialBattleResponse.
    void CompleteTutorialBattle(const FMatchSummary& Summary, FOnOrvexResponse OnComplete);
    /// A taught fight was won with its lessons done: the sequence moves past it as soon as the back end has its
    /// report, and on to what comes next once its results have been closed, so that they are seen.
    void EndTutorialFight();
    /// The results of a taught fight were closed: the next step, or the same fight again after a loss.
    void OnTutorialFightResultsClosed();

    FDelegateHandle AddTutorialListener(FSimpleDelegate Listener) {
        return OnTutorialProgressChanged.Add(std::move(Listener));
    }
    void RemoveTutorialListener(FDelegateHandle Handle) { OnTutorialProgressChanged.Remove(Handle); }
    FDelegateHandle AddTutorialMenuListener(TDelegate<void(EMenuType)> Listener) {
        return OnTutorialMenuChanged.Add(std::move(Listener));
    }
    void RemoveTutorialMenuListener(FDelegateHandle Handle) { OnTutorialMenuChanged.Remove(Handle); }
    FDelegateHandle AddTutorialButtonListener(TDelegate<void(ETutorialButtonType)> Listener) {
        return OnTutorialButtonChanged.Add(std::move(Listener));
    }
    void RemoveTutorialButtonListener(FDelegateHandle Handle) { OnTutorialButtonChanged.Remove(Handle); }

    bool bEnabled = false;
    FPlayerFTUEProgress CurrentProgress;
    /// The last refresh asked for a fight, so the boot-up menu need not open another menu.
    bool bTutorialBattleRequested = false;

private:
    void StartTutorials();
    void UnbindMenuEvents();
    UMenuTutorialBase* GetCurrentMenuTutorial() const;
    bool IsUnlocked(bool FFeatures::*Feature) const;
    bool IsAtTutorialFight() const;
    void TryStartMenuTutorial();
    void ClearHighlights();
    void RecordFinishedStep();
    void RequestTutorialBattle();
    void TravelToFrontend();
    void WaitForFrontend();
    void StopWaitingForMap();
    /// Asks the back end to pass the taught fight that was won.
    void MoveOnFromFight();
    /// Takes a reply that is the new progress. False for a failed one.
    bool StoreProgress(const FOrvexResponse& Response);

    FTutorialGlobalData mData;
    TObjectPtr<UMenuManager> MenuManager;
    EMenuType CurrentTutorialMenu = EMenuType::EMT_None;
    ETutorialButtonType CurrentTutorialButton = ETutorialButtonType::None;
    ETutorialType LastTutorialType = ETutorialType::MAX;

    TEvent<> OnTutorialProgressChanged;
    TEvent<EMenuType> OnTutorialMenuChanged;
    TEvent<ETutorialButtonType> OnTutorialButtonChanged;

    /// Where the end of a taught fight stands while its results are up.
    enum class EFightEnd : uint8 { None, MovingOn, MovingOnClosed };
    EFightEnd m_FightEnd = EFightEnd::None;
    /// Whether the taught fight's report is still unanswered, and whether the sequence moves on once it is.
    enum class EReport : uint8 { None, UnderWay, UnderWayMovingOn };
    EReport m_ReportState = EReport::None;
    /// Valid while a fight or a travel is still to come.
    FDelegateHandle m_MapLoadedHandle;
    FDelegateHandle m_OnlineReadyHandle;
    FDelegateHandle m_MenuAddedHandle;
    FDelegateHandle m_MenuLeavingHandle;
};
