/*
 * Tests leagues from end to end through the game's own calls: founding, joining, applying, ranks,
 * check-ins, perks, mercenaries and raids. The League fixture founds leagues and reads members and
 * balances, and the Raid fixture adds a league of the player's own and helpers that start, time
 * and report fights. Refusals are checked by comparing the stored profile and leagues before and
 * after. Many tests send a call twice to show that a resend neither pays nor charges again, or
 * move the back end's clock to reach the next day. Reading a league can itself pay out what is
 * due, so the order of reads matters in the tests that count coins.
 */
#include "Rules/League.h"
#include "Support/Backend/BackendFixture.h"

namespace {

// The three sample leagues differ in how one gets in: the first takes a player at once, the second
// asks for an application, and the third refuses join_league but can be applied to.
constexpr const char* FreeLeague = "1ea9e00000000000000000a1";
constexpr const char* ByApplication = "1ea9e00000000000000000a2";
constexpr const char* Private = "1ea9e00000000000000000a3";

// Has the player signed in past the tutorials and rich enough to found a league. Each test begins
// without a league and founds or joins the one it needs.
class League : public FBackendPastTutorialsFixture {
protected:
    // 5000 SoftCurrency and 500 HardCurrency. A league costs 1000 and 50, so after one founding
    // the tests count from 4000 and 450.
    League() { SetBalances(5000, 500); }

    /// The player's profile and every league, as stored.
    FString Snapshot() {
        FString Text;
        // Reads the stored documents directly instead of asking for the league, because a member's
        // read of their league can pay out earnings and so change what is being compared.
        Arrange([&](FCall& Call) {
            Text = WriteJson(Call.Document("profile").Get()) + WriteJson(Call.SharedDocument("leagues").Get());
        });
        return Text;
    }

    static FJsonObject Settings(std::string_view Visibility = "ELV_Public", std::string_view Admission = "ELJ_Open") {
        return {{"Icon", "LeagueIcon_02"},
                {"Language", "English"},
                {"Visibility", FString(Visibility)},
                {"AdmissionType", FString(Admission)},
                {"IntroMessage", "Hello"}};
    }

    /// A league that anyone may join, founded by the player or by another, who admits two of its three applicants
    /// and leaves the third waiting.
    FString Create(std::string_view Name = "Ours") { return Create(Player, Name); }
    // Founds the league, reads its members and admits applicants until two are active beside the
    // founder. It can be called again with the same arguments: the back end then answers with the
    // same league and no more applicants are admitted.
    static FString Create(FTestPlayer& Founder, std::string_view Name) {
        const FTestReply Reply = Founder.Invoke(
            "create_league",
            {{"league_name", FString(Name)}, {"recruitment_state", "free"}, {"server_data", Settings()}});
        EXPECT_TRUE(Reply.IsOk()) << WriteJson(Reply.Body);
        const FString Id = Reply["league"]["id"].AsString();
        const FJsonValue Profile = Founder.Invoke("get_league_profile", {{"league_id", Id}}).Body;
        // A resend finds the two admitted already.
        int32 Admitted = int32(std::ranges::count_if(Profile["Members"].AsArray(), [&](const FJsonValue& Member) {
            return Member["status"].AsString() == "ACTIVE" && Member["account_id"].AsString() != Founder.GetAccountId();
        }));
        for (const FJsonValue& Member : Profile["Members"].AsArray()) {
            if (Member["status"].AsString() != "APPLIED" || Admitted == 2) continue;
            ++Admitted;
            EXPECT_TRUE(Founder
                            .Invoke("answer_league_application",
                                    {{"league_id", Id}, {"member_id", Member["account_id"]}, {"admit", true}})
                            .IsOk());
        }
        return Id;
    }

    int64 Held(const char* Currency) { return Player.FetchProfile()["collection"]["currencies"][Currency].AsInteger(); }

    // Returns a reference into the profile passed in, so that value has to live as long as the
    // result is used. An account that is not listed gives a null value, while a kicked member is
    // still found, with the status INACTIVE.
    const FJsonValue& MemberIn(const FJsonValue& Profile, std::string_view AccountId) {
        for (const FJsonValue& Member : Profile["Members"].AsArray()) {
            if (Member["account_id"].AsString() == AccountId) return Member;
        }
        static const FJsonValue None;
        return None;
    }

    // Reads the league as the player, which is refused to an outsider. The read also settles what
    // is due, such as the crests of the player's own mercenaries, so it is more than a look.
    FJsonValue ProfileOf(const FString& Id) { return Player.Invoke("get_league_profile", {{"league_id", Id}}).Body; }

    /// An active member of the league other than the player, of that role.
    FString Other(const FString& Id, std::string_view Role, std::string_view Status = "ACTIVE") {
        const FJsonValue Profile = ProfileOf(Id);
        for (const FJsonValue& Member : Profile["Members"].AsArray()) {
            if (Member["role"].AsString() == Role && Member["status"].AsString() == Status &&
                Member["account_id"].AsString() != Player.GetAccountId()) {
                return Member["account_id"].AsString();
            }
        }
        // An empty id when nobody fits. A test that passes the id on to a refusal should check it,
        // or the refusal would prove nothing about a real member.
        return {};
    }
};

}  // namespace

// The list is asked for by a player in no league, and must offer a league of each recruitment
// state. The first entry's members carry enough to be drawn: a name, characters and mercenary
// slots.
TEST_F(League, JoinableLeaguesHaveRoomAndAnActiveMember) {
    const FTestReply Reply = Player.Invoke("get_joinable_leagues", {{"league_id", ""}});
    ASSERT_TRUE(Reply.IsOk());
    std::set<FString> States;
    for (const FJsonValue& Entry : Reply.Body.AsArray()) States.insert(Entry["Data"]["recruitment_state"].AsString());
    EXPECT_EQ(States, (std::set<FString>{"free", "open", "closed"}));
    const FJsonValue& First = Reply.Body.AsArray()[0];
    ASSERT_FALSE(First["Members"].AsArray().empty());
    const FJsonValue& Member = First["Members"].AsArray()[0];
    EXPECT_FALSE(Member["profile"]["data"]["displayName"].AsString().empty());
    EXPECT_TRUE(Member["profile"]["server_data"]["collection"]["characterArr"].IsObject());
    EXPECT_FALSE(Member["server_data"]["MercenarySlots"].AsArray().empty());
}

// Each case is refused to a leader whose league has two other active members and one applicant.
// Besides the error status, the reply needs a message, and the stored profile and leagues must
// stay the same to the letter.
TEST_F(League, RefusalsChangeNothing) {
    const FString Own = Create();
    // An active member of the role "user", needed as a real account for the cases that admit
    // someone twice or answer in another league.
    const FString Officer = Other(Own, "user");
    const struct {
        const char* What;
        const char* Function;
        FJsonObject Arguments;
    } Cases[] = {
        {"a second league", "create_league", {{"league_name", "Another"}, {"server_data", Settings()}}},
        {"joining while in one", "join_league", {{"league_id", FreeLeague}}},
        {"applying while in one", "apply_to_league", {{"league_id", ByApplication}}},
        {"an unknown league", "get_league_profile", {{"league_id", "nope"}}},
        {"another league's profile", "get_league_profile", {{"league_id", FreeLeague}}},
        {"another league's roster", "get_league_roster", {{"league_id", FreeLeague}}},
        {"a second check-in", "check_into_league", {{"leagueID", Own}}},
        {"kicking someone unknown", "kick_league_member", {{"league_id", Own}, {"kick_member_id", "nobody"}}},
        {"a leader leaving others", "leave_league", {{"league_id", Own}}},
        {"an icon with a path",
         "edit_league_data",
         {{"leagueID", Own}, {"server_data", FJsonObject{{"Icon", "../x"}}}}},
        {"an unknown language",
         "edit_league_data",
         {{"leagueID", Own}, {"server_data", FJsonObject{{"Language", "Klingon"}}}}},
        {"a long message",
         "edit_league_data",
         {{"leagueID", Own}, {"server_data", FJsonObject{{"IntroMessage", FString(201, 'a')}}}}},
        {"an unknown visibility",
         "edit_league_data",
         {{"leagueID", Own}, {"server_data", FJsonObject{{"Visibility", "Public"}}}}},
        {"a handover to nobody", "change_league_ownership", {{"league_id", Own}, {"new_leader_id", "nobody"}}},
        {"admitting nobody",
         "answer_league_application",
         {{"league_id", Own}, {"member_id", "nobody"}, {"admit", true}}},
        {"admitting a member again",
         "answer_league_application",
         {{"league_id", Own}, {"member_id", Officer}, {"admit", true}}},
        {"answering another league's applicant",
         "answer_league_application",
         {{"league_id", FreeLeague}, {"member_id", Officer}, {"admit", false}}},
    };
    // The day's first check-in has to succeed before the loop, since one of the cases is the
    // second check-in of the same day.
    ASSERT_TRUE(Player.Invoke("check_into_league", {{"leagueID", Own}}).IsOk());
    for (const auto& Case : Cases) {
        // Taken anew for each case, so that a change is laid to the case that made it.
        const FString Before = Snapshot();
        const FTestReply Reply = Player.Invoke(Case.Function, Case.Arguments);
        EXPECT_GE(Reply.Status, 400) << Case.What;
        EXPECT_TRUE(Reply.Status < 470 || Reply.Status > 475) << Case.What;
        EXPECT_FALSE(Reply["msg"].AsString().empty()) << Case.What;
        EXPECT_EQ(Snapshot(), Before) << Case.What;
    }
    // If no such member had been found, the cases that use the id would have been refused for an
    // empty id instead of for their own reason.
    EXPECT_FALSE(Officer.empty());
}

// Checks the exact words shown to the player. The limit is tried from both sides: 25 letters are
// refused, and 24 found a league at the end.
TEST_F(League, ANameThatDoesNotFitIsRefusedInAPlayersWords) {
    const struct {
        FString Name;
        const char* Said;
    } Cases[] = {
        {FString(25, 'a'), "The league's name holds at most 24 characters."},
        {"", "The league's name shows nothing."},
    };
    for (const auto& Case : Cases) {
        const FTestReply Reply =
            Player.Invoke("create_league", {{"league_name", Case.Name}, {"server_data", Settings()}});
        EXPECT_EQ(Reply["msg"].AsString(), Case.Said) << Case.Name;
    }
    // Comes last, because once it succeeds the player is in a league and further foundings would
    // be refused for that.
    EXPECT_TRUE(
        Player.Invoke("create_league", {{"league_name", FString(24, 'a')}, {"server_data", Settings()}}).IsOk());
}

