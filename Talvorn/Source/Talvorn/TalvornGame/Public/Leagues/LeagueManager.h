#pragma once

#include "Leagues/LeagueRecords.h"
#include "OrvexResponse.h"

class UCharacterLibrary;
class UPlayerProfile;
struct FMatchSummary;
struct FOnLoginResponse;

DECLARE_ENUM(ERaidDifficulty, Difficulty1, Difficulty2, Difficulty3, Max);

using FOnRaidMatchStarted = TDelegate<void(bool bSuccess, const FString& MapName)>;
using FLeagueSyncStepComplete = std::function<void(const FOrvexResponse&, ELeagueSyncType)>;
using FLeagueRosterComplete = std::function<void(const FOrvexResponse&, std::vector<FOrvexLeagueMember>, float)>;

/// The player's league, kept in step with the back end. A league is a clan there; the back end checks every rule.
class ULeagueManager : public UObject {
    DECLARE_CLASS(ULeagueManager, UObject)
public:
    ULeagueManager();

    /// Unless the leagues are switched off, follows every login from now on.
    void Initialize();
    void Deinitialize();

    static ELeagueRank RankFromRole(const FString& Role);
    static FString RoleFromRank(ELeagueRank Rank);

    bool IsInLeague() const { return !PlayerLeague.Data.id.empty(); }
    int32 GetLeagueCoins() const;

    // ---- Keeping in step. Menus that show the league call RequestSync first.

    /// Fetches what SyncState says is missing, and completes once nothing is left to fetch. A failed step keeps
    /// SyncState as it was, so that the next request fetches again, and hands its failure to the waiters.
    void RequestSync(FOrvexResponseDelegate OnComplete);
    void RunNextSync();
    void OnSyncStepComplete(const FOrvexResponse& Response, ELeagueSyncType Step);

    void RequestLeaguesForPlayer(FLeagueSyncStepComplete OnComplete);
    void RequestLeagueProfile(FLeagueSyncStepComplete OnComplete);
    void RequestLeagueData(FLeagueSyncStepComplete OnComplete);
    void RequestLeagueRoster(const FString& LeagueId, FLeagueRosterComplete OnComplete);
    void RequestLeagueProgression(FLeagueSyncStepComplete OnComplete);
    void RequestJoinableLeagues(FLeagueSyncStepComplete OnComplete);
    void RequestRaidInstances(FLeagueSyncStepComplete OnComplete);

    /// Replaces the member of the same account, whatever its case, or adds one.
    void UpdateMemberFromValue(const FJsonValue& Value);
    /// Members and league profiles carry the characters as an object keyed by id.
    static FOrvexLeagueMember ParseLeagueMember(const FJsonValue& Value);
    static FLeagueProfile ParseLeagueProfile(const FJsonValue& Value);
    /// Empty unless it is an object of objects.
    static std::vector<FCharacterRecord> ConvertOrvexValueToCharacterRecords(const FJsonValue& Value);

    // ---- The league raid. Each completes with a failure until the raids are there.

    void SelectRaidBattle(ELeagueRaidBattleType Battle, ERaidDifficulty Difficulty, FOrvexResponseDelegate OnComplete);
    void StartRaidMatch(UCharacterLibrary* Characters, FOnRaidMatchStarted OnComplete);
    void EndRaidMatch(const FMatchSummary& Summary, FOrvexResponseDelegate OnComplete, float DamageDealt);

    FLeagueProfile PlayerLeague;
    std::vector<FLeagueProfile> JoinableLeagues;
    std::vector<FLeagueRaidInstance> RaidInstances;
    /// Its member_limit is the most members a league has.
    FClanType LeagueClanType;
    FLeagueGlobalData GlobalData;
    ELeagueManagerSyncState SyncState = ELeagueManagerSyncState::AssociatedLeaguesNeeded;

private:
    UPlayerProfile* GetPlayerProfile() const;
    void OnLoginSucceeded(const FOnLoginResponse& Response);
    /// The downloaded league tuning, when there is one.
    void CopyLeagueTuning();
    FLeagueSyncStepComplete MakeStepCompletion();
    void AdoptLeagueFromRosters(const FOrvexResponse& LeaguesReply, FLeagueSyncStepComplete OnComplete);

    std::shared_ptr<std::vector<ELeagueSyncType>> SyncQueue = std::make_shared<std::vector<ELeagueSyncType>>();
    std::vector<FOrvexResponseDelegate> SyncCompletions;
    FDelegateHandle m_LoginHandle;
    /// The first failed step of the sync that is running.
    std::optional<FOrvexResponse> m_SyncFailure;
};
