/*
 * Starts or simulates the battle that the menu shows, offers refills when energy or pips are
 * short, and changes the arena opponent. A button handler checks the conditions first, then sends
 * a request whose callback comes from BeginStart or BeginSimulation. Those two raise the loading
 * screen and lock input at once, and the callback releases both when the reply arrives. On success
 * a started battle travels to its level, and a simulated one shows its rewards and returns to the
 * previous menu. The arena methods share CurrentArenaOpponentIndex and the opponent lists in Data,
 * and redraw through UpdateOpponentView.
 */
#include "Analytics/AnalyticsManager.h"
#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ArenaManager.h"
#include "Progression/EnergyManager.h"
#include "Progression/TutorialManager.h"
#include "Store/Price.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Menus/PreFightMenu.h"

#include "Progression/TutorialManager.h"
#include "UI/Frontend/Popups/RefillPopups.h"
#include "World/World.h"

#include <optional>

namespace {

// One constant for BeginRequest and EndRequest, which sit in different methods here and must name
// the same gate.
constexpr const char* RerollGate = "Rerolling MP Opponents";

/// Shows the rows KeyTitle and KeyDesc of the table.
void ShowNotice(UPopupManager& Popups, FName Table, const FString& Key) {
    // The key RefillUnavailable reads the rows RefillUnavailableTitle and RefillUnavailableDesc,
    // so a new notice needs both rows in its table.
    Popups.ShowOKPopup(GetGameText(Table, FName(Key + "Title")), GetGameText(Table, FName(Key + "Desc")));
}

// May return null, when there is no game instance or it has no manager; callers skip the recording
// then.
UAnalyticsManager* GetAnalytics() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    return Game ? Game->m_AnalyticsManager.Get() : nullptr;
}

/// Hands the analytics the battle about to be fought or simulated, and names the mode its events belong to.
std::optional<EGameModeType> SetBattleContexts(UAnalyticsManager& Analytics, const UMenuCachedState* State,
                                               bool bSimulated, int32 EnemyThreat, int32 TeamThreat) {
    if (const auto* Campaign = Cast<UPreFightMenuCachedState_Campaign>(State)) {
        // The campaign is known by its chapter.
        Analytics.SetCampaignInfo(Campaign->CampaignName, Campaign->CampaignName, Campaign->BattleName);
        Analytics.SetBattleInfo(bSimulated, EnumIndex(Campaign->Difficulty), EnemyThreat, TeamThreat);
        return EGameModeType::Campaign;
    }
    if (Cast<UPreFightMenuCachedState_Resource>(State)) {
        // Resource battles pass -1 where a campaign battle passes the index of its difficulty.
        Analytics.SetBattleInfo(bSimulated, -1, EnemyThreat, TeamThreat);
        return EGameModeType::Resource;
    }
    // A challenge sets no battle info and just names its mode. Any other state, the arena's
    // included, gives no mode, and the callers then record nothing.
    if (Cast<UPreFightMenuCachedState_Challenge>(State)) return EGameModeType::Challenge;
    return std::nullopt;
}

}  // namespace

// ---- Fighting and winning

void UPreFightMenu::OnFightButtonClicked() {
    StartFight();
    // A plain button, so the menu reports it to the tutorial itself.
    GetTutorialManager()->NotifyTutorialEvent(ETutorialButtonType::PreFight_StartFight);
}

// The order of the checks matters. An empty team is refused in every mode; the arena leaves before
// the energy check, as it asks for pips instead; and Story stops before CheckEnergy, so it does
// not bring up a refill popup.
void UPreFightMenu::StartFight() {
    if (Data->PlayerCharacterData.empty()) {
        return ShowNotice(*GetPopupManager(), "ErrorsAndWarnings", "PreFightNeedAtLeastOneCharacterOnTeam");
    }
    if (GetStateType() == EPrefightMenuCachedStateType::Arena) return StartArenaBattle();
    if (GetStateType() == EPrefightMenuCachedStateType::Story || !CheckEnergy()) return;

    UOnlineGameData& Online = *GetOnlineGameData();
    // BeginStart is evaluated as an argument, so the loading screen is up and input is locked
    // before the request goes out. If no cast succeeds, it is not called and nothing is locked.
    if (const auto* Campaign = Cast<UPreFightMenuCachedState_Campaign>(mMenuCachedState)) {
        Online.StartCampaignBattle(Campaign->CampaignName, Campaign->BattleName, Campaign->Difficulty,
                                   Campaign->bRepeatable, BeginStart("Starting Campaign Battle"));
    } else if (const auto* Mission = Cast<UPreFightMenuCachedState_Resource>(mMenuCachedState)) {
        Online.StartResourceMissionBattle(EWeekday(Mission->dayOfTheWeek),
                                          EResourceMissionDifficulty(Mission->difficulty), Mission->missionName,
                                          Mission->BattleName, BeginStart("Starting Resource Battle"));
    } else if (const auto* Challenge = Cast<UPreFightMenuCachedState_Challenge>(mMenuCachedState)) {
        Online.StartChallengeBattle(Challenge->ChallengeID, Challenge->Difficulty,
                                    BeginStart("Starting Challenge Battle"));
    }
}

