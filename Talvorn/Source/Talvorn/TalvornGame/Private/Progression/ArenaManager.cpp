/*
 * Runs the player's side of the arena: seasons, pips, standing, opponents and battles. Seasons and
 * rules are read from the typed game data, while standing and opponents come from server replies
 * and are kept here. GetArenaModeData loads the standing and then the leaderboard, which refines
 * the rank and gives the percentile. A battle goes from StartArenaBattle, which sets up the teams
 * and map, to CompleteArenaBattle, which reports the summary. Successful replies are applied to
 * the profile before callbacks run, so listeners read current data.
 */
#include "Progression/ArenaManager.h"

#include "App/ServerTime.h"
#include "Catalogue/CharacterLibrary.h"
#include "Core/Strings.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerProfile.h"
#include "Progression/BattleSetup.h"
#include "Store/Price.h"

REFLECT(FArenaSeasonParticpantData) {
    FIELDS(arenaSeasonID, segmentID, rewardsClaimed, arenaRating);
}
REFLECT(FArenaSeasonParticipant) {
    FIELDS(data);
}
REFLECT(FArenaLeaderboardParticipant) {
    FIELDS(participant);
}
REFLECT(FMultiplayerOpponentRecord) {
    FIELDS(Characters, EquippedGear, DisplayName, AvatarName, AccountID, TeamThreatLevel);
}
REFLECT(FGetArenaModeDataResponse) {
    FIELDS(participant, seasonRank, matchedOpponents, firstTimeInArenaMode);
}
REFLECT(FRerollOpponentsResponse) {
    FIELDS(opponents);
}
REFLECT(FStartArenaBattleResponse) {
    FIELDS(mapName, playerClientCharacters, aiPlayerClientCharacters);
}
REFLECT(FCompleteArenaBattleResponse) {
    FIELDS(participant);
}

REFLECT(UArenaManager) {
    FIELDS(m_leaderboardParticipants, m_seasonParticpant, m_currentOpponents, m_lastPipResetBroadcastTime);
}

namespace {

// The back end cuts such names to 23 characters.
constexpr const char* ParticipantType = "arena_season_participan";
constexpr const char* SeasonLeaderboard = "arena_season_leaderboar";
// The most entries asked for at once; a player ranked below them does not appear in the stored
// list.
constexpr int32 LeaderboardLength = 200;

}  // namespace

// ---- Seasons and pips

const FArenaSeason* UArenaManager::GetCurrentArenaSeason() const {
    const FDateTime Now = GetOrvexServerTime();
    for (const FArenaSeason& Season : GetGameData().ArenaSeasons) {
        // The start counts and the end does not, so when one season ends at the moment the next
        // starts, just the next one matches. If seasons overlap, the first in the list is taken.
        if (Season.server_data.start_date <= Now && Now < Season.server_data.end_date) return &Season;
    }
    // Between seasons there is none, so callers have to expect null.
    return nullptr;
}

const FArenaSeasonTemplate* UArenaManager::GetCurrentArenaSeasonTemplate() const {
    const FArenaSeason* Season = GetCurrentArenaSeason();
    return Season ? FindArenaSeasonTemplate(Season->server_data.arena_season_template_unique_key) : nullptr;
}

const FArenaSeasonTemplate* UArenaManager::FindArenaSeasonTemplate(const FString& Key) const {
    for (const FArenaSeasonTemplate& Template : GetGameData().ArenaSeasonTemplates) {
        // Keys are compared without regard to case, so a season and its template may spell the key
        // differently.
        if (EqualsIgnoreCase(Template.unique_key, Key)) return &Template;
    }
    return nullptr;
}

const FArenaGlobalData& UArenaManager::GetArenaGlobalData() const {
    return GetGlobalGameData().ArenaData;
}

UCurrencyPrice* UArenaManager::GetPipRechargeCost() const {
    return GetArenaGlobalData().PipRechargeCostPerCharacter;
}

FDateTime UArenaManager::GetLastPipResetTime() const {
    return m_LastPipResetTime.Get(
        GetPlayerProfile(), [this] { return FOrvexValueUtils::GetDateTime(GetServerData(), "lastPipResetTime"); });
}

int32 UArenaManager::GetCharacterPipCount(const FCharacterRecord& Record) const {
    const FTimespan SinceReset = GetOrvexServerTime() - GetLastPipResetTime();
    // For the first day after a reset the record's count applies; after that it is out of date and
    // the full number counts. With one pip recorded, 20 hours after the reset gives 1, and 25
    // hours gives the maximum. Tick draws the line at the same point, exactly one day still being
    // too early.
    return SinceReset <= FTimespan::FromDays(1) ? Record.mpPipCount : GetMaxPips();
}

