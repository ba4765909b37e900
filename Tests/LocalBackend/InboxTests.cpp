/*
 * Tests the player's inbox through the calls that the game makes: listing messages, and viewing,
 * accepting and deleting them. The fixture fetches the list afresh for each question, finds
 * messages by title and acts on them by id, so a test sees what the server holds at that moment.
 * Tests move the back end's clock or edit its Inbox data to make messages begin and end. Each gift
 * is checked by the balance as well as by the reply, with the accept sent twice to show that it
 * pays once.
 */
#include "Support/Backend/BackendFixture.h"

namespace {

class Inbox : public FBackendFixture {
protected:
    // Sets 2500 SoftCurrency and 100 HardCurrency. The gift of 50 below is counted from that 100.
    Inbox() { SetBalances(2500, 100); }

    FJsonArray List() { return Player.Invoke("get_player_inbox")["m_messageObjects"].AsArray(); }

    std::vector<FString> Titles() {
        std::vector<FString> Listed;
        for (const FJsonValue& Record : List()) Listed.push_back(Record["server_data"]["m_titleText"].AsString());
        return Listed;
    }

    // Returns an empty text when no listed message has the title, which the tests use to see that
    // a message is gone.
    FString IdOf(std::string_view Title) {
        for (const FJsonValue& Record : List())
            if (Record["server_data"]["m_titleText"].AsString() == Title) return Record["id"].AsString();
        return "";
    }

    FTestReply Act(const char* Action, const FString& Id) {
        return Player.Invoke(fmt::format("message_action_{}", Action), {{"messageId", Id}});
    }

