/*
 * Answers who belongs to a league and how high they rank, from the member records alone.
 * RequireMember builds on the other lookups to refuse a call; a missing record counts as not
 * active.
 */
#include "Rules/LeagueMembership.h"

#include "Backend/Refusal.h"

namespace {

// A role's place here is its rank: "user" is 1, "officer" 2 and "leader" 3, so reordering changes
// permissions.
constexpr std::array Roles{"", "user", "officer", "leader"};

}  // namespace

FDocument MemberOf(const FDocument& League, const FString& AccountId) {
    return League["members"].FindBy("account_id", FJsonValue(AccountId));
}

bool IsActive(const FDocument& Member) {
    return Member["status"].Text() == "ACTIVE";
}

int32 CountActiveMembers(const FDocument& League) {
    return int32(std::ranges::count_if(League["members"].Children(), IsActive));
}

int32 RankOfRole(const FString& Role) {
    const auto Found = std::ranges::find(Roles, Role);
    return Role.empty() || Found == Roles.end() ? 0 : int32(Found - Roles.begin());
}

FDocument RequireMember(FCall& Call, const FDocument& League, int32 MinimumRank) {
    const FDocument Member = MemberOf(League, Call.GetAccountId());
    // Standing is tested before rank, so an applicant is refused whatever role the record carries.
    Require(IsActive(Member), "You are not a member of that league.");
    Require(RankOfRole(Member["role"].Text()) >= MinimumRank, "Your rank does not allow that.");
    return Member;
}
