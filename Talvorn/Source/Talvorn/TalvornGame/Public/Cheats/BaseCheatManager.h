#pragma once

#include "GameEnums.h"
#include "Profile/ProfileRecords.h"
#include "Progression/ResourceMissionManager.h"
#include "Progression/TutorialType.h"
#include "UI/Framework/MenuTypes.h"
#include "World/CheatManager.h"

class FOrvexResponse;
class UOrvexLobby;
class ULeagueManager;
class UOnlineGameData;
class UPlayerAccountManager;
class UPlayerProfile;
class UTalvornGameInstance;

DECLARE_ENUM(EProfileType, Player, QA, Bot);

/// The developers' console commands, in every map. Each reaches the game through the game instance, and the cheat
/// functions of a development server through the plug-in; a command whose player, profile or manager is missing
/// does nothing. Its messages are on-screen lines keyed by this object, so a newer one replaces the older.
class UBaseCheatManager : public UCheatManager {
    DECLARE_CLASS(UBaseCheatManager, UCheatManager)
public:
    static constexpr float MessageSeconds = 20.0f;
    static constexpr FLinearColor SuccessColor = FLinearColor::FromBytes(0, 255, 0);
    static constexpr FLinearColor FailureColor = FLinearColor::FromBytes(255, 0, 0);

    UTalvornGameInstance* GetTalvornGameInstance() const;
    UPlayerAccountManager* GetPlayerAccountManager() const;
    UOnlineGameData* GetOnlineGameData() const;
    /// Null when no player is signed in.
    ULeagueManager* GetLeagueManager() const;
    void ShowMessage(const FString& Text, FLinearColor Color = SuccessColor, float Seconds = MessageSeconds);

    /// Where `Edit` opens the account's page; empty for nowhere.
    FString CommunitySiteUrl;

    // ---- The account
    void Login();
    void LoginWithUUID(const FString& _uuid);
    void LoadAccount(const FString& _accountID);
    void LoadProfile(const FString& _accountID);
    void SetSessionToken(const FString& _token);
    void CheckAccountInfo();
    void SetUsername(const FString& _username);
    void SetPassword(const FString& _password);
    void SetDisplayName(const FString& _displayname);
    void ResetProfile();
    void RefreshProfileData();
    void SaveProfileData();
    void TestServerSideCode();
    void Edit();
    void CheatLinkToConsole(const FString& ShortCode);
    void CheatUnlinkFromConsole();
    void CreateShortCode();
    void LoadNotifications();
    void LoadObjects(const FString& _slug);
    void LoadLobbies();
    void CreateLobby();
    void SendChatMessage(const FString& _message);
    void SyncInbox();
    void ReadInboxMessages(int32 _messageIndex);
    void AcceptInboxMessages(int32 _messageIndex);
    void DeleteInboxMessages(int32 _messageIndex);
    void GoToMenu(EMenuType menuType);
    void GetMainMenuData();

    // ---- Economy and roster
    void CheatAddCurrency(ECurrencyType type, int32 amount);
    void CheatAddAllCurrency(int32 amount);
    void IHaveMoney();
    void CheatAddHeroShards(FName CharacterID, int32 Amount);
    void CheatAddAllHeroShards(int32 Amount);
    void CheatAddChar(FName charID, int32 level, int32 starRating, int32 passiveLevel, int32 sp1Level, int32 sp2Level,
                      int32 sp3Level, int32 supLevel);
    void CheatAddAllCharsDebug(int32 level, int32 starRating, bool includeDisabledCharacters,
                               bool includeNonPlayableCharacters);
    void CheatAddAllChars(int32 level, int32 starRating);
    void CheatAddAllGearInternal(int32 level, bool includeDisabledCharactersGear);
    void CheatAddAllGear(int32 level);
    void CheatAddXPConsumable(EXPCurrencyAmount amount, ECharacterCardClasses cardClass, int32 quantity);
    void RefillAccountEnergy();
    void CheatSetProfileType(EProfileType _type);
    void ClearAccountEnergy();
    void CheatEquipCharGear(FName characterID);
    void UseXPConsumable(FName characterID, EXPCurrencyAmount amount, ECharacterCardClasses cardClass, int32 quantity);
    void SetTeam(FName firstChar, FName secondChar, FName thirdChar, ETeamType teamType);
    void SetSingleplayerTeam(FName firstChar, FName secondChar, FName thirdChar);
    void SetMultiplayerTeam(FName firstChar, FName secondChar, FName thirdChar);
    void MarkGearAsSeen(FName GUID);
    void UnlockTalentSlot(FName characterID, int32 slotIndex);
    void RerollTalent(FName characterID, int32 slotIndex);
    void ConfirmTalentReroll(bool accept);
    void PurchaseSkill(FName characterID);