// The same rule for a player who belongs to no league. Most cases try names and messages that
// would display badly, and the rest call on leagues that the player is not a member of.
TEST_F(League, RefusalsOutsideALeagueChangeNothing) {
    const struct {
        const char* What;
        const char* Function;
        FJsonObject Arguments;
    } Cases[] = {
        {"a name too long", "create_league", {{"league_name", FString(25, 'a')}, {"server_data", Settings()}}},
        {"an empty name", "create_league", {{"league_name", ""}, {"server_data", Settings()}}},
        {"a name of broken UTF-8", "create_league", {{"league_name", "Our\xED\xA0\x80"}, {"server_data", Settings()}}},
        {"a name that the filter masks", "create_league", {{"league_name", "Darn Ours"}, {"server_data", Settings()}}},
        {"a message that turns the text around",
         "create_league",
         {{"league_name", "Ours"},
          {"server_data",
           [] {
               FJsonObject Given = Settings();
               // U+202E makes the letters after it display from right to left, so "ereh" would be
               // drawn as "here" and the text shown would differ from the text stored.
               Given.Set("IntroMessage", "Hi \u202Eereh");
               return Given;
           }()}}},
        {"a name with a letter under four marks",
         "create_league",
         {{"league_name", "Ou\u0301\u0302\u0303\u0304rs"}, {"server_data", Settings()}}},
        {"a message with a letter under many marks",
         "create_league",
         {{"league_name", "Ours"},
          {"server_data",
           [] {
               FJsonObject Given = Settings();
               FString Message = "Hi";
               // Forty combining accents on a single letter would be drawn as a tall stack over
               // the lines around it.
               for (int32 Mark = 0; Mark < 40; ++Mark) Message += "\u0301";
               Given.Set("IntroMessage", Message);
               return Given;
           }()}}},
        {"a message with a letter under four marks, a word joiner among them",
         "create_league",
         {{"league_name", "Ours"},
          {"server_data",
           [] {
               FJsonObject Given = Settings();
               // Two marks, a word joiner and two more marks. The joiner is invisible, so the four
               // marks still pile up on one letter and must be counted together.
               Given.Set("IntroMessage", "Hi\u0301\u0302\u2060\u0303\u0304 all");
               return Given;
           }()}}},
        {"a message with 57 marks on one letter, skin tones among them",
         "create_league",
         {{"league_name", "Ours"},
          {"server_data",
           [] {
               FJsonObject Given = Settings();
               FString Message = "Hi";
               // Nineteen rounds of three marks make 57. The skin tone after each three must not
               // start the count again, or no run would ever be longer than three.
               for (int32 Tone = 0; Tone < 19; ++Tone) Message += "\u0301\u0302\u0303\U0001F3FB";
               Given.Set("IntroMessage", Message);
               return Given;
           }()}}},
        {"a message with a letter under four halfwidth voiced marks",
         "create_league",
         {{"league_name", "Ours"},
          {"server_data",
           [] {
               FJsonObject Given = Settings();
               // A halfwidth katakana letter followed by four halfwidth voiced sound marks, which
               // are characters of their own and not combining accents, yet are counted as marks
               // all the same.
               Given.Set("IntroMessage", "\uFF76\uFF9E\uFF9E\uFF9E\uFF9E");
               return Given;
           }()}}},
        {"a name with Hangul fillers",
         "create_league",
         {{"league_name", "Bob\u3164\u3164\u3164"}, {"server_data", Settings()}}},
        {"joining by application", "join_league", {{"league_id", ByApplication}}},
        {"joining a private league", "join_league", {{"league_id", Private}}},
        {"leaving what one is not in", "leave_league", {{"league_id", FreeLeague}}},
        {"checking in from outside", "check_into_league", {{"leagueID", FreeLeague}}},
        {"editing from outside", "edit_league_data", {{"leagueID", FreeLeague}, {"server_data", FJsonObject()}}},
    };
    for (const auto& Case : Cases) {
        const FString Before = Snapshot();
        const FTestReply Reply = Player.Invoke(Case.Function, Case.Arguments);
        EXPECT_GE(Reply.Status, 400) << Case.What;
        EXPECT_EQ(Snapshot(), Before) << Case.What;
    }

    // Short of either price, nothing of the other is taken.
    for (const auto& [Soft, Hard] : {std::pair(999, 500), std::pair(1000, 49)}) {
        // Has to come before the snapshot, as setting the balances is itself a change to the
        // profile.
        SetBalances(Soft, Hard);
        const FString Before = Snapshot();
        EXPECT_FALSE(Player.Invoke("create_league", {{"league_name", "Poor"}, {"server_data", Settings()}}).IsOk());
        EXPECT_EQ(Snapshot(), Before) << "a league too dear: " << Soft << " and " << Hard;
    }
}

// A founding takes 1000 of the 5000 SoftCurrency and 50 of the 500 HardCurrency. Sent again with
// the same arguments it answers with the same league and takes nothing more.
TEST_F(League, CreatingChargesOnceAndBringsCompany) {
    const FString Id = Create();
    EXPECT_EQ(Held("SoftCurrency"), 4000);
    EXPECT_EQ(Held("HardCurrency"), 450);
    EXPECT_EQ(Create(), Id) << "a resend answers as the first did";
    EXPECT_EQ(Held("SoftCurrency"), 4000);

    const FJsonValue Profile = ProfileOf(Id);
    EXPECT_EQ(MemberIn(Profile, Player.GetAccountId())["role"].AsString(), "leader");
    EXPECT_EQ(Profile["Data"]["tag"].AsString().size(), 6u);
    EXPECT_EQ(Profile["Data"]["recruitment_state"].AsString(), "free");
    // The founder, the two applicants whom Create admitted and the third who is still waiting.
    EXPECT_EQ(Profile["Members"].AsArray().size(), 4u);
    EXPECT_FALSE(Other(Id, "user", "APPLIED").empty());
    // The login's answer and the profile both name the league, and the two have to agree.
    EXPECT_EQ(Player.Invoke("on_login")["LeagueResponse"]["JoinedLeague"]["Data"]["id"].AsString(), Id);
    EXPECT_EQ(Player.FetchProfile()["leagueID"].AsString(), Id);
}

// An open application is dropped when the player joins elsewhere. The resend of the join must
// describe the same league with the same number of members, so the player was not added twice.
TEST_F(League, JoiningEndsApplicationsAndIsPaidOnce) {
    ASSERT_TRUE(Player.Invoke("apply_to_league", {{"league_id", ByApplication}}).IsOk());
    const FTestReply Joined = Player.Invoke("join_league", {{"league_id", FreeLeague}});
    ASSERT_TRUE(Joined.IsOk());
    EXPECT_EQ(MemberIn(Joined.Body, Player.GetAccountId())["role"].AsString(), "user");
    const FTestReply Again = Player.Invoke("join_league", {{"league_id", FreeLeague}});
    EXPECT_EQ(WriteJson(Again["Data"]), WriteJson(Joined["Data"]));
    EXPECT_EQ(Again["Members"].AsArray().size(), Joined["Members"].AsArray().size());

    const FTestReply Leagues = Player.Invoke("get_leagues_for_player");
    // The list holds applications as well as memberships, so a single entry that is the joined
    // league shows that the other one has ended.
    ASSERT_EQ(Leagues.Body.AsArray().size(), 1u) << "the application is gone";
    EXPECT_EQ(Leagues.Body.AsArray()[0]["id"].AsString(), FreeLeague);
}

// Made-up leaders answer applications during the applicant's next login, not when the application
// is made. A league founded by a real player waits for its own leader instead.
TEST_F(League, MadeUpLeadersSettleApplicationsAtTheNextLogin) {
    const auto Joined = [&] {
        return Player.Invoke("on_login")["LeagueResponse"]["JoinedLeague"]["Data"]["id"].AsString();
    };
    const auto Applications = [&] { return Player.Invoke("get_leagues_for_player").Body.AsArray().size(); };
    // True when the league is in the joinable list and does not show this player as an applicant.
    // It is false both for a league that is not listed and for one that still has the application
    // open.
    const auto Listed = [&](const char* Id) {
        const FTestReply Joinable = Player.Invoke("get_joinable_leagues");
        for (const FJsonValue& Entry : Joinable.Body.AsArray()) {
            if (Entry["Data"]["id"].AsString() == Id) {
                return MemberIn(Entry, Player.GetAccountId())["status"].AsString() != "APPLIED";
            }
        }
        return false;
    };
    ASSERT_TRUE(Player.Invoke("apply_to_league", {{"league_id", ByApplication}}).IsOk());
    ASSERT_TRUE(Player.Invoke("apply_to_league", {{"league_id", Private}}).IsOk());
    // Two applications are open at once here, and neither has made the player a member yet.
    EXPECT_EQ(Applications(), 2u);
    EXPECT_FALSE(Listed(ByApplication));
    EXPECT_TRUE(Player.FetchProfile()["leagueID"].AsString().empty()) << "until the next sign-in";

    EXPECT_EQ(Joined(), Private) << "a league that takes a new player";
    // The count falls from two to one: what is left is the league that the player now belongs to.
    EXPECT_EQ(Applications(), 1u) << "the league that asks for level 10 refused, and the rest are ended";
    EXPECT_TRUE(Listed(ByApplication)) << "the refusing league is found again";

    ASSERT_TRUE(Player.Invoke("leave_league", {{"league_id", Private}}).IsOk());
    // Sets the account level that the refusing league asks for, so the same application that
    // failed before is accepted at the next login.
    Arrange([](FCall& Call) { Call.Profile()["accountLevel"] = 10; });
    ASSERT_TRUE(Player.Invoke("apply_to_league", {{"league_id", ByApplication}}).IsOk());
    EXPECT_EQ(Joined(), ByApplication) << "at level 10";

    // A league founded by a player is theirs to settle; an application left there lapses after a week.
    FTestPlayer Other(Backend.GetUrl());
    ASSERT_TRUE(Other.SignIn("device-2").IsOk());
    ASSERT_TRUE(Player.Invoke("leave_league", {{"league_id", ByApplication}}).IsOk());
    // Founded directly and not through Create, because it must ask for applications, while Create
    // makes a league that is open to all.
    const FString Own =
        Player
            .Invoke("create_league", {{"league_name", "Ours"},
                                      {"recruitment_state", "open"},
                                      {"server_data", Settings("ELV_Public", "ELJ_Application")}})["league"]["id"]
            .AsString();
    ASSERT_TRUE(Other.Invoke("apply_to_league", {{"league_id", Own}}).IsOk());
    // After six days the application is still open and the login admits nobody. One more day makes
    // it a full week, and the login after that drops it.
    Backend.AdvanceClock(FTimespan::FromDays(6));
    EXPECT_EQ(Other.Invoke("on_login")["LeagueResponse"]["JoinedLeague"]["Data"]["id"].AsString(), "");
    EXPECT_EQ(Other.Invoke("get_leagues_for_player").Body.AsArray().size(), 1u) << "waiting on the leader";
    Backend.AdvanceClock(FTimespan::FromDays(1));
    Other.Invoke("on_login");
    EXPECT_TRUE(Other.Invoke("get_leagues_for_player").Body.AsArray().empty()) << "lapsed";
}

// A member who joins a sample league finds a raid that can be fought at once, without anyone of
// the test having picked it.
TEST_F(League, AMadeUpOfficerHasARaidUnderWayForAMemberWhoJoins) {
    const FTestReply Joined = Player.Invoke("join_league", {{"league_id", FreeLeague}});
    ASSERT_TRUE(Joined.IsOk());
    const FString Key = Joined["ProgressionData"]["server_data"]["CurrentRaidInstanceKey"].AsString();
    ASSERT_FALSE(Key.empty());
    const FTestReply Instances = Player.Invoke("get_raid_instances", {{"league_id", FreeLeague}});
    ASSERT_EQ(Instances["raid_instances"].AsArray().size(), 1u);
    EXPECT_EQ(Instances["raid_instances"].AsArray()[0]["server_data"]["CurrentBattle"].AsString(), "RaidSubBoss_01");
    EXPECT_TRUE(Player.Invoke("start_raid_match", {{"league_id", FreeLeague}, {"raid_instance_key", Key}}).IsOk())
        << "a member fights it";

    // Ends the raid in the stored league, by moving its key from the current field to the previous
    // one. This spares the test the fights that would end it.
    Arrange([&](FCall& Call) {
        FDocument Progress = Call.SharedDocument("leagues")["byId"][FreeLeague]["progression"];
        Progress["PreviousRaidInstanceKey"] = FJsonValue(Key);
        Progress["CurrentRaidInstanceKey"] = FJsonValue("");
    });
    const FString Next = Player
                             .Invoke("on_login")["LeagueResponse"]["JoinedLeague"]["ProgressionData"]["server_data"]
                                                ["CurrentRaidInstanceKey"]
                             .AsString();
    EXPECT_FALSE(Next.empty()) << "the next raid begins at a later login";
    // A new key and not the old one again, so a new raid was begun rather than the ended one
    // restored.
    EXPECT_NE(Next, Key);
}

