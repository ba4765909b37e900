#pragma once

#include "Core/Ticker.h"
#include "Core/TimerManager.h"
#include "Leagues/LeagueManager.h"
#include "OnlineData/CampaignMenuData.h"
#include "OnlineData/ChallengeMenuData.h"
#include "OnlineData/LeagueMenuData.h"
#include "OnlineData/MainMenuData.h"
#include "OnlineData/MatchResultsMenuData.h"
#include "OnlineData/MissionMenuData.h"
#include "OnlineData/PreFightMenuData.h"
#include "OnlineData/StoreMenuData.h"
#include "OnlineData/StoryMenuData.h"
#include "OnlineData/UpgradeEntryData.h"
#include "Progression/ResourceMissionManager.h"

struct FBreakdownGearResponse;
class UAchievementManager;
class UArenaManager;
class UDailyMissionManager;
class UMPHubMenuData;
class UMPLeaderboardMenuData;
class UMPRewardsListData;
struct FArenaSeasonTemplateData;
class UCollectionMenuData;
class URemoteMissionsCharacterSelectMenuData;
class UEnergyManager;
class UGearCardData;
class UGearRosterMenuData;
class UTalent;
class UUpgradeMenuData;
class UXPConsumableMenuData;
struct FCampaign;
struct FCampaignModeData;
struct FCampaignProgressionData;
struct FChallengeProgressionData;
struct FActivityLogEntry;
struct FMultiplayerOpponentRecord;

struct FTutorialBattleData {
    DECLARE_STRUCT(FTutorialBattleData)
    std::vector<FCharacterDefinition> PlayerCharacters;
    std::vector<FCharacterDefinition> AICharacters;
    FBattleDefinition Battle;
};

/// The menus' one door to the player's data: it builds what they show, and sends what they do. Its outer is the game
/// instance.
///
/// A queued request is answered in a later tick, once somebody is logged in. Any other operation completes with a
/// failure when nobody is. A data object belongs to the object that its completion is bound to; a struct lasts only
/// while the completion runs.
class UOnlineGameData : public UObject, public FTickableObject {
    DECLARE_CLASS(UOnlineGameData, UObject)
public:
    template <class... Data>
    using TCompletion = TDelegate<void(bool bSuccess, Data...)>;
    using FOnResult = TDelegate<void(EOrvexResult)>;
    /// On success the fight is set up, and the caller only has to travel to the map.
    using FOnStarted = TCompletion<const FString& /*MapName*/>;
    using FOnSimulated = TDelegate<void(const FSimulateBattleMenuResponse&)>;
    using FItemCards = std::vector<TObjectPtr<UItemData>>;

    void Initialize();
    void Tick(float DeltaTime) override;

    UTalvornGameInstance* GetOwnerGameInstance() const;
    // Null while nobody is logged in.
    UPlayerProfile* GetPlayerProfile() const;
    UEnergyManager* GetEnergyManager() const;
    UArenaManager* GetArenaManager() const;

    // Both fire at every profile update, changed or not.
    TEvent<const FPersistentMenuData&> OnCurrencyAmountsChanged;
    TEvent<int32> OnAccountLevelChanged;

    // The top bar, the main menu and the account. The reads are queued.

    void GetCurrencyAmounts(TCompletion<const FPersistentMenuData&> OnComplete);
    void GetPlayerModuleData(TCompletion<const FPlayerModuleData&> OnComplete);
    void GetMainMenuData(TCompletion<UMainMenuData*> OnComplete);
    void GetDailyLoginMenuData(TCompletion<const FDailyLoginMenuData&> OnComplete);
    void GetEnergyReplenishPopupData(TCompletion<UEnergyReplenishPopupData*> OnComplete);
    void GetPlayerIconPopupData(TCompletion<UPlayerIconPopupData*> OnComplete);
    void ClaimDailyReward(TCompletion<> OnComplete);
    void ClaimTimedCurrencyPackRewards(TCompletion<> OnComplete);
    /// By the name of an EDailyMission or an EAchievement. The completion runs whatever the answer.
    void ClaimDailyMissionReward(FName MissionName,
                                 TDelegate<void(const FClaimDailyMissionRewardMenuResponse&)> OnComplete);
    void ClaimAchievementReward(FName AchievementName,
                                TDelegate<void(const FClaimDailyMissionRewardMenuResponse&)> OnComplete);
    void RefillAccountEnergy(FOnResult OnComplete);
    void SetScreenName(const FString& DisplayName, TCompletion<> OnComplete);
    void SetAvatar(const TAssetPtr<UTexture2D>& Image, FOnResult OnComplete);