void UArenaManager::Tick(float) {
    if (!IsOnlineReady()) return;
    bool bClockKnown = false;
    const FDateTime Now = GetOrvexServerTime(&bClockKnown);
    // Without a known server time, the pips could be announced at the wrong moment, so the check
    // waits for a later tick.
    if (!bClockKnown) return;

    // The pips are back once their reset is more than a day old, whatever the records say; each return is told once.
    const FDateTime PipsBack = GetLastPipResetTime() + FTimespan::FromDays(1);
    if (Now <= PipsBack || m_lastPipResetBroadcastTime > PipsBack) return;
    // Stored before the broadcast, and later than PipsBack, so the test above stays shut from now
    // on. After a reset on Monday at 10:00, a tick on Tuesday at 10:01 broadcasts, and the next
    // ones are silent until a newer reset time moves PipsBack forward.
    m_lastPipResetBroadcastTime = Now;
    OnArenaPipsReset.Broadcast();
}

void UArenaManager::RechargeArenaPips(FName CharacterID, FOnOrvexResponse OnComplete) {
    CallPut("recharge_arena_pips", FJsonObject{{"characterID", CharacterID.ToString()}},
            [=, this](const FOrvexResponse& Response) {
                if (Response.IsSuccess()) {
                    // The profile comes first, so listeners that look up the character during the
                    // broadcast find the recharged state.
                    ApplyProfile(Response, WholeReply);
                    OnArenaPipsChanged.Broadcast(CharacterID, GetMaxPips());
                }
                // Runs for failures too, with the response telling the caller which it was.
                OnComplete.Execute(Response);
            });
}

// ---- The player's standing

void UArenaManager::GetArenaModeData(FOnOrvexResponse OnComplete) {
    CallGet("get_arena_mode_data", [this, OnComplete](const FOrvexResponse& Response) {
        // A failed request ends here, leaving the standing and opponents from the last good reply
        // untouched.
        if (!Response.IsSuccess()) return OnComplete.Execute(Response);
        auto Reply = ConvertOrvexValueToStruct<FGetArenaModeDataResponse>(Response.GetValueView());
        ApplyProfile(Response);
        // A first value for the rank. StoreLeaderboard replaces it if the player's own entry is in
        // the list.
        m_seasonRank = Reply.seasonRank;
        m_seasonParticpant = std::move(Reply.participant);
        m_currentOpponents = std::move(Reply.matchedOpponents);
        // OnComplete is handed on and not called here, so the caller hears back once the
        // leaderboard has answered, and gets that response.
        RequestLeaderboard(OnComplete);
    });
}

void UArenaManager::RequestLeaderboard(FOnOrvexResponse OnComplete) {
    const FArenaSeason* Season = GetCurrentArenaSeason();
    const UPlayerProfile* Profile = GetPlayerProfile();
    FOrvexLeaderboardOptions Options;
    // The two groups narrow the board to the player's season and segment. Without a current season
    // or profile, the group value is an empty string and the request is still sent.
    Options.AddGroup("arenaSeasonID", Season ? Season->id : FString());
    Options.AddGroup("segmentID", Profile ? Profile->GetArenaSegmentID() : FString());
    Options.SetCount(LeaderboardLength);

    const auto OnLeaderboard = [this, OnComplete](const FOrvexResponse& Response,
                                                  const std::vector<FOrvexObjectLeaderboardEntry>& Entries,
                                                  int32 Total) {
        StoreLeaderboard(Entries, Total);
        OnComplete.Execute(Response);
    };
    UOrvexIntegration::Get().ShowObjectLeaderboard(ParticipantType, SeasonLeaderboard,
                                                   UArenaSeasonParticipantObject::StaticClass(),
                                                   UOnlineProfile::StaticClass(), Options, {this, OnLeaderboard});
}

void UArenaManager::StoreLeaderboard(const std::vector<FOrvexObjectLeaderboardEntry>& Entries, int32 Total) {
    // Total is the size of the whole board and may exceed the number of entries, so the percentile
    // is based on it and not on the list.
    m_numLeaderboardParticipants = Total;
    m_leaderboardParticipants.clear();
    for (const FOrvexObjectLeaderboardEntry& Entry : Entries) {
        // Takes the rank from the player's own entry. If no entry is the player's, the rank from
        // GetArenaModeData stands.
        if (IsPlayersEntry(Entry)) m_seasonRank = Entry.rank;
        m_leaderboardParticipants.push_back({.participant = Entry});
    }
    // A lone participant is at the top; handled apart because the formula below would divide by
    // zero.
    if (Total == 1) m_seasonPercentile = 1.0f;
    // Maps first place to 1 and last to 0: of five participants, rank 3 gives 1 - 2 / 4 = 0.5.
    // With a total of 0, the percentile keeps its previous value. The rank must be settled first,
    // hence the place after the loop.
    if (Total > 1) m_seasonPercentile = 1.0f - (float(m_seasonRank) - 1.0f) / float(Total - 1);
}

