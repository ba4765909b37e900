/*
 * Keeps the leagues in one shared document and builds the records that a client reads from them.
 * AllLeagues puts the sample leagues in on first use, and the lookups by id and by player go
 * through it. A member's record holds a copy of parts of their profile, which RefreshOwnRecord
 * renews while it settles raid shares and mercenary pay. The player's own "league" document keeps
 * perks and the check-in outside any league, so that AddPlayer can put them back into a new
 * record.
 */
#include "Rules/League.h"

#include "Backend/Refusal.h"
#include "Rules/Fighters.h"
#include "Rules/Mercenaries.h"
#include "Rules/Player.h"
#include "Rules/Raid.h"

namespace {

// The last login is the time of this call, since the copy is made while the player is calling. The
// characters are nested as RaidTeamThreat reads them from the record of a member without a
// profile.
FJsonObject MemberProfile(FCall& Call) {
    const FDocument Profile = Call.Document("profile");
    return {{"last_login", FJsonValue(Call.Now.ToIso8601())},
            {"data", FJsonObject{{"displayName", Profile["data"]["displayName"]}}},
            {"server_data",
             FJsonObject{
                 {"accountLevel", Profile["server_data"]["accountLevel"]},
                 {"localUTCHourOffset", FJsonValue(int64(Call.GetUtcOffset().GetTotalHours()))},
                 {"collection", FJsonObject{{"characterArr", Profile["server_data"]["collection"]["characterArr"]}}}}}};
}

/// A quarter of the attack and health of each fighter of the member's raid team. Made-up players have no profile,
/// and field every character of their record.
double RaidTeamThreat(FCall& Call, const FDocument& Member) {
    const FString& AccountId = Member["account_id"].Text();
    const FJsonValue Progress =
        AccountId == Call.GetAccountId() ? Call.Profile().Get() : Call.DocumentOf(AccountId, "profile")["server_data"];
    const FJsonValue Characters = Progress.IsObject()
                                      ? Progress["collection"]["characterArr"]
                                      : Member["profile"]["server_data"]["collection"]["characterArr"].Get();
    FJsonArray Team;
    if (Progress.IsObject()) {
        // A real member fields the team set saved for league raids, so an empty set threatens
        // nothing.
        Team = Progress["teamSets"]["LeagueRaid"].AsArray();
    } else if (Characters.IsObject()) {
        for (const auto& [Id, Character] : Characters.AsObject()) Team.push_back(FJsonValue(FString(Id)));
    }
    double Threat = 0.0;
    for (const FJsonValue& Id : Team) {
        const FJsonValue& Character = Characters[Id.AsString()];
        // A character without stars adds nothing, even when the team set names it.
        if (Character["starRating"].AsInteger() <= 0) continue;
        const FJsonObject Fighter =
            DefineFighter(Call, Id.AsString(), Character["level"].AsInteger(1), Character["starRating"].AsInteger());
        // A fighter with 400 attack and 1200 health adds 0.25 * 1600 = 400.
        Threat += 0.25 * (Fighter["Attack"].AsNumber() + Fighter["Health"].AsNumber());
    }
    return Threat;
}

}  // namespace

FDocument AllLeagues(FCall& Call) {
    FDocument Leagues = Call.SharedDocument("leagues");
    if (!Leagues["seeded"].Bool()) {
        for (const FJsonValue& League : Call.Data("Leagues").AsArray()) {
            // Stored is a place in the shared document, not a copy: assigning to it files the
            // league under its id, and the members' changes below land there too.
            FDocument Stored = Leagues["byId"][League["id"].AsString()];
            Stored = League;
            for (FDocument Member : Stored["members"].Children()) {
                Member["clan_id"] = Stored["id"];
                Member["clan_type_slug"] = FJsonValue("tlvkleague");
            }
        }
        // Once this is set, later calls skip the loop. Without it they would put the sample
        // leagues back over what players have changed since.
        Leagues["seeded"] = FJsonValue(true);
    }
    return Leagues["byId"];
}

FDocument LeagueById(FCall& Call, const FString& Id) {
    const FDocument League = AllLeagues(Call)[Id];
    // Looking up an unknown id still gives a document, so its existence has to be tested before
    // anyone uses it.
    RequireFound(!Id.empty() && League.Exists(), "There is no such league.");
    return League;
}

FDocument LeagueOfPlayer(FCall& Call) {
    for (const FDocument& League : AllLeagues(Call).Children()) {
        // A league that merely holds the player's application is passed over.
        if (IsActive(MemberOf(League, Call.GetAccountId()))) return League;
    }
    return AllLeagues(Call)[""];
}

