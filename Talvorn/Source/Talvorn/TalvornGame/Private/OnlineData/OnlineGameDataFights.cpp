/*
 * Carries a fight from the request to start it to the data of the results screen. A start calls
 * BeginMatch, which drops the last results, and once the back end agrees, RecordPreMatchState
 * notes the account level and the cards. A report calls BeginReport, and its reply ends in
 * FinishMatch, which stores rewards and cards and marks the results as ready. The results and the
 * screen's callback may come in either order: whichever is second causes the delivery. Simulated
 * battles skip the reporting and give their rewards straight to the caller.
 */
#include "App/PersistentGameData.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "OnlineData/OnlineGameData.h"
#include "OrvexIntegration.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ArenaManager.h"
#include "Progression/BattleSetup.h"
#include "Progression/ChallengeManager.h"
#include "Progression/TutorialManager.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"

#include <optional>

REFLECT(FTutorialBattleData) {
    FIELDS(PlayerCharacters, AICharacters, Battle);
}

UOnlineGameData::FCards UOnlineGameData::GetTeamCards(ETeamType Team) const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    return Profile ? GetCharacters().GetTeamSetCharacterCardData(Team, Profile) : FCards();
}

// Tutorial fighters come from the persistent game data and not from one of the player's teams, so
// this takes the place of GetTeamCards. A fighter without a card is left out.
UOnlineGameData::FCards UOnlineGameData::GetTutorialCards() const {
    FCards Cards;
    for (const FCharacterDefinition& Fighter : UPersistentGameData::Get().CurrentPlayerCharDefinitions) {
        if (UCharacterCardData* Card =
                GetCharacters().GetCharacterCardData(Fighter.CharacterType, GetPlayerProfile())) {
            Cards.push_back(Card);
        }
    }
    return Cards;
}

// ---- Starting

namespace {

/// A fight that the back end will not start says why, in its words, over the menu that asked for it; a failure of
/// the connection or the server is told by the request's own popup instead.
void TellRefusedStart(const UTalvornGameInstance& Game, const std::optional<FString>& Refusal) {
    // Without a refusal nothing shows, an empty one shows the general description, and one with
    // text shows that text.
    if (!Refusal || !Game.GetPopupMgr()) return;
    Game.GetPopupMgr()->ShowOKPopup(
        Game.GetText("ErrorsAndWarnings", "BattleStartRefusedTitle"),
        Refusal->empty() ? Game.GetText("ErrorsAndWarnings", "BattleStartRefusedDesc") : FText::FromString(*Refusal));
}

}  // namespace

// Must come before a new fight is noted or reported. With the flag down and the callback unbound,
// a delivery still queued from the last fight finds nothing to do. The old results are dropped
// even when there is no profile and null is returned.
UPlayerProfile* UOnlineGameData::BeginMatch() {
    m_bMatchResultsReady = false;
    m_matchResultsCallback.Unbind();
    return GetPlayerProfile();
}

// Freezes what the results screen compares against. Without a profile, the level noted earlier
// stays.
void UOnlineGameData::RecordPreMatchState(FCards Cards) {
    if (const UPlayerProfile* Profile = GetPlayerProfile()) m_preMatchAccountLevel = Profile->GetAccountLevel();
    m_prefightClientCharacters = std::move(Cards);
}

// Shared by the campaign, resource mission and challenge starts. The state is noted when the reply
// comes and before OnComplete runs, so it is in place when the caller moves on to the fight.
FOnBattleStarted UOnlineGameData::MakeStartHandler(FOnStarted OnComplete) {
    return {this, [this, OnComplete](bool bSuccess, const FOrvexResponse* Response, const FString& MapName) {
                if (!bSuccess && Response && Response->IsRefusal()) {
                    TellRefusedStart(*GetOwnerGameInstance(), Response->GetMessage());
                }
                // The profile is checked again, as it can be gone by the time of the reply.
                if (!bSuccess || !GetPlayerProfile()) return OnComplete.Execute(false, {});
                RecordPreMatchState(GetTeamCards(ETeamType::Singleplayer));
                OnComplete.ExecuteIfBound(true, MapName);
            }};
}

