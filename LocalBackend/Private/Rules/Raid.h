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

/// Whether pay for the player's own defeat of that raid's enemy reaches them now. A player is paid for one raid's
/// defeats a day, their own day (`PlayersToday`), whichever league's it is and the sample leagues' too, so that
/// founding league after league, taking each one's raid, pays no more than staying in one.
bool TakesRaidPay(FCall& Call, const FString& RaidKey);
/// Keeps a member's pay for a defeat in the league's raid until they next come to the league, dated by the day on
/// their calendar in which the enemy fell. Nothing is kept for one who is no longer an active member.
void KeepRaidShare(FCall& Call, const FDocument& League, const FString& AccountId, const FString& RaidKey,
                   int64 Amount);
/// Pays the player what the league kept for them while they are an active member. Each share counts against the day
/// in which its enemy fell, so one collected late takes no later day; what that day no longer allows is gone.
void PayRaidShares(FCall& Call, const FDocument& League);
/// What the league kept for the member is lost with their membership, as they leave or are put out, or the league is
/// disbanded; pay kept by a back end of before goes with them.
void ForfeitRaidShares(FCall& Call, const FDocument& League, const FString& AccountId);