// A program on the same machine, as a new member: it reports each raid fight as felling the enemy, sending the report
// again until it is taken, and leaves and joins again whenever no raid is under way. Each call comes 12 ms after the
// one before, as fast as such a program sends them.
TEST_F(League, ARaidPaysAMemberWhoLoopsItsFightsNoFasterThanTheTeamCouldFight) {
    const int64 Coins = Held("SoftCurrency");
    const FDateTime Begun = Backend.Now();
    // Measured on the back end's clock, which moves only when Send advances it, so the loop's
    // length does not depend on the speed of the machine.
    const auto Running = [&] { return Backend.Now() - Begun < FTimespan::FromSeconds(15); };
    int32 Calls = 0;
    // Each call costs 12 ms of that clock, so the 15 s hold about 1250 calls. The league's id is
    // added here because every call of the loop needs it.
    const auto Send = [&](std::string_view Function, FJsonObject Arguments) {
        Backend.AdvanceClock(FTimespan::FromMilliseconds(12));
        ++Calls;
        Arguments.Set("league_id", FreeLeague);
        return Player.Invoke(Function, Arguments);
    };
    const auto Join = [&] {
        return Send("join_league", {})["ProgressionData"]["server_data"]["CurrentRaidInstanceKey"].AsString();
    };
    int32 Felled = 0;
    // Starts a fight, claims all of the enemy's remaining health and repeats the claim until it is
    // accepted. When no fight can be started, the member leaves and joins again to learn of a new
    // raid.
    for (FString Key = Join(); Running();) {
        const FTestReply Started = Send("start_raid_match", {{"raid_instance_key", Key}});
        if (!Started.IsOk()) {
            Send("leave_league", {});
            Key = Join();
            continue;
        }
        const double Left = Started["aiPlayerClientCharacters"].AsArray()[0]["Health"].AsNumber();
        // The time is checked here as well, since a report that comes too early is refused again
        // and again and would otherwise hold the loop past its 15 s.
        while (Running()) {
            const FTestReply Ended = Send("end_raid_match", {{"raid_instance_key", Key}, {"damage_dealt", Left}});
            if (!Ended.IsOk()) continue;
            // Adds one for a receipt that has something in it, so it counts the defeats that were
            // paid and not each accepted report.
            Felled += !Ended["rewardsReceipt"]["rewards"].AsArray().empty();
            break;
        }
    }
    const int64 Gained = Held("SoftCurrency") - Coins;
    fmt::print("The raid loop made {} calls in 15 s, felled {} enemies and gained {} SoftCurrency.\n", Calls, Felled,
               Gained);
    // Each defeat pays 500, so the bound is 2500 however often the loop left and came back.
    EXPECT_LE(Gained, 5 * 500) << "one raid's five enemies at most: the next raid waits for a later day";

    // An honest member's fight, a day later, still fells what is left and is paid for it.
    Backend.AdvanceClock(FTimespan::FromDays(1));
    const FString Next = Player
                             .Invoke("on_login")["LeagueResponse"]["JoinedLeague"]["ProgressionData"]["server_data"]
                                                ["CurrentRaidInstanceKey"]
                             .AsString();
    ASSERT_FALSE(Next.empty()) << "a new raid at a login a day later";
    const FTestReply Started =
        Player.Invoke("start_raid_match", {{"league_id", FreeLeague}, {"raid_instance_key", Next}});
    ASSERT_TRUE(Started.IsOk());
    // A minute and a half passes before the report, because damage is held to what the team could
    // deal in the time since the start.
    Backend.AdvanceClock(FTimespan::FromSeconds(90));
    const int64 Before = Held("SoftCurrency");
    const double Left = Started["aiPlayerClientCharacters"].AsArray()[0]["Health"].AsNumber();
    ASSERT_TRUE(
        Player
            .Invoke("end_raid_match", {{"league_id", FreeLeague}, {"raid_instance_key", Next}, {"damage_dealt", Left}})
            .IsOk());
    // The bound above must not cost an ordinary member their pay: one enemy felled at a normal
    // pace brings the full 500.
    EXPECT_EQ(Held("SoftCurrency"), Before + 500);
}

// The check-in pays the league 500 coins. The second on the same day is refused, and 24 hours
// later the next one brings the total to 1000.
TEST_F(League, ACheckInPaysOnceADay) {
    const FString Id = Create();
    ASSERT_TRUE(Player.Invoke("check_into_league", {{"leagueID", Id}}).IsOk());
    EXPECT_FALSE(Player.Invoke("check_into_league", {{"leagueID", Id}}).IsOk());
    EXPECT_EQ(ProfileOf(Id)["ProgressionData"]["server_data"]["LeagueCoins"].AsInteger(), 500);
    Backend.AdvanceClock(FTimespan::FromHours(24));
    EXPECT_TRUE(Player.Invoke("check_into_league", {{"leagueID", Id}}).IsOk());
    EXPECT_EQ(ProfileOf(Id)["ProgressionData"]["server_data"]["LeagueCoins"].AsInteger(), 1000);
}

TEST_F(League, TheDaysCheckInAndThePerkPointsGoWithThePlayerThroughEveryWayOut) {
    const auto CheckIn = [&](const FString& Id) { return Player.Invoke("check_into_league", {{"leagueID", Id}}); };
    const auto Coins = [&](const FString& Id) {
        return ProfileOf(Id)["ProgressionData"]["server_data"]["LeagueCoins"].AsInteger();
    };
    // ASSERT_TRUE returns from this lambda alone, not from the test. A join that fails is
    // recorded, and the steps after it still run.
    const auto Join = [&] { ASSERT_TRUE(Player.Invoke("join_league", {{"league_id", FreeLeague}}).IsOk()); };
    Join();
    ASSERT_TRUE(CheckIn(FreeLeague).IsOk());
    ASSERT_TRUE(Player.Invoke("spend_perk_point", {{"league_id", FreeLeague}, {"perk_id", "LeagueSharpness"}}).IsOk());
    // The league's coins after the one paid check-in. Coming back to this league must not raise
    // them.
    const int64 Paid = Coins(FreeLeague);
    // The member's own record in the league, which holds the day's check-in and the spent perk
    // point. It is compared as text after each way out.
    const FString Records = WriteJson(MemberIn(ProfileOf(FreeLeague), Player.GetAccountId())["server_data"]);

    const struct {
        const char* What;
        std::function<FString()> Rejoin;
    } Ways[] = {
        {"leaving and joining again",
         [&] {
             EXPECT_TRUE(Player.Invoke("leave_league", {{"league_id", FreeLeague}}).IsOk());
             Join();
             return FString(FreeLeague);
         }},
        {"a kick and joining again",
         [&] {
             // The sample league has no leader here who could kick the player, so the membership
             // is set to INACTIVE in the store. The rest of the member's record is left as it
             // stands.
             Arrange([&](FCall& Call) {
                 Call.SharedDocument("leagues")["byId"][FreeLeague]["members"].FindBy(
                     "account_id", FJsonValue(Player.GetAccountId()))["status"] = FJsonValue("INACTIVE");
             });
             Join();
             return FString(FreeLeague);
         }},
        {"leaving for a league of one's own",
         [&] {
             EXPECT_TRUE(Player.Invoke("leave_league", {{"league_id", FreeLeague}}).IsOk());
             return Create();
         }},
    };
    // The order of the ways matters: the first two end in the free league again, while the last
    // ends in a league of the player's own, which the steps after the loop then use.
    for (const auto& Way : Ways) {
        const FString Id = Way.Rejoin();
        EXPECT_FALSE(CheckIn(Id).IsOk()) << Way.What;
        // The coins belong to a league, so they can be compared only when the player is back in
        // the one that was paid.
        if (Id == FreeLeague) {
            EXPECT_EQ(Coins(Id), Paid) << Way.What;
        }
        EXPECT_EQ(WriteJson(MemberIn(ProfileOf(Id), Player.GetAccountId())["server_data"]), Records)
            << Way.What << ": the check-in shows as done, and the perk points are where they were";
    }

    const FString Own = Player.FetchProfile()["leagueID"].AsString();
    const int64 Gems = Held("HardCurrency");
    ASSERT_TRUE(Player.Invoke("reset_perks", {{"league_id", Own}}).IsOk());
    // The spent points followed the player into the new league, so resetting them there costs the
    // usual 25 HardCurrency. Moving leagues gives no free reset.
    EXPECT_EQ(Held("HardCurrency"), Gems - 25) << "taking the points back is the reset that is paid for";
    // A day later the check-in is open again, in the new league as it would have been in the old
    // one.
    Backend.AdvanceClock(FTimespan::FromHours(24));
    EXPECT_TRUE(CheckIn(Own).IsOk()) << "the next day";
}

// Follows a leader through promoting, editing and kicking, then through handing the league over,
// after which the same player is refused an edit and may leave.
TEST_F(League, RanksBoundWhatALeaderDoes) {
    const FString Id = Create();
    const FString Bot = Other(Id, "user");
    const FString Path = fmt::format("/clans/tlvkleague/{}/members/{}/update_role", Id, Bot);
    EXPECT_TRUE(Player.Send("put", Path, FJsonObject{{"role", "officer"}}).IsOk());
    EXPECT_EQ(Other(Id, "officer"), Bot);
    EXPECT_FALSE(Player.Send("put", Path, FJsonObject{{"role", "emperor"}}).IsOk());
    // Puts the member back to "user", so that the kick below is of an ordinary member.
    EXPECT_TRUE(Player.Send("put", Path, FJsonObject{{"role", "user"}}).IsOk());

    const FString Edited =
        Player
            .Invoke("edit_league_data", {{"leagueID", Id},
                                         {"server_data", FJsonObject{{"Visibility", "ELV_Private"},
                                                                     {"IntroMessage", "Quiet"}}}})["recruitment_state"]
            .AsString();
    // The recruitment state was never sent; it follows from the visibility, so a private league
    // becomes "closed".
    EXPECT_EQ(Edited, "closed");
    EXPECT_EQ(ProfileOf(Id)["Data"]["server_data"]["Icon"].AsString(), "LeagueIcon_02") << "the rest is kept";

    const FTestReply Kicked = Player.Invoke("kick_league_member", {{"league_id", Id}, {"kick_member_id", Bot}});
    ASSERT_TRUE(Kicked.IsOk());
    EXPECT_EQ(Kicked["status"].AsString(), "INACTIVE");
    EXPECT_EQ(MemberIn(ProfileOf(Id), Bot)["status"].AsString(), "INACTIVE");
    // The second kick finds the member already INACTIVE and must give the same answer as the
    // first, not an error.
    EXPECT_EQ(WriteJson(Player.Invoke("kick_league_member", {{"league_id", Id}, {"kick_member_id", Bot}}).Body),
              WriteJson(Kicked.Body))
        << "a resend";

    // Create left two ordinary members and one has just been kicked, so this finds the other.
    const FString Heir = Other(Id, "user");
    EXPECT_TRUE(Player
                    .Send("put", fmt::format("/clans/tlvkleague/{}/members/{}/update_role", Id, Heir),
                          FJsonObject{{"role", "leader"}})
                    .IsOk());
    // A league has one leader: raising the heir to it lowers the player to officer in the same
    // call.
    EXPECT_EQ(MemberIn(ProfileOf(Id), Player.GetAccountId())["role"].AsString(), "officer");
    EXPECT_FALSE(Player.Invoke("edit_league_data", {{"leagueID", Id}, {"server_data", FJsonObject()}}).IsOk());
    // Leaving is refused to a leader with other members, so it becomes possible only through the
    // handover above.
    EXPECT_TRUE(Player.Invoke("leave_league", {{"league_id", Id}}).IsOk());
    EXPECT_EQ(Player.FetchProfile()["leagueID"].AsString(), "");
}