    // Choosing a battle and a team. What needs no call may be answered before the operation returns.

    void GetCampaignProgression(TCompletion<const FCampaignMenuData&> OnComplete);
    /// Opens the battles of one difficulty that the player has reached, up to the current one.
    static void FindCampaignBattle(const FCampaignModeData& Mode, const FCampaign& Campaign,
                                   const FCampaignProgressionData* Progress, std::vector<FCampaignNodeData>& Nodes,
                                   int32 Difficulty);
    void GetChallengeEventMenuData(TCompletion<UChallengeMenuData*> OnComplete);
    /// Hands the chapters back half a second later, on the world's clock, as a reply from the back end would come.
    void GetStoryMenuData(std::vector<FStoryChapter> Chapters,
                          TCompletion<const std::vector<FStoryChapter>&> OnComplete);
    /// Today on the player's calendar, 0 for Monday.
    uint8 GetResourceMissionWeekday() const;
    /// Fetches the progression first. Only today's event is open, and only it lists its missions.
    void GetResourceMissionsMenuData(TCompletion<UResourceMissionsMenuDataObj*> OnComplete);
    void GetPreFightMenuData(TCompletion<UPreFightMenuData*> OnComplete, UBasePreFightMenuCachedState* State);
    void GetMPPreFightMenuData(TCompletion<const FMPPreFightMenuData&> OnComplete, const FString& OpponentAccountID);
    void GetEditTeamMenuData(TCompletion<const FEditTeamMenuData&> OnComplete, ETeamType Team);
    UMultiplayerOpponentData* CreateOpponentData(const FMultiplayerOpponentRecord& Opponent) const;
    /// A failure still gives the opponents that were on offer before.
    void RerollArenaOpponents(TCompletion<const std::vector<TObjectPtr<UMultiplayerOpponentData>>&> OnComplete);
    void RechargeArenaPips(FName CharacterID, FOnResult OnComplete);
    /// Refreshes the player's standing and the leaderboard first. Outside a season it succeeds with no data.
    void GetArenaModeData(TCompletion<UMPHubMenuData*> OnComplete);
    /// The season's reward tiers, rank tiers first, and the tier that holds a player of that rank and percentile.
    void AddArenaRewardTiers(UMPHubMenuData& Data, const FArenaSeasonTemplateData& Tiers, int32 Rank,
                             float Percentile) const;
    void SetTeam(const FTeam& Team, TCompletion<> OnComplete);
    // The older arena menus' requests, which the back end no longer answers: they do nothing and never complete.
    void GetMPLeaderboardData(TCompletion<UMPLeaderboardMenuData*> OnComplete);
    void GetMPActivityLogData(TCompletion<const std::vector<FActivityLogEntry>&> OnComplete);
    void SimulateMPBattle(const FString& OpponentAccountID);

    // Leagues. Each action completes once; without a league manager, at once with false.

    void CreateLeague(const FLeagueCreateData& Data, TCompletion<const FLeagueCreateResult&> OnComplete);
    void EditLeague(const FLeagueCreateData& Data, TCompletion<const FLeagueCreateResult&> OnComplete);
    /// By the league's tag: joins a league that anyone may join, and applies to any other.
    void JoinLeague(const FString& LeagueID, TCompletion<const FLeagueJoinedResult&> OnComplete);
    void RequestJoinLeague(const FString& LeagueID, FOrvexResponseDelegate OnComplete);
    void LeaveLeague(TCompletion<> OnComplete);
    /// Completes before it returns.
    void SearchLeagues(const FString& SearchText, TCompletion<const FLeagueSearchResult&> OnComplete);
    /// There is no way to invite yet, so it always fails.
    void InviteToLeague(const FString& PlayerName, TCompletion<> OnComplete);
    /// Completes with the rank that the member holds afterwards.
    void PromoteLeagueMember(const FString& AccountID, TCompletion<ELeagueRank> OnComplete);
    void DemoteLeagueMember(const FString& AccountID, TCompletion<ELeagueRank> OnComplete);
    void KickLeagueMember(const FString& AccountID, TCompletion<> OnComplete);
    void AnswerLeagueApplication(const FString& AccountID, bool bAdmit, TCompletion<> OnComplete);
    void ChangeLeagueOwnership(const FString& AccountID, TCompletion<> OnComplete);
    void CheckIntoLeague(TCompletion<const FLeagueCheckInResults&> OnComplete);
    // The perk completions get the perks as they stand afterwards, and the upgrades the level afterwards, whatever
    // the result.
    void SpendPerkPoint(const FString& PerkID, TCompletion<const FPerksMenuData&> OnComplete);
    void ResetPerks(TCompletion<const FPerksMenuData&> OnComplete);
    void UpgradeArmory(TCompletion<const FLeagueUpgradeResult&> OnComplete);
    void UpgradeMercenaries(TCompletion<const FLeagueUpgradeResult&> OnComplete);
    void UpgradePerks(TCompletion<const FLeagueUpgradeResult&> OnComplete);
    void SetMercenary(const FString& CharacterID, int32 SlotIndex, TCompletion<> OnComplete);