void UOnlineGameData::StartCampaignBattle(FName CampaignName, FName BattleName, EDifficulty Difficulty,
                                          bool bRepeatable, FOnStarted OnComplete) {
    const UPlayerProfile* Profile = BeginMatch();
    if (!Profile) return OnComplete.Execute(false, {});
    Profile->GetCampaignManager()->StartCampaignBattle(CampaignName, BattleName, Difficulty, bRepeatable,
                                                       &GetCharacters(), MakeStartHandler(OnComplete));
}

void UOnlineGameData::StartResourceMissionBattle(EWeekday Day, EResourceMissionDifficulty Difficulty, FName MissionName,
                                                 FName BattleName, FOnStarted OnComplete) {
    const UPlayerProfile* Profile = BeginMatch();
    if (!Profile) return OnComplete.Execute(false, {});
    Profile->GetResourceMissionManager()->StartResourceMissionBattle(Day, Difficulty, MissionName, BattleName,
                                                                     &GetCharacters(), MakeStartHandler(OnComplete));
}

void UOnlineGameData::StartChallengeBattle(FName ChallengeID, EDifficulty Difficulty, FOnStarted OnComplete) {
    const UPlayerProfile* Profile = BeginMatch();
    if (!Profile) return OnComplete.Execute(false, {});
    Profile->GetChallengeManager()->StartChallengeBattle(ChallengeID, Difficulty, &GetCharacters(),
                                                         MakeStartHandler(OnComplete));
}

// Has its own handler because the arena's reply has another form, with the refusal and the map
// name inside it, and because the rating has to be noted too.
void UOnlineGameData::StartArenaBattle(const FString& OpponentAccountID, FOnStarted OnComplete) {
    if (!BeginMatch()) return OnComplete.Execute(false, {});
    const auto OnStarted = [this, OnComplete](const FStartArenaBattleResponse& Response) {
        TellRefusedStart(*GetOwnerGameInstance(), Response.Refusal);
        if (Response.Result != EOrvexResult::Success || !GetArenaManager()) return OnComplete.Execute(false, {});
        // The results set this against the rating at the time they are built, so it must be read
        // before the fight is scored.
        m_preMatchBattleRating = GetArenaManager()->GetArenaRating();
        RecordPreMatchState(GetTeamCards(ETeamType::Multiplayer));
        OnComplete.ExecuteIfBound(true, Response.mapName);
    };
    GetArenaManager()->StartArenaBattle(OpponentAccountID, &GetCharacters(), {this, OnStarted});
}

// No fight starts here, so the match state is left alone and BeginMatch is not called.
void UOnlineGameData::SelectRaidBattle(ELeagueRaidBattleType Battle, ERaidDifficulty Difficulty,
                                       TCompletion<> OnComplete) {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return OnComplete.Execute(false);
    Profile->GetLeagueManager()->SelectRaidBattle(Battle, Difficulty, [OnComplete](const FOrvexResponse& Response) {
        OnComplete.ExecuteIfBound(Response.IsSuccess());
    });
}

void UOnlineGameData::StartRaidMatch(FOnStarted OnComplete) {
    // Like every start, so that the results screen cannot show the fight before.
    const UPlayerProfile* Profile = BeginMatch();
    if (!Profile) return OnComplete.Execute(false, {});
    const auto OnStarted = [this, OnComplete](bool bSuccess, const FString& MapName) {
        if (!bSuccess || !GetPlayerProfile()) return OnComplete.Execute(false, {});
        RecordPreMatchState(GetTeamCards(ETeamType::LeagueRaid));
        OnComplete.ExecuteIfBound(true, MapName);
    };
    Profile->GetLeagueManager()->StartRaidMatch(&GetCharacters(), {this, OnStarted});
}

