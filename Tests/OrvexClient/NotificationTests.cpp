#include <fmt/core.h>

#include "Support/Client/ClientFixture.h"
#include "orvex/models/Achievement.h"
#include "orvex/models/Clan.h"
#include "orvex/models/Match.h"
#include "orvex/services/AccountChatService.h"
#include "orvex/services/AchievementsService.h"
#include "orvex/services/BroadcastsService.h"
#include "orvex/services/ClanMembersService.h"
#include "orvex/services/MatchMakingService.h"
#include "orvex/services/MatchesService.h"
#include "orvex/services/NotificationsService.h"
#include "orvex/services/ProfilesService.h"
#include "orvex/services/RelationshipsService.h"

namespace {

using namespace orvex;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Notifications : public ClientFixture {
protected:
    NotificationsService& Inbox() { return *client->getNotificationsService(); }

    void Push(std::string_view json) { Inbox().onRealtimeNotification(Tree(json).get()); }

    void Push(std::string_view command, std::string_view payload) {
        Push(fmt::format("{{'cmd':'{}','header':'H','data':7,'payload':{}}}", command, payload));
    }

    void Deliver(std::string_view list) {
        Inbox().dispatch(ObjectBuilder(client.get(), false).getNotifications(Tree(list).get()));
    }

    /// Notes the words as one line of `heard`.
    void Hear(std::initializer_list<std::string_view> words) {
        std::string line;
        for (const std::string_view word : words) line.append(line.empty() ? "" : " ").append(word);
        heard.push_back(line);
    }

    /// A callback of any table that notes its name, and claims the event if `claims`.
    auto Note(std::string_view name, bool claims = false) {
        return [=, this](const auto&) {
            Hear({name});
            return claims;
        };
    }

    std::vector<std::string> heard;
};

TEST_F(Notifications, AreHeardThenRoutedThenDeletedInOneRequest) {
    server.On("PUT /notifications/delete", 500, "{}");
    Inbox().listeners["test"] = Note("list");
    Inbox().addCommandHandler("gift", Note("first"));
    Inbox().addCommandHandler("gift", Note("second"));

    Deliver("[{'id':'b','cmd':'gift'},5,{'cmd':'unknown'},{'id':'a'}]");
    dispatcher.Drain();

    EXPECT_THAT(heard, ElementsAre("list", "first", "second"));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.LastRequest().ShowBody(), "{'notifications':['b','a']}");
    EXPECT_THAT(log, Contains("Attempting to dispatch incomplete notification"));
    EXPECT_THAT(log, Contains("Bulk notification deletion failed with error code:500"));
}

TEST_F(Notifications, ReachOnlyTheGeneralListenersWhenProcessingIsOff) {
    options.notifications.processNotifications = false;
    MakeClient();
    Inbox().listeners["test"] = Note("list");
    Inbox().addCommandHandler("gift", Note("handler"));

    Push("{'id':'a','cmd':'gift'}");

    EXPECT_THAT(heard, ElementsAre("list"));
    EXPECT_TRUE(dispatcher.IsIdle());
}

TEST_F(Notifications, APushWithoutACommandIsFetchedOrDropped) {
    server.On("GET /notifications/N7", 200, "{'id':'N7','cmd':'gift'}");
    Inbox().listeners["test"] = [this](const auto& list) { Hear({list.at(0)->getId(), list.at(0)->command}); };

    for (const char* pushed : {"null", "[1]", "{}", "{'id':'N7'}", "{'id':'gone'}"}) Push(pushed);
    dispatcher.Drain();

    EXPECT_THAT(heard, ElementsAre("N7 gift"));
    EXPECT_THAT(log, Contains(StartsWith("Received a notification without a command or id.")).Times(1));
    EXPECT_THAT(log, Contains("Could not load full contents of push notification with idgone"));
}

