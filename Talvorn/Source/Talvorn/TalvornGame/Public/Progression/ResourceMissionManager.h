#pragma once

#include "Profile/Records/ModeRecords.h"
#include "Progression/ProgressionManager.h"

class UTexture2D;
struct FMatchSummary;

DECLARE_ENUM(EWeekday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, MAX);
DECLARE_ENUM(EResourceMissionDifficulty, VeryEasy, Easy, MediumEasy, Medium, MediumHard, Hard, VeryHard, Expert, MAX);

/// The battle last started.
struct FResourceMissionBattleInfo {
    DECLARE_STRUCT(FResourceMissionBattleInfo)
    EWeekday DayOfTheWeek = EWeekday::Monday;
    EResourceMissionDifficulty Difficulty = EResourceMissionDifficulty::VeryEasy;
    FName ResourceMissionName;
    FName BattleName;
};

struct FResourceMissionProgressionData {
    DECLARE_STRUCT(FResourceMissionProgressionData)
    /// A bit for each difficulty.
    uint32 completedBitField = 0;
    FName resourceMissionName;
    int32 numRetries = 0;
    int32 numRetriesPurchased = 0;
    FDateTime lastRetryUpdateTime;
};

struct FResourceMissionsProgressionData {
    DECLARE_STRUCT(FResourceMissionsProgressionData)
    std::array<FResourceMissionProgressionData, EnumIndex(EWeekday::MAX)> resourceMissionProgressionDatas{};
};

struct FCompleteResourceBattleResponse {
    DECLARE_STRUCT(FCompleteResourceBattleResponse)
    FRewardsReceipt rewardsReceipt;
    FResourceMissionsProgressionData resourceMissionsProgressionData;
};

using FOnResourceMissionsProgressionData = TDelegate<void(bool bSuccess, const FResourceMissionsProgressionData*)>;
using FOnResourceMissionsProgressionAndData =
    TDelegate<void(bool bSuccess, const FResourceMissionsProgressionData*, const FResourceMissionsData*)>;
using FOnCompleteResourceBattle = TDelegate<void(bool bSuccess, const FCompleteResourceBattleResponse&)>;

/// How a day's mission looks in the menus. The game data names it by path.
class UResourceMissionDataAsset : public UDataAsset {
    DECLARE_CLASS(UResourceMissionDataAsset, UDataAsset)
public:
    FText Title;
    FText Description;
    TAssetPtr<UTexture2D> RewardIcon;
    TAssetPtr<UTexture2D> MainTileBackground;
    TAssetPtr<UTexture2D> SubTileBackground;
};

/// The resource missions: a fight for each day of the week, with a limited number of attempts.
class UResourceMissionManager : public UProgressionManager {
    DECLARE_CLASS(UResourceMissionManager, UProgressionManager)
public:
    void GetResourceMissionsProgressionData(FOnResourceMissionsProgressionData OnComplete);
    /// The same, together with the game data's missions.
    void RefreshProgressionData(FOnResourceMissionsProgressionAndData OnComplete);
    /// On the player's own calendar.
    EWeekday GetCurrentDayOfWeek() const;

    void StartResourceMissionBattle(EWeekday Day, EResourceMissionDifficulty Difficulty, FName MissionName,
                                    FName BattleName, UCharacterLibrary* Characters, FOnBattleStarted OnComplete);
    /// Wins the battle without a fight.
    void SimulateResourceMissionBattle(EWeekday Day, EResourceMissionDifficulty Difficulty, FName MissionName,
                                       FName BattleName, FOnCompleteResourceBattle OnComplete);
    /// Reports the battle that was started last.
    void CompleteResourceMissionBattle(const FMatchSummary& Summary, FOnCompleteResourceBattle OnComplete);
    void PurchaseResourceMissionRetries(EWeekday Day, FOnServerCallComplete OnComplete);

    void UnlockAllResourceMissionProgressionCheat();
    void ClearAllResourceMissionProgressionCheat();
    void ResetResourceMissionRetriesCheat();
    /// The day is the clock's alone, so this does nothing.
    void ForceDayOfWeek(EWeekday) {}

    bool CachedProgressionData = false;
    FResourceMissionsProgressionData ResourceMissionsProgressionData;
    FResourceMissionBattleInfo CachedCurrentResourceMissionBattleInfo;
    // A day chosen by a developer. Neither is read: the back end would not accept another day than its own.
    bool IsDayForced = false;
    EWeekday ForcedDayOfWeek = EWeekday::Monday;

private:
    /// False when the reply has no usable progression.
    bool ReadProgressionData(const FOrvexResponse& Response);
    FString ApplyBattleStartReply(const FOrvexResponse& Response, const FResourceMissionBattleInfo& Battle,
                                  const UCharacterLibrary& Characters);
    void OnBattleOver(const FOrvexResponse& Response, const FOnCompleteResourceBattle& OnComplete);
    /// Keeps the day.
    void ForgetCurrentBattle();
    void SendCheat(const FString& Function);
};
