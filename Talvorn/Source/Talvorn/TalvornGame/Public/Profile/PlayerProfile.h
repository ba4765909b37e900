#pragma once

#include "Core/PlayersDay.h"
#include "OrvexResponse.h"
#include "Profile/BaseProfile.h"

class UAchievementManager;
class UArenaManager;
class UCampaignManager;
class UChallengeManager;
class UDailyMissionManager;
class UEnergyManager;
class UInboxManager;
class ULeagueManager;
class UOnlineGameDataManager;
class UPushedStateRefresh;
class UPrice;
class URemoteMissionManager;
class UResourceMissionManager;
class UTalvornGameInstance;
class UTutorialManager;

/// What the badges of the menus show. The first two are 0 or 1.
struct FProfileNotificationCounts {
    DECLARE_STRUCT(FProfileNotificationCounts)
    int32 bCharacterNeedsAttention = 0;
    int32 bFreeChestAvailable = 0;
    int32 NumNewMessages = 0;
    int32 NumCompletedRemoteMissions = 0;
    int32 NumClaimableRewards = 0;
};

/// The signed-in player's profile, and the owner of the managers of its features. The game writes only the settings;
/// progress is the back end's, and changes when a reply brings it. A count that the profile lacks reads as -1.
class UPlayerProfile : public UBaseProfile {
    DECLARE_CLASS(UPlayerProfile, UBaseProfile)
public:
    // Owners and managers.

    UTalvornGameInstance* GetGameInstance() const;
    UOnlineGameDataManager* GetOnlineGameDataManager() const;
    UInboxManager* GetInboxManager() const { return m_InboxManager; }
    UPushedStateRefresh* GetPushedStateRefresh() const { return m_PushedStateRefresh; }
    UEnergyManager* GetEnergyManager() const { return m_EnergyManager; }
    ULeagueManager* GetLeagueManager() const { return m_LeagueManager; }
    URemoteMissionManager* GetRemoteMissionManager() const { return m_RemoteMissionManager; }
    UDailyMissionManager* GetDailyMissionManager() const { return m_DailyMissionManager; }
    UArenaManager* GetArenaManager() const { return m_ArenaManager; }
    UChallengeManager* GetChallengeManager() const { return m_ChallengeManager; }
    UCampaignManager* GetCampaignManager() const { return m_CampaignManager; }
    UResourceMissionManager* GetResourceMissionManager() const { return m_ResourceMissionManager; }
    UAchievementManager* GetAchievementManager() const { return m_AchievementManager; }
    UTutorialManager* GetTutorialManager() const { return m_TutorialManager; }

    void OnCreated() override { CreateManagers(); }
    /// Makes those that do not exist yet. Some listen for the login's reply, so this must come before it.
    void CreateManagers();
    /// Takes the managers off the events of objects that outlive the profile.
    void UnbindManagers();
    void OnProfileDataUpdated() override;
    /// Works out all the notification counts anew, and broadcasts them.
    void UpdateFreeChestState();

    TEvent<const FProfileNotificationCounts&> OnNotificationCountsChanged;

    // Settings. A change stays on this device until SaveProfileData.

    bool GetShouldShowDamageText() const;
    bool GetShouldChatPreview() const;
    bool GetShouldShowPushNotifications() const;
    bool GetShouldFacebookConnect() const;
    bool GetShouldGameCenterConnect() const;
    float GetMasterVolume() const;
    float GetMusicVolume() const;
    void SetShouldShowDamageText(bool bShow);
    void SetShouldChatPreview(bool bShow);
    void SetShouldShowPushNotifications(bool bShow);
    void SetMasterVolume(float Volume);
    void SetMusicVolume(float Volume);
    void SetDisplayName(const FString& DisplayName);
    void SaveProfileData(FOrvexResponseDelegate OnComplete = {});

    // The collection and the teams.

    std::vector<FCharacterRecord> GetCharacterRecords() const;
    /// The ids of those records.
    std::vector<FName> GetCharacterCollection() const;
    std::vector<FName> GetSingleplayerTeam() const;
    std::vector<FName> GetLeagueRaidTeam() const;
    std::vector<FName> GetTeam(ETeamType Team) const;
    /// How many consumables of an EXPCurrencyAmount and an ECharacterCardClasses are held; 0 outside the table.
    int32 GetXPConsumableTable(int32 AmountType, int32 CardClass) const;
    bool HasPendingRerolledTalent() const;
    FTalentReroll GetPendingRerolledTalent(bool* bFound = nullptr) const;