// A founded league has three made-up applicants and no member but its founder. They are admitted
// or turned away by the leader, and an ordinary member may do neither.
TEST_F(League, ANewLeagueHoldsItsFounderAloneAndItsOfficersAnswerItsApplicants) {
    // Calls the back end directly, because Create would admit two of the applicants and hide the
    // state that is looked at here.
    const FTestReply Founded = Player.Invoke(
        "create_league", {{"league_name", "Fresh"}, {"recruitment_state", "free"}, {"server_data", Settings()}});
    ASSERT_TRUE(Founded.IsOk());
    const FString Id = Founded["league"]["id"].AsString();
    std::vector<FString> Applicants;
    std::set<FString> Names;
    const FJsonValue Founding = ProfileOf(Id);
    for (const FJsonValue& Member : Founding["Members"].AsArray()) {
        if (Member["account_id"].AsString() == Player.GetAccountId()) continue;
        EXPECT_EQ(Member["status"].AsString(), "APPLIED") << "a new league's only member is its founder";
        // They applied as it was founded, not days before it was.
        EXPECT_EQ(Member["joined_at"].AsString(), Founded["league"]["created_at"].AsString());
        EXPECT_EQ(Member["profile"]["last_login"].AsString(), Founded["league"]["created_at"].AsString());
        Applicants.push_back(Member["account_id"].AsString());
        Names.insert(Member["profile"]["data"]["displayName"].AsString());
    }
    ASSERT_EQ(Applicants.size(), 3u);
    // A made-up player belongs to one league: nobody of the sample leagues applies to a new one.
    std::set<FString> SampleMembers;
    const FJsonValue Joinable = Player.Invoke("get_joinable_leagues").Body;
    for (const FJsonValue& League : Joinable.AsArray()) {
        for (const FJsonValue& Member : League["Members"].AsArray()) {
            const FString Name = Member["profile"]["data"]["displayName"].AsString();
            // The insertion reports false for a name that is already in the set, which would mean
            // one made-up player in two leagues.
            EXPECT_TRUE(SampleMembers.insert(Name).second) << Name << " is in two sample leagues";
            EXPECT_FALSE(Names.contains(Name)) << Name << " of a sample league applies to a new one";
        }
    }
    EXPECT_EQ(SampleMembers.size(), 9u);

    // The one who answers is a parameter, so the same request can be sent by the leader and by an
    // ordinary member.
    const auto Answer = [&](FTestPlayer& Who, const FString& Applicant, bool bAdmit) {
        return Who.Invoke("answer_league_application",
                          {{"league_id", Id}, {"member_id", Applicant}, {"admit", bAdmit}});
    };
    const FTestReply Admitted = Answer(Player, Applicants[0], true);
    ASSERT_TRUE(Admitted.IsOk()) << WriteJson(Admitted.Body);
    EXPECT_EQ(Admitted["status"].AsString(), "ACTIVE");
    EXPECT_EQ(Admitted["role"].AsString(), "user");
    ASSERT_TRUE(Answer(Player, Applicants[1], false).IsOk());
    const FJsonValue Profile = ProfileOf(Id);
    EXPECT_EQ(MemberIn(Profile, Applicants[0])["status"].AsString(), "ACTIVE");
    // An applicant who is turned away is removed from the list, unlike a kicked member, who stays
    // in it as INACTIVE. That is why the answer cannot be turned round afterwards.
    EXPECT_TRUE(MemberIn(Profile, Applicants[1]).IsNull()) << "one turned away is gone";
    EXPECT_FALSE(Answer(Player, Applicants[1], true).IsOk()) << "and cannot be admitted after";

    // A member answers nothing.
    FTestPlayer Member(Backend.GetUrl());
    ASSERT_TRUE(Member.SignIn("device-member").IsOk());
    ASSERT_TRUE(Member.Invoke("join_league", {{"league_id", Id}}).IsOk());
    const FString Before = Snapshot();
    // The third applicant is still waiting, so the refusal is owed to the rank of the one who
    // answers and not to a missing application.
    EXPECT_EQ(Answer(Member, Applicants[2], true).Status, 400);
    EXPECT_EQ(Snapshot(), Before);
}

// A league is disbanded when its last active member leaves. A sample league still has its made-up
// members after the player has left, and a league of the player's own goes once the others are
// kicked.
TEST_F(League, TheLastOneOutDisbands) {
    FTestPlayer Other(Backend.GetUrl());
    ASSERT_TRUE(Other.SignIn("device-2").IsOk());
    ASSERT_TRUE(Player.Invoke("join_league", {{"league_id", FreeLeague}}).IsOk());
    ASSERT_TRUE(Player.Invoke("leave_league", {{"league_id", FreeLeague}}).IsOk());
    EXPECT_TRUE(Player.Invoke("get_leagues_for_player").Body.AsArray().empty());
    // Leaving is not answered like a first success when it is sent again: the player is no longer
    // a member, so the call is refused.
    EXPECT_FALSE(Player.Invoke("leave_league", {{"league_id", FreeLeague}}).IsOk()) << "a resend after leaving";

    const FString Id = Create("Alone");
    const FJsonValue Profile = ProfileOf(Id);
    for (const FJsonValue& Member : Profile["Members"].AsArray()) {
        // The waiting applicant is passed over. An application does not count as a member, so it
        // keeps neither the leader from leaving nor the league from ending.
        if (Member["account_id"].AsString() != Player.GetAccountId() && Member["status"].AsString() == "ACTIVE") {
            ASSERT_TRUE(Player
                            .Invoke("kick_league_member",
                                    {{"league_id", Id}, {"kick_member_id", Member["account_id"].AsString()}})
                            .IsOk());
        }
    }
    ASSERT_TRUE(Player.Invoke("leave_league", {{"league_id", Id}}).IsOk());
    EXPECT_FALSE(Player.Invoke("get_league_profile", {{"league_id", Id}}).IsOk());
    // Asked by another player, who sees the three sample leagues and nothing of the one that was
    // disbanded.
    EXPECT_EQ(Other.Invoke("get_joinable_leagues").Body.AsArray().size(), 3u);
}

// Perk points belong to the member and upgrades to the league's coins. The test goes through the
// refusals first, while no point is spent, then spends, resets and buys.
TEST_F(League, PerksAndUpgradesKeepToTheirLimits) {
    ASSERT_TRUE(Player.Invoke("join_league", {{"league_id", FreeLeague}}).IsOk());
    const auto Spend = [&](const char* Perk) {
        return Player.Invoke("spend_perk_point", {{"league_id", FreeLeague}, {"perk_id", Perk}});
    };
    const struct {
        const char* What;
        const char* Function;
        FJsonObject Arguments;
    } Cases[] = {
        {"an unknown perk", "spend_perk_point", {{"league_id", FreeLeague}, {"perk_id", "Nonsense"}}},
        {"a locked tier", "spend_perk_point", {{"league_id", FreeLeague}, {"perk_id", "LeagueFury"}}},
        {"a reset of nothing", "reset_perks", {{"league_id", FreeLeague}}},
        {"a member upgrading", "upgrade_armory", {{"league_id", FreeLeague}}},
        {"another league's perk", "spend_perk_point", {{"league_id", ByApplication}, {"perk_id", "LeagueGuard"}}},
    };
    // Run before any point is spent, since the reset of nothing is refused only as long as there
    // is nothing to reset.
    for (const auto& Case : Cases) {
        const FString Before = Snapshot();
        const FTestReply Reply = Player.Invoke(Case.Function, Case.Arguments);
        EXPECT_GE(Reply.Status, 400) << Case.What;
        EXPECT_EQ(Snapshot(), Before) << Case.What;
    }

    // Three points are what the league's level gives a member. All three go into one perk, and the
    // fourth is refused even for another perk.
    for (int32 Point = 0; Point < 3; ++Point) ASSERT_TRUE(Spend("LeagueSharpness").IsOk());
    EXPECT_FALSE(Spend("LeagueCritical").IsOk()) << "the level's three points are spent";
    const FTestReply Reset = Player.Invoke("reset_perks", {{"league_id", FreeLeague}});
    ASSERT_TRUE(Reset.IsOk());
    // The reset costs 25 of the 500. The second one finds no points to give back, so it is refused
    // and the balance stays at 475.
    EXPECT_EQ(Held("HardCurrency"), 475);
    EXPECT_FALSE(Player.Invoke("reset_perks", {{"league_id", FreeLeague}}).IsOk()) << "a resend pays once";
    EXPECT_EQ(Held("HardCurrency"), 475);

    ASSERT_TRUE(Player.Invoke("leave_league", {{"league_id", FreeLeague}}).IsOk());
    const FString Own = Create();
    // Enough for one upgrade and no more: the first takes 150 of the 200 and leaves 50.
    Arrange([&](FCall& Call) { Call.SharedDocument("leagues")["byId"][Own]["progression"]["LeagueCoins"] = 200; });
    ASSERT_TRUE(Player.Invoke("upgrade_perks", {{"league_id", Own}}).IsOk());
    const FTestReply Again = Player.Invoke("upgrade_perks", {{"league_id", Own}});
    // The second call is like the first in every respect, so it is answered as a resend. A second
    // purchase would have needed 150 of the 50 coins left.
    EXPECT_EQ(Again["server_data"]["PerkUpgradeLevel"].AsInteger(), 1) << "a resend buys nothing more";
    EXPECT_EQ(Again["server_data"]["LeagueCoins"].AsInteger(), 50);
    EXPECT_FALSE(Player.Invoke("upgrade_armory", {{"league_id", Own}}).IsOk()) << "too dear";

    // The game names each request, so the same purchase twice in a row is two purchases.
    Arrange([&](FCall& Call) { Call.SharedDocument("leagues")["byId"][Own]["progression"]["LeagueCoins"] = 1000; });
    int64 Level = 0;
    for (const char* Request : {"buy-1", "buy-2"}) {
        // With an id of its own, each request counts as a new purchase even though the function
        // and the arguments are the same. Two ids therefore bring the level to 2.
        Player.Headers[RequestIdHeader] = Request;
        const FTestReply Bought = Player.Invoke("upgrade_mercenaries", {{"league_id", Own}});
        ASSERT_TRUE(Bought.IsOk()) << Request;
        Level = Bought["server_data"]["MercenaryUpgradeLevel"].AsInteger();
    }
    // The header would otherwise go out with whatever the player sends afterwards, under an id
    // that has been used already.
    Player.Headers.erase(RequestIdHeader);
    EXPECT_EQ(Level, 2);
}

// A league without upgrades has one slot, and a lent character has to be one that the player owns.
// Later steps raise the level to show how slots are filled, moved and taken over.
TEST_F(League, MercenariesTakeOwnedCharactersIntoTheLeaguesSlots) {
    const FString Id = Create();
    const auto Place = [&](const char* Character, int64 Slot) {
        return Player.Invoke("set_mercenary", {{"league_id", Id}, {"character_id", Character}, {"slot_index", Slot}});
    };
    const struct {
        const char* What;
        const char* Character;
        int64 Slot;
    } Cases[] = {
        {"a character not owned", "Morvath_A", 0},
        {"an unknown character", "Nobody_A", 0},
        {"a slot the level lacks", "Amarael_A", 1},
        {"a negative slot", "Amarael_A", -1},
    };
    for (const auto& Case : Cases) {
        const FString Before = Snapshot();
        const FTestReply Reply = Place(Case.Character, Case.Slot);
        EXPECT_GE(Reply.Status, 400) << Case.What;
        EXPECT_TRUE(Reply.Status < 470 || Reply.Status > 475) << Case.What;
        EXPECT_EQ(Snapshot(), Before) << Case.What;
    }
    EXPECT_FALSE(
        Player.Invoke("set_mercenary", {{"league_id", FreeLeague}, {"character_id", "Amarael_A"}, {"slot_index", 0}})
            .IsOk())
        << "another league";

    // Lists the character type of each slot in order, with an empty text for a free slot, so that
    // one comparison covers the place of every mercenary.
    const auto Slots = [](const FTestReply& Reply) {
        std::vector<FString> Types;
        for (const FJsonValue& Slot : Reply["server_data"]["MercenarySlots"].AsArray()) {
            Types.push_back(Slot["CharacterType"].AsString());
        }
        return Types;
    };
    ASSERT_TRUE(Place("Amarael_A", 0).IsOk());
    EXPECT_EQ(Slots(Place("Amarael_A", 0)), std::vector<FString>{"Amarael"}) << "a resend";
    // Sets the upgrade level in the store, without paying for it, so that the slots up to index 2
    // can be used.
    Arrange(
        [&](FCall& Call) { Call.SharedDocument("leagues")["byId"][Id]["progression"]["MercenaryUpgradeLevel"] = 2; });
    // Slot 1 was never filled, so an empty entry is put in to keep Pirouel at index 2.
    EXPECT_EQ(Slots(Place("Pirouel_A", 2)), (std::vector<FString>{"Amarael", "", "Pirouel"})) << "padded to the index";
    // Placing a character that is already lent moves it: slot 0 is emptied, and Amarael does not
    // stand in two slots.
    EXPECT_EQ(Slots(Place("Amarael_A", 1)), (std::vector<FString>{"", "Amarael", "Pirouel"})) << "one slot each";
    EXPECT_EQ(Slots(Place("Tarnex_A", 1)), (std::vector<FString>{"", "Tarnex", "Pirouel"})) << "a slot is taken over";
}

