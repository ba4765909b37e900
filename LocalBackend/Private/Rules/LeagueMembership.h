#pragma once

#include "Backend/Call.h"

// Who belongs to a league, and with what rank. Members are ranked member < officer < leader; what is kept for a member
// (pay, lent mercenaries) asks here whether they still belong, so these rules depend on nothing else of a league.

/// The member record of that account; it does not exist when there is none.
FDocument MemberOf(const FDocument& League, const FString& AccountId);
bool IsActive(const FDocument& Member);
int32 CountActiveMembers(const FDocument& League);

/// 0 for none, then member, officer, leader.
int32 RankOfRole(const FString& Role);
/// Refuses the call unless the player is an active member of the league, and of that rank at least.
FDocument RequireMember(FCall& Call, const FDocument& League, int32 MinimumRank = 1);
