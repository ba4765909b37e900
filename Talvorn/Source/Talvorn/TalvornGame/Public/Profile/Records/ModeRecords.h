/*
 * Describes the playable modes: story chapters, campaigns, remote missions, resource missions and
 * challenges. Apart from remote missions, which are defined by duration and payout, the modes hold
 * full battle definitions by value and refer to completion rewards, where they have them, by table
 * name. A challenge is split into a reusable template and a dated run that refers to it by key.
 */
#pragma once

#include "Profile/Records/BattleRecords.h"

struct FChapter {
    DECLARE_STRUCT(FChapter)
    FName ChapterName;
    FName CompletionRewardTableID;
    std::vector<FBattleDefinition> BattleList;
};

struct FStoryModeData {
    DECLARE_STRUCT(FStoryModeData)
    FName uniqueKey;
    std::vector<FChapter> Chapters;
};

struct FCampaign {
    DECLARE_STRUCT(FCampaign)
    FName CampaignName;
    int32 NumberOfDifficulties = 0;
    // There is room for three table names whatever NumberOfDifficulties says, so a fourth
    // difficulty would need a larger array.
    std::array<FName, 3> CompletionRewardTableID{};
    std::vector<FBattleDefinition> BattleList;
};

struct FCampaignModeData {
    DECLARE_STRUCT(FCampaignModeData)
    FName uniqueKey;
    std::vector<FCampaign> Campaigns;
    int32 MaxStarRating = 3;
    // This limit and the length of RetryCost are set separately, so change them together.
    int32 MaxNumRetries = 3;
    std::vector<int32> RetryCost;
};

/// A mission that characters are sent away on; it pays when its time is up.
struct FRemoteMission {
    DECLARE_STRUCT(FRemoteMission)
    FString uniqueKey;
    // The part after the dot names the object inside the package before it, so both halves must
    // change when the asset is renamed.
    FStringAssetReference UIData = "/Game/UI/Assets/RemoteMissions/DefaultRemoteMission_Data.DefaultRemoteMission_Data";
    int32 DurationMinutes = 0;
    int32 MinThreatLevel = 0;
    int32 XPReward = 0;
    int32 SoftCurrencyReward = 0;
    // These three chances are not entries of one weighted table and needn't add up to one; the
    // defaults are 5 percent each.
    float ChanceForGear = 0.05f;
    float ChanceForCharacterShards = 0.05f;
    float ChanceForHardCurrency = 0.05f;
};

struct FResourceMissionData {
    DECLARE_STRUCT(FResourceMissionData)
    FName ResourceMissionName;
    FStringAssetReference UIData =
        "/Game/UI/Assets/ResourceMissions/DefaultResourceMission_Data.DefaultResourceMission_Data";
    std::array<FBattleDefinition, 8> BattleList{};
};

/// The resource missions, one for each day of the week.
struct FResourceMissionsData {
    DECLARE_STRUCT(FResourceMissionsData)
    FName uniqueKey;
    int32 NumberOfMissions = 0;
    int32 NumberOfDifficulties = 0;
    int32 MaxNumberOfAttempts = 0;
    std::vector<int32> RetryCost;
    // The array has seven elements even when NumberOfMissions is lower; that count does not resize
    // it.
    std::array<FResourceMissionData, 7> ResourceMissionDatas{};
};

struct FChallengeServerData {
    DECLARE_STRUCT(FChallengeServerData)
    FDateTime start_date;
    FDateTime end_date;
    FName challenge_template_unique_key;
};

/// One scheduled run of a challenge template.
struct FChallenge {
    DECLARE_STRUCT(FChallenge)
    FName id;
    FChallengeServerData server_data;
};

struct FChallengeTemplate {
    DECLARE_STRUCT(FChallengeTemplate)
    FName uniqueKey;
    FName ChallengeCharacterID;
    FName CompletionRewardTableID;
    std::vector<FBattleDefinition> BattleList;
    FStringAssetReference UIData = "/Game/UI/Assets/Challenges/DefaultChallenge_Data.DefaultChallenge_Data";
};
