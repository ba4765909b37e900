#pragma once

#include "Rules/LeagueMembership.h"

// Leagues: clans of players, kept in one shared document. A player is an active member of one league at most.

inline constexpr int32 LeagueMemberLimit = 30;

/// Every league by id, with the sample ones put in on first use.
FDocument AllLeagues(FCall& Call);
/// Refuses the call when there is no such league.
FDocument LeagueById(FCall& Call, const FString& Id);
/// The league in which the player is active; it does not exist when there is none.
FDocument LeagueOfPlayer(FCall& Call);
/// Puts the player into the league, with what other members see of them, or refreshes that.
FDocument AddPlayer(FCall& Call, const FDocument& League, const FString& Status, const FString& Role);
/// Withdraws the player's applications to every league.
void EndApplications(FCall& Call);
/// Ends the lending of the member's mercenaries, paying for them, and forfeits what the league kept for them, as the
/// member leaves the league or is put out of it.
void EndMembership(FCall& Call, const FDocument& League, const FString& AccountId);
/// What other members see of the player, brought up to date from their profile.
void RefreshOwnRecord(FCall& Call, const FDocument& League);

/// "recruitment_state" from the league's settings.
FString RecruitmentState(const FJsonValue& ServerData);

/// What the active members' raid teams threaten together.
double CombinedThreat(FCall& Call, const FDocument& League);
/// The league, its members and progression as the game reads them.
FJsonObject LeagueProfileRecord(FCall& Call, const FDocument& League);
/// The league's coins, upgrades and raid keys.
FJsonObject ProgressionRecord(const FDocument& League);
/// The league alone.
FJsonObject LeagueDataRecord(const FDocument& League);