// Follows the entry to its participant object, that to its owner's profile, and compares account
// IDs. A missing or differently typed link on the way makes it false.
bool UArenaManager::IsPlayersEntry(const FOrvexObjectLeaderboardEntry& Entry) const {
    const auto* Participant = Cast<UArenaSeasonParticipantObject>(Entry.object.Get());
    const auto* Owner = Participant ? Cast<UOnlineProfile>(Participant->GetOwnerProfile()) : nullptr;
    const UPlayerProfile* Player = GetPlayerProfile();
    return Owner && Player && EqualsIgnoreCase(Owner->GetAccountId(), Player->GetAccountId());
}

// ---- Opponents and battles

bool UArenaManager::GetOpponentsNeedRefresh() const {
    return FOrvexValueUtils::GetBool(GetServerData(), "arenaOpponentsNeedRefresh");
}

void UArenaManager::RerollOpponents(FOnOrvexResponse OnComplete) {
    CallGet("reroll_opponents", [this, OnComplete](const FOrvexResponse& Response) {
        if (Response.IsSuccess()) {
            ApplyProfile(Response);
            // Replaces the whole list of opponents. After a failure the old ones stay.
            m_currentOpponents = ConvertOrvexValueToStruct<FRerollOpponentsResponse>(Response.GetValueView()).opponents;
        }
        OnComplete.Execute(Response);
    });
}

void UArenaManager::RefreshOpponentsIfNeeded(FSimpleDelegate OnComplete) {
    // With nothing to refresh, the callback runs at once, before this method returns; otherwise it
    // runs after the server's reply.
    if (!GetOpponentsNeedRefresh()) return OnComplete.Execute();
    // The response is dropped: the callback tells that the attempt is over, not that there are new
    // opponents.
    RerollOpponents([OnComplete](const FOrvexResponse&) { OnComplete.Execute(); });
}

void UArenaManager::StartArenaBattle(const FString& OpponentAccountID, UCharacterLibrary* Characters,
                                     FOnArenaBattleStarted OnComplete) {
    CallPut("start_arena_battle", FJsonObject{{"opponentAccountID", OpponentAccountID}},
            [=, this, Characters = TObjectPtr<UCharacterLibrary>(Characters)](const FOrvexResponse& Response) {
                auto Battle = ReadReply<FStartArenaBattleResponse>(Response);
                // A refusal carries the server's message to the caller in the same struct as the
                // battle, so the callback has one thing to look at.
                if (Response.IsRefusal()) Battle.Refusal = Response.GetMessage();
                if (Response.IsSuccess()) {
                    ApplyProfile(Response);
                    // Done before OnComplete, so the teams are in place and the map name is final
                    // when the caller goes on to the fight.
                    SetUpArenaBattle(Battle, *Characters);
                }
                OnComplete.Execute(Battle);
            });
}

void UArenaManager::SetUpArenaBattle(FStartArenaBattleResponse& Battle, const UCharacterLibrary& Characters) {
    SetUpFightTeams(EGameModeType::Arena, Battle.playerClientCharacters, Battle.aiPlayerClientCharacters, Characters);
    // Replaces the server's map name with the one for the fight, and works on the caller's struct
    // because OnComplete receives that same struct.
    Battle.mapName = GetFightMapName(Battle.mapName);
}

void UArenaManager::CompleteArenaBattle(const FMatchSummary& Summary, FOnArenaBattleCompleted OnComplete) {
    CallPut("complete_arena_battle", FJsonObject{{"matchSummary", ToJson(Summary)}},
            [this, OnComplete](const FOrvexResponse& Response) {
                const auto Reply = ReadReply<FCompleteArenaBattleResponse>(Response);
                if (Response.IsSuccess()) {
                    ApplyProfile(Response);
                    // Brings the participant data up to date from the reply. Rank and percentile
                    // are not touched and wait for the next leaderboard request.
                    m_seasonParticpant = Reply.participant;
                }
                OnComplete.Execute(Reply);
            });
}