// Takes no completion: on success it travels to the map itself, and on failure the tutorial
// manager is told. The match state is reset in the reply, through CreateTutorialBattleData, not
// when the request goes out.
void UOnlineGameData::StartTutorialBattle() {
    const auto OnReply = [this](const FOrvexResponse& Response) {
        const UPlayerProfile* Profile = GetPlayerProfile();
        if (!Profile) return;
        if (!Response.IsSuccess()) return Profile->GetTutorialManager()->OnTutorialBattleFailed();

        auto Data = ConvertOrvexValueToStruct<FTutorialBattleData>(Response.GetValueView());
        // Must run before the travel, since it replaces the map name in Data with the one to load.
        CreateTutorialBattleData(Data);
        const UTalvornGameInstance& Game = *GetOwnerGameInstance();
        Game.GetMenuMgr()->TravelToLevel(Game.GetFirstLocalPlayerController(), Data.Battle.BattleData.MapName);
    };
    UOrvexIntegration::Get().InvokeServerCodeGet("start_tutorial_battle", {this, OnReply});
}

void UOnlineGameData::CreateTutorialBattleData(FTutorialBattleData& Battle) {
    BeginMatch();
    // Comes before the cards are recorded, as GetTutorialCards reads the fighters from the
    // persistent game data at the moment it is called.
    SetUpFightTeams(EGameModeType::Tutorial, Battle.PlayerCharacters, Battle.AICharacters, GetCharacters());
    RecordPreMatchState(GetTutorialCards());
    Battle.Battle.BattleData.MapName = GetFightMapName(Battle.Battle.BattleData.MapName);
}

void UOnlineGameData::PurchaseCampaignBattleRetries(TCompletion<> OnComplete, FName CampaignName, FName BattleName,
                                                    EDifficulty Difficulty) {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return OnComplete.Execute(false);
    Profile->GetCampaignManager()->PurchaseCampaignBattleRetries(
        CampaignName, BattleName, Difficulty,
        [OnComplete](bool bSuccess, const FOrvexResponse&) { OnComplete.ExecuteIfBound(bSuccess); });
}

// ---- Simulating

FSimulateBattleMenuResponse UOnlineGameData::MakeSimulationResponse(bool bSuccess,
                                                                    const FRewardsReceipt& Receipt) const {
    // A failure gives the default response, and the receipt is not looked at.
    if (!bSuccess) return {};
    return {.bSuccess = true, .Rewards = CreateRewardCards(Receipt.rewards)};
}

void UOnlineGameData::SimulateCampaignBattle(FName CampaignName, FName BattleName, EDifficulty Difficulty,
                                             bool bRepeatable, FOnSimulated OnComplete) {
    const UPlayerProfile* Profile = BeginMatch();
    if (!Profile) return OnComplete.Execute({});
    // Noted before the request, unlike in a real start: the reply comes after the battle has been
    // simulated, too late for a state from before it.
    RecordPreMatchState(GetTeamCards(ETeamType::Singleplayer));
    const auto OnReply = [this, OnComplete](const FSimulateCampaignBattleResponse& Response) {
        const bool bSuccess = Response.Result == EOrvexResult::Success;
        OnComplete.ExecuteIfBound(MakeSimulationResponse(bSuccess, Response.rewardsReceipt));
    };
    Profile->GetCampaignManager()->SimulateCampaignBattle(CampaignName, BattleName, Difficulty, bRepeatable,
                                                          {this, OnReply});
}

void UOnlineGameData::SimulateResourceMissionBattle(EWeekday Day, EResourceMissionDifficulty Difficulty,
                                                    FName MissionName, FName BattleName, FOnSimulated OnComplete) {
    const UPlayerProfile* Profile = BeginMatch();
    if (!Profile) return OnComplete.Execute({});
    RecordPreMatchState(GetTeamCards(ETeamType::Singleplayer));
    const auto OnReply = [this, OnComplete](bool bSuccess, const FCompleteResourceBattleResponse& Response) {
        OnComplete.ExecuteIfBound(MakeSimulationResponse(bSuccess, Response.rewardsReceipt));
    };
    Profile->GetResourceMissionManager()->SimulateResourceMissionBattle(Day, Difficulty, MissionName, BattleName,
                                                                        {this, OnReply});
}

// ---- Reporting