    // Currencies.

    int32 GetCurrencyAmount(ECurrencyType Currency) const;
    int32 GetCurrency(ECurrencyType Currency) const { return GetCurrencyAmount(Currency); }
    int32 GetSoftCurrency() const { return GetCurrencyAmount(ECurrencyType::SoftCurrency); }
    int32 GetHardCurrency() const { return GetCurrencyAmount(ECurrencyType::HardCurrency); }
    int32 GetSimKeys() const { return GetCurrencyAmount(ECurrencyType::SimKey); }
    int32 GetAccountEnergy() const;
    int32 GetLeagueCurrency() const;
    /// Always true of a price in real money, and never of no price.
    bool CanAfford(const UPrice* Price) const;

    // The store and the calendar.

    /// An empty record for a store that has none.
    FStoreRestockRecord GetStoreRestockRecord(int32 StoreIndex) const;
    std::vector<FStoreChestRecord> GetChestStoreRecords() const;
    std::vector<FTimedCurrencyPackRecord> GetTimedCurrencyPackRecords() const;
    bool IsFreeChestAvailable() const;
    /// A fresh record, of the player's today, until the back end has one for it.
    FDailyRecord GetTodaysDailyRecord() const;
    int32 GetLoginCountForMonth() const;

    // Level and tutorials.

    /// From 1 to the game data's highest level.
    int32 GetAccountLevel() const;
    /// The account level for a level that the profile stores: from 1 up to the game data's maximum.
    int32 ClampAccountLevel(int32 StoredLevel) const;
    int32 GetAccountXP() const;
    /// 1 for a level that the game data has no row for.
    int32 GetXPToNextLevel() const;
    FPlayerFTUEProgress GetFTUEProgress() const;

private:
    bool DoesAnyCharacterNeedAttention() const;

    TObjectPtr<UInboxManager> m_InboxManager;
    TObjectPtr<UPushedStateRefresh> m_PushedStateRefresh;
    TObjectPtr<UEnergyManager> m_EnergyManager;
    TObjectPtr<ULeagueManager> m_LeagueManager;
    TObjectPtr<URemoteMissionManager> m_RemoteMissionManager;
    TObjectPtr<UDailyMissionManager> m_DailyMissionManager;
    TObjectPtr<UArenaManager> m_ArenaManager;
    TObjectPtr<UChallengeManager> m_ChallengeManager;
    TObjectPtr<UCampaignManager> m_CampaignManager;
    TObjectPtr<UResourceMissionManager> m_ResourceMissionManager;
    TObjectPtr<UAchievementManager> m_AchievementManager;
    TObjectPtr<UTutorialManager> m_TutorialManager;
};

/// The player's day as the back end keeps it (`GetPlayersDay`): its latest day record until that ends, and then the
/// device's date. Everything that the game shows of a day (its record, missions, weekday, calendar month, free
/// reroll and the refill's price) goes by its date, and what renews with the day counts down to its end; with nobody
/// signed in it is the device's date. bValid is as `GetOrvexServerTime` gives it: the day goes by the server's time
/// even while the device's clock has been set and is not yet measured again, and no day begins on the device's clock.
FPlayersDay GetPlayersDay(const UPlayerProfile* Profile, bool* bValid = nullptr);
/// The date of the player's day, midnight on the device's calendar.
FDateTime GetPlayersToday(const UPlayerProfile* Profile, bool* bValid = nullptr);
/// The moment on the server's clock (UTC, as `GetOrvexServerTime` reads it) at which the player's day ends, which no
/// later change of the device's offset brings sooner, as the change to summer time would a local midnight.
FDateTime GetEndOfPlayersDay(const UPlayerProfile* Profile);
/// Where a countdown to `Ends`, the end of one of the player's days as `GetEndOfPlayersDay` gave it, reaches zero:
/// later while that day goes on past it, as it does once the device's zone has gone back an hour (the end of summer
/// time, or a journey west), and `Ends` itself otherwise.
FDateTime GetEndOfPlayersDay(const UPlayerProfile* Profile, FDateTime Ends);
