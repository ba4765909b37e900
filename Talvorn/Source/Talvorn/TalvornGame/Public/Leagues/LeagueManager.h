#pragma once

#include <deque>
#include <map>

#include "Leagues/LeagueRecords.h"
#include "OrvexResponse.h"

class UCharacterCardData;
class UCharacterLibrary;
class UCurrencyPrice;
class UReward;
class UOnlineGameDataManager;
class UPlayerProfile;
struct FMatchSummary;
struct FOnLoginResponse;
struct FTeam;

DECLARE_ENUM(ERaidDifficulty, Difficulty1, Difficulty2, Difficulty3, Max);

/// A value that the raid menus carry along.
void MakeSharedLeagueRaidMenuData(std::shared_ptr<int64>& OutValue);
/// What each member with damage on a raid enemy gets when it falls: 500 soft currency.
void AddFixedRaidReward(std::vector<TObjectPtr<UReward>>& Rewards);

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

    // ---- Reading the league as the last sync or action left it

    bool IsInLeague() const { return !PlayerLeague.Data.id.empty(); }
    FString GetLeagueID() const { return PlayerLeague.Data.id; }
    int32 GetLeagueCoins() const;
    void GetLeagueCreationPrices(std::vector<TObjectPtr<UCurrencyPrice>>& OutPrices) const;
    void MakeLeaguePublicData(FLeaguePublicData& OutData, const FLeagueProfile& League) const;
    static int32 CountActiveMembers(const std::vector<FOrvexLeagueMember>& Members);
    /// The members, and apart from them the applicants.
    void GetLeagueMemberData(std::vector<std::shared_ptr<FLeagueMemberData>>& OutMembers,
                             std::vector<std::shared_ptr<FLeagueMemberData>>& OutApplicants) const;
    static void MakeLeagueMemberData(const FOrvexLeagueMember& Member,
                                     std::vector<std::shared_ptr<FLeagueMemberData>>& Out);
    /// By tag exactly; an empty text lists the public leagues that the player has not applied to.
    void SearchLeagues(std::vector<std::shared_ptr<FLeaguePublicData>>& OutResults, const FString& Text) const;
    ELeagueRank GetLocalPlayerRank() const;
    ELeagueRank GetMemberRank(const FString& AccountId) const;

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

    // ---- Membership and running the league. Each completes once, with the plug-in's response.

    /// Completes after the league has been fetched, with the result of the creation itself.
    void CreateLeague(const FLeagueCreateData& Data, FOrvexResponseDelegate OnComplete);
    /// Joins each joinable league of that tag that anyone may join, and applies to the others. Without one it
    /// sends nothing and fails at once.
    void JoinOrApplyToLeague(const FString& PublicId, FOrvexResponseDelegate OnComplete);
    void JoinLeague(const FLeagueProfile& League, FOrvexResponseDelegate OnComplete);
    void ApplyToLeague(const FLeagueProfile& League, FOrvexResponseDelegate OnComplete);
    /// Completes after the joinable leagues have been fetched, with the result of leaving.
    void LeaveLeague(FOrvexResponseDelegate OnComplete);
    /// Sends only the settings that changed; the name stays.
    void EditLeague(const FLeagueCreateData& Data, FOrvexResponseDelegate OnComplete);
    void EditLeagueData(const FJsonObject& Body, FOrvexResponseDelegate OnComplete);
    // A member that is not there, or whose rank cannot move so, fails with ClientError and sends nothing.
    void PromoteMember(const FString& AccountId, FOrvexResponseDelegate OnComplete);
    void DemoteMember(const FString& AccountId, FOrvexResponseDelegate OnComplete);
    void UpdateMemberRole(const FString& AccountId, ELeagueRank NewRank, FOrvexResponseDelegate OnComplete);
    /// The kicked member stays in Members, with the record of the reply.
    void KickMember(const FString& AccountId, FOrvexResponseDelegate OnComplete);
    void ChangeLeagueOwnership(const FString& AccountId, FOrvexResponseDelegate OnComplete);
    /// Admits an applicant as a member, or turns them away, which takes their record out of Members.
    void AnswerApplication(const FString& AccountId, bool bAdmit, FOrvexResponseDelegate OnComplete);
    void CheckIntoLeague(FOrvexResponseDelegate OnComplete);

    /// "free", "open" or "closed".
    static FString RecruitmentStateOf(ELeagueVisibility Visibility, ELeagueJoinability Joinability);

    // ---- Perks and upgrades

    void SpendPerkPoint(const FString& PerkID, FOrvexResponseDelegate OnComplete);
    /// Takes back every point, for hard currency.
    void ResetPerks(FOrvexResponseDelegate OnComplete);
    /// Lends one of the player's characters to the league, in that mercenary slot. Picks reach the back end in the
    /// order they were made: each is sent once the one before it has its reply, so that the league keeps the last.
    void SetMercenary(const FString& CharacterID, int32 SlotIndex, FOrvexResponseDelegate OnComplete);
    // An officer or the leader buys the next level with the league's coins.
    void UpgradePerks(FOrvexResponseDelegate OnComplete);
    void UpgradeArmory(FOrvexResponseDelegate OnComplete);
    void UpgradeMercenaries(FOrvexResponseDelegate OnComplete);

    /// The attack, defense and utility trees, always three, as the player has spent on them.
    void GetPerkTrees(std::vector<std::shared_ptr<FPerkTreeData>>& OutTrees) const;
    void BuildPerkTree(const FString& TreeKey, FPerkTreeData& Tree) const;
    int32 GetLocalMemberPerkLevel(const FString& PerkKey) const;
    int32 GetLocalMemberSpentPerkPoints() const;
    int32 FindPerkTreeIndex(const FString& TreeKey) const;
    int32 FindPerkIndex(const FString& PerkKey) const;
    const FLeaguePerk* FindPerkDefinition(const FString& PerkKey) const;
    /// The perks with points in the tiers before each tree's first locked one: those that act in fights.
    void GetActivePerks(std::vector<std::shared_ptr<FPerkData>>& OutPerks) const;

    // The league's upgrades. A stored level outside a tuning table reads as a level of 0 values.

    void GetPerksUpgradeData(FPerksUpgradeData& Record) const;
    void GetMercenaryUpgradeData(FMercenaryUpgradeData& Record) const;
    void GetPerkUpgradeLevels(std::vector<std::shared_ptr<FPerksUpgradeData>>& OutList) const;
    void GetArmoryUpgradeLevels(std::vector<std::shared_ptr<FArmoryUpgradeData>>& OutList) const;
    void GetMercenaryUpgradeLevels(std::vector<std::shared_ptr<FMercenaryUpgradeData>>& OutList) const;

    /// The player's characters, each marked with the mercenary slot that lends it.
    void GetOwnMercenaryCards(const UCharacterLibrary& Characters,
                              std::vector<TObjectPtr<UCharacterCardData>>& OutCards) const;
    /// The characters that the other members lend, slot by slot.
    void GetLeagueMercenaryCards(const UCharacterLibrary& Characters,
                                 std::vector<TObjectPtr<UCharacterCardData>>& OutCards) const;

    // ---- The league raid

    void SelectRaidBattle(ELeagueRaidBattleType Battle, ERaidDifficulty Difficulty, FOrvexResponseDelegate OnComplete);
    void StartRaidMatch(UCharacterLibrary* Characters, FOnRaidMatchStarted OnComplete);
    void EndRaidMatch(const FMatchSummary& Summary, FOrvexResponseDelegate OnComplete, float DamageDealt);
    /// Sets the fight up from the start's reply; gives the map.
    FString ApplyRaidBattleStart(const FOrvexResponse& Reply, const UCharacterLibrary& Characters);

    /// Null while no raid is under way, or when its instance has not been fetched.
    const FLeagueRaidInstance* GetCurrentRaidInstance() const;
    /// The enemy of the current battle with its damage log and tactics; an empty enemy when the raid's records
    /// do not name one. Battle names another battle of the raid, one already fought, whose enemy it gives instead.
    void GetRaidEnemyData(const UCharacterLibrary& Characters, std::shared_ptr<FLeagueRaidEnemyData>& OutEnemy,
                          std::optional<ELeagueRaidBattleType> Battle = {}) const;
    /// Every battle of the raid, once for each difficulty. The raid under way shows its damage at its own
    /// difficulty, and its tactics on its current battle.
    void GetRaidManagementEnemyData(const UCharacterLibrary& Characters,
                                    std::vector<std::vector<std::shared_ptr<FLeagueRaidEnemyData>>>& OutLists) const;
    /// The tactics that the current battle's enemy has taken up.
    void GetRaidTactics(const FLeagueRaidInstanceServerData& ServerData,
                        std::vector<std::shared_ptr<FLeagueRaidTacticUIData>>& OutTactics) const;
    static FString GetMemberDisplayName(const std::vector<FOrvexLeagueMember>& Members, const FString& AccountID);
    void GetRaidTeam(FTeam& OutTeam) const;
    int32 FindRaidTemplateIndex(const FString& Key) const;
    int32 FindRaidTacticIndex(const FString& Key) const;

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
    /// The completion of the sync's query of that step, which it sends next.
    FLeagueSyncStepComplete MakeStepCompletion(ELeagueSyncType Step);
    /// Sends an action. A refusal tells the player the back end's reason, unless the menu that asked says so itself.
    void Act(const FString& Function, FJsonObject Body, std::function<void(const FOrvexResponse&)> OnSuccess,
             FOrvexResponseDelegate OnComplete, bool bMenuTellsRefusal = false);
    /// Sends the first of the mercenary picks that wait.
    void SendMercenaryPick();
    /// Runs the sync, then completes with the action's own response.
    void SyncThenComplete(const FOrvexResponse& Response, FOrvexResponseDelegate OnComplete);
    FOrvexLeagueMember* FindMember(const FString& AccountId);
    /// The player's day of the check-in that the back end last accepted: its reply is the member's record, which does
    /// not bring the day record that it marked.
    FDateTime m_CheckedInOn;
    /// Replaces the instance of the same key, or adds it.
    void StoreRaidInstance(const FJsonValue& Record);
    const FOrvexLeagueMember* FindLocalMember() const;
    const UOnlineGameDataManager* GetGameData() const;
    void AdoptLeagueFromRosters(const FOrvexResponse& LeaguesReply, uint32 Query, FLeagueSyncStepComplete OnComplete);
    /// Numbers a query of that step, for `IsNewestQuery`.
    uint32 NextQuery(ELeagueSyncType Step) { return ++m_QueriesSent[Step]; }
    /// Whether no query of that step was sent after this one. Only the newest query's reply is stored: an older one
    /// that comes late holds what the back end knew before, and would undo what the newer reply brought.
    bool IsNewestQuery(ELeagueSyncType Step, uint32 Query) const;

    std::shared_ptr<std::vector<ELeagueSyncType>> SyncQueue = std::make_shared<std::vector<ELeagueSyncType>>();
    std::vector<FOrvexResponseDelegate> SyncCompletions;
    FDelegateHandle m_LoginHandle;
    /// The first failed step of the sync that is running.
    std::optional<FOrvexResponse> m_SyncFailure;
    std::map<ELeagueSyncType, uint32> m_QueriesSent;
    /// The same count for the queries that the sync sent: only the newest of a step reports it to the sync.
    std::map<ELeagueSyncType, uint32> m_SyncQueriesSent;
    struct FMercenaryPick {
        FString CharacterID;
        int32 SlotIndex = 0;
        FOrvexResponseDelegate OnComplete;
    };
    /// The picks not yet answered, oldest first; the first is the one on its way.
    std::deque<FMercenaryPick> m_MercenaryPicks;
};
