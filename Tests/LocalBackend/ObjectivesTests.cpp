/*
 * Plays through daily missions and achievements against the local server: signing in opens the
 * day's list, deeds raise the counts, and a claim pays out a finished goal. The tests act through
 * Player's calls, reach states that play would take long to reach by editing the stored profile
 * with Arrange, and judge the outcome from a freshly fetched profile. A refused claim must leave
 * that profile the same to the letter, and a claim whose reply was lost must pay once when sent
 * again. A list is opened by on_login, so the tests call it before they look for a mission.
 */
#include "Support/Backend/BackendFixture.h"

namespace {

class Objectives : public FBackendPastTutorialsFixture {
protected:
    FJsonArray Lists() { return Player.FetchProfile()["dailyMissions"].AsArray(); }
    // Searches the one list it is given, so a test can ask for today's or yesterday's record of
    // the same mission. A name that is not in the list gives a null value.
    FJsonValue Mission(const FJsonValue& List, std::string_view Name) {
        for (const FJsonValue& Record : List["missions"].AsArray()) {
            if (Record["DailyMission"].AsString() == Name) return Record;
        }
        return {};
    }
    FJsonValue Achievement(std::string_view Kind) {
        const FJsonValue Profile = Player.FetchProfile();
        for (const FJsonValue& Record : Profile["achievements"].AsArray()) {
            if (Record["Achievement"].AsString() == Kind) return Record;
        }
        return {};
    }
    // Takes any JSON value rather than a name, so that a test can also send an identifier of the
    // wrong type, such as the number 11.
    FTestReply ClaimDaily(FJsonValue Mission) {
        return Player.Invoke("claim_daily_mission_rewards", {{"missionID", std::move(Mission)}});
    }
    FTestReply ClaimAchievement(const char* Kind) {
        return Player.Invoke("claim_achievement_rewards", {{"achievementType", Kind}});
    }
    int64 Held(const char* Currency) { return Player.FetchProfile()["collection"]["currencies"][Currency].AsInteger(); }
    // The whole profile as text, so that comparing two of them shows a change in any field and not
    // just in those a test thought of.
    FString Snapshot() { return WriteJson(Player.FetchProfile()); }
    void SignInAgain() { ASSERT_TRUE(Player.Invoke("on_login").IsOk()); }
};

TEST_F(Objectives, EachPlayerDayOpensOneListWithTheLoginDone) {
    SignInAgain();
    const FJsonValue Today = Lists().at(0);
    EXPECT_EQ(Today["UTCDay"].AsString(), FDateTime(2030, 6, 15).ToIso8601());
    ASSERT_EQ(Today["missions"].AsArray().size(), 11u);
    EXPECT_EQ(Mission(Today, "Login")["State"].AsString(), "Complete");
    EXPECT_EQ(Mission(Today, "PlayArenaBattles")["State"].AsString(), "Incomplete");
    ASSERT_TRUE(ClaimDaily("Login").IsOk());

    // From noon to 23:00 UTC, still 15 June for a player without an offset.
    Backend.AdvanceClock(FTimespan::FromHours(11));
    SignInAgain();
    EXPECT_EQ(Mission(Lists().at(0), "Login")["State"].AsString(), "Claimed") << "the same day";

    // Two hours east it is already 01:00 on 16 June, but the open list began in UTC and has an
    // hour to run.
    Player.Headers["local-utc-offset"] = "2";
    SignInAgain();
    EXPECT_EQ(Lists().at(0)["UTCDay"].AsString(), FDateTime(2030, 6, 15).ToIso8601())
        << "a day lasts until its end in the time zone that began it";
    Backend.AdvanceClock(FTimespan::FromHours(1));
    // The second sign-in would push the claimed list from second place to third if it opened
    // another one.
    SignInAgain();
    SignInAgain();
    EXPECT_EQ(Lists().at(0)["UTCDay"].AsString(), FDateTime(2030, 6, 16).ToIso8601()) << "tomorrow in the east";
    EXPECT_EQ(Mission(Lists().at(0), "Login")["State"].AsString(), "Complete") << "renewed once";
    EXPECT_EQ(Mission(Lists().at(1), "Login")["State"].AsString(), "Claimed") << "yesterday's is kept second";

    Player.Headers.erase("local-utc-offset");
    SignInAgain();
    EXPECT_EQ(Lists().at(0)["UTCDay"].AsString(), FDateTime(2030, 6, 16).ToIso8601()) << "going back renews nothing";
}

TEST_F(Objectives, AChangeOfTimeZoneRenewsNoMissionEarly) {
    // Each time the player signs in and claims the login in the first zone, and then in the second.
    const struct {
        const char* What;
        FDateTime When;
        FTimespan First, Second;
    } Cases[] = {
        {"at 11:00 it is still yesterday at -12, and already tomorrow at +14", Noon - FTimespan::FromHours(1),
         FTimespan::FromHours(-12), FTimespan::FromHours(14)},
        {"at 02:50 it is still yesterday at -3:30, and already today at +5:30", FDateTime(2030, 6, 16, 2, 50),
         FTimespan(-3, -30, 0), FTimespan(5, 30, 0)},
    };
    for (const auto& Case : Cases) {
        // The first case lies an hour before the clock's start, so this step can be negative and
        // turn the clock back.
        Backend.AdvanceClock(Case.When - Backend.Now());
        const int64 Coins = Held("SoftCurrency");
        for (const FTimespan Offset : {Case.First, Case.Second}) {
            Player.SetUtcOffset(Offset);
            SignInAgain();
            // The result is not checked here, because the second claim of each case has nothing
            // left to pay. The balance below judges both claims together.
            ClaimDaily("Login");
            Backend.AdvanceClock(FTimespan::FromMinutes(20));
        }
        // One login pays 200 coins. In the first case the second sign-in comes at 11:20 UTC, which
        // is 01:20 on 16 June at +14, but the list begun at -12 lasts until 12:00 UTC. A list
        // renewed early would make the gain 400.
        EXPECT_EQ(Held("SoftCurrency"), Coins + 200) << Case.What;
    }
}

TEST_F(Objectives, ADailyMissionIsClaimedOnceWhenComplete) {
    SignInAgain();
    const FString Before = Snapshot();
    // In turn: a mission not yet complete, one that is not offered, a name that is no mission of
    // the list, and a value that is not a name.
    for (const FJsonValue& Refused :
         {FJsonValue("PlayArenaBattles"), FJsonValue("PlayConsoleGame"), FJsonValue("Sleep"), FJsonValue(11)}) {
        const FTestReply Reply = ClaimDaily(Refused);
        EXPECT_GE(Reply.Status, 400) << WriteJson(Refused);
        EXPECT_EQ(Snapshot(), Before) << WriteJson(Refused);
    }
    // Completes the mission in the stored record, so that the refusal below can no longer come
    // from its being incomplete.
    Arrange([](FCall& Call) {
        for (const FDocument& Record : Call.Profile()["dailyMissions"][0]["missions"].Children()) {
            if (Record["DailyMission"].Text() == "PlayConsoleGame") Record["State"] = "Complete";
        }
    });
    EXPECT_FALSE(ClaimDaily("PlayConsoleGame").IsOk()) << "not offered, though complete";

    const int64 Coins = Held("SoftCurrency");
    // The test sees -1 for the call whose reply is dropped. The same claim sent again must then
    // succeed, with one payment for the two.
    Backend.InjectFault({.Path = "/ssc/invoke/claim_daily_mission_rewards", .Kind = EFault::DropReply});
    EXPECT_EQ(ClaimDaily("Login").Status, -1);
    const FTestReply Claimed = ClaimDaily("Login");
    ASSERT_TRUE(Claimed.IsOk()) << WriteJson(Claimed.Body);
    EXPECT_EQ(Claimed["rewards"].AsArray().size(), 2u);
    EXPECT_EQ(Held("SoftCurrency"), Coins + 200) << "a resend pays once";
    EXPECT_EQ(Mission(Lists().at(0), "Login")["State"].AsString(), "Claimed");
    EXPECT_EQ(Achievement("CompleteDailyMissions")["Count"].AsInteger(), 1);

    // With another call in between, the same claim is no longer answered as a resend of the last
    // one and has to be refused.
    ASSERT_TRUE(Player.Invoke("on_login").IsOk());
    EXPECT_FALSE(ClaimDaily("Login").IsOk()) << "claimed";
}

TEST_F(Objectives, EachDeedOfTheRosterAndTheStoreCountsOnceForItsMission) {
    const auto Amarael = [](FCall& Call) { return Call.Profile()["collection"]["characterArr"]["Amarael_A"]; };
    const auto Chests = [](const char* Key, bool bBulk) {
        return FJsonObject{{"item_key", Key}, {"is_bulk_purchase", bBulk}};
    };
    const struct {
        const char* Mission;
        std::function<void(FCall&)> Arrange;
        std::vector<std::pair<const char*, FJsonObject>> Calls;
        int64 Counted;
    } Cases[] = {
        {"UpgradeSkill",
         [&](FCall& Call) { Amarael(Call)["level"] = 10; },
         {{"purchase_skill_upgrade", {{"characterID", "Amarael_A"}, {"ability", "SPECIAL1"}}}},
         1},
        // The new player's second piece, fed their third.
        {"UpgradeGear",
         {},
         {{"breakdown_gear", {{"targetGearID", "starter02"}, {"breakdownGearIDs", FJsonArray{"starter03"}}}}},
         1},
        {"RerollTalent",
         [&](FCall& Call) {
             Amarael(Call)["talentSlots"][0] = FJsonObject{{"purchased", true}, {"talentID", "Hardy"}};
         },
         {{"reroll_talent", {{"characterID", "Amarael_A"}, {"slotIndex", 0}}}},
         1},
        {"OpenChest",
         {},
         {{"begin_item_purchase", Chests("BronzeChest", false)},
          {"complete_item_purchase", Chests("BronzeChest", false)}},
         1},
        {"OpenChest",
         [](FCall& Call) { Call.Profile()["collection"]["currencies"]["HardCurrency"] = 2000; },
         {{"begin_item_purchase", Chests("GoldChest", true)}, {"complete_item_purchase", Chests("GoldChest", true)}},
         10},
    };
    SignInAgain();
    for (const auto& Case : Cases) {
        // A case without an arrangement holds an empty std::function, which would throw when
        // called.
        if (Case.Arrange) Arrange(Case.Arrange);
        // Counts are compared with what was there before the case, since the cases share one list:
        // the single chest leaves OpenChest one higher, and the bulk purchase then adds ten to
        // that.
        const int64 Before = Mission(Lists().at(0), Case.Mission)["Count"].AsInteger();
        for (const auto& [Function, Arguments] : Case.Calls) {
            const FTestReply Reply = Player.Invoke(Function, Arguments);
            ASSERT_TRUE(Reply.IsOk()) << Function << " " << WriteJson(Reply.Body);
        }
        // A chest takes two calls, begin and complete, yet the pair adds only one.
        EXPECT_EQ(Mission(Lists().at(0), Case.Mission)["Count"].AsInteger(), Before + Case.Counted) << Case.Mission;
        // Sent again, as after a reply that was lost: it is answered as before or refused, and counts nothing.
        const auto& [Function, Arguments] = Case.Calls.back();
        Player.Invoke(Function, Arguments);
        EXPECT_EQ(Mission(Lists().at(0), Case.Mission)["Count"].AsInteger(), Before + Case.Counted)
            << Case.Mission << " sent again";
    }
    EXPECT_TRUE(ClaimDaily("OpenChest").IsOk()) << "the first chest completes the mission";
}

TEST_F(Objectives, AnAchievementPaysEachTierOnceItsTargetIsMet) {
    SignInAgain();
    // Three owned characters are enough for the first tier, so it can be claimed without arranging
    // anything.
    EXPECT_EQ(Achievement("OwnCharacters")["Count"].AsInteger(), 3) << "the new player's three";
    const FString Before = Snapshot();
    for (const char* Refused : {"LevelUpPlayerAccount", "BuyChest", "Nonsense"}) {
        EXPECT_GE(ClaimAchievement(Refused).Status, 400) << Refused;
        EXPECT_EQ(Snapshot(), Before) << Refused;
    }

    const int64 Gems = Held("HardCurrency");
    Backend.InjectFault({.Path = "/ssc/invoke/claim_achievement_rewards", .Kind = EFault::DropReply});
    EXPECT_EQ(ClaimAchievement("OwnCharacters").Status, -1);
    const FTestReply Claimed = ClaimAchievement("OwnCharacters");
    ASSERT_TRUE(Claimed.IsOk()) << WriteJson(Claimed.Body);
    EXPECT_EQ(Claimed["AchievementID"].AsString(), "own_characters_1");
    EXPECT_EQ(Claimed["Rewards"].AsArray().size(), 1u);
    EXPECT_EQ(Held("HardCurrency"), Gems + 25) << "a resend pays once";
    EXPECT_EQ(Achievement("OwnCharacters")["TimesCompleted"].AsInteger(), 1);

    // Sets the next claim apart from the resend above, so that it is judged as a claim on the
    // second tier.
    SignInAgain();
    EXPECT_FALSE(ClaimAchievement("OwnCharacters").IsOk()) << "the second tier needs six";
    // Three more characters beside the first three make the six that the second tier needs.
    Arrange([](FCall& Call) {
        for (const char* Id : {"Solenne_A", "Morvath_A", "Drummok_A"}) {
            Call.Profile()["collection"]["characterArr"][Id] = FJsonObject{{"ID", Id}, {"starRating", 1}};
        }
    });
    // The same claim was refused a moment ago. It has to be judged anew now that the target is
    // met.
    const FTestReply Second = ClaimAchievement("OwnCharacters");
    ASSERT_TRUE(Second.IsOk());
    EXPECT_EQ(Second["AchievementID"].AsString(), "own_characters_2");
    SignInAgain();
    EXPECT_FALSE(ClaimAchievement("OwnCharacters").IsOk()) << "every tier is claimed";
}

}  // namespace
