// Finding, founding, joining and running a league.

#include "Rules/League.h"
#include "Rules/LeagueLeaders.h"
#include "Rules/Mercenaries.h"
#include "Rules/Player.h"
#include "Rules/PlayerText.h"
#include "ServerFunction.h"

namespace {

// The languages that the league forms offer.
constexpr std::array Languages{"", "English", "Japanese", "French", "Korean"};
constexpr int32 MaxJoinableShown = 50;
constexpr int32 MaxLeagueNameCharacters = 24;
// This limit counts bytes while the name's limit counts characters, so a message in a script that
// takes three bytes a character in UTF-8 fits only 66 of them.
constexpr size_t MaxIntroMessageBytes = 200;
constexpr int32 CheckInCoins = 500;

const FJsonValue& LeagueTuning(FCall& Call) {
    return Call.Data("GameData.Global")["LeagueData"];
}

/// A plain asset name: letters, digits and underscores, with no path in it.
bool IsPlainName(const FString& Text) {
    // Empty text and text over 64 bytes are refused. The cast matters because std::isalnum is
    // undefined for negative values, which a plain char can hold for bytes above 127.
    return !Text.empty() && Text.size() <= 64 &&
           std::ranges::all_of(Text, [](char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; });
}

/// The settings of create and edit; those that are not given keep what Current holds.
FJsonObject CheckedSettings(FCall& Call, const FJsonValue& Current) {
    // Each setting is decided on its own, so an edit may send just the fields it changes. Whether
    // a field was given decides, not what it contains.
    const FArgument Given = Call.Args["server_data"];
    const auto Text = [&](const char* Key) {
        return Given[Key].IsGiven() ? Given[Key].Text() : Current[Key].AsString();
    };
    // The merged result is what gets checked, so a kept value must pass the same rules as a new
    // one. Only these five keys are carried over; anything else in the request is dropped.
    FJsonObject Settings{{"Icon", FJsonValue(Text("Icon"))},
                         {"Language", FJsonValue(Text("Language"))},
                         {"Visibility", FJsonValue(Text("Visibility"))},
                         {"AdmissionType", FJsonValue(Text("AdmissionType"))},
                         {"IntroMessage", FJsonValue(Text("IntroMessage"))}};
    Require(IsPlainName(Settings["Icon"].AsString()), "That is no icon.");
    // The empty entry in Languages makes an empty language valid here.
    Require(std::ranges::find(Languages, Settings["Language"].AsString()) != Languages.end(), "That is no language.");
    Require(Settings["Visibility"].AsString() == "ELV_Public" || Settings["Visibility"].AsString() == "ELV_Private",
            "That is no visibility.");
    Require(
        Settings["AdmissionType"].AsString() == "ELJ_Open" || Settings["AdmissionType"].AsString() == "ELJ_Application",
        "That is no admission type.");
    Require(Settings["IntroMessage"].AsString().size() <= MaxIntroMessageBytes, "The message is too long.");
    RequirePlainText(Settings["IntroMessage"].AsString(), "league's message");
    RequireFewMarks(Settings["IntroMessage"].AsString(), "league's message");
    return Settings;
}

// Draws six letters and draws again until no league has that tag. The alphabet has 32 signs and
// leaves out I, O, 0 and 1, which are easily misread, so there are 32^6, about 1.07 billion,
// possible tags. The highest roll is 31, the index of the last sign.
FString NewTag(FCall& Call) {
    constexpr std::string_view Letters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    for (;;) {
        FString Tag;
        for (int32 Place = 0; Place < 6; ++Place) Tag += Letters[size_t(Call.Dice.Roll(0, int32(Letters.size()) - 1))];
        const auto Leagues = AllLeagues(Call).Children();
        if (std::ranges::none_of(Leagues, [&](const FDocument& League) { return League["tag"].Text() == Tag; })) {
            return Tag;
        }
    }
}

/// Made-up players of no league, who apply to a league as it is founded; so a new league holds its founder alone.
void AddApplicants(FCall& Call, FDocument League) {
    const FString Now = Call.Now.ToIso8601();
    for (const FJsonValue& Made : Call.Data("LeagueApplicants").AsArray()) {
        // The entry is copied because the game data is read-only here and serves every founding.
        // Fresh ids then keep one league's applicants distinct from those of the next, though both
        // come from the same entries.
        FJsonValue Applicant = Made;
        FJsonObject& Record = Applicant.EditObject();
        Record.Set("account_id", FJsonValue(NewId()));
        Record.Set("id", FJsonValue(NewId()));
        Record.Set("clan_id", League["id"]);
        Record.Set("clan_type_slug", FJsonValue("tlvkleague"));
        for (const char* Key : {"created_at", "updated_at", "status_changed_at", "joined_at"})
            Record.Set(Key, FJsonValue(Now));
        if (FJsonValue* Profile = Record.Find("profile")) Profile->EditObject().Set("last_login", FJsonValue(Now));
        League["members"].Add(std::move(Applicant));
    }
}

// Returns a copy, so the reply holds the record as it stood at the call.
FJsonObject MemberRecord(const FDocument& Member) {
    return Member.Get().AsObject();
}

}  // namespace

