#pragma once

#include "Backend/Call.h"

// A league's raid: the battles of the one raid template, fought at one of three difficulties.

inline constexpr const char* RaidTemplateKey = "TestRaidTemplate_01";
inline constexpr int64 RaidDifficultyCount = 3;
/// Where a league keeps when its last raid ended, beside what the game reads of it.
inline constexpr const char* RaidEndedAtKey = "raidEndedAt";

const FJsonValue& RaidTemplate(FCall& Call);
/// The template's battle of that type, or null.
const FJsonValue& BattleOfType(FCall& Call, const FString& Type);
/// A battle's record of who hurt its enemy by how much, with every tactic at its first level.
FJsonObject NewFightRecord(FCall& Call, const FString& Type);
/// The league's last raid ended less than a day ago. Until it has rested that day, no one begins its next raid: not
/// its officers nor its leader, made up or real, however often its members come and go.
bool IsRestingFromRaid(FCall& Call, const FDocument& League);
/// Makes the league's current raid instance, at that battle and difficulty, and returns it.
FDocument BeginRaid(FCall& Call, const FDocument& League, const FString& Type, int64 Difficulty);
