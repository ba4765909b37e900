/*
 * Drives the player's inbox against the test back end: filling it at login, acting on messages,
 * and fetching it again when pushes were missed. Calls only start a request; its result arrives in
 * later frames, so the tests let the game run with Settle or RunUntil before they look. The
 * fixture records the inbox manager's events in order, and the tests compare that list to see that
 * syncs and actions neither overlap nor repeat. The later tests count the fetches that reach the
 * back end, to show how reasons to refresh are merged, put off or dropped.
 */
#include "Core/Application.h"
#include "ManagerFixture.h"
#include "OrvexIntegration.h"
#include "Profile/PlayerAccountManager.h"
#include "Progression/InboxManager.h"
#include "Progression/PushedStateRefresh.h"

using testing::ElementsAre;
using enum EInboxManagerEvent;

namespace {

constexpr const char* ViewPath = "/ssc/invoke/message_action_view";

class Inbox : public FManagerFixture {
protected:
    Inbox() {
        // Realtime's coming up fetched the inbox once more.
        Settle();
        // Listening starts only after Settle, so Events is empty when a test begins and holds
        // nothing of the login's own syncs.
        Manager().m_inboxEvent.Add([this](EInboxManagerEvent Event, UBaseMessage*) { Events.push_back(Event); });
    }

    static UInboxManager& Manager() { return *Profile().GetInboxManager(); }

    std::vector<EInboxManagerEvent> Events;
};

TEST_F(Inbox, TheLoginFillsItAndAGiftIsClaimedOnce) {
    // An ASSERT, since the lines below index messages 0 and 2.
    ASSERT_EQ(Manager().GetMessages().size(), 3u);
    EXPECT_EQ(Manager().GetNumNewMessages(), 3);
    const TObjectPtr<UBaseMessage> Welcome = Manager().GetMessage(0);
    EXPECT_EQ(Welcome->GetTitle(), "Welcome to Talvorn");
    EXPECT_TRUE(Welcome->HasUnclaimedRewards());
    EXPECT_FALSE(Manager().GetMessage(2)->HasUnclaimedRewards());

    const int32 Gems = Profile().GetHardCurrency();
    // True means only that the action was started. The gems and the accepted flag are checked
    // after Settle, when the reply has been taken.
    EXPECT_TRUE(Welcome->PerformAction(EMessageAction::Accept));
    Settle();
    EXPECT_THAT(Events, ElementsAre(MessageAccepted));
    EXPECT_TRUE(Welcome->WasAccepted());
    EXPECT_TRUE(Welcome->GetClaimedRewards());
    EXPECT_EQ(Profile().GetHardCurrency(), Gems + 50);
    // An accepted message turns down a second accept at once, so the 50 gems cannot be claimed
    // twice.
    EXPECT_FALSE(Welcome->PerformAction(EMessageAction::Accept));
    EXPECT_EQ(Manager().GetNumNewMessages(), 2);

    // Deleting only marks the message. It leaves the list at the next sync, which takes the count
    // from 3 to 2.
    EXPECT_TRUE(Welcome->PerformAction(EMessageAction::Delete));
    Settle();
    EXPECT_TRUE(Welcome->IsDeleted());
    Manager().GetPlayerInbox();
    Settle();
    EXPECT_EQ(Manager().FindMessageIndex(Welcome->GetId()), -1) << "a deleted message is gone at the next sync";
    EXPECT_EQ(Manager().GetMessages().size(), 2u);
}

TEST_F(Inbox, ListsEachUsableMessageOnceAndAnnouncesOnlyNewOnes) {
    // Of these six entries only two are announced as added. 'GIFT' repeats 'gift' in another case,
    // 'unknown' has an invalid type, and 'broken' has a number where its data should be. The reply
    // is set for good because the push further down fetches it again.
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
    // The second call falls into the sync that the first began and starts none of its own: one
    // SyncStart and one SyncFinished are seen.
    Manager().GetPlayerInbox();
    Manager().GetPlayerInbox();
    Settle();
    EXPECT_THAT(Events, ElementsAre(SyncStart, MessageAdded, MessageAdded, SyncFinished));
    EXPECT_EQ(Manager().GetNumNewMessages(), 1);
    const UBaseMessage* Gift = Manager().GetMessage(Manager().FindMessageIndex("Gift"));
    ASSERT_TRUE(Gift);
    // 'General,OK' is looked up as a text table and a key, while the paragraph 'Hello, you' stays
    // as written in spite of its comma.
    EXPECT_EQ(Gift->GetTitle(), GetGameText("General", "OK").ToString());
    EXPECT_THAT(Gift->GetParagraphs(), ElementsAre("Hello, you"));
    EXPECT_TRUE(Gift->HasUnclaimedRewards());

    Events.clear();
    // The push alone makes the game sync. The same messages come back, so no MessageAdded appears
    // between start and finish.
    Backend.Transact(Profile().GetAccountId(),
                     [](FCall& Call) { Call.Notify({.Command = "broadcast-message-start"}); });
    RunUntil([&] { return Events.size() >= 2; });
    EXPECT_THAT(Events, ElementsAre(SyncStart, SyncFinished));
}

TEST_F(Inbox, AMessageTakesOneActionAtATimeAndKeepsItsId) {
    const TObjectPtr<UBaseMessage> Gift = Manager().GetMessage(0);
    const FString Id = Gift->GetId();
    // The fault holds for one request, so the second View goes through without ClearFaults. The
    // refused one raises no event: MessageViewed appears once in the list below.
    Backend.InjectFault({.Path = ViewPath, .Status = HttpStatus::Forbidden});
    EXPECT_TRUE(Gift->PerformAction(EMessageAction::View));
    // Turned down because the View is still waiting for its reply, not because of the message's
    // state: the same accept is taken further down.
    EXPECT_FALSE(Gift->PerformAction(EMessageAction::Accept));
    Settle();
    EXPECT_FALSE(Gift->WasViewed()) << "the back end refused";
    EXPECT_TRUE(Gift->PerformAction(EMessageAction::View));
    Settle();
    EXPECT_TRUE(Gift->WasViewed());

    // The reply names another id and has null for the unclaimed rewards. Neither may reach the
    // message; the accepted flag and the claimed rewards do.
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
    // The stall holds back the View's reply while the sync empties the list. ClearFaults then lets
    // it go on, so MessageViewed comes after SyncFinished, for a message that is no longer listed.
    Backend.InjectFault({.Path = ViewPath, .Kind = EFault::Stall});
    Manager().GetMessage(0)->PerformAction(EMessageAction::View);
    Manager().GetPlayerInbox();
    RunUntil([] { return Manager().GetMessages().empty(); });
    Engine->Step();
    Backend.ClearFaults();
    Settle();
    EXPECT_THAT(Events, ElementsAre(SyncStart, SyncFinished, MessageViewed));
}

// The back end tells of a new message, or of a profile that it changed outside a reply, only by a push over realtime,
// which a socket that is down at that moment never hears.
class MissedPushes : public Inbox {
protected:
    static constexpr const char* InboxPath = "/ssc/invoke/get_player_inbox";
    static constexpr const char* Portrait = "/Game/Characters/Portraits/Pirouel_A_Head_Basic";