    // The league menus' data. The intro and the hub fetch what the league lacks first, and fail with a failed fetch
    // (the hub still gives what it holds); the others answer before they return.

    void GetLeagueIntroMenuData(TCompletion<const FLeagueIntroMenuData&> OnComplete);
    void GetLeagueHubMenuData(TCompletion<const FLeagueHubMenuData&> OnComplete);
    /// Fails for a league without active members.
    void GetLeagueRosterMenuData(TCompletion<const FLeagueRosterMenuData&> OnComplete);
    void GetLeagueEditMenuData(TCompletion<const FLeagueEditMenuData&> OnComplete);
    void GetLeagueRaidManagementMenuData(TCompletion<const FLeagueRaidManagementMenuData&> OnComplete);
    void GetLeagueRaidLogMenuData(TCompletion<const FLeagueRaidLogMenuData&> OnComplete);
    /// The current battle's enemy, or that of Battle, another of the raid that has been fought.
    void GetLeagueRaidLogMenuDataFor(std::optional<ELeagueRaidBattleType> Battle,
                                     TCompletion<const FLeagueRaidLogMenuData&> OnComplete);
    void GetLeagueRaidMenuData(TCompletion<const FLeagueRaidMenuData&> OnComplete);
    void GetPerksMenuData(TCompletion<const FPerksMenuData&> OnComplete);
    void GetLeagueUpgradesMenuData(TCompletion<const FLeagueUpgradeMenuData&> OnComplete);
    void GetMercMenuData(TCompletion<const FMercenaryMenuData&> OnComplete);
    /// Hands the record back, as a request would, after the simulated request delay.
    void GetLeagueIconPopupData(const FLeagueIconPopupData& Data, TCompletion<const FLeagueIconPopupData&> OnComplete);
    void GetMercSelectionMenuData(const FMercenarySelectionMenuData& Data,
                                  TCompletion<const FMercenarySelectionMenuData&> OnComplete);

    // Starting a fight, or winning it without one.

    void StartCampaignBattle(FName CampaignName, FName BattleName, EDifficulty Difficulty, bool bRepeatable,
                             FOnStarted OnComplete);
    void SimulateCampaignBattle(FName CampaignName, FName BattleName, EDifficulty Difficulty, bool bRepeatable,
                                FOnSimulated OnComplete);
    void PurchaseCampaignBattleRetries(TCompletion<> OnComplete, FName CampaignName, FName BattleName,
                                       EDifficulty Difficulty);
    void StartResourceMissionBattle(EWeekday Day, EResourceMissionDifficulty Difficulty, FName MissionName,
                                    FName BattleName, FOnStarted OnComplete);
    void SimulateResourceMissionBattle(EWeekday Day, EResourceMissionDifficulty Difficulty, FName MissionName,
                                       FName BattleName, FOnSimulated OnComplete);
    void StartChallengeBattle(FName ChallengeID, EDifficulty Difficulty, FOnStarted OnComplete);
    void StartArenaBattle(const FString& OpponentAccountID, FOnStarted OnComplete);
    void SelectRaidBattle(ELeagueRaidBattleType Battle, ERaidDifficulty Difficulty, TCompletion<> OnComplete);
    void StartRaidMatch(FOnStarted OnComplete);
    /// Travels to the fight itself.
    void StartTutorialBattle();
    /// Sets the fight up, and completes the name of its map.
    void CreateTutorialBattleData(FTutorialBattleData& Battle);

    // Reporting a fight. However a report ends, its results become ready.

    void CompleteCampaignBattle(const FMatchSummary& Summary, int32 StarRating);
    void CompleteResourceMissionBattle(const FMatchSummary& Summary);
    void CompleteChallengeBattle(const FMatchSummary& Summary);
    void CompleteArenaBattle(const FMatchSummary& Summary);
    void EndRaidMatch(const FMatchSummary& Summary, float DamageDealt);
    void CompleteTutorialBattle(const FMatchSummary& Summary);
    /// Answered once the last fight's report is back. A later call, start or simulation drops the completion.
    void GetMatchResultsData(TCompletion<UMatchResultsMenuData*> OnComplete);