// ---- Queries

LIST_SERVER_FUNCTION(get_leagues_for_player) {
    FJsonArray Leagues;
    for (const FDocument& League : AllLeagues(Call).Children()) {
        // Any record counts, whatever its status, so leagues the player has only applied to are
        // listed as well.
        if (MemberOf(League, Call.GetAccountId()).Exists()) Leagues.push_back(LeagueDataRecord(League));
    }
    return FJsonValue(std::move(Leagues));
}

SERVER_FUNCTION(get_league_profile) {
    const FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    RequireMember(Call, League);
    return LeagueProfileRecord(Call, League);
}

SERVER_FUNCTION(get_league_roster) {
    const FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    RequireMember(Call, League);
    // The refresh comes before the members are read, so that the roster in the reply already shows
    // what it changed.
    RefreshOwnRecord(Call, League);
    return {{"members", League["members"]}, {"threatValue", FJsonValue(0.0)}};
}

SERVER_FUNCTION(get_raid_instances) {
    const FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    RequireMember(Call, League);
    FJsonArray Instances;
    // Instances are not filtered by state; the raid under way is the one that progression's
    // CurrentRaidInstanceKey names.
    for (const FDocument& Instance : League["raids"].Children()) Instances.push_back(Instance.Get());
    return {{"raid_instances", std::move(Instances)}};
}

LIST_SERVER_FUNCTION(get_joinable_leagues) {
    FJsonArray Leagues;
    for (const FDocument& League : AllLeagues(Call).Children()) {
        const int32 Active = CountActiveMembers(League);
        // Leagues without an active member and full ones are passed over, so the list offers only
        // leagues with a free place.
        if (Active == 0 || Active >= LeagueMemberLimit) continue;
        // Only active membership hides a league. One where the player's application is still open
        // stays in the list.
        if (MemberOf(League, Call.GetAccountId())["status"].Text() == "ACTIVE") continue;
        Leagues.push_back(LeagueProfileRecord(Call, League));
        // The count grows by one at a time, so the equality test cannot be stepped over. Skipped
        // leagues do not count towards the limit.
        if (int32(Leagues.size()) == MaxJoinableShown) break;
    }
    return FJsonValue(std::move(Leagues));
}

// ---- Membership

