#pragma once

#include "Profile/Records/ArenaRecords.h"
#include "Profile/Records/CharacterData.h"
#include "Profile/Records/EconomyRecords.h"
#include "Profile/Records/GearData.h"
#include "Profile/Records/LeagueRecords.h"
#include "Profile/Records/ProgressionRecords.h"

/// The one record of global tuning in the downloaded game data. Here and in every nested record the member
/// names are the back end's keys, spelling included.
struct FGlobalGameData {
    DECLARE_STRUCT(FGlobalGameData)
    int32 MaxAccountLevel = 0;
    std::vector<FAccountLevelStatRow> AccountLevelStats;
    FTalentData Talents;
    FSkillData Skills;
    FGearData Gear;
    FEnergyManagerData EnergyManagerData;
    FDamageData DamageData;
    int32 ServerResetHourUTC = 0;
    int32 LocalDailyResetHour = 0;
    FAIBehaviorDefinition PlayerAutoPlayBehaviorDefinition;
    FChallengeGlobalData ChallengeData;
    FCharacterGlobalData CharacterData;
    FLeagueGlobalData LeagueData;
    FArenaGlobalData ArenaData;
    FStoreGlobalData StoreData;
    FRemoteMissionGlobalData RemoteMissionData;
    FAchievementGlobalData AchievementData;
    FDailyMissionGlobalData DailyMissionData;
    FTutorialGlobalData TutorialData;
};