// Each lent mercenary earns the league its level's crests for each whole hour, paid when its owner next comes to the
// league or takes it back, and before an upgrade changes the rate. A member lends one too, leaves, comes back, is
// kicked and comes back again.
TEST_F(League, LentMercenariesEarnTheLeagueTheirLevelsCrestsForEachWholeHour) {
    // The steps run one after the other on the same league, so each begins with the mercenaries,
    // the level and the part of an hour that the earlier ones left.
    const FString Id = Create();
    FTestPlayer Member(Backend.GetUrl());
    ASSERT_TRUE(Member.SignIn("device-2").IsOk());
    // The read itself pays what the player's mercenaries have earned so far, and so has to be done
    // after the time of a step has passed.
    const auto Coins = [&] { return ProfileOf(Id)["ProgressionData"]["server_data"]["LeagueCoins"].AsInteger(); };
    int64 Seen = Coins();
    const auto Place = [&](FTestPlayer& Who, const char* Character, int64 Slot) {
        EXPECT_TRUE(
            Who.Invoke("set_mercenary", {{"league_id", Id}, {"character_id", Character}, {"slot_index", Slot}}).IsOk())
            << Character;
    };
    // Takes parts of an hour and negative hours too, the latter to set the clock back. It counts
    // in minutes, so 59.0 / 60 gives 59 of them.
    const auto Pass = [&](double Hours) { Backend.AdvanceClock(FTimespan::FromMinutes(Hours * 60)); };
    const auto Join = [&] { EXPECT_TRUE(Member.Invoke("join_league", {{"league_id", Id}}).IsOk()); };
    const struct {
        const char* What;
        std::function<void()> Step;
        int64 Earned;
    } Steps[] = {
        {"a mercenary lent for 59 minutes",
         [&] {
             Place(Player, "Amarael_A", 0);
             // One minute short of an hour earns nothing. The next step adds that minute and gets
             // the full 10, so the time already served is kept.
             Pass(59.0 / 60);
         },
         0},
        {"its first whole hour, at the first level's rate", [&] { Pass(1.0 / 60); }, 10},
        {"the same read again", [] {}, 0},
        {"two hours and a half", [&] { Pass(2.5); }, 20},
        {"the half hour left, with another", [&] { Pass(0.5); }, 10},
        {"a clock set back three hours", [&] { Pass(-3); }, 0},
        {"and on again to where it was", [&] { Pass(3); }, 0},
        {"an hour past it", [&] { Pass(1); }, 10},
        {"a clock set back three hours, the mercenary taken back and lent again, and on to where it was",
         [&] {
             // With the clock three hours back, the mercenary is replaced and lent again, and the
             // clock returns to where it was. Those hours were paid before and must not be paid
             // again under the new lending.
             Pass(-3);
             Place(Player, "Tarnex_A", 0);
             Place(Player, "Amarael_A", 0);
             Pass(3);
         },
         0},
        {"an hour, paid as the next level is bought",
         [&] {
             Arrange(
                 [&](FCall& Call) { Call.SharedDocument("leagues")["byId"][Id]["progression"]["LeagueCoins"] += 150; });
             // The coins added for the purchase are added to Seen as well, and its price is taken
             // off below, so the difference shows the earnings alone.
             Seen += 150;
             // The hour is served before the upgrade is bought, so it pays the old rate of 10 and
             // not the new one of 20.
             Pass(1);
             EXPECT_TRUE(Player.Invoke("upgrade_mercenaries", {{"league_id", Id}}).IsOk());
             Seen -= 150;
         },
         10},
        {"two mercenaries for an hour at the second level's rate",
         [&] {
             Place(Player, "Pirouel_A", 1);
             Pass(1);
         },
         40},
        {"half an hour, the second taken back, and half an hour with the one in its place",
         [&] {
             Pass(0.5);
             // The mercenary taken back had served only half an hour, which is lost, and its
             // successor starts from nothing. The 20 come from the first slot, whose hour is
             // complete.
             Place(Player, "Tarnex_A", 1);
             Pass(0.5);
         },
         20},
        {"the second half hour of the one in its place", [&] { Pass(0.5); }, 20},
        {"ten days away", [&] { Pass(240); }, 2 * 24 * 20},
        {"a member's mercenary for two hours, paid as they leave",
         [&] {
             Join();
             Place(Member, "Amarael_A", 0);
             Pass(2);
             // Leaving pays the member's two hours at once: 2 * 20 from their mercenary, on top of
             // 2 * 40 from the player's own two.
             EXPECT_TRUE(Member.Invoke("leave_league", {{"league_id", Id}}).IsOk());
         },
         2 * 40 + 2 * 20},
        {"an hour after the member left", [&] { Pass(1); }, 40},
        {"the member's for an hour, paid as they are kicked",
         [&] {
             Join();
             Place(Member, "Amarael_A", 0);
             Pass(1);
             EXPECT_TRUE(
                 Player.Invoke("kick_league_member", {{"league_id", Id}, {"kick_member_id", Member.GetAccountId()}})
                     .IsOk());
         },
         40 + 20},
        {"an hour kicked, and an hour back with it still in its slot",
         [&] {
             // The hour spent outside earns nothing for the member's mercenary, though it stays in
             // its slot. The two hours give 2 * 40 from the player's pair and 20 for the hour
             // after the return.
             Pass(1);
             Join();
             Pass(1);
             // The member has to come to the league themselves, because the player's own read does
             // not pay for a mercenary that somebody else lent.
             EXPECT_TRUE(Member.Invoke("get_league_profile", {{"league_id", Id}}).IsOk());
         },
         2 * 40 + 20},
    };
    for (const auto& [What, Step, Earned] : Steps) {
        Step();
        const int64 Now = Coins();
        EXPECT_EQ(Now - Seen, Earned) << What;
        // Carries on from what was really seen, so a step that goes wrong does not make the later
        // ones fail with it.
        Seen = Now;
    }
}

namespace {

// Adds to League a league of the player's own, in which they are the leader and may pick raids. A
// fight runs through Start, Fight and End: the time passed in between bounds the damage that the
// report may claim.
class Raid : public League {
protected:
    // Founds the league while the fixture is being built, when the League part is already complete
    // and its balances are set. Tests therefore begin with 4000 SoftCurrency and 450 HardCurrency.
    Raid() : Id(Create()) {}

    FTestReply Select(std::string_view Battle = "RaidSubBoss_01", int64 Difficulty = 1,
                      std::string_view Template = "TestRaidTemplate_01") {
        return Player.Invoke("select_raid_battle", {{"league_id", Id},
                                                    {"raid_template_key", FString(Template)},
                                                    {"raid_battle_selection", FString(Battle)},
                                                    {"difficulty", Difficulty}});
    }
    // Asks for the league's profile, so it is a call of its own to the back end. It gives an empty
    // key while no raid is under way.
    FString Current() { return ProfileOf(Id)["ProgressionData"]["server_data"]["CurrentRaidInstanceKey"].AsString(); }
    /// The fight under way lasts so long.
    void Fight(double Seconds) { Backend.AdvanceClock(FTimespan::FromSeconds(Seconds)); }
    /// Moves the server's clock on to that time of its day, today or, once past it, tomorrow.
    void ClockTo(FTimespan TimeOfDay) {
        FDateTime Now;
        Arrange([&](FCall& Call) { Now = Call.Now; });
        FDateTime At = Now.GetDate() + TimeOfDay;
        // At 14:00 a time of 10:00 has passed already and means tomorrow's, while 15:00 is still
        // today's. The clock is therefore never set back here.
        if (At < Now) At += FTimespan::FromDays(1);
        Backend.AdvanceClock(At - Now);
    }
    FTestReply Start() {
        return Player.Invoke("start_raid_match", {{"league_id", Id}, {"raid_instance_key", Current()}});
    }
    /// Names the current raid once, so that a resend follows its first sending directly.
    FTestReply End(FJsonValue Damage) {
        // Read before the report is put together, and not between two reports, where another call
        // would come between a report and its resend.
        const FString Key = Current();
        return Player.Invoke("end_raid_match",
                             {{"league_id", Id}, {"raid_instance_key", Key}, {"damage_dealt", Damage}});
    }
    /// A fight of that player's in the league's current raid, which lasts a minute and a half and deals so much damage,
    /// or all that the enemy has left; with what its report was sent with, for a resend.
    std::pair<FTestReply, FJsonObject> RaidFight(FTestPlayer& Who, const FString& League,
                                                 std::optional<double> Damage = {}) {
        // The key is read as that player, since the fight may be in a league that the fixture's
        // own player does not belong to.
        const FString Raid =
            Who.Invoke("get_league_profile",
                       {{"league_id", League}})["ProgressionData"]["server_data"]["CurrentRaidInstanceKey"]
                .AsString();
        const FTestReply Started = Who.Invoke("start_raid_match", {{"league_id", League}, {"raid_instance_key", Raid}});
        EXPECT_TRUE(Started.IsOk()) << WriteJson(Started.Body);
        Fight(90);
        const FJsonArray& Foes = Started["aiPlayerClientCharacters"].AsArray();
        // A refused start lists no enemy, so the figure becomes null and the failed check above is
        // what the test reports. Otherwise this is the health left after earlier fights, not the
        // full health.
        const FJsonValue Left = Foes.empty() ? FJsonValue() : Foes[0]["Health"];
        const FJsonObject Report{
            {"league_id", League}, {"raid_instance_key", Raid}, {"damage_dealt", Damage ? FJsonValue(*Damage) : Left}};
        // The report is returned along with the reply, so that a caller can send the very same
        // body again.
        return {Who.Invoke("end_raid_match", Report), Report};
    }
    /// The base health of the current battle's enemy, as the game data gives it.
    int64 Life(const FTestReply& Started) {
        int64 Health = 0;
        Arrange([&](FCall& Call) {
            const FString& Foe = Started["aiPlayerClientCharacters"].AsArray()[0]["CharacterType"].AsString();
            // Looks the enemy up by its type in the game data. A type that is not found leaves the
            // health at 0, and the damage claimed from it would then fell nothing.
            for (const FJsonValue& Character : Call.Data("GameData.Characters").AsArray()) {
                if (Character["uniqueKey"].AsString() == Foe) Health = Character["Health"].AsInteger();
            }
        });
        return Health;
    }

    // The league founded by the constructor. It stays the same for the whole test, even after the
    // player has handed it over or left.
    const FString Id;
};

}  // namespace

