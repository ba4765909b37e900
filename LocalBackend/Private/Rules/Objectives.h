#pragma once

#include <array>
#include <string_view>

#include "Backend/Call.h"

// The deeds that daily missions and achievements count. The modes report each one here, and only here.

enum class EDeed {
    CampaignBattleWon,
    HeroicBattleWon,
    ChallengeBattleWon,
    ArenaFightReported,
    ResourceBattleWon,
    OperationEnded,
    DailyMissionClaimed,
    /// A skill, the passive and the super included, raised by a level.
    SkillUpgraded,
    /// A piece of gear fed others, whether or not they brought it a level: the game's Upgrade of a piece.
    GearUpgraded,
    /// A chest bought and opened; each chest of a bulk purchase is one.
    ChestOpened,
    TalentRerolled,
};

/// The daily missions in the game's order, which is also the order of their definitions in the game data.
inline constexpr std::array<std::string_view, 11> DailyMissionNames{"Login",
                                                                    "WinCampaignBattles",
                                                                    "WinHeroicCampaignBattles",
                                                                    "CompleteRemoteMissions",
                                                                    "WinResourceMissions",
                                                                    "PlayArenaBattles",
                                                                    "UpgradeSkill",
                                                                    "UpgradeGear",
                                                                    "OpenChest",
                                                                    "RerollTalent",
                                                                    "PlayConsoleGame"};

/// Counts the deed, done that many times at once. Call it once the function's checks have passed and from the part
/// that a resend does not run again, so that it counts once.
void CountDeed(FCall& Call, EDeed Deed, int64 Times = 1);

/// Today's daily missions. The day's first use keeps yesterday's list as the second and opens today's, with the
/// login already done.
FDocument TodaysMissions(FCall& Call);
/// Brings every offered mission of today's list to its target, for a developer: what is claimed stays claimed.
void CompleteTodaysMissions(FCall& Call);

/// The player's record of an achievement, made at zero when it is missing. The counts of what the player holds
/// (account level, characters owned) are brought up to date first.
FDocument AchievementRecord(FCall& Call, std::string_view Kind);
/// Brings the counts of what the player holds up to date, as each sign-in does.
void CountHoldings(FCall& Call);
