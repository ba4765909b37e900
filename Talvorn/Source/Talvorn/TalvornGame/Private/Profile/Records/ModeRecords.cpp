/*
 * Lists for reflection the fields of the game mode records: story chapters, campaigns, remote and
 * resource missions, and challenges.
 */
#include "Profile/Records/ModeRecords.h"

REFLECT(FChapter) {
    FIELDS(ChapterName, CompletionRewardTableID, BattleList);
}

REFLECT(FStoryModeData) {
    FIELDS(uniqueKey, Chapters);
}

REFLECT(FCampaign) {
    // The map names inside BattleList do not stay as delivered: unless exported maps are disabled,
    // RebuildTypedData adds a suffix to them.
    FIELDS(CampaignName, NumberOfDifficulties, CompletionRewardTableID, BattleList);
}

REFLECT(FCampaignModeData) {
    FIELDS(uniqueKey, Campaigns, MaxStarRating, MaxNumRetries, RetryCost);
}

REFLECT(FRemoteMission) {
    FIELDS(uniqueKey, UIData, DurationMinutes, MinThreatLevel, XPReward, SoftCurrencyReward, ChanceForGear,
           ChanceForCharacterShards, ChanceForHardCurrency);
}

REFLECT(FResourceMissionData) {
    FIELDS(ResourceMissionName, UIData, BattleList);
}

REFLECT(FResourceMissionsData) {
    FIELDS(uniqueKey, NumberOfMissions, NumberOfDifficulties, MaxNumberOfAttempts, RetryCost, ResourceMissionDatas);
}

REFLECT(FChallengeServerData) {
    FIELDS(start_date, end_date, challenge_template_unique_key);
}

REFLECT(FChallenge) {
    // Challenges are converted from the record's root because id sits beside server_data; their
    // templates come from the data part.
    FIELDS(id, server_data);
}

REFLECT(FChallengeTemplate) {
    FIELDS(uniqueKey, ChallengeCharacterID, CompletionRewardTableID, BattleList, UIData);
}