UPlayerProfile* UOnlineGameData::BeginReport(bool bWon) {
    m_bLastMatchWon = bWon;
    m_lastMatchRewardsNote.clear();
    UPlayerProfile* Profile = GetPlayerProfile();
    // Without a profile no report can be sent, so the match ends here with no rewards and the same
    // cards before and after. The null result tells the caller to stop; it must not call
    // FinishMatch again.
    if (!Profile) FinishMatch({}, m_prefightClientCharacters);
    return Profile;
}

void UOnlineGameData::CompleteCampaignBattle(const FMatchSummary& Summary, int32 StarRating) {
    const UPlayerProfile* Profile = BeginReport(Summary.bPlayerWon);
    if (!Profile) return;
    // The success flag is not used: FinishMatch runs on failure as well, or a waiting results
    // screen would get no answer.
    const auto OnReply = [this](bool, const FCompleteCompaignBattleResponse& Response) {
        FinishMatch(Response.rewardsReceipt, GetTeamCards(ETeamType::Singleplayer));
    };
    Profile->GetCampaignManager()->CompleteCampaignBattle(Summary, StarRating, {this, OnReply});
}

void UOnlineGameData::CompleteResourceMissionBattle(const FMatchSummary& Summary) {
    const UPlayerProfile* Profile = BeginReport(Summary.bPlayerWon);
    if (!Profile) return;
    const auto OnReply = [this](bool, const FCompleteResourceBattleResponse& Response) {
        FinishMatch(Response.rewardsReceipt, GetTeamCards(ETeamType::Singleplayer));
    };
    Profile->GetResourceMissionManager()->CompleteResourceMissionBattle(Summary, {this, OnReply});
}

void UOnlineGameData::CompleteChallengeBattle(const FMatchSummary& Summary) {
    const UPlayerProfile* Profile = BeginReport(Summary.bPlayerWon);
    if (!Profile) return;
    // The win flag is copied because Summary is a reference that need not outlive this call, while
    // the reply may come later.
    const auto OnReply = [this, bWon = Summary.bPlayerWon](bool bSuccess, const FOrvexResponse& Response) {
        FRewardsReceipt Receipt;
        if (bSuccess && GetPlayerProfile()) {
            // The reply to a lost battle is the profile itself.
            UOrvexIntegration::ApplyProfileResponse(GetPlayerProfile(), Response, bWon ? "playerProfile" : "");
            if (bWon) Receipt = ConvertOrvexFieldToStruct<FRewardsReceipt>(Response.GetValueView(), "rewardsReceipt");
        }
        // The cards are fetched after the reply has been applied to the profile, so that they show
        // the state after the fight. On failure the receipt is still empty here.
        FinishMatch(Receipt, GetTeamCards(ETeamType::Singleplayer));
    };
    Profile->GetChallengeManager()->CompleteChallengeBattle(Summary, {this, OnReply});
}

void UOnlineGameData::CompleteArenaBattle(const FMatchSummary& Summary) {
    if (!BeginReport(Summary.bPlayerWon)) return;
    const auto OnReply = [this](const FCompleteArenaBattleResponse& Response) {
        const bool bSuccess = Response.Result == EOrvexResult::Success;
        // No receipt is passed for an arena fight. After a failed report the cards from before the
        // fight serve as those after it, so they show no change.
        FinishMatch({}, bSuccess ? GetTeamCards(ETeamType::Multiplayer) : m_prefightClientCharacters);
    };
    GetArenaManager()->CompleteArenaBattle(Summary, {this, OnReply});
}

void UOnlineGameData::EndRaidMatch(const FMatchSummary& Summary, float DamageDealt) {
    const UPlayerProfile* Profile = BeginReport(Summary.bPlayerWon);
    if (!Profile) return;
    m_lastMatchRewards.rewards.clear();
    // The league manager takes the profile and the raid from the reply; the results show what the team is now, what
    // felling the enemy paid, and why it paid nothing when the player was paid for another raid that day.
    const auto OnReply = [this](const FOrvexResponse& Response) {
        FRewardsReceipt Receipt;
        // Stays false when the report fails, so the way back changes just for a reply that says
        // the enemy fell.
        bool bFelled = false;
        if (Response.IsSuccess()) {
            Receipt = ConvertOrvexFieldToStruct<FRewardsReceipt>(Response.GetValueView(), "rewardsReceipt");
            const FJsonValue& Reply = Response.GetJsonValue();
            bFelled = Reply["enemyDefeated"].AsBool();
            // Set before FinishMatch, which may build the results at once and reads the note from
            // the member.
            m_lastMatchRewardsNote = Reply["rewardsNote"].AsString();
        }
        // The enemy fell, and the raid has moved on: the player goes back to the raid's enemies, not on to the next
        // one's log, which nobody has written yet.
        if (bFelled) GetOwnerGameInstance()->GetMenuMgr()->ReturnFromFightTo(EMenuType::EMT_LeagueRaidManagementMenu);
        FinishMatch(Receipt, GetTeamCards(ETeamType::LeagueRaid));
    };
    Profile->GetLeagueManager()->EndRaidMatch(Summary, {this, OnReply}, DamageDealt);
}

