/*
 * Plays the part of the made-up members of a league, for whom nobody signs in. SettleApplications
 * goes through the leagues and admits the player, drops the application or leaves it waiting,
 * depending on who leads. StartRaidByOfficers begins a raid when an active made-up member of
 * sufficient rank is there to do it. Both tell made-up members from real ones by the lack of a
 * stored profile.
 */
#include "Rules/LeagueLeaders.h"

#include "Rules/League.h"
#include "Rules/Player.h"
#include "Rules/Raid.h"

namespace {

constexpr FTimespan ApplicationLifetime(7 * FTimespan::TicksPerDay);

FDocument LeaderOf(const FDocument& League) {
    return League["members"].FindBy("role", FJsonValue("leader"));
}

/// What the made-up leader makes of the player's application.
bool Admits(FCall& Call, const FDocument& League) {
    return CountActiveMembers(League) < LeagueMemberLimit &&
           GetAccountLevel(Call) >= League["MinimumAccountLevel"].Int();
}

}  // namespace

bool IsMadeUp(FCall& Call, const FDocument& Member) {
    return Member.Exists() && !Call.DocumentOf(Member["account_id"].Text(), "profile").IsObject();
}

void SettleApplications(FCall& Call) {
    for (FDocument League : AllLeagues(Call).Children()) {
        FDocument Application = MemberOf(League, Call.GetAccountId());
        if (Application["status"].Text() != "APPLIED") continue;
        // A league without a leader lands here too, since IsMadeUp is false for a missing member.
        // The application then waits until seven full days have passed.
        if (!IsMadeUp(Call, LeaderOf(League))) {
            if (Call.Now - Application["status_changed_at"].Date() >= ApplicationLifetime) Application.Remove();
        } else if (!LeagueOfPlayer(Call).Exists() && Admits(Call, League)) {
            // This also removes the application being settled, so AddPlayer writes a new record.
            // Leagues later in the loop no longer hold an application and are skipped.
            EndApplications(Call);
            AddPlayer(Call, League, "ACTIVE", "user");
        } else {
            Application.Remove();
        }
    }
}

void StartRaidByOfficers(FCall& Call, const FDocument& League) {
    if (!League.Exists() || !League["progression"]["CurrentRaidInstanceKey"].Text().empty()) return;
    if (IsRestingFromRaid(Call, League)) return;
    const bool bOfficerAround = std::ranges::any_of(League["members"].Children(), [&](const FDocument& Member) {
        return IsActive(Member) && RankOfRole(Member["role"].Text()) >= RankOfRole("officer") && IsMadeUp(Call, Member);
    });
    const FJsonValue& First = ElementAt(RaidTemplate(Call)["BattleList"], 0);
    if (bOfficerAround && !First.IsNull()) BeginRaid(Call, League, First["BattleType"].AsString(), 0);
}