// The first table is run without a raid, the second with one picked but no fight started. The
// cases are functions, so each call is sent inside the loop, between its two snapshots.
TEST_F(Raid, RefusalsChangeNothing) {
    const struct {
        const char* What;
        std::function<FTestReply()> Send;
    } Cases[] = {
        {"an unknown battle", [&] { return Select("RaidSubBoss_09"); }},
        {"a difficulty of three", [&] { return Select("RaidSubBoss_01", 3); }},
        {"a negative difficulty", [&] { return Select("RaidSubBoss_01", -1); }},
        {"another template", [&] { return Select("RaidSubBoss_01", 1, "TestRaidTemplate_02"); }},
        {"a start without a raid", [&] { return Start(); }},
        {"an end without a raid", [&] { return End(100.0); }},
    };
    for (const auto& Case : Cases) {
        const FString Before = Snapshot();
        const FTestReply Reply = Case.Send();
        EXPECT_GE(Reply.Status, 400) << Case.What;
        EXPECT_TRUE(Reply.Status < 470 || Reply.Status > 475) << Case.What;
        EXPECT_EQ(Snapshot(), Before) << Case.What;
    }

    // From here on a raid is under way, which the second table needs: it tries a second raid, a
    // report without a start and a wrong key.
    ASSERT_TRUE(Select().IsOk());
    const struct {
        const char* What;
        std::function<FTestReply()> Send;
    } Running[] = {
        {"a second raid", [&] { return Select("RaidSubBoss_02"); }},
        {"an end without a start", [&] { return End(100.0); }},
        {"another instance",
         [&] {
             return Player.Invoke("start_raid_match", {{"league_id", Id}, {"raid_instance_key", "nope"}});
         }},
    };
    for (const auto& Case : Running) {
        const FString Before = Snapshot();
        EXPECT_GE(Case.Send().Status, 400) << Case.What;
        EXPECT_EQ(Snapshot(), Before) << Case.What;
    }

    // A raid exists and the key is right, so what is missing for the start is the team alone.
    Arrange([&](FCall& Call) { Call.Profile()["teamSets"]["LeagueRaid"] = FJsonArray(); });
    EXPECT_FALSE(Start().IsOk()) << "no raid team";
}

// The answer holds the new instance and the league's progress, and both have to name the same key.
// Picking the same battle again is a resend and gives the same answer.
TEST_F(Raid, SelectingMakesAnInstanceWithItsFightRecordAndTactics) {
    const FTestReply Selected = Select("RaidSubBoss_02", 2);
    ASSERT_TRUE(Selected.IsOk()) << WriteJson(Selected.Body);
    const FJsonValue& Instance = Selected["raidInstance"];
    EXPECT_EQ(Selected["progression"]["server_data"]["CurrentRaidInstanceKey"].AsString(),
              Instance["unique_key"].AsString());
    EXPECT_EQ(Instance["server_data"]["CurrentBattle"].AsString(), "RaidSubBoss_02");
    EXPECT_EQ(Instance["server_data"]["Difficulty"].AsInteger(), 2);
    const FJsonValue& Fight = Instance["server_data"]["FightRecords"].AsArray().at(0);
    EXPECT_EQ(Fight["BattleType"].AsString(), "RaidSubBoss_02");
    EXPECT_EQ(Fight["TacticRecords"].AsArray().size(), 1u);
    EXPECT_EQ(WriteJson(Select("RaidSubBoss_02", 2).Body), WriteJson(Selected.Body)) << "a resend";

    const FString Bot = Other(Id, "user");
    ASSERT_TRUE(Player
                    .Send("put", fmt::format("/clans/tlvkleague/{}/members/{}/update_role", Id, Bot),
                          FJsonObject{{"role", "leader"}})
                    .IsOk());
    // Clears the raid and lowers the player from officer to ordinary member. Without the first,
    // the refusal could be owed to the raid still under way; without the second, to nothing that
    // the test means to show.
    Arrange([&](FCall& Call) {
        Call.SharedDocument("leagues")["byId"][Id]["progression"]["CurrentRaidInstanceKey"] = FJsonValue("");
        Call.SharedDocument("leagues")["byId"][Id]["members"].FindBy(
            "account_id", FJsonValue(Player.GetAccountId()))["role"] = FJsonValue("user");
    });
    EXPECT_FALSE(Select().IsOk()) << "a member chooses no battle";
}

// Two fights against one enemy: the first takes 120 off its health, the second fells it. In
// between, a report and a start are each sent twice to show that neither counts double.
TEST_F(Raid, DamageWearsTheEnemyDownOnceAFightAndItsDefeatPaysAndMovesOn) {
    ASSERT_TRUE(Select().IsOk());
    const FTestReply Started = Start();
    ASSERT_TRUE(Started.IsOk()) << WriteJson(Started.Body);
    const int64 Health = Life(Started);
    // Leaves room for the first fight's 120 points without felling the enemy.
    ASSERT_GT(Health, 300);
    EXPECT_EQ(Started["aiPlayerClientCharacters"].AsArray()[0]["Health"].AsInteger(), Health);
    EXPECT_EQ(Started["playerClientCharacters"].AsArray().size(), 3u);
    EXPECT_EQ(Started["battleData"]["MapName"].AsString(), "Sunspire");

    Fight(60);
    // The fraction is cut off and not rounded: 120.7 is recorded as 120.
    const FTestReply Ended = End(120.7);
    ASSERT_TRUE(Ended.IsOk()) << WriteJson(Ended.Body);
    const auto Records = [](const FTestReply& Reply) {
        return Reply["raidInstance"]["server_data"]["FightRecords"].AsArray()[0]["PlayerRecords"].AsArray();
    };
    ASSERT_EQ(Records(Ended).size(), 1u);
    EXPECT_EQ(Records(Ended)[0]["TotalDamageDealt"].AsInteger(), 120);
    // Written out with the key from the reply instead of through End, whose read of the current
    // raid would come between the report and its resend.
    const FTestReply Resent =
        Player.Invoke("end_raid_match", {{"league_id", Id},
                                         {"raid_instance_key", Ended["raidInstance"]["unique_key"].AsString()},
                                         {"damage_dealt", 120.7}});
    ASSERT_TRUE(Resent.IsOk()) << "a resend";
    EXPECT_EQ(Records(Resent)[0]["TotalDamageDealt"].AsInteger(), 120) << "a resend counts once";
    // Another figure makes this a new report and not a resend. The start it would belong to has
    // been used up, so it is refused.
    EXPECT_FALSE(
        Player.Invoke("end_raid_match", {{"league_id", Id}, {"raid_instance_key", Current()}, {"damage_dealt", 5.0}})
            .IsOk())
        << "a second end of one start";

    ASSERT_TRUE(Start().IsOk());
    // The second start finds the first one still open and gives the same fight, with the enemy's
    // health as the earlier fight left it.
    EXPECT_EQ(Start()["aiPlayerClientCharacters"].AsArray()[0]["Health"].AsInteger(), Health - 120)
        << "a start sent again";

    const int64 Coins = Held("SoftCurrency");
    Fight(90);
    // The enemy has Health - 120 left and the report claims Health + 50. It is accepted, but 170
    // of the claim are excess and are not recorded.
    const FTestReply Felled = End(double(Health) + 50);
    ASSERT_TRUE(Felled.IsOk());
    // The record adds up the player's fights: 120 from the first and Health - 120 from the second.
    EXPECT_EQ(Records(Felled)[0]["TotalDamageDealt"].AsInteger(), Health) << "the last blow's excess counts nothing";
    EXPECT_EQ(Felled["raidInstance"]["server_data"]["CurrentBattle"].AsString(), "RaidSubBoss_02");
    EXPECT_EQ(Held("SoftCurrency"), Coins + 500);
    const FJsonArray& Paid = Felled["rewardsReceipt"]["rewards"].AsArray();
    ASSERT_EQ(Paid.size(), 1u) << "the receipt shows the pay";
    EXPECT_EQ(Paid[0]["CurrencyReward"]["Amount"].AsInteger(), 500);
    EXPECT_TRUE(Ended["rewardsReceipt"]["rewards"].AsArray().empty()) << "a fight that fells nothing pays nothing";
}

// The damage in a report has two bounds: the enemy's health, and what the team could deal in the
// time since the start. Each is tried with the other out of the way.
TEST_F(Raid, AReportIsHeldToTheEnemysHealthAndToWhatTheTeamCouldDealInOneFight) {
    ASSERT_TRUE(Select().IsOk());
    FTestReply Started = Start();
    ASSERT_TRUE(Started.IsOk());
    const int64 Health = Life(Started);
    const FString AtOnce = Snapshot();
    EXPECT_FALSE(End(double(Health)).IsOk()) << "the enemy's health, the moment the fight began";
    EXPECT_EQ(Snapshot(), AtOnce);
    Fight(60);
    ProfileOf(Id);  // which brings the player's own record in the league up to the new time
    const struct {
        const char* What;
        FJsonValue Damage;
    } Cases[] = {
        {"the most a number holds", FJsonValue(double(INT32_MAX))},
        {"ten times the enemy's health", FJsonValue(double(Health) * 10)},
        {"a negative figure", FJsonValue(-50.0)},
        {"no number", FJsonValue("lots")},
    };
    for (const auto& Case : Cases) {
        // None of these reports uses up the start, so the same fight is still open for the next
        // case and for the report after the loop.
        const FString Before = Snapshot();
        const FTestReply Reply = End(Case.Damage);
        EXPECT_GE(Reply.Status, 400) << Case.What;
        EXPECT_TRUE(Reply.Status < 470 || Reply.Status > 475) << Case.What;
        EXPECT_EQ(Snapshot(), Before) << Case.What;
    }

    // An enemy that no team could fell in one fight: the team's own strength is the bound.
    Backend.EditData("GameData.Characters", [&](FJsonValue& Characters) {
        for (FJsonValue& Character : Characters.EditArray()) Character.EditObject().Set("Health", int64(1) << 40);
    });
    // A report of no damage closes the fight begun above, so that the next start meets the enemy
    // with its new health.
    ASSERT_TRUE(End(0.0).IsOk());
    Started = Start();
    ASSERT_TRUE(Started.IsOk());
    // The sum of the fighters' attacks is the measure for the claims below, so they keep their
    // meaning if the characters' figures change.
    double Attack = 0.0;
    for (const FJsonValue& Fighter : Started["playerClientCharacters"].AsArray())
        Attack += Fighter["Attack"].AsNumber();
    // Its time is the bound too: a fighter lands a few blows a second, each some hundredths of its attack.
    Fight(1);
    EXPECT_FALSE(End(Attack * 10).IsOk()) << "ten times the team's attack in a second";
    // Makes ten minutes of the fight in all. The claim of ten times the attack, refused after one
    // second, is accepted now, while a thousand times is still too much.
    Fight(599);
    EXPECT_FALSE(End(Attack * 1000).IsOk()) << "a thousand times the team's attack in ten minutes";
    const FTestReply Fought = End(Attack * 10);
    ASSERT_TRUE(Fought.IsOk()) << "ten times the team's attack in ten minutes";
    EXPECT_FALSE(End(1.0).IsOk()) << "one report to a start";
}

// The game was closed in a fight, which was never reported; the player starts it again with their best fighter, whose
// last blow runs past the enemy's health by its attack, as a critical special does.
TEST_F(Raid, AFightStartedAgainWithAnotherTeamIsHeldToWhatThatTeamDeals) {
    ASSERT_TRUE(Select().IsOk());
    // This start is left open without a report. The second start below has to take its place,
    // together with the new team.
    ASSERT_TRUE(Start().IsOk());
    Arrange([](FCall& Call) {
        FDocument Best = Call.Profile()["collection"]["characterArr"]["Amarael_A"];
        // One strong fighter replaces the whole raid team, so a bound still taken from the first
        // start's team would not fit this fight.
        Best["level"] = 60;
        Best["starRating"] = 5;
        Call.Profile()["teamSets"]["LeagueRaid"] = FJsonArray{FJsonValue("Amarael_A")};
    });
    const FTestReply Started = Start();
    ASSERT_TRUE(Started.IsOk());
    Fight(60);
    const double Attack = Started["playerClientCharacters"].AsArray()[0]["Attack"].AsNumber();
    // Claims the whole base health and one attack more. The report must be accepted, although it
    // runs past the enemy's health.
    EXPECT_TRUE(End(double(Life(Started)) + Attack).IsOk());
}