    void TakeRealtimeDown() {
        bool bDown = false;
        UOrvexIntegration::Get().RealtimeDisconnectedEvent.Add(&Game(), [&](EOrvexRealtimeProtocol) { bDown = true; });
        Backend.StopRealtime();
        RunUntil([&] { return bDown; });
        // The handler writes to the local bDown, so it must be gone before this method returns.
        UOrvexIntegration::Get().RealtimeDisconnectedEvent.RemoveAll(&Game());
    }

    /// A new message and a new portrait, and the pushes that tell of them when there are.
    void AnnounceNews(bool bPushed = true) {
        // The news is a copy of the first message with its own slug and title, so every other
        // field is one the game already accepts.
        Backend.EditData("Inbox", [](FJsonValue& Data) {
            FJsonArray Messages = Data.AsArray();
            FJsonObject Late = Messages.front().AsObject();
            Late.Set("Slug", "late-news");
            Late.Set("Title", "Late news");
            Messages.emplace_back(std::move(Late));
            Data = std::move(Messages);
        });
        Backend.Transact(Profile().GetAccountId(), [&](FCall& Call) {
            FDocument Avatar = Call.Profile()["avatar"];
            Avatar = FJsonValue(Portrait);
            // Without the pushes the data has still changed, but the game can learn of it only by
            // fetching.
            if (!bPushed) return;
            Call.Notify({.Command = "broadcast-message-start"});
            // Comes after the portrait is set, so that the record sent carries it.
            Call.Notify({.Header = "profile-updated", .Data = Call.ProfileRecord()});
        });
    }

    static bool HasLateNews() {
        return std::ranges::any_of(Manager().GetMessages(),
                                   [](const UBaseMessage* Message) { return Message->GetTitle() == "Late news"; });
    }