SERVER_FUNCTION(create_league) {
    // The name's own rules word a refusal for the player, who reads it in the game.
    const FString& Name = Call.Args["league_name"].Text();
    RequireFitName(Name, "league's name", Call.Data("ProfanityWords"), MaxLeagueNameCharacters);
    // This comes before the settings are checked and anything is spent, so a repeated request
    // returns the existing league without a second charge.
    if (FDocument Own = LeagueOfPlayer(Call); Own.Exists()) {
        // A resend after a lost reply: the league stands, and it was paid for.
        Require(Own["name"].Text() == Name && MemberOf(Own, Call.GetAccountId())["role"].Text() == "leader",
                "You are already in a league.");
        return {{"playerProfile", Call.ProfileRecord()}, {"league", LeagueDataRecord(Own)}};
    }
    // There is no league to fall back on yet, so a null value stands in for the current settings.
    const FJsonObject Settings = CheckedSettings(Call, FJsonValue());
    // Payment waits until the name, the membership and the settings have passed, so a request
    // refused for any of those costs nothing.
    Spend(Call, "SoftCurrency", LeagueTuning(Call)["LeagueCreationCostSoftCurrency"].AsInteger());
    Spend(Call, "HardCurrency", LeagueTuning(Call)["LeagueCreationCostHardCurrency"].AsInteger());

    const FString Id = NewId();
    // This is a handle to the place under the new id; the assignment below writes the whole record
    // there. The members start empty because the founder and the applicants are added afterwards.
    FDocument League = AllLeagues(Call)[Id];
    League = FJsonObject{{"id", FJsonValue(Id)},
                         {"name", FJsonValue(Name)},
                         {"tag", FJsonValue(NewTag(Call))},
                         {"recruitment_state", FJsonValue(RecruitmentState(FJsonValue(Settings)))},
                         {"server_data", Settings},
                         {"created_at", FJsonValue(Call.Now.ToIso8601())},
                         {"members", FJsonArray()},
                         {"progression", FJsonObject{{"LeagueCoins", FJsonValue(int64(0))},
                                                     {"PerkUpgradeLevel", FJsonValue(int64(0))},
                                                     {"ArmoryUpgradeLevel", FJsonValue(int64(0))},
                                                     {"MercenaryUpgradeLevel", FJsonValue(int64(0))},
                                                     {"CurrentRaidInstanceKey", FJsonValue("")},
                                                     {"PreviousRaidInstanceKey", FJsonValue("")}}}};
    // The founder's open applications end before the founder is added, so the new membership is
    // not there yet when they are cleared.
    EndApplications(Call);
    AddPlayer(Call, League, "ACTIVE", "leader");
    AddApplicants(Call, League);
    // The profile keeps its own copy of the league's id, which must change along with the
    // membership. It is set before ProfileRecord is read, so the reply carries it.
    Call.Profile()["leagueID"] = FJsonValue(Id);
    return {{"playerProfile", Call.ProfileRecord()}, {"league", LeagueDataRecord(League)}};
}

SERVER_FUNCTION(join_league) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    // A join sent again by someone already in this league gets the normal reply. Without this line
    // the next check would refuse it.
    if (IsActive(MemberOf(League, Call.GetAccountId()))) return LeagueProfileRecord(Call, League);
    Require(!LeagueOfPlayer(Call).Exists(), "You are already in a league.");
    // recruitment_state is derived from the settings when a league is founded or edited, and it is
    // this field, not AdmissionType, that decides here.
    Require(League["recruitment_state"].Text() == "free", "That league takes members by application only.");
    Require(CountActiveMembers(League) < LeagueMemberLimit, "That league is full.");
    EndApplications(Call);
    AddPlayer(Call, League, "ACTIVE", "user");
    Call.Profile()["leagueID"] = League["id"];
    StartRaidByOfficers(Call, League);
    return LeagueProfileRecord(Call, League);
}

SERVER_FUNCTION(apply_to_league) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    Require(!LeagueOfPlayer(Call).Exists(), "You are already in a league.");
    Require(CountActiveMembers(League) < LeagueMemberLimit, "That league is full.");
    // An existing record is left as it is, so applying twice adds no second one. An applicant's
    // profile gets no leagueID, since applying is not yet membership.
    if (!MemberOf(League, Call.GetAccountId()).Exists()) AddPlayer(Call, League, "APPLIED", "user");
    return LeagueProfileRecord(Call, League);
}