    // Cards for rewards. A reward that no card can show gives null.

    UItemData* CreateRewardItemData(const UReward* Reward) const;
    /// The card of a reward that a purchase has granted.
    UItemData* CreateRewardDataFromReceipt(const UReward* Reward) const { return CreateRewardItemData(Reward); }
    /// What the reward surely gives.
    FItemCards CreateRewardDataList(UReward* Reward) const;
    /// What the reward can give.
    FItemCards CreateBattleRewardData(UReward* Reward) const;
    // The same two for a whole loot table.
    FItemCards CreateSpecialOfferData(FName LootTableName) const;
    FItemCards CreateCampaignRewardData(FName LootTableName) const;

    // The store.

    /// Null for an item that no card can show.
    UItemData* CreateStoreItemData(UStoreItemData* Item) const;
    /// Queued.
    void GetMainStoreMenuData(TCompletion<const FStoreMenuData&> OnComplete, EStoreType Store);

    // Operations and objectives. The reads are queued.

    void GetRemoteMissionsCharacterSelectMenuData(TCompletion<URemoteMissionsCharacterSelectMenuData*> OnComplete);
    void GetRemoteMissionsMenuData(TCompletion<URemoteMissionsMenuData*> OnComplete);
    void GetRemoteMissionsMissionSelectMenuData(TCompletion<URemoteMissionsMissionSelectMenuData*> OnComplete,
                                                FName CharacterID, int32 ThreatLevel);
    void GetObjectivesMenuData(TCompletion<UObjectivesMenuData*> OnComplete);

    // The roster. The reads are queued.

    void GetCollectionMenuData(TCompletion<UCollectionMenuData*> OnComplete);
    void GetGearRosterMenuData(TCompletion<UGearRosterMenuData*> OnComplete);
    void GetXPConsumableMenuData(FName CharacterID, TCompletion<UXPConsumableMenuData*> OnComplete);
    void GetUpgradeMenuData(TCompletion<UUpgradeMenuData*> OnComplete, FName CharacterID);

    // Upgrading characters and gear. The back end checks each request.

    void PromoteCharacter(FName CharacterID, TCompletion<> OnComplete);
    void UseXPConsumables(FName CharacterID, const std::vector<FXPConsumableUseCommand>& Consumables,
                          FOnResult OnComplete);
    void PurchaseSkillUpgrade(FName CharacterID, ESpecialAbilities Ability, TCompletion<USkillEntryData*> OnComplete);
    void UnlockTalentSlot(FName CharacterID, int32 SlotIndex, TCompletion<> OnComplete);
    void RerollTalent(FName CharacterID, int32 SlotIndex,
                      TCompletion<UTalentEntryData* /*Current*/, UTalentEntryData* /*Rerolled*/> OnComplete);
    void ConfirmTalentReroll(bool bAcceptPendingTalent, TCompletion<> OnComplete);
    static std::vector<TObjectPtr<UCharacterEffectDefinition>> GetTalentEffects(const UTalent* Talent,
                                                                                ETalentRarity Rarity);
    /// By EGearSlotType, with no name for an empty slot.
    void SetAllGear(FName CharacterID, const std::array<FName, NumGearSlots>& GearGUIDs, TCompletion<> OnComplete);
    /// The target's new card is null on failure, or when the profile no longer holds it.
    void BreakdownGear(const std::vector<FName>& GearGUIDs, FName TargetGUID,
                       TDelegate<void(const FBreakdownGearResponse&, UGearCardData* Target)> OnComplete);
    void RerollRandomGearEffect(FName GearGUID, int32 EffectIndex, TCompletion<UGearCardData*> OnComplete);
    void MarkNewGearAsSeen(const std::vector<FName>& GearGUIDs, TCompletion<> OnComplete);
    /// An open talent slot of the record, as the menus show it.
    UTalentEntryData* CreateTalentEntry(const FCharacterRecord& Record, int32 SlotIndex, const FString& TalentID,
                                        ETalentRarity Rarity) const;

private:
    ULeagueManager* GetLeagueManager() const;
    std::shared_ptr<FLeaguePublicData> MakePlayerLeaguePublicData() const;
    FPerksMenuData MakePerksMenuData() const;
    /// The upgrade's level as the league holds it, once the action has completed.
    void Upgrade(void (ULeagueManager::*Action)(FOrvexResponseDelegate), int32 FLeagueProgressionServerData::*Level,
                 TCompletion<const FLeagueUpgradeResult&> OnComplete);
    using FCards = std::vector<TObjectPtr<UCharacterCardData>>;
    using FRequest = std::function<void(UPlayerProfile&)>;
    using FReplyHandler = std::function<void(const FOrvexResponse&)>;
    enum class EApplyProfile { OnSuccess, Always };