void UPreFightMenu::OnWinBtnClicked() {
    if (!CheckEnergy()) return;

    UOnlineGameData& Online = *GetOnlineGameData();
    // Campaign and resource battles can be simulated; for any other state nothing is sent.
    if (const auto* Campaign = Cast<UPreFightMenuCachedState_Campaign>(mMenuCachedState)) {
        Online.SimulateCampaignBattle(Campaign->CampaignName, Campaign->BattleName, Campaign->Difficulty,
                                      Campaign->bRepeatable, BeginSimulation("Winning Campaign"));
    } else if (const auto* Mission = Cast<UPreFightMenuCachedState_Resource>(mMenuCachedState)) {
        Online.SimulateResourceMissionBattle(EWeekday(Mission->dayOfTheWeek),
                                             EResourceMissionDifficulty(Mission->difficulty), Mission->missionName,
                                             Mission->BattleName, BeginSimulation("Winning ResourceMission"));
    }
}

// Every call needs an EndRequest with an equal gate string, or the loading screen stays and input
// remains off under that name.
void UPreFightMenu::BeginRequest(const FString& Gate) {
    ShowLoadingScreen();
    SetInputEnabled(false, Gate);
}

void UPreFightMenu::EndRequest(const FString& Gate) {
    HideLoadingScreen();
    SetInputEnabled(true, Gate);
}

UOnlineGameData::FOnStarted UPreFightMenu::BeginStart(const FString& Gate) {
    BeginRequest(Gate);
    // The gate is captured by value, because the reply arrives after BeginStart has returned and
    // its reference parameter may be gone.
    const auto OnStarted = [this, Gate](bool bSuccess, const FString& MapName) {
        // Comes before the check for success, so that a failed start also gives the menu back to
        // the player.
        EndRequest(Gate);
        if (!bSuccess) return;
        if (UAnalyticsManager* Analytics = GetAnalytics()) {
            const auto Mode =
                SetBattleContexts(*Analytics, mMenuCachedState, false, OpponentThreatValue, PlayerThreatValue);
            if (Mode) Analytics->RecordBattleStart(*Mode);
        }
        // Last, after the analytics have read this menu's state and threat values.
        GetMenuManager()->TravelToLevel(GetWorld()->GetFirstPlayerController(), MapName);
    };
    return {this, OnStarted};
}

UOnlineGameData::FOnSimulated UPreFightMenu::BeginSimulation(const FString& Gate) {
    BeginRequest(Gate);
    const auto OnSimulated = [this, Gate](const FSimulateBattleMenuResponse& Reply) {
        EndRequest(Gate);
        // No rewards means there is no result to show, and the player stays in this menu.
        if (Reply.Rewards.empty()) return;
        if (UPopupBase* Results = GetPopupManager()->ShowMatchResultsPopup(Reply.Rewards)) {
            // The way back hangs on the popup's closing, so that the rewards can be seen before
            // the menu changes.
            Results->OnPopupClosed = {GetMenuManager(), &UMenuManager::TransitionToPrevMenu};
        }
        if (UAnalyticsManager* Analytics = GetAnalytics()) {
            const auto Mode =
                SetBattleContexts(*Analytics, mMenuCachedState, true, OpponentThreatValue, PlayerThreatValue);
            if (Mode) Analytics->RecordBattleEnd(*Mode);
        }
    };
    return {this, OnSimulated};
}

// ---- Refills

bool UPreFightMenu::CheckEnergy() {
    // Exactly the cost is enough: with a cost of 10, 10 energy passes and 9 brings up the refill
    // popup. This compares and takes nothing away. After false the caller gives up, so the fight
    // has to be requested again after a refill.
    if (GetPlayerProfile()->GetAccountEnergy() >= Data->EnergyCost) return true;
    ShowEnergyReplenishPopup();
    return false;
}

void UPreFightMenu::ShowEnergyReplenishPopup() {
    if (!GetPlayerProfile()->GetEnergyManager()->CanPurchaseRefill()) {
        return ShowNotice(*GetPopupManager(), "Purchases", "RefillUnavailable");
    }
    QueueRefillPopup(GetPopupManager()->CreatePopupAs<URefillPopup>(EPopupType::EPT_EnergyReplenishPopup));
}