    int64 Gems() { return Player.FetchProfile()["collection"]["currencies"]["HardCurrency"].AsInteger(); }
};

TEST_F(Inbox, ListsTheRunningMessagesUnderIdsOfThePlayersOwn) {
    // The added message runs through 16 June alone. It is missing from the login's three, listed
    // after one day on the clock and gone after two.
    Backend.EditData("Inbox", [](FJsonValue& Messages) {
        Messages.EditArray().push_back(*ParseJson(
            R"({"Slug": "later", "Title": "Later", "StartAt": "2030-06-16T00:00:00Z", "EndAt": "2030-06-17T00:00:00Z"})"));
    });
    const FJsonArray Login = Player.Invoke("on_login")["InboxResponse"]["MessageObjects"].AsArray();
    ASSERT_EQ(Login.size(), 3u);
    EXPECT_EQ(Login.at(0), List().at(0));
    const FJsonValue& Welcome = Login.at(0);
    EXPECT_EQ(Welcome["id"].AsString().size(), 24u);
    EXPECT_EQ(Welcome["server_data"]["m_messageType"].AsString(), "CommunityMessage");
    EXPECT_EQ(Welcome["server_data"]["m_lootTable"]["Rewards"].AsArray().size(), 1u);
    EXPECT_EQ(Login.at(2)["server_data"]["m_lootTableUniqueKey"].AsString(), "") << "a message without a gift";

    FTestPlayer Other(Backend.GetUrl());
    Other.SignIn("device-2");
    EXPECT_NE(Other.Invoke("get_player_inbox")["m_messageObjects"].AsArray().at(0)["id"], Welcome["id"]);
    EXPECT_FALSE(Other.Invoke("message_action_accept", {{"messageId", Welcome["id"]}}).IsOk())
        << "nobody acts on another's message";

    Backend.AdvanceClock(FTimespan::FromDays(1));
    EXPECT_EQ(Titles().back(), "Later");
    Backend.AdvanceClock(FTimespan::FromDays(1));
    EXPECT_NE(Titles().back(), "Later");
}

// "Champions week" says "before the week is out": it runs from Monday to Monday, so its end stays where it was on each
// day of its week, and the next week's begins there.
TEST_F(Inbox, ChampionsWeekRunsFromMondayToMondaySoItsEndStaysPut) {
    // Reads both dates from the list again at each call. If the message is not listed it gives two
    // default dates, which fail the comparisons instead of stopping the test.
    const auto Dates = [this] {
        for (const FJsonValue& Record : List()) {
            const FJsonValue& Fields = Record["server_data"];
            if (Fields["m_titleText"].AsString() != "Champions week") continue;
            return std::pair{FDateTime::ParseIso8601(Fields["m_startAt"].AsString()).value(),
                             FDateTime::ParseIso8601(Fields["m_endAt"].AsString()).value()};
        }
        return std::pair<FDateTime, FDateTime>{};
    };
    const auto [Start, End] = Dates();
    EXPECT_EQ(End - Start, FTimespan::FromDays(7));
    EXPECT_EQ(End.GetDayOfWeek(), EDayOfWeek::Monday);
    // A date equal to its own day has no time of day, so the week ends at midnight.
    EXPECT_EQ(End, End.GetDate());
    while (Backend.Now() + FTimespan::FromMinutes(1) < End) {
        // Goes on by a day at most and makes the last step land one minute before the end. With a
        // day and a half left the steps are 24 hours and then 11 hours 59 minutes, so the final
        // minute is checked too.
        Backend.AdvanceClock(std::min(FTimespan::FromDays(1), End - Backend.Now() - FTimespan::FromMinutes(1)));
        EXPECT_EQ(Dates().second, End) << Backend.Now().ToIso8601();
    }
    // From one minute before the end to one minute after it, where the next week's message must
    // already be listed.
    Backend.AdvanceClock(FTimespan::FromMinutes(2));
    EXPECT_EQ(Dates().first, End) << "the next week's begins at its end";
}

// Champions week comes back each week as a message of its own, whose gift is claimed once in its week.
TEST_F(Inbox, EachChampionsWeekIsAMessageOfItsOwnWhoseGiftIsClaimedOnce) {
    const auto Shards = [&] {
        return Player.FetchProfile()["collection"]["characterArr"]["Pirouel_A"]["shards"].AsInteger();
    };
    const auto Week = [&] {
        for (const FJsonValue& Record : List()) {
            if (Record["server_data"]["m_titleText"].AsString() == "Champions week") return Record;
        }
        return FJsonValue();
    };
    const FJsonValue First = Week();
    const int64 Before = Shards();
    ASSERT_TRUE(Act("accept", First["id"].AsString()).IsOk());
    ASSERT_TRUE(Act("accept", First["id"].AsString()).IsOk()) << "sent again";
    // Measured after two accepts, so it is a single gift only if the second paid nothing. The sum
    // of two gifts further down rests on it.
    const int64 Gift = Shards() - Before;
    EXPECT_GT(Gift, 0);

    Backend.AdvanceClock(FTimespan::FromDays(7));
    const FJsonValue Second = Week();
    EXPECT_NE(Second["id"], First["id"]);
    EXPECT_FALSE(Second["server_data"]["m_wasAccepted"].AsBool());
    EXPECT_FALSE(Act("accept", First["id"].AsString()).IsOk()) << "last week's is gone";
    const FTestReply Claimed = Act("accept", Second["id"].AsString());
    EXPECT_TRUE(Claimed["m_messageObject"]["server_data"]["m_wasAccepted"].AsBool());
    EXPECT_EQ(Act("accept", Second["id"].AsString())["m_claimedRewards"], Claimed["m_claimedRewards"]) << "sent again";
    EXPECT_EQ(Shards(), Before + 2 * Gift) << "each week's gift, once";

    // Back in the first week the accept is still answered as a success, but the claim made then is
    // remembered and the shards stay as they are.
    Backend.AdvanceClock(-FTimespan::FromDays(7));
    ASSERT_TRUE(Act("accept", Week()["id"].AsString()).IsOk());
    EXPECT_EQ(Shards(), Before + 2 * Gift) << "a clock set back to the first week";
}

TEST_F(Inbox, AGiftIsClaimedOnceAndADeletedMessageIsGone) {
    const FString Welcome = IdOf("Welcome to Talvorn");
    EXPECT_TRUE(Act("view", Welcome)["m_messageObject"]["server_data"]["m_wasViewed"].AsBool());

    const FTestReply Accepted = Act("accept", Welcome);
    EXPECT_EQ(Act("accept", Welcome)["m_claimedRewards"], Accepted["m_claimedRewards"]) << "an accept sent again";
    EXPECT_EQ(Accepted["m_claimedRewards"]["CurrencyReward"]["Amount"].AsInteger(), 50);
    EXPECT_EQ(Gems(), 100 + 50);
    EXPECT_EQ(Accepted["m_updatedPlayerProfile"]["server_data"]["collection"]["currencies"]["HardCurrency"].AsInteger(),
              150);
    EXPECT_TRUE(Accepted["m_messageObject"]["server_data"]["m_wasAccepted"].AsBool());

    EXPECT_TRUE(Act("delete", Welcome)["m_messageObject"]["server_data"]["m_isDeleted"].AsBool());
    EXPECT_TRUE(IdOf("Welcome to Talvorn").empty());
    EXPECT_FALSE(Act("view", Welcome).IsOk());
    // Two ids that name nothing: one has the 24 characters of a real id, the other is too short to
    // be one.
    EXPECT_FALSE(Act("accept", "000000000000000000000000").IsOk());
    EXPECT_FALSE(Act("accept", "short").IsOk());

    // The id is taken while the message still runs. Once the edit below has ended every message,
    // the accept can fail only for being late.
    const FString Ended = IdOf("Champions week");
    Backend.EditData("Inbox", [](FJsonValue& Messages) {
        for (FJsonValue& Message : Messages.EditArray()) Message.EditObject().Set("EndAt", "2030-06-15T12:00:00Z");
    });
    EXPECT_FALSE(Act("accept", Ended).IsOk()) << "a gift is claimed while its message runs";
    EXPECT_EQ(Gems(), 150);
}

// Holds the message's wording against the gift that is really paid: the paragraphs are joined, and
// must name the amount and the character that the claim returns.
TEST_F(Inbox, AMessageSaysWhatItsClaimGivesAndAsksNothingMore) {
    const FString Id = IdOf("Champions week");
    FString Text;
    for (const FJsonValue& Record : List()) {
        if (Record["id"].AsString() != Id) continue;
        for (const FJsonValue& Paragraph : Record["server_data"]["m_paragraphText"].AsArray())
            Text += Paragraph.AsString();
    }
    // A new player, who has won nothing yet.
    const FJsonValue Gift = Act("accept", Id)["m_claimedRewards"];
    ASSERT_EQ(Gift["CharacterName"].AsString(), "Pirouel_A");
    EXPECT_THAT(Text, testing::HasSubstr(fmt::format("{} shards of Pirouel", Gift["Amount"].AsInteger())));
    EXPECT_THAT(Text, testing::Not(testing::HasSubstr("Win"))) << "nothing checks a win";
}

}  // namespace