    /// Past the spacing of the fetch that the login's realtime brought.
    void LetSpacingPass() {
        // The first Settle ends fetches under way, the run takes the game past the spacing, and
        // the last Settle ends whatever became due meanwhile. Without this a test's first request
        // could be put off and its count of fetches would be wrong.
        Settle();
        Engine->Run(UPushedStateRefresh::MinSecondsBetween + 1);
        Settle();
    }

    // Counts requests as they reach the back end, so a stalled one is included before it is
    // answered.
    int32 InboxFetches() const { return Backend.CountRequests(InboxPath); }
    static UPushedStateRefresh& Refresh() { return *Profile().GetPushedStateRefresh(); }
};

TEST_F(MissedPushes, AreMadeUpForWhenRealtimeComesBack) {
    // The socket has to be down before the news is made, or the pushes would be heard.
    TakeRealtimeDown();
    AnnounceNews();
    Engine->Run(2);
    EXPECT_FALSE(HasLateNews());

    // Nothing here asks for a refresh: coming back up is reason enough, and it brings both the
    // inbox and the profile.
    Backend.StartRealtime();
    RunUntil([] { return HasLateNews(); });
    RunUntil([] { return Profile().GetAvatar().ToString() == Portrait; });
}

// The times here are the game's, which a busy machine does not stretch: well within the spacing, and then past it.
TEST_F(MissedPushes, AreMadeUpForOnceWhenReasonsMeetAndOnceMoreForThoseThatComeTooSoon) {
    LetSpacingPass();
    const int32 Before = InboxFetches();
    // Back from the background, and the inbox opened there and then.
    GetApplicationEvents().ApplicationHasReactivatedDelegate.Broadcast();
    // Both reasons fall in the same frame and share one fetch; half a second later the count is
    // still Before + 1.
    Refresh().Request();
    RunUntil([&] { return InboxFetches() == Before + 1; });
    Engine->Run(0.5);
    EXPECT_EQ(InboxFetches(), Before + 1);

    // No push goes out, so the news can arrive only through the refresh asked for next.
    AnnounceNews(false);
    // These come within the spacing: they are put off, not dropped, and become one fetch when it
    // has passed. Four reasons thus cost two fetches, Before + 2.
    Refresh().Request();
    Refresh().Request();
    Engine->Run(0.5);
    EXPECT_EQ(InboxFetches(), Before + 1);
    EXPECT_FALSE(HasLateNews());
    Engine->Run(UPushedStateRefresh::MinSecondsBetween);
    RunUntil([] { return HasLateNews(); });
    RunUntil([] { return Profile().GetAvatar().ToString() == Portrait; });
    // One more full spacing, to show that no third fetch was left waiting.
    Engine->Run(UPushedStateRefresh::MinSecondsBetween + 1);
    EXPECT_EQ(InboxFetches(), Before + 2);
}

TEST_F(MissedPushes, AReasonDuringASyncFetchesAgainOnceItIsOver) {
    LetSpacingPass();
    // Drops events of any sync that ran while the spacing passed.
    Events.clear();
    const int32 Before = InboxFetches();
    Backend.InjectFault({.Path = InboxPath, .Kind = EFault::Stall});
    Manager().GetPlayerInbox();
    RunUntil([&] { return InboxFetches() == Before + 1; });
    // Unlike a second GetPlayerInbox, which joins the running sync, this asks for a fetch of its
    // own, since the reply under way may be older than the news. It waits for the first to end, so
    // the events form two whole pairs.
    Refresh().Request();
    Backend.ClearFaults();
    RunUntil([&] { return InboxFetches() == Before + 2; });
    Settle();
    EXPECT_EQ(InboxFetches(), Before + 2);
    EXPECT_THAT(Events, ElementsAre(SyncStart, SyncFinished, SyncStart, SyncFinished));
}

TEST_F(MissedPushes, AReasonDuringASyncFetchesNothingMoreOnceThePlayerHasLoggedOut) {
    LetSpacingPass();
    Events.clear();
    const int32 Before = InboxFetches();
    Backend.InjectFault({.Path = InboxPath, .Kind = EFault::Stall});
    UInboxManager& Inbox = Manager();
    Inbox.GetPlayerInbox();
    RunUntil([&] { return InboxFetches() == Before + 1; });
    Refresh().Request();
    // Logs out while one fetch is stalled and another is waiting for it. The stalled one still
    // reports SyncFinished, but the waiting one is never sent, so the count stays at Before + 1.
    Accounts().Logout();
    Backend.ClearFaults();
    RunUntil([&] { return std::ranges::find(Events, SyncFinished) != Events.end(); });
    Settle();
    EXPECT_EQ(InboxFetches(), Before + 1);
    EXPECT_THAT(Events, ElementsAre(SyncStart, SyncFinished));
}

}  // namespace