SERVER_FUNCTION(leave_league) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    FDocument Member = RequireMember(Call, League);
    // Counted before anything is removed, because the answer decides both whether a leader may go
    // and what is deleted. A leader with one other active member counts 2 and is refused; alone,
    // the count is 1 and the whole league goes, open applications included.
    const bool bAlone = CountActiveMembers(League) == 1;
    Require(Member["role"].Text() != "leader" || bAlone, "Hand the league over before you leave it.");
    // The membership is settled while the league and the member's record both still exist; removal
    // has to come after it.
    EndMembership(Call, League, Call.GetAccountId());
    if (bAlone) {
        League.Remove();
    } else {
        Member.Remove();
    }
    Call.Profile()["leagueID"] = FJsonValue("");
    return {{"playerProfile", Call.ProfileRecord()}};
}

SERVER_FUNCTION(check_into_league) {
    FDocument League = LeagueById(Call, Call.Args["leagueID"].Text());
    FDocument Member = RequireMember(Call, League);
    // The day's check-in is the player's, not the membership's: leaving, a kick or another league gives no second one.
    FDocument CheckedIn = TodaysRecord(Call)["leagueCheckedIn"];
    Require(!CheckedIn.Bool(), "You have checked in already today.");
    // CheckedIn refers to the field in the day's record, so this assignment is what makes a second
    // check-in today fail the test above.
    CheckedIn = FJsonValue(true);
    Member["server_data"]["LastCheckIn"] = Call.Now;
    Call.Document("league")["lastCheckIn"] = Call.Now;
    // The coins go to the league's shared progression, not to the player: three members checking
    // in on one day add 1500.
    League["progression"]["LeagueCoins"] += CheckInCoins;
    RefreshOwnRecord(Call, League);
    // The member is looked up again after the refresh, so the reply shows the refreshed record.
    return MemberRecord(MemberOf(League, Call.GetAccountId()));
}

// ---- Running it

SERVER_FUNCTION(edit_league_data) {
    FDocument League = LeagueById(Call, Call.Args["leagueID"].Text());
    RequireMember(Call, League, RankOfRole("leader"));
    const FJsonObject Settings = CheckedSettings(Call, League["server_data"]);
    League["server_data"] = Settings;
    // This has to be recomputed with every change of the settings, since join_league reads it and
    // would otherwise go on applying the old admission rule.
    League["recruitment_state"] = FJsonValue(RecruitmentState(FJsonValue(Settings)));
    return LeagueDataRecord(League);
}

SERVER_FUNCTION(kick_league_member) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    const FDocument Actor = RequireMember(Call, League);
    FDocument Target = MemberOf(League, Call.Args["kick_member_id"].Text());
    RequireFound(Target.Exists(), "There is no such member.");
    // Answering here, before the rank check and EndMembership, means a repeated kick settles
    // nothing twice.
    if (Target["status"].Text() == "INACTIVE") return MemberRecord(Target);
    // The rank must be strictly higher, so officers cannot kick each other and nobody can kick
    // themselves.
    Require(RankOfRole(Actor["role"].Text()) > RankOfRole(Target["role"].Text()), "Your rank does not allow that.");
    EndMembership(Call, League, Target["account_id"].Text());
    // The record stays, so that a resend gets the same answer.
    Target["status"] = FJsonValue("INACTIVE");
    Target["status_changed_at"] = Call.Now;
    return MemberRecord(Target);
}

