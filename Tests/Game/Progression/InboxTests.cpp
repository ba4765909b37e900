#include "ManagerFixture.h"
#include "Progression/InboxManager.h"

using testing::ElementsAre;
using enum EInboxManagerEvent;

namespace {

constexpr const char* ViewPath = "/ssc/invoke/message_action_view";

class Inbox : public FManagerFixture {
protected:
    Inbox() {
        Manager().m_inboxEvent.Add([this](EInboxManagerEvent Event, UBaseMessage*) { Events.push_back(Event); });
    }

    static UInboxManager& Manager() { return *Profile().GetInboxManager(); }

    std::vector<EInboxManagerEvent> Events;
};

TEST_F(Inbox, TheLoginFillsItAndAGiftIsClaimedOnce) {
    ASSERT_EQ(Manager().GetMessages().size(), 3u);
    EXPECT_EQ(Manager().GetNumNewMessages(), 3);
    const TObjectPtr<UBaseMessage> Welcome = Manager().GetMessage(0);
    EXPECT_EQ(Welcome->GetTitle(), "Welcome to Talvorn");
    EXPECT_TRUE(Welcome->HasUnclaimedRewards());
    EXPECT_FALSE(Manager().GetMessage(2)->HasUnclaimedRewards());

    const int32 Gems = Profile().GetHardCurrency();
    EXPECT_TRUE(Welcome->PerformAction(EMessageAction::Accept));
    Settle();
    EXPECT_THAT(Events, ElementsAre(MessageAccepted));
    EXPECT_TRUE(Welcome->WasAccepted());
    EXPECT_TRUE(Welcome->GetClaimedRewards());
    EXPECT_EQ(Profile().GetHardCurrency(), Gems + 50);
    EXPECT_FALSE(Welcome->PerformAction(EMessageAction::Accept));
    EXPECT_EQ(Manager().GetNumNewMessages(), 2);

    EXPECT_TRUE(Welcome->PerformAction(EMessageAction::Delete));
    Settle();
    EXPECT_TRUE(Welcome->IsDeleted());
    Manager().GetPlayerInbox();
    Settle();
    EXPECT_EQ(Manager().FindMessageIndex(Welcome->GetId()), -1) << "a deleted message is gone at the next sync";
    EXPECT_EQ(Manager().GetMessages().size(), 2u);
}

TEST_F(Inbox, ListsEachUsableMessageOnceAndAnnouncesOnlyNewOnes) {
    WillReply("get_player_inbox", R"({'m_messageObjects': [
        {'id': 'gift', 'server_data': {'m_messageType': 'communitymessage', 'm_titleText': 'General,OK',
            'm_paragraphText': ['Hello, you'], 'm_endAt': '2100-01-01T00:00:00Z', 'm_lootTableUniqueKey': 'Gift',
            'm_lootTable': {'Rewards': [{'__type': 'Reward_AccountXP'}]}}},
        {'id': 'GIFT', 'server_data': {'m_messageType': 'CommunityMessage'}},
        {'id': 'expired', 'server_data': {'m_messageType': 'CommunityMessage'}},
        {'id': 'season', 'server_data': {'m_messageType': 'ArenaSeasonEndMessage'}},
        {'id': 'unknown', 'server_data': {'m_messageType': 'Invalid'}},
        {'id': 'broken', 'server_data': 3}]})",
              FFault::Always);
    Manager().GetPlayerInbox();
    Manager().GetPlayerInbox();
    Settle();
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
    const TObjectPtr<UBaseMessage> Gift = Manager().GetMessage(0);
    const FString Id = Gift->GetId();
    Backend.InjectFault({.Path = ViewPath, .Status = HttpStatus::Forbidden});
    EXPECT_TRUE(Gift->PerformAction(EMessageAction::View));
    EXPECT_FALSE(Gift->PerformAction(EMessageAction::Accept));
    Settle();
    EXPECT_FALSE(Gift->WasViewed()) << "the back end refused";
    EXPECT_TRUE(Gift->PerformAction(EMessageAction::View));
    Settle();
    EXPECT_TRUE(Gift->WasViewed());

    WillReply("message_action_accept", R"({'m_claimedRewards': {'__type': 'Reward_AccountXP'},
        'm_messageObject': {'server_data': {'m_id': 'other', 'm_wasAccepted': true, 'm_unclaimedRewards': null}}})");
    EXPECT_TRUE(Gift->PerformAction(EMessageAction::Accept));
    Settle();
    EXPECT_THAT(Events, ElementsAre(MessageViewed, MessageAccepted));
    EXPECT_EQ(Gift->GetId(), Id);
    EXPECT_TRUE(Gift->GetClaimedRewards());
    EXPECT_TRUE(Gift->GetUnclaimedRewards()) << "only the common fields are read again";
    EXPECT_FALSE(Gift->PerformAction(EMessageAction::Accept));
}

TEST_F(Inbox, AnActionOutlivesTheSyncThatDropsItsMessage) {
    WillReply("get_player_inbox", "{}");
    Backend.InjectFault({.Path = ViewPath, .Kind = EFault::Stall});
    Manager().GetMessage(0)->PerformAction(EMessageAction::View);
    Manager().GetPlayerInbox();
    RunUntil([] { return Manager().GetMessages().empty(); });
    Engine->Step();
    Backend.ClearFaults();
    Settle();
    EXPECT_THAT(Events, ElementsAre(SyncStart, SyncFinished, MessageViewed));
}

}  // namespace