// A raid picked with the final boss as its battle is over with that one defeat. Its key moves to
// the previous field and the current one is empty.
TEST_F(Raid, TheFinalBossEndsTheRaid) {
    ASSERT_TRUE(Select("RaidFinalBoss", 0).IsOk());
    const FString Key = Current();
    const FTestReply Started = Start();
    ASSERT_TRUE(Started.IsOk());
    Fight(90);
    ASSERT_TRUE(End(double(Life(Started))).IsOk());
    const FJsonValue Progress = ProfileOf(Id)["ProgressionData"]["server_data"];
    EXPECT_EQ(Progress["CurrentRaidInstanceKey"].AsString(), "");
    EXPECT_EQ(Progress["PreviousRaidInstanceKey"].AsString(), Key);
    // The leader, like the made-up officers, lets the league rest a day before its next raid.
    EXPECT_FALSE(Select("RaidSubBoss_01", 0).IsOk()) << "as the last one ends";
    // One second short of a full day since the raid ended, the pick is still refused. The second
    // added below makes it exactly a day, which is enough.
    Backend.AdvanceClock(FTimespan::FromDays(1) - FTimespan::FromSeconds(1));
    EXPECT_FALSE(Select("RaidSubBoss_01", 0).IsOk()) << "a second before the day is out";
    Backend.AdvanceClock(FTimespan::FromSeconds(1));
    EXPECT_TRUE(Select("RaidSubBoss_01", 0).IsOk()) << "a day after the last one ended";
}

// The player fells their own league's first enemy, hands the league to a made-up member, and takes a raid in a sample
// league and then in a league founded anew: a day's raid pay is one raid's, whichever league it is in.
TEST_F(Raid, APlayerIsPaidForOneRaidsDefeatsADayWhicheverLeagueItIsIn) {
    // Fights once in that league, claims all the health that is left and checks that the enemy
    // fell. It returns the report too, for the resend further down.
    const auto Fell = [&](const FString& League) {
        auto Fought = RaidFight(Player, League);
        EXPECT_TRUE(Fought.first.IsOk() && Fought.first["enemyDefeated"].AsBool()) << WriteJson(Fought.first.Body);
        return Fought;
    };
    const auto Paid = [](const FTestReply& Ended) { return Ended["rewardsReceipt"]["rewards"].AsArray().size(); };
    // A withheld pay is not a refusal: the report is accepted and the enemy falls, but the receipt
    // is empty and a note tells the player why.
    const auto Withheld = [&](const FTestReply& Ended, const char* What) {
        EXPECT_EQ(Paid(Ended), 0u) << What;
        // Raid pay comes once in the player's day, which may last longer than 24 hours.
        EXPECT_EQ(Ended["rewardsNote"].AsString(),
                  "You were paid for another raid today, so felling this enemy pays you nothing.")
            << What;
    };

    int64 Coins = Held("SoftCurrency");
    ASSERT_TRUE(Select().IsOk());
    const auto [Own, OwnReport] = Fell(Id);
    EXPECT_EQ(Paid(Own), 1u);
    EXPECT_FALSE(Own["rewardsNote"].IsString());
    EXPECT_EQ(Held("SoftCurrency"), Coins + 500) << "the day's first raid pays";

    const FString Heir = Other(Id, "user");
    // A leader with other members cannot leave, so the league is handed to one of them first.
    ASSERT_TRUE(Player
                    .Send("put", fmt::format("/clans/tlvkleague/{}/members/{}/update_role", Id, Heir),
                          FJsonObject{{"role", "leader"}})
                    .IsOk());
    ASSERT_TRUE(Player.Invoke("leave_league", {{"league_id", Id}}).IsOk());
    ASSERT_TRUE(Player.Invoke("join_league", {{"league_id", FreeLeague}}).IsOk());
    Coins = Held("SoftCurrency");
    const auto [Sample, SampleReport] = Fell(FreeLeague);
    Withheld(Sample, "a sample league's raid");
    // The resend must repeat the note of the first answer, so that a player who missed that answer
    // still learns why nothing was paid.
    const FTestReply Resent = Player.Invoke("end_raid_match", SampleReport);
    EXPECT_EQ(WriteJson(Resent["rewardsNote"]), WriteJson(Sample["rewardsNote"])) << "a resend";
    Withheld(Resent, "a resend");
    EXPECT_EQ(Held("SoftCurrency"), Coins);

    ASSERT_TRUE(Player.Invoke("leave_league", {{"league_id", FreeLeague}}).IsOk());
    const FString Founded = Create("Anew");
    // Read again, because founding the second league has just cost 1000 SoftCurrency.
    Coins = Held("SoftCurrency");
    ASSERT_TRUE(Player
                    .Invoke("select_raid_battle", {{"league_id", Founded},
                                                   {"raid_template_key", "TestRaidTemplate_01"},
                                                   {"raid_battle_selection", "RaidSubBoss_01"},
                                                   {"difficulty", 0}})
                    .IsOk());
    Withheld(Fell(Founded).first, "a league founded anew");
    // The player's day is UTC's here: a fight reported at 23:59:59 is on the day of the first pay.
    ClockTo(FTimespan::FromHours(24) - FTimespan::FromSeconds(91));
    Withheld(Fell(Founded).first, "a second before the player's day is out");
    EXPECT_EQ(Held("SoftCurrency"), Coins);

    // One second on it is midnight. The next fight begins and ends on the new day, and its defeat
    // is paid again.
    Fight(1);
    EXPECT_EQ(Paid(Fell(Founded).first), 1u) << "on the player's next day";
    EXPECT_EQ(Held("SoftCurrency"), Coins + 500);
}

// A member hurts the enemy of a league founded by another player, who fells it: the member's share waits in the league
// until they next come by as a member. Lost with the league or the membership, it is pay that never came, even when
// they see the league again from outside it or join it again, and their own raid in the next league pays them; come
// for, it is their day's raid pay, and the next league's raid pays them nothing that day.
TEST_F(Raid, OnlyPayThatReachesAPlayerTakesTheirDayOfRaidPay) {
    const auto Coins = [](FTestPlayer& Who) {
        return Who.FetchProfile()["collection"]["currencies"]["SoftCurrency"].AsInteger();
    };
    using FWay = std::function<void(FTestPlayer & Leader, FTestPlayer & Member, const FString& League)>;
    // Each way says how the member parts from the league and whether the share reached them first.
    // That flag decides what their own raid has to pay afterwards.
    const struct {
        const char* What;
        FWay Lose;
        bool bShareCame;
    } Ways[] = {
        {"leaving it",
         [](FTestPlayer&, FTestPlayer& Member, const FString& League) {
             EXPECT_TRUE(Member.Invoke("leave_league", {{"league_id", League}}).IsOk());
         },
         false},
        {"its leader disbanding it",
         [](FTestPlayer& Leader, FTestPlayer&, const FString& League) {
             EXPECT_TRUE(Leader.Send("delete", fmt::format("/clans/league/{}", League)).IsOk());
         },
         false},
        {"a kick, and the list of leagues to join that the game then shows, with that one in it",
         [](FTestPlayer& Leader, FTestPlayer& Member, const FString& League) {
             EXPECT_TRUE(
                 Leader.Invoke("kick_league_member", {{"league_id", League}, {"kick_member_id", Member.GetAccountId()}})
                     .IsOk());
             // Seeing the league in this list is not a visit as a member, so it must not hand over
             // the share.
             EXPECT_TRUE(Member.Invoke("get_joinable_leagues", {{"league_id", ""}}).IsOk());
         },
         false},
        {"leaving it and applying to it again",
         [](FTestPlayer&, FTestPlayer& Member, const FString& League) {
             EXPECT_TRUE(Member.Invoke("leave_league", {{"league_id", League}}).IsOk());
             EXPECT_TRUE(Member.Invoke("apply_to_league", {{"league_id", League}}).IsOk());
         },
         false},
        {"leaving it and joining it again",
         [&](FTestPlayer&, FTestPlayer& Member, const FString& League) {
             EXPECT_TRUE(Member.Invoke("leave_league", {{"league_id", League}}).IsOk());
             // Read after leaving and before joining again, so a share paid by the join or by the
             // profile read would show as a difference.
             const int64 Before = Coins(Member);
             EXPECT_TRUE(Member.Invoke("join_league", {{"league_id", League}}).IsOk());
             EXPECT_TRUE(Member.Invoke("get_league_profile", {{"league_id", League}}).IsOk());
             EXPECT_EQ(Coins(Member), Before) << "the share went with the membership";
             EXPECT_TRUE(Member.Invoke("leave_league", {{"league_id", League}}).IsOk());
         },
         false},
        {"a kick, and joining it again",
         [&](FTestPlayer& Leader, FTestPlayer& Member, const FString& League) {
             EXPECT_TRUE(
                 Leader.Invoke("kick_league_member", {{"league_id", League}, {"kick_member_id", Member.GetAccountId()}})
                     .IsOk());
             const int64 Before = Coins(Member);
             EXPECT_TRUE(Member.Invoke("join_league", {{"league_id", League}}).IsOk());
             EXPECT_TRUE(Member.Invoke("get_league_profile", {{"league_id", League}}).IsOk());
             EXPECT_EQ(Coins(Member), Before) << "the share went with the membership";
             EXPECT_TRUE(Member.Invoke("leave_league", {{"league_id", League}}).IsOk());
         },
         false},
        {"coming by for the share and then leaving",
         [&](FTestPlayer&, FTestPlayer& Member, const FString& League) {
             // Here the member reads the profile while they still belong to the league, and that
             // read pays the 500. Leaving comes afterwards and takes nothing back.
             const int64 Before = Coins(Member);
             EXPECT_TRUE(Member.Invoke("get_league_profile", {{"league_id", League}}).IsOk());
             EXPECT_EQ(Coins(Member), Before + 500) << "the share";
             EXPECT_TRUE(Member.Invoke("leave_league", {{"league_id", League}}).IsOk());
         },
         true},
    };
    int32 Number = 0;
    for (const auto& Way : Ways) {
        SCOPED_TRACE(Way.What);
        // The earlier members may have fought the sample league's raid to its end: it rests a day, and begins again.
        Backend.AdvanceClock(FTimespan::FromDays(1));
        FTestPlayer Leader(Backend.GetUrl()), Member(Backend.GetUrl());
        ASSERT_TRUE(Leader.SignIn(fmt::format("leader-{}", ++Number)).IsOk());
        ASSERT_TRUE(Member.SignIn(fmt::format("member-{}", Number)).IsOk());
        // Gives the new leader the means to found a league, as the fixture's balances are those of
        // its own player.
        Backend.Transact(Leader.GetAccountId(), [](FCall& Call) {
            Call.Profile()["collection"]["currencies"]["SoftCurrency"] = 5000;
            Call.Profile()["collection"]["currencies"]["HardCurrency"] = 500;
        });
        const FString League = Create(Leader, "Theirs");
        ASSERT_FALSE(League.empty());
        ASSERT_TRUE(Leader
                        .Invoke("select_raid_battle", {{"league_id", League},
                                                       {"raid_template_key", "TestRaidTemplate_01"},
                                                       {"raid_battle_selection", "RaidSubBoss_01"},
                                                       {"difficulty", 0}})
                        .IsOk());
        ASSERT_TRUE(Member.Invoke("join_league", {{"league_id", League}}).IsOk());
        // A hundred points hurt the enemy without felling it. That makes the member one of those
        // who are owed a share when the leader fells it.
        ASSERT_TRUE(RaidFight(Member, League, 100.0).first.IsOk());
        const FTestReply Felled = RaidFight(Leader, League).first;
        ASSERT_TRUE(Felled["enemyDefeated"].AsBool()) << WriteJson(Felled.Body);

        Way.Lose(Leader, Member, League);
        ASSERT_TRUE(Member.Invoke("join_league", {{"league_id", FreeLeague}}).IsOk());
        // Read after the way out and after the join, so that whatever was still to be paid has
        // come in before the member's own raid.
        const int64 Before = Coins(Member);
        const FTestReply Own = RaidFight(Member, FreeLeague).first;
        ASSERT_TRUE(Own["enemyDefeated"].AsBool()) << WriteJson(Own.Body);
        // A share that came has used up the day's raid pay, so the member's own defeat pays
        // nothing and says so. A share that was lost has not, and the defeat pays the full 500.
        if (Way.bShareCame) {
            EXPECT_TRUE(Own["rewardsReceipt"]["rewards"].AsArray().empty());
            EXPECT_THAT(Own["rewardsNote"].AsString(), testing::HasSubstr("paid for another raid"));
            EXPECT_EQ(Coins(Member), Before);
        } else {
            EXPECT_EQ(Own["rewardsReceipt"]["rewards"].AsArray().size(), 1u);
            EXPECT_FALSE(Own["rewardsNote"].IsString()) << WriteJson(Own["rewardsNote"]);
            EXPECT_EQ(Coins(Member), Before + 500);
        }
        // Takes the member out again, so that the sample league does not gain one with each round.
        ASSERT_TRUE(Member.Invoke("leave_league", {{"league_id", FreeLeague}}).IsOk());
    }
}