// Goes through the whole team instead of stopping at the first shortage, so each fighter without a
// pip gets a popup of its own. The fight waits until a later call finds them all ready.
bool UPreFightMenu::CheckArenaPips() {
    const UArenaManager& Arena = *GetPlayerProfile()->GetArenaManager();
    bool bAllReady = true;
    for (UCharacterCardData* Card : Data->PlayerCharacterData) {
        // A card with no pip value set does not hold up the fight.
        if (!Card->ArenaPips || *Card->ArenaPips >= 1) continue;
        // Set before the popup is made, so the fight is still held back if none can be created.
        bAllReady = false;
        auto* Popup = GetPopupManager()->CreatePopupAs<UPipReplenishPopup>(EPopupType::EPT_PipReplenishPopup);
        if (!Popup) continue;

        auto* Offer = NewObject<UPipReplenishPopupData>(Popup);
        Offer->CardData = Card;
        Offer->MaxDailyRefills = Arena.GetAllowedPipRechargesPerDay();
        // With 3 refills allowed and 1 bought today, 2 are left. At 0 or below, the offer is still
        // shown but its price is left unset.
        Offer->NumDailyRefillsAvailable =
            Offer->MaxDailyRefills - GetPlayerProfile()->GetCharacterRecord(Card->Name).pipRefillsPurchasedToday;
        if (Offer->NumDailyRefillsAvailable > 0) Offer->Price = Arena.GetPipRechargeCost();
        Popup->SetData(Offer);
        QueueRefillPopup(Popup);
    }
    return bAllReady;
}

void UPreFightMenu::QueueRefillPopup(URefillPopup* Popup) {
    if (!Popup) return;
    // Set the callback before queueing, so that it is in place however soon the popup closes. The
    // counter goes up once for each popup queued, so three fighters without pips add 3.
    Popup->OnFinished = {this, &UPreFightMenu::RefillPopupClosed};
    GetPopupManager()->AddPopupToQueue(Popup);
    ++NumRefillPopupsOpen;
}

// ---- The arena

void UPreFightMenu::StartArenaBattle() {
    const UMultiplayerOpponentData* Rival = GetArenaOpponent(CurrentArenaOpponentIndex);
    if (!Rival) return ShowNotice(*GetPopupManager(), "ErrorsAndWarnings", "PreFightNeedAtLeastOneOpponent");
    // Without opponent cards this stops before CheckArenaPips, which would otherwise queue refill
    // popups for a fight that cannot start.
    if (Data->OpponentCharacterData.empty() || !CheckArenaPips()) return;
    GetOnlineGameData()->StartArenaBattle(Rival->AccountID, BeginStart("Starting Arena Battle"));
}

UMultiplayerOpponentData* UPreFightMenu::GetArenaOpponent(int32 Index) const {
    // An index outside the list gives null instead of reading past it: with three opponents, 0 to
    // 2 are valid and -1 or 3 are not. std::ssize is signed, which keeps the comparison with a
    // signed index sound.
    return Index >= 0 && Index < std::ssize(Data->ArenaOpponentData) ? Data->ArenaOpponentData[Index].Get() : nullptr;
}

void UPreFightMenu::SelectArenaOpponent(int32 Index) {
    const UMultiplayerOpponentData* Rival = GetArenaOpponent(Index);
    if (!Rival) return;
    // The index has to change before UpdateOpponentView, which looks up the rival's name and
    // avatar by it.
    CurrentArenaOpponentIndex = Index;
    SetSelectedArenaOpponentIndex(Index);
    Data->OpponentCharacterData = Rival->CharacterCards;
    UpdateOpponentView();
}

void UPreFightMenu::RefreshOpponents() {
    // Switched off before the request goes out. OnRerollOpponentsComplete switches it on again, at
    // once after a failure or after the cooldown.
    SetCanRefreshOpponents(false);
    RerollOnlineOpponents();
}

void UPreFightMenu::RerollOnlineOpponents() {
    BeginRequest(RerollGate);
    const auto OnAnswered = [this](bool bSuccess, const std::vector<TObjectPtr<UMultiplayerOpponentData>>& Opponents) {
        OnRerollOpponentsComplete(Opponents, bSuccess);
    };
    GetOnlineGameData()->RerollArenaOpponents({this, OnAnswered});
}

void UPreFightMenu::OnRerollOpponentsComplete(const std::vector<TObjectPtr<UMultiplayerOpponentData>>& newMPOpponents,
                                              bool bSuccess) {
    EndRequest(RerollGate);
    // A failed reroll starts no cooldown and leaves the present opponents in place.
    if (!bSuccess) return SetCanRefreshOpponents(true);

    mLastOpponentRefreshTime = GetOrvexServerTime();
    const auto Cooldown = float(GetPlayerProfile()->GetArenaManager()->GetRefreshOpponentsCooldown());
    GetWorld()->GetTimerManager().SetTimer(
        mRefreshOpponentsTimerHandle, this, [this] { SetCanRefreshOpponents(true); }, Cooldown);

    Data->ArenaOpponentData = newMPOpponents;
    if (GetArenaOpponent(0)) return SelectArenaOpponent(0);
    // SelectArenaOpponent would return early with no first opponent and leave the old team
    // standing. Clearing the cards and redrawing here empties the groups, the 3D figure and the
    // name.
    CurrentArenaOpponentIndex = 0;
    Data->OpponentCharacterData.clear();
    UpdateOpponentView();
}

// The timer's callback captures this menu, so it is stopped on the way out. The world is checked
// because it may already be gone by then.
void UPreFightMenu::ClearRefreshTimer() {
    if (const UWorld* World = GetWorld()) World->GetTimerManager().ClearTimer(mRefreshOpponentsTimerHandle);
}