void UOnlineGameData::CompleteTutorialBattle(const FMatchSummary& Summary) {
    const UPlayerProfile* Profile = BeginReport(Summary.bPlayerWon);
    if (!Profile) return;
    const auto OnReply = [this](const FOrvexResponse& Response) {
        if (!Response.IsSuccess() || !GetPlayerProfile()) return FinishMatch({}, m_prefightClientCharacters);
        const auto Reply = ConvertOrvexValueToStruct<FCompleteTutorialBattleResponse>(Response.GetValueView());
        // The profile has to take the reply first, because GetTutorialCards builds its cards from
        // that profile.
        UOrvexIntegration::ApplyProfileResponse(GetPlayerProfile(), Response, "playerProfile");
        FinishMatch(Reply.rewardsReceipt, GetTutorialCards());
    };
    Profile->GetTutorialManager()->CompleteTutorialBattle(Summary, {this, OnReply});
}

// ---- The results

void UOnlineGameData::FinishMatch(FRewardsReceipt Rewards, FCards Cards) {
    m_lastMatchRewards = std::move(Rewards);
    m_postfightClientCharacters = std::move(Cards);
    // Raised after the rewards and cards are stored and before the call below, which returns at
    // once while the flag is down. If no screen has asked yet, the results wait in the members.
    m_bMatchResultsReady = true;
    CreateMatchResultsMenuData();
}

// Keeps the callback whether or not the results are there. If they are, the delivery is queued; if
// not, FinishMatch makes it. Asking again replaces the callback and delivers again, since the
// results stay ready until BeginMatch.
void UOnlineGameData::GetMatchResultsData(TCompletion<UMatchResultsMenuData*> OnComplete) {
    m_matchResultsCallback = std::move(OnComplete);
    if (m_bMatchResultsReady) Enqueue([this](UPlayerProfile&) { CreateMatchResultsMenuData(); });
}

// Does nothing until both the results and a callback are there, which is why FinishMatch and
// GetMatchResultsData can each call it without knowing which came first.
void UOnlineGameData::CreateMatchResultsMenuData() {
    // Another fight may have begun since this was queued.
    if (!m_bMatchResultsReady || !m_matchResultsCallback.IsBound()) return;
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return m_matchResultsCallback.Execute(false, nullptr);

    auto* Data = NewObject<UMatchResultsMenuData>(GetOwnerOf(m_matchResultsCallback));
    Data->mode = UPersistentGameData::Get().GetGameModeType();
    Data->bWin = m_bLastMatchWon;
    Data->preMatchClientCharacters = m_prefightClientCharacters;
    Data->postMatchClientCharacters = m_postfightClientCharacters;
    Data->preMatchAccountLevel = m_preMatchAccountLevel;
    // Read now, while the other level was noted before the fight: 9 there and 10 here show a level
    // gained.
    Data->postMatchAccountLevel = Profile->GetAccountLevel();
    Data->PlayerAvatarTexturePtr = Profile->GetAvatar();
    Data->preMatchBattleRating = m_preMatchBattleRating;
    Data->postMatchBattleRating = Profile->GetArenaManager()->GetArenaRating();
    Data->rewards = CreateRewardCards(m_lastMatchRewards.rewards);
    Data->rewardsNote = m_lastMatchRewardsNote;
    m_matchResultsCallback.Execute(true, Data);
}