// A member hurts the enemy of another player's league, who fells it, and collects the share later: it counts against
// the member's day in which the enemy fell, which it takes only if no other raid has paid it, and it leaves the day on
// which it is collected to the member's own next raid.
TEST_F(Raid, AShareCollectedLateCountsAgainstTheDayItsEnemyFell) {
    const auto Coins = [](FTestPlayer& Who) {
        return Who.FetchProfile()["collection"]["currencies"]["SoftCurrency"].AsInteger();
    };
    // The rows differ in when the enemy fell, when the share was collected and whether the member
    // had been paid on the day of the fall. Share is what the collection brings: 500 or nothing.
    const struct {
        const char* What;
        FTimespan Zone;
        bool bPaidForAnotherThatDay;
        /// When the enemy falls, and when the member comes back for the share, by the server's clock.
        std::optional<FTimespan> FellAt;
        FTimespan Away;
        int64 Share;
        /// The member's next raid is the leader's next one, or a sample league's.
        bool bNextInSample;
    } Cases[] = {
        {"back three days later, when the leader has picked the next raid",
         {},
         false,
         {},
         FTimespan::FromDays(3),
         500,
         false},
        {"paid for another raid earlier on the day it fell", {}, true, {}, FTimespan::FromDays(3), 0, false},
        {"felled at 23:58 in Tokyo and collected at 00:05 there, which is all one day in UTC", FTimespan::FromHours(9),
         false, FTimespan::FromMinutes(14 * 60 + 57), FTimespan::FromMinutes(7), 500, true},
    };
    int32 Number = 0;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        FTestPlayer Leader(Backend.GetUrl()), Member(Backend.GetUrl());
        // Set before the sign-in, so the member's day follows this zone from their first call on,
        // while the leader's does not.
        Member.SetUtcOffset(Case.Zone);
        ASSERT_TRUE(Leader.SignIn(fmt::format("late-leader-{}", ++Number)).IsOk());
        ASSERT_TRUE(Member.SignIn(fmt::format("late-member-{}", Number)).IsOk());
        Backend.Transact(Leader.GetAccountId(), [](FCall& Call) {
            Call.Profile()["collection"]["currencies"]["SoftCurrency"] = 5000;
            Call.Profile()["collection"]["currencies"]["HardCurrency"] = 500;
        });
        // Picks the final boss, whose defeat ends the raid. After three days the league has rested
        // long enough for the leader to pick again.
        const auto PickRaid = [&](const FString& League) {
            EXPECT_TRUE(Leader
                            .Invoke("select_raid_battle", {{"league_id", League},
                                                           {"raid_template_key", "TestRaidTemplate_01"},
                                                           {"raid_battle_selection", "RaidFinalBoss"},
                                                           {"difficulty", 0}})
                            .IsOk());
        };
        // Takes the member's pay for this day in a sample league before the leader's enemy falls,
        // so the later share finds that day already used.
        if (Case.bPaidForAnotherThatDay) {
            ASSERT_TRUE(Member.Invoke("join_league", {{"league_id", FreeLeague}}).IsOk());
            const FTestReply Own = RaidFight(Member, FreeLeague).first;
            ASSERT_EQ(Own["rewardsReceipt"]["rewards"].AsArray().size(), 1u) << WriteJson(Own.Body);
            ASSERT_TRUE(Member.Invoke("leave_league", {{"league_id", FreeLeague}}).IsOk());
        }
        const FString League = Create(Leader, "Theirs");
        PickRaid(League);
        ASSERT_TRUE(Member.Invoke("join_league", {{"league_id", League}}).IsOk());
        ASSERT_TRUE(RaidFight(Member, League, 100.0).first.IsOk());
        // In the row for Tokyo the clock goes to 14:57 UTC, and the leader's 90 seconds end at
        // 14:58:30, which is 23:58:30 there. Seven minutes later it is 00:05:30 in Tokyo on the
        // next day, while in UTC the day is still the same.
        if (Case.FellAt) ClockTo(*Case.FellAt);
        ASSERT_TRUE(RaidFight(Leader, League).first["enemyDefeated"].AsBool());

        Backend.AdvanceClock(Case.Away);
        FString Next = League;
        // Done before the member collects, so their share has to survive the league having moved
        // on to another raid.
        if (!Case.bNextInSample) PickRaid(League);
        const int64 Before = Coins(Member);
        // This read as a member is what pays the share, so the balance is taken right before it
        // and right after it.
        ASSERT_TRUE(Member.Invoke("get_league_profile", {{"league_id", League}}).IsOk());
        EXPECT_EQ(Coins(Member), Before + Case.Share) << "the share";
        if (Case.bNextInSample) {
            ASSERT_TRUE(Member.Invoke("leave_league", {{"league_id", League}}).IsOk());
            ASSERT_TRUE(Member.Invoke("join_league", {{"league_id", FreeLeague}}).IsOk());
            Next = FreeLeague;
        }
        const FTestReply Own = RaidFight(Member, Next).first;
        ASSERT_TRUE(Own["enemyDefeated"].AsBool()) << WriteJson(Own.Body);
        EXPECT_EQ(Own["rewardsReceipt"]["rewards"].AsArray().size(), 1u) << "their own defeat in the next raid";
        EXPECT_FALSE(Own["rewardsNote"].IsString()) << WriteJson(Own["rewardsNote"]);
        // The share and the member's own defeat are both paid, because they count for different
        // days. Where the share was 0, the own defeat still brings its 500.
        EXPECT_EQ(Coins(Member), Before + Case.Share + 500);
        ASSERT_TRUE(Member.Invoke("leave_league", {{"league_id", Next}}).IsOk());
    }
}

// A member adds a quarter of the attack and health of each fighter in their raid team. The test
// works out the player's own part and then sees it go when the team is emptied.
TEST_F(Raid, TheLeaguesThreatIsAQuarterOfWhatItsRaidTeamsBring) {
    ASSERT_TRUE(Select().IsOk());
    const FTestReply Started = Start();
    ASSERT_TRUE(Started.IsOk());
    double Own = 0.0;
    for (const FJsonValue& Fighter : Started["playerClientCharacters"].AsArray()) {
        // A fighter with an attack of 100 and a health of 900 would add 0.25 * 1000, which is 250.
        Own += 0.25 * (Fighter["Attack"].AsNumber() + Fighter["Health"].AsNumber());
    }
    ASSERT_GT(Own, 0.0);
    const double WithTeam = ProfileOf(Id)["CombinedThreatValue"].AsNumber();
    EXPECT_GT(WithTeam, Own) << "the made-up members bring their characters";

    Arrange([&](FCall& Call) { Call.Profile()["teamSets"]["LeagueRaid"] = FJsonArray(); });
    // The difference has to be the player's part and nothing else. The sums are of floating-point
    // numbers, so they are compared within a small margin.
    EXPECT_NEAR(ProfileOf(Id)["CombinedThreatValue"].AsNumber(), WithTeam - Own, 1e-6) << "without a raid team";
    const FString Bot = Other(Id, "user");
    ASSERT_TRUE(Player.Invoke("kick_league_member", {{"league_id", Id}, {"kick_member_id", Bot}}).IsOk());
    // The kicked member is still listed, as INACTIVE, so the value falls only if such members are
    // left out of the sum.
    EXPECT_LT(ProfileOf(Id)["CombinedThreatValue"].AsNumber(), WithTeam - Own) << "only active members count";
}

// The leader's disbanding ends every membership as leaving it does: pay that a back end of before kept in the league
// for a member stays theirs, and reaches them in the next league they come to, once.
TEST_F(League, DisbandingEndsEveryMembershipAsLeavingDoes) {
    const FString Own = Create();
    FTestPlayer Member(Backend.GetUrl());
    Member.SignIn("device-2");
    ASSERT_TRUE(Member.Invoke("join_league", {{"league_id", Own}}).IsOk());
    // Puts 700 into the league's stored raidRewards under the member's account, with no raid
    // behind it, so the sum cannot be mixed up with a defeat's 500.
    Arrange([&](FCall& Call) { LeagueById(Call, Own)["raidRewards"][Member.GetAccountId()] = 700; });
    const auto Coins = [&] { return Member.FetchProfile()["collection"]["currencies"]["SoftCurrency"].AsInteger(); };
    const int64 Before = Coins();

    ASSERT_TRUE(Player.Send("delete", fmt::format("/clans/league/{}", Own)).IsOk());
    ASSERT_TRUE(Member.Invoke("join_league", {{"league_id", FreeLeague}}).IsOk());
    // The league that held the pay is gone by now. It must have been taken over to the member when
    // the league was disbanded, and it arrives as they join the next one.
    EXPECT_EQ(Coins(), Before + 700);
    ASSERT_TRUE(Member.Invoke("get_league_profile", {{"league_id", FreeLeague}}).IsOk());
    EXPECT_EQ(Coins(), Before + 700) << "once";
}

// Tries the deletion as an ordinary member, as an outsider and with an unknown id, and compares
// one snapshot for all three. Then the player deletes a league that they lead.
TEST_F(League, OnlyTheLeaderDeletesALeague) {
    ASSERT_TRUE(Player.Invoke("join_league", {{"league_id", FreeLeague}}).IsOk());
    const FString Before = Snapshot();
    for (const char* Id : {FreeLeague, ByApplication, "nope"}) {
        const FTestReply Refused = Player.Send("delete", fmt::format("/clans/league/{}", Id));
        EXPECT_GE(Refused.Status, 400) << Id;
        EXPECT_TRUE(Refused.Status < 470 || Refused.Status > 475) << Id;
    }
    EXPECT_EQ(Snapshot(), Before) << "a member, an outsider and an unknown league";

    ASSERT_TRUE(Player.Invoke("leave_league", {{"league_id", FreeLeague}}).IsOk());
    const FString Own = Create();
    ASSERT_TRUE(Player.Send("delete", fmt::format("/clans/league/{}", Own)).IsOk());
    EXPECT_FALSE(Player.Invoke("get_league_profile", {{"league_id", Own}}).IsOk());
    EXPECT_TRUE(Player.Invoke("get_leagues_for_player").Body.AsArray().empty());
    // Joining is refused to anyone who is still in a league, so this succeeds only if the deletion
    // also ended the leader's own membership.
    EXPECT_TRUE(Player.Invoke("join_league", {{"league_id", FreeLeague}}).IsOk()) << "free to join another";
}
