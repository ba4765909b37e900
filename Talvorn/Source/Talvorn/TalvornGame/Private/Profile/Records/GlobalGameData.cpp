/*
 * Lists for reflection the fields of the one global record that gathers the settings of the game's
 * separate systems.
 */
#include "Profile/Records/GlobalGameData.h"

REFLECT(FGlobalGameData) {
    FIELDS(MaxAccountLevel, AccountLevelStats, Talents, Skills, Gear, EnergyManagerData, DamageData, ServerResetHourUTC,
           LocalDailyResetHour, PlayerAutoPlayBehaviorDefinition, ChallengeData, CharacterData, LeagueData, ArenaData,
           StoreData, RemoteMissionData, AchievementData, DailyMissionData, TutorialData);
}