    static UObject* GetOwnerOf(const FDelegateBase& Completion);
    UCharacterLibrary& GetCharacters() const;
    void Enqueue(FRequest Request);
    void OnProfileUpdated(UPlayerProfile* Profile);

    /// Sends the action, and takes the profile from the reply before the handler sees it.
    void PutAction(const FString& Function, FJsonValue Body, FReplyHandler OnReply,
                   EApplyProfile When = EApplyProfile::OnSuccess, FString ProfilePath = {});
    FOrvexResponseDelegate MakeActionHandler(FReplyHandler OnReply, EApplyProfile When, FString ProfilePath);
    UGearCardData* FindGearCard(FName GearGUID) const;
    UUpgradeMenuData* CreateUpgradeMenuData(const UPlayerProfile& Profile, FName CharacterID) const;
    USkillEntryData* CreateSkillEntry(FName CharacterID, const FCharacterRecord& Record,
                                      ESpecialAbilities Ability) const;

    std::vector<TObjectPtr<UItemData>> CreateObjectiveRewards(const std::vector<TObjectPtr<UReward>>& Rewards) const;
    void AddDailyObjectives(UObjectivesMenuData& Data, UObject* Owner, const UDailyMissionManager& Missions) const;
    void AddLeagueObjectives(UObjectivesMenuData& Data, UObject* Owner) const;
    void AddAchievements(UObjectivesMenuData& Data, UObject* Owner, const UAchievementManager& Achievements) const;
    void AddResourceMissions(UResourceEventButtonData& Event, const FResourceMissionData& Mission,
                             const FResourceMissionProgressionData& Progress) const;
    void CreateChallengeDifficultyData(UChallengeMenuData& Data, const FChallenge& Challenge,
                                       const FChallengeTemplate& Template,
                                       const FChallengeProgressionData& Progression) const;
    void GetArenaPreFightMenuData(TCompletion<UPreFightMenuData*> OnComplete);
    UMPHubMenuData* CreateArenaHubData(UObject* Outer, const UArenaManager& Arena) const;
    UMPRewardsListData* CreateTierRewards(UObject* Outer, const std::vector<TObjectPtr<UReward>>& SeasonRewards,
                                          const std::vector<TObjectPtr<UReward>>& DailyRewards) const;

    FItemCards CreateRewardCards(const FResolvedRewards& Rewards) const;
    UItemData* CreateShardCard(FName CharacterName, int32 Quantity) const;
    /// Only what depends on the kind of the item.
    UItemData* CreateCardOfKind(const UStoreItemData* Item) const;
    UWidgetCarouselData* CreateCarouselData(UObject* Owner) const;
    std::vector<TObjectPtr<UTimeBasedCurrencyPackRewardAndData>> CreatePackPayouts() const;

    FCards GetTeamCards(ETeamType Team) const;
    FCards GetTutorialCards() const;
    /// Forgets the last fight's results. Gives the profile, if there is one.
    UPlayerProfile* BeginMatch();
    void RecordPreMatchState(FCards Cards);
    FOnBattleStarted MakeStartHandler(FOnStarted OnComplete);
    FSimulateBattleMenuResponse MakeSimulationResponse(bool bSuccess, const FRewardsReceipt& Receipt) const;
    /// Gives the profile to report for; without one the results are made ready at once.
    UPlayerProfile* BeginReport(bool bWon);
    void FinishMatch(FRewardsReceipt Rewards, FCards Cards);
    void CreateMatchResultsMenuData();

    std::vector<FRequest> m_PendingDataRequests;

    FCards m_prefightClientCharacters;
    FCards m_postfightClientCharacters;
    int32 m_preMatchAccountLevel = 0;
    int32 m_preMatchBattleRating = 0;
    TCompletion<UMatchResultsMenuData*> m_matchResultsCallback;
    bool m_bMatchResultsReady = false;
    bool m_bLastMatchWon = false;
    FRewardsReceipt m_lastMatchRewards;
    FString m_lastMatchRewardsNote;
    FTimerHandle m_StoryDelay;
    FTimerHandle m_LeagueIconPopupDelay;
    FTimerHandle m_MercSelectionDelay;
};