TEST_F(Notifications, AnyCallbackMayDestroyTheClient) {
    const auto destroy = [this](const auto&) { client.reset(); };
    const std::function<void()> places[] = {
        [&] { Inbox().listeners["test"] = destroy; },
        [&] { Inbox().addCommandHandler("invite", destroy); },
        [&] { client->getMatchesService()->inviteListeners["test"] = destroy; },
    };
    for (const auto& install : places) {
        MakeClient();
        install();
        Inbox().addCommandHandler("later", Note("later"));
        Deliver("[{'id':'a','cmd':'invite'},{'id':'b','cmd':'later'}]");
        EXPECT_EQ(client, nullptr);
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(dispatcher.IsIdle());
}

TEST_F(Notifications, EachServiceTurnsItsCommandsIntoEvents) {
    client->getAccountChatService()->messageListeners["test"] = [this](const AccountChatMessage& message) {
        Hear({"chat", message.from, message.text, message.id});
    };
    client->getAchievementsService()->awardedListeners["test"] = [this](const auto& award) {
        Hear({"awarded", award->getId()});
    };
    client->getAchievementsService()->updatedListeners["test"] = Note("updated");
    client->getBroadcastsService()->messageStartListeners["test"] = [this](auto channel, auto message, auto header) {
        Hear({"broadcast", channel->getId(), message->broadcast->getId(), message->content, header});
    };
    client->getClanMembersService()->kickedListeners["test"] = [this](const ClanMembershipEvent& event) {
        Hear({"kicked", event.account->getId(), event.originatingAccount->getId(), event.clan->getId(), event.header});
    };
    client->getClanMembersService()->customNotificationListeners["test"] = [this](const ClanCustomNotification& event) {
        Hear({event.fromServer ? "server" : "player", event.senderId, event.clan->getId(), event.customNotification});
    };
    client->getProfilesService()->notificationListeners["test"] = [this](const ProfileNotification& event) {
        EXPECT_EQ(event.senderType, ProfileNotification::SenderType::Session);
        Hear({"profile", event.profile->getId(), event.senderId, Show(event.data)});
    };
    RelationshipsService& relationships = *client->getRelationshipsService();
    relationships.followedListeners["test"] = [this](const auto& account) { Hear({"followed", account->getId()}); };
    relationships.friendOnlineListeners["test"] = [this](const auto& account) { Hear({"online", account->getId()}); };
    relationships.friendOfflineListeners["test"] = Note("offline");
    relationships.sessionStatusListeners["test"] = [this](const SessionStatusUpdate& update) {
        Hear({"status", update.account->getId(), update.status->environmentId});
    };

    const struct {
        const char* command;
        const char* payload;
        const char* expected;
    } cases[] = {
        {"account-chat-message", "{'from':'A','message':{'text':'hi','id':'M'}}", "chat A hi M"},
        {"achievement-awarded", "{'id':'W'}", "awarded W"},
        {"achievement-updated", "null", "updated"},
        {"broadcast-message-start", "{'broadcast_channel_slug':'news','broadcast_slug':'B','content':'hi'}",
         "broadcast news B hi H"},
        {"clan-membership-kicked", "{'account_id':'A','originating_account_id':'B','clan_id':'C'}", "kicked A B C H"},
        {"clan-custom-notification", "{'clan':'C','custom_notification':'raid','sender':{'type':'server','id':'S'}}",
         "server S C raid"},
        {"profile-notification", "{'account_id':'A','frm':{'type':'session','id':'S'}}", "profile A S 7"},
        {"relationship-followed", "{'account_id':'A'}", "followed A"},
        {"friend-online", "{'friend_id':'F'}", "online F"},
        {"friend-offline", "null", "offline"},
        {"session-status-update", "{'account':{'id':'A'},'status':{'environment':{'id':'E'}}}", "status A E"},
    };
    for (const auto& c : cases) {
        heard.clear();
        Push(c.command, c.payload);
        EXPECT_THAT(heard, ElementsAre(c.expected));
    }

    heard.clear();
    Push("session-status-update", "{'account':{},'status':1}");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(log, ElementsAre("onSessionStatusUpdate: Invalid value for `status` key"));
}

TEST_F(Notifications, AClaimedMatchEventSkipsOnlyTheListeners) {
    const auto match = makeShared<Match>(client.get(), "m");
    match->addToCache();
    MatchesService& matches = *client->getMatchesService();
    matches.leaveHandlers["b"] = Note("handler");
    matches.leaveListeners["test"] = Note("listener");
    const auto leave = [this] {
        heard.clear();
        Push("leave", "{'match':{'id':'m'}}");
        return heard;
    };

    match->leaveListeners["test"] = Note("match", true);
    EXPECT_THAT(leave(), ElementsAre("match", "handler"));
    match->leaveListeners["test"] = Note("match");
    EXPECT_THAT(leave(), ElementsAre("match", "handler", "listener"));
    matches.leaveHandlers["a"] = Note("claimer", true);
    EXPECT_THAT(leave(), ElementsAre("match", "claimer", "handler"));
}

TEST_F(Notifications, AMatchEventNamesItsSenderIfItCan) {
    client->getMatchesService()->updateListeners["test"] = [this](const MatchUpdateEvent& event) {
        const bool plays =
            event.match && event.player && event.match->findPlayer(event.player->accountId) == event.player;
        Hear({event.player ? event.player->accountId : "nobody", plays ? "plays" : "outside", Show(event.data)});
    };

    Push("update", "{'match':{'players':{'all':[{'account_id':'A'}]}},'frm':{'id':'A'}}");
    Push("update", "{'match':{},'frm':{'id':'B'}}");
    Push("update", "{'match':{},'frm':'B'}");
    Push("update", "{'frm':{'id':'B'}}");

    EXPECT_THAT(heard, ElementsAre("A plays 7", "B outside 7", "nobody outside 7", "nobody outside 7"));
}

TEST_F(Notifications, ASearchForAMatchFollowsItsNotifications) {
    const auto search = makeShared<MatchMakingRequest>(client.get(), "r");
    search->addToCache();
    search->completeListeners["test"] = Note("search");
    client->getMatchMakingService()->completeListeners["test"] = Note("service");

    Push("matchmaking-tick", "{'id':'r'}");
    Push("matchmaking-ticks", "{'id':'r'}");
    EXPECT_EQ(std::tuple(search->tickCount, search->finished), std::tuple(1, false));

    Push("matchmaking-timeout", "{'id':'r'}");
    EXPECT_EQ(std::tuple(search->finished, search->matched), std::tuple(true, false));

    Push("matchmaking-complete", "{'id':'r','match':{'id':'m'}}");
    EXPECT_TRUE(search->matched);
    EXPECT_EQ(search->match->getId(), "m");
    EXPECT_THAT(heard, ElementsAre("search", "service"));
}

}  // namespace