FDocument AddPlayer(FCall& Call, const FDocument& League, const FString& Status, const FString& Role) {
    FDocument Member = MemberOf(League, Call.GetAccountId());
    // A player who already has a record here, such as an applicant who is now admitted, keeps its
    // id, creation date and mercenary slots; the lines below change their standing.
    if (!Member.Exists()) {
        Member = FJsonObject{
            {"id", FJsonValue(NewId())},
            {"account_id", FJsonValue(Call.GetAccountId())},
            {"clan_id", League["id"]},
            {"clan_type_slug", FJsonValue("tlvkleague")},
            {"created_at", FJsonValue(Call.Now.ToIso8601())},
            {"is_idle", FJsonValue(false)},
            {"server_data", FJsonObject{{"PerkUpgradeRecords", FJsonArray()}, {"MercenarySlots", FJsonArray()}}}};
    }
    Member["status"] = FJsonValue(Status);
    Member["role"] = FJsonValue(Role);
    // SettleApplications measures an application's age from this date, so applying again starts
    // the week anew.
    Member["status_changed_at"] = Call.Now;
    Member["joined_at"] = Call.Now;
    // What the player bought as a member goes with them: the day's check-in, and the perk points that only a paid
    // reset takes back.
    const FDocument Kept = Call.Document("league");
    // These must go in before RefreshOwnRecord, which for an active member copies the record's
    // perks back to the "league" document: a new record's empty list would otherwise overwrite the
    // perks kept there.
    if (Kept["lastCheckIn"].Exists()) Member["server_data"]["LastCheckIn"] = Kept["lastCheckIn"].Get();
    if (Kept["perks"].Exists()) Member["server_data"]["PerkUpgradeRecords"] = Kept["perks"].Get();
    RefreshOwnRecord(Call, League);
    return MemberOf(League, Call.GetAccountId());
}

void EndApplications(FCall& Call) {
    for (FDocument League : AllLeagues(Call).Children()) {
        // The status is tested beside the account so that an active membership survives.
        League["members"].RemoveIf([&](const FJsonValue& Member) {
            return Member["account_id"].AsString() == Call.GetAccountId() && Member["status"].AsString() == "APPLIED";
        });
    }
}

// Call this while the member's record is still in the league and active, because PayForMercenaries
// pays nothing for anyone else and the hours not yet paid would be lost.
void EndMembership(FCall& Call, const FDocument& League, const FString& AccountId) {
    TakeBackMercenaries(Call, League, AccountId);
    ForfeitRaidShares(Call, League, AccountId);
}

// Does nothing for a player without a record in the league. An applicant's record is renewed too,
// but their perks are not saved.
void RefreshOwnRecord(FCall& Call, const FDocument& League) {
    FDocument Member = MemberOf(League, Call.GetAccountId());
    if (!Member.Exists()) return;
    // What a raid paid while the player was away, and what their mercenaries have earned the league since.
    PayRaidShares(Call, League);
    PayForMercenaries(Call, League, Call.GetAccountId());
    Member["profile"] = MemberProfile(Call);
    Member["updated_at"] = Call.Now;
    if (IsActive(Member)) Call.Document("league")["perks"] = Member["server_data"]["PerkUpgradeRecords"].Get();
}

// Privacy is tested first, so a private league that takes applications is still "closed". A league
// that is not private and does not ask for applications is "free".
FString RecruitmentState(const FJsonValue& ServerData) {
    if (ServerData["Visibility"].AsString() == "ELV_Private") return "closed";
    return ServerData["AdmissionType"].AsString() == "ELJ_Application" ? "open" : "free";
}

FJsonObject LeagueDataRecord(const FDocument& League) {
    FJsonObject Record;
    for (const char* Key : {"id", "name", "tag", "recruitment_state", "server_data", "created_at"}) {
        Record.Set(Key, League[Key]);
    }
    return Record;
}

FJsonObject ProgressionRecord(const FDocument& League) {
    return {{"id", League["id"]},
            {"unique_key", League["id"]},
            {"created_at", League["created_at"]},
            {"server_data", League["progression"]}};
}

double CombinedThreat(FCall& Call, const FDocument& League) {
    double Threat = 0.0;
    for (const FDocument& Member : League["members"].Children()) {
        // Applicants stand in the same list as members, so they are left out here.
        if (IsActive(Member)) Threat += RaidTeamThreat(Call, Member);
    }
    return Threat;
}

FJsonObject LeagueProfileRecord(FCall& Call, const FDocument& League) {
    // This comes first because it may add coins to the progression and renews the player's member
    // record, both of which are read below.
    RefreshOwnRecord(Call, League);
    return {{"Data", LeagueDataRecord(League)},
            {"Members", League["members"]},
            {"ProgressionData", ProgressionRecord(League)},
            {"CombinedThreatValue", FJsonValue(CombinedThreat(Call, League))}};
}
