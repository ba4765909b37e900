#include "ManagerFixture.h"
#include "Progression/InboxManager.h"

using testing::ElementsAre;
using enum EInboxManagerEvent;

namespace {

class Inbox : public FManagerFixture {
protected:
    Inbox() {
        Manager().m_inboxEvent.Add([this](EInboxManagerEvent Event, UBaseMessage*) { Events.push_back(Event); });
        Reply("get_player_inbox", R"({'m_messageObjects': [
            {'id': 'gift', 'server_data': {'m_messageType': 'communitymessage', 'm_titleText': 'General,OK',
                'm_paragraphText': ['Hello, you'], 'm_endAt': '2100-01-01T00:00:00Z', 'm_lootTableUniqueKey': 'Gift',
                'm_lootTable': {'Rewards': [{'__type': 'Reward_AccountXP'}]}}},
            {'id': 'GIFT', 'server_data': {'m_messageType': 'CommunityMessage'}},
            {'id': 'expired', 'server_data': {'m_messageType': 'CommunityMessage'}},
            {'id': 'season', 'server_data': {'m_messageType': 'ArenaSeasonEndMessage'}},
            {'id': 'unknown', 'server_data': {'m_messageType': 'Invalid'}},
            {'id': 'broken', 'server_data': 3}]})");
        Manager().GetPlayerInbox();
        Manager().GetPlayerInbox();
        Settle();
    }

    static UInboxManager& Manager() { return *Profile().GetInboxManager(); }

    std::vector<EInboxManagerEvent> Events;
};

TEST_F(Inbox, ListsEachUsableMessageOnceAndAnnouncesOnlyNewOnes) {
    EXPECT_THAT(Events, ElementsAre(SyncStart, MessageAdded, MessageAdded, SyncFinished));
    EXPECT_EQ(Manager().GetNumNewMessages(), 1);
    const UBaseMessage* Gift = Manager().GetMessage(Manager().FindMessageIndex("Gift"));
    ASSERT_TRUE(Gift);
    EXPECT_EQ(Gift->GetTitle(), GetGameText("General", "OK").ToString());
    EXPECT_THAT(Gift->GetParagraphs(), ElementsAre("Hello, you"));
    EXPECT_TRUE(Gift->HasUnclaimedRewards());

    Events.clear();
    Backend.Transact(Profile().GetAccountId(),
                     [](FCall& Call) { Call.Notify({.Command = "broadcast-message-start"}); });
    RunUntil([&] { return Events.size() >= 2; });
    EXPECT_THAT(Events, ElementsAre(SyncStart, SyncFinished));
}

TEST_F(Inbox, AMessageTakesOneActionAtATimeAndKeepsItsId) {
    Events.clear();
    const TObjectPtr<UBaseMessage> Gift = Manager().GetMessage(0);
    EXPECT_TRUE(Gift->PerformAction(EMessageAction::View));
    EXPECT_FALSE(Gift->PerformAction(EMessageAction::Accept));
    Settle();
    EXPECT_FALSE(Gift->WasViewed()) << "the back end refused";

    Reply("message_action_accept", R"({'m_claimedRewards': {'__type': 'Reward_AccountXP'},
        'm_messageObject': {'server_data': {'m_id': 'other', 'm_wasAccepted': true, 'm_unclaimedRewards': null}}})");
    EXPECT_TRUE(Gift->PerformAction(EMessageAction::Accept));
    Settle();
    EXPECT_THAT(Events, ElementsAre(MessageAccepted));
    EXPECT_EQ(Gift->GetId(), "gift");
    EXPECT_TRUE(Gift->GetClaimedRewards());
    EXPECT_TRUE(Gift->GetUnclaimedRewards()) << "only the common fields are read again";
    EXPECT_FALSE(Gift->PerformAction(EMessageAction::Accept));
}

TEST_F(Inbox, AnActionOutlivesTheSyncThatDropsItsMessage) {
    Reply("get_player_inbox", "{}");
    Reply("message_action_view", "{}");
    Backend.InjectFault({.Path = "/ssc/invoke/message_action_view", .Kind = EFault::Stall});
    Events.clear();
    Manager().GetMessage(0)->PerformAction(EMessageAction::View);
    Manager().GetPlayerInbox();
    RunUntil([] { return Manager().GetMessages().empty(); });
    Engine->Step();
    Backend.ClearFaults();
    Settle();
    EXPECT_THAT(Events, ElementsAre(SyncStart, SyncFinished, MessageViewed));
}

}  // namespace