SERVER_FUNCTION(answer_league_application) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    RequireMember(Call, League, RankOfRole("officer"));
    const bool bAdmit = Call.Args["admit"].Bool();
    FDocument Applicant = MemberOf(League, Call.Args["member_id"].Text());
    RequireFound(Applicant["status"].Text() == "APPLIED", "There is no such applicant.");
    if (!bAdmit) {
        // A refused applicant's record is deleted, unlike a kicked member's, so the player can
        // apply here again.
        Applicant.Remove();
        return FJsonObject();
    }
    // Places may have filled since the player applied, so the limit is checked again on admission.
    Require(CountActiveMembers(League) < LeagueMemberLimit, "The league is full.");
    const FString AccountId = Applicant["account_id"].Text();
    // All leagues are checked before any record is changed, so a refusal leaves the player's other
    // applications in place.
    for (FDocument Other : AllLeagues(Call).Children()) {
        Require(!IsActive(MemberOf(Other, AccountId)), "That player has joined another league.");
    }
    // Admission ends the player's other applications.
    for (FDocument Other : AllLeagues(Call).Children()) {
        // This league must be skipped: the applicant's record here still says APPLIED and would be
        // removed with the others before it could be made active.
        if (Other["id"].Text() == League["id"].Text()) continue;
        Other["members"].RemoveIf([&](const FJsonValue& Member) {
            return Member["account_id"].AsString() == AccountId && Member["status"].AsString() == "APPLIED";
        });
    }
    // Only the league's record changes here. The admitted player's profile receives its leagueID
    // at their next on_login.
    Applicant["status"] = FJsonValue("ACTIVE");
    Applicant["role"] = FJsonValue("user");
    Applicant["joined_at"] = FJsonValue(Call.Now.ToIso8601());
    Applicant["status_changed_at"] = Call.Now;
    Applicant["updated_at"] = Call.Now;
    return MemberRecord(Applicant);
}

SERVER_FUNCTION(change_league_ownership) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    FDocument Leader = RequireMember(Call, League, RankOfRole("leader"));
    FDocument Heir = MemberOf(League, Call.Args["new_leader_id"].Text());
    // Naming oneself is refused because both role changes below would then hit the same record,
    // leaving an officer and no leader.
    Require(IsActive(Heir) && Heir["account_id"].Text() != Call.GetAccountId(), "There is no such member.");
    Heir["role"] = FJsonValue("leader");
    Leader["role"] = FJsonValue("officer");
    return {{"newLeader", Heir.Get()}, {"oldLeader", MemberOf(League, Call.GetAccountId()).Get()}};
}

RESOURCE(UpdateLeagueMemberRole, "PUT /clans/tlvkleague/{clan}/members/{member}/update_role") {
    FDocument League = LeagueById(Call, Call.Args["clan"].Text());
    FDocument Actor = RequireMember(Call, League);
    FDocument Target = MemberOf(League, Call.Args["member"].Text());
    Require(IsActive(Target), "There is no such member.");
    const FString Role = Call.Args["role"].Enum({"user", "officer", "leader"});
    const int32 ActorRank = RankOfRole(Actor["role"].Text());
    // The actor must outrank the target and may grant at most their own rank. An officer can thus
    // raise a user to officer but cannot change another officer or name a leader. Nobody outranks
    // themselves, so Actor and Target are always different records.
    Require(ActorRank > RankOfRole(Target["role"].Text()) && RankOfRole(Role) <= ActorRank,
            "Your rank does not allow that.");
    Target["role"] = FJsonValue(Role);
    // Only one leads: making another the leader hands the league over.
    if (Role == "leader") Actor["role"] = FJsonValue("officer");
    return MemberRecord(Target);
}

// The developers' console names leagues by the plain word. Only the leader may disband a league that others are in.
RESOURCE(DeleteLeague, "DELETE /clans/league/{clan}") {
    FDocument League = LeagueById(Call, Call.Args["clan"].Text());
    RequireMember(Call, League, RankOfRole("leader"));
    // Every member's membership ends as it would if they left: what their mercenaries earned is paid, and what the
    // league kept for them goes as leaving takes it.
    std::vector<FString> Members;
    // The ids are copied out first, so that the loop below does not walk the member list while
    // EndMembership works on the league.
    for (const FDocument& Member : League["members"].Children()) Members.push_back(Member["account_id"].Text());
    for (const FString& AccountId : Members) EndMembership(Call, League, AccountId);
    League.Remove();
    // Only the caller's profile is cleared here; the other members' profiles are corrected when
    // they next log in.
    Call.Profile()["leagueID"] = FJsonValue("");
    return FJsonObject();
}