    // ---- Progression
    void CheatRechargeAllPips();
    void CheatCompleteAllDailyMissions();
    void CheatNewDay();
    void UnlockAllCampaignProgression();
    void ClearAllCampaignProgression();
    void UnlockCampaignProgressionToBattle(const FString& BattleName, int32 Difficulty, int32 StarRating);
    void SimulateCampaignProgressionToBattle(const FString& BattleName, int32 Difficulty, int32 StarRating,
                                             int32 NumTimesToRepeat);
    void ResetCampaignBattleRetries();
    void UnlockAllResourceMissionProgression();
    void ClearAllResourceMissionProgression();
    void ResetAllResourceMissionRetries();
    void ForceResourceMissionDay(EWeekday DayOfWeek);
    void StartRemoteMission(int32 _slotIndex, const FString& _missionID, const FString& _characterID);
    void EndRemoteMission(int32 _slotIndex);
    void PurchaseRemoteMissionUpgrade();
    void RechargeArenaPips(FName characterID);
    void ClaimDailyMissionReward();
    void CheatGoToNextTutorial();
    void CheatSetFTUECompleted(bool bSetDynamicCompleted);
    void SkipFTUE(bool bSetDynamicCompleted);
    void CheatRestartFTUE();
    void CheatCompleteDynamicTutorial(ETutorialType TutorialType);
    void ResetAchievements();
    void ShowAchievementsUI();
    void ForceMap(FName mapCode);
    void ForceLowMaps(int32 onOff);

    // ---- Reports, the process and memory
    void PrintRemoteMissions();
    void PrintAvailableMissions(FName _characterID);
    void PrintXPConsumables();
    void PrintCharacterThreatValues();
    void PrintRewardsForLootTable(FName uniqueKey);
    void PrintOpponentsForThreatValue(int32 threatLevel, int32 resultLimit);
    void PrintPossibleRewardsForLootTable(FName uniqueKey);
    void PrintGuaranteedRewardsForLootTable(FName uniqueKey);
    void PrintRemoteMissionSlots();
    void PrintCostsToEndRemoteMissionEarly();
    void PrintDailyMissions();
    void PrintInboxMessages(int32 _messageIndex);
    void Gear();
    void PrintAvailableLobbies();
    void PrintPlayersInJoinedLobbies();
    void PrintServerTimes();
    void RestartGame();
    void SigAbrt();
    void SigSegv();
    void SigBus();
    void SigFpe();
    void CheatLogMem();
    void LogMem();
    void CheatSuperMemTest();

    /// The texts that a report command writes, for its caller to test.
    static FString FormatRemoteMissions(const std::vector<struct FRemoteMission>& Missions);
    static FString FormatMinutes(int32 Minutes);

protected:
    UPlayerProfile* GetPlayerProfile() const;

    /// Sends a cheat function's body, or none, as the development server expects it.
    void CallCheat(const FString& Function, FJsonValue Body, std::function<void(const FOrvexResponse&)> OnReply);
    /// Applies the reply's profile on success: a cheat's reply is the profile itself, unless `ProfileKey` names the
    /// member that holds it. The reply may come after travel has taken this object: the profile is still applied,
    /// through the game instance; only the messages are dropped.
    void CallCheatForProfile(const FString& Function, FJsonValue Body, const FString& SuccessText = {},
                             const FString& FailureText = {}, const FString& ProfileKey = {});
    /// The body of a cheat that names the caller's account.
    FJsonObject WithAccount(FJsonObject Body) const;

private:
    void PerformInboxAction(int32 Index, int32 Action);

    /// The lobby that `CreateLobby` made, held while its session is open.
    TObjectPtr<UOrvexLobby> m_CreatedLobby;
};
