#include "Support/Client/ClientFixture.h"
#include "orvex/services/AccountsService.h"
#include "orvex/services/ClanMembersService.h"
#include "orvex/services/ClansService.h"
#include "orvex/services/ConfigurationService.h"
#include "orvex/services/HealthService.h"
#include "orvex/services/LobbiesService.h"
#include "orvex/services/NotificationsService.h"
#include "orvex/services/ObjectsService.h"
#include "orvex/services/ProfilesService.h"
#include "orvex/services/ServerSideCodeService.h"

namespace {

using namespace orvex;
using apiframework::takeAs;

class Services : public ClientFixture {
protected:
    /// Hands `start` a completion, and gives the result that it was called with.
    template <class Result, class Start>
    Result Fetch(Start start) {
        std::optional<Result> fetched;
        start([&](const Result& result, Request*) { fetched = result; });
        dispatcher.Drain();
        return fetched.value();
    }

    AccountsService& accounts = *client->getAccountsService();
    LobbiesService& lobbies = *client->getLobbiesService();
    ObjectsService& objects = *client->getObjectsService();
    ProfilesService& profiles = *client->getProfilesService();
};

TEST_F(Services, EveryCallSendsItsVerbPathAndBody) {
    NotificationsService& notifications = *client->getNotificationsService();
    ServerSideCodeService& code = *client->getServerSideCodeService();
    std::size_t completions = 0;
    const auto done = [&](const auto&...) { ++completions; };
    const auto body = [] { return takeAs<Map>(Tree("{'a':1}")); };

    Identity identity("Ann");
    identity.setEmail("ann@example.com");
    identity.id = "never sent";
    ObjectListByTypeOptions firstPage;
    ObjectListByTypeOptions namesOnly;
    namesOnly.setPage(2);
    namesOnly.setFields({"name"});
    ObjectLeaderboardShowOptions topTen;
    topTen.setOwnerProfileFields({"data.name", "data.team"}).setGroup("tier", "gold").setCount(10);

    const struct {
        std::function<void()> call;
        std::string request;
        std::string body = {};
    } cases[] = {
        {[&] { accounts.getAccount("A1", done); }, "GET /accounts/A1"},
        {[&] { accounts.getAccount("A1", {"id"}, done); }, "GET /accounts/A1?fields=id&partial_response=1"},
        {[&] { accounts.updateIdentity(identity, done); }, "PUT /accounts/me/identity",
         "{'email':'ann@example.com','username':'Ann'}"},
        {[&] { accounts.changePassword("p&w", done); }, "PUT /accounts/me/password", "{'password':'p&w'}"},
        {[&] { accounts.link(UUIDAuth("d"), done); }, "PUT /accounts/me/link", "{'UUID':'d','fail_on_missing':0}"},
        {[&] { accounts.unlink(AuthType::Facebook, "X", done); }, "DELETE /accounts/me/link/facebook/X"},
        {[&] { accounts.generateShortcode(done); }, "POST /accounts/me/shortcode"},

        {[&] { profiles.getProfile("A1", done); }, "GET /profiles/A1"},
        {[&] { profiles.getProfile("A1", {"data.x"}, done); }, "GET /profiles/A1?fields=data.x&partial_response=1"},
        {[&] { profiles.updateProfile("A1", body(), done); }, "PUT /profiles/A1", "{'a':1}"},
        {[&] { profiles.updateProfile("A1", body(), {"data"}, done); },
         "PUT /profiles/A1?fields=data&partial_response=1", "{'a':1}"},

        {[&] { client->getClansService()->deleteClan("league", "C1", done); }, "DELETE /clans/league/C1"},
        {[&] { client->getClanMembersService()->updateRole("league", "C1", "A9", "officer", done); },
         "PUT /clans/league/C1/members/A9/update_role", "{'role':'officer'}"},

        {[&] { notifications.list(done); }, "GET /notifications"},
        {[&] { notifications.get("N7", done); }, "GET /notifications/N7"},
        {[&] {
             notifications.putNotificationIds("/notifications/read", {"b", "a"}, done);
         },
         "PUT /notifications/read", "{'notifications':['b','a']}"},
        {[&] { notifications.registerToken("apns", "T", done); }, "POST /notifications/register",
         "{'type':'apns','value':'T'}"},

        {[&] { client->getConfigurationService()->getConfiguration(done); }, "GET /configuration/sdk"},
        {[&] { client->getHealthService()->getTime(done); }, "GET /health/time"},
        {[&] { code.invokeGet("find?name=a%20b", done); }, "GET /ssc/invoke/find?name=a%20b"},
        {[&] { code.invokePost("claim", nullptr, done); }, "POST /ssc/invoke/claim"},
        {[&] { code.invokePut("claim", body(), done); }, "PUT /ssc/invoke/claim", "{'a':1}"},

        {[&] { objects.listByType("season", firstPage, done); }, "GET /objects/season/list?count=25&page=1"},
        {[&] { objects.listByType("season", namesOnly, done); },
         "GET /objects/season/list?count=25&page=2&fields=name&partial_response=1"},
        {[&] { objects.showLeaderboard("season", "score", topTen, done); },
         "GET /objects/types/season/leaderboards/score/show?count=10&group.tier=gold"
         "&owner_profile_fields=data.name&owner_profile_fields=data.team&partial_response=1"},

        {[&] { lobbies.listTemplates(done); }, "GET /lobbies/templates"},
        {[&] { lobbies.listAll("chat", done); }, "GET /lobbies/all/chat?page=1&count=25"},
        {[&] {
             lobbies.listAllPaged("chat", {3, 10, "eu"}, done);
         },
         "GET /lobbies/all/chat?page=3&count=10&cluster=eu"},
        {[&] { lobbies.createLobby("chat", "Hall", done); }, "POST /lobbies", "{'name':'Hall','template_slug':'chat'}"},
        {[&] { lobbies.createLobbyWithData("chat", "Hall", body(), done); }, "POST /lobbies",
         "{'data':{'a':1},'name':'Hall','template_slug':'chat'}"},

        // An id from outside cannot lead the request elsewhere.
        {[&] { profiles.getProfile("../access?x#y", done); }, "GET /profiles/..%2Faccess%3Fx%23y"},
        {[&] { notifications.get("..", done); }, "GET /notifications/%252E%252E"},
        {[&] { client->getClansService()->deleteClan("{}", ".", done); }, "DELETE /clans/%7B%7D/%252E"},
    };
    for (const auto& c : cases) {
        c.call();
        dispatcher.Drain();
        const auto sent = server.LastRequest();
        EXPECT_EQ(sent.method + ' ' + sent.target, c.request);
        EXPECT_EQ(sent.body.empty() ? "" : sent.ShowBody(), c.body) << c.request;
    }
    EXPECT_EQ(completions, std::size(cases));
}

TEST_F(Services, APartialReplyUpdatesTheSignedInProfileInPlace) {
    server.On("POST /access", 200, "{'token':'t','profile':{'account_id':'A1','server_data':{'gold':1,'level':3}}}");
    server.On("GET /profiles/A1", 200, "{'account_id':'A1','server_data.gold':2}");
    SignIn();

    const auto profile =
        Fetch<std::shared_ptr<Profile>>([&](auto done) { profiles.getProfile("A1", {"server_data.gold"}, done); });

    ASSERT_EQ(profile, client->getProfile());
    EXPECT_EQ(Show(profile->getServerData()->getValue()), "{'gold':2,'level':3}");
    ShutDown();
}

TEST_F(Services, AFailedOrMisshapenReplyGivesNoRecord) {
    for (const auto& [status, reply] : {std::pair{500, "{'id':'A1'}"}, {404, "{'id':'A1'}"}, {200, "[{'id':'A1'}]"}}) {
        server.On("GET /accounts/A1", status, reply);
        server.On("GET /configuration/sdk", status, reply);
        EXPECT_EQ(Fetch<std::shared_ptr<Account>>([&](auto done) { accounts.getAccount("A1", done); }), nullptr);
        EXPECT_EQ(Fetch<std::shared_ptr<Configuration>>(
                      [&](auto done) { client->getConfigurationService()->getConfiguration(done); }),
                  nullptr);
    }
}

TEST_F(Services, PlainResultsAreReadFromTheReply) {
    server.On("PUT /accounts/me/link", 200, "{'auth_token':{'token':'T'}}");
    EXPECT_EQ(Fetch<string>([&](auto done) { accounts.link(UUIDAuth("d"), done); }), "T");

    server.On("POST /accounts/me/shortcode", 200, "{'shortcode':'ABC'}");
    EXPECT_EQ(Fetch<ShortcodeResponse>([&](auto done) { accounts.generateShortcode(done); }).shortcode, "ABC");

    Map time;
    time.set("time", std::make_unique<Datetime>(1234));
    server.On("GET /health/time", {.body = Compact(&time)});
    EXPECT_EQ(Fetch<Datetime>([&](auto done) { client->getHealthService()->getTime(done); }).seconds(), 1234u);

    server.On("GET /lobbies/templates", 200,
              "[{'slug':'chat','max_occupants':50,'creator_type':'user'},{'creator_type':'Admin'},{'slug':'plain'}]");
    const auto templates = Fetch<vector<LobbyTemplate>>([&](auto done) { lobbies.listTemplates(done); });
    EXPECT_EQ(templates.at(0).maxOccupants, 50);
    EXPECT_EQ(templates.at(0).creatorType, LobbyCreatorType::User);
    EXPECT_EQ(templates.at(1).maxOccupants, 0);
    EXPECT_EQ(templates.at(1).creatorType, LobbyCreatorType::Invalid) << "the names are matched exactly";
    EXPECT_EQ(templates.at(2).creatorType, LobbyCreatorType::Admin) << "a template that names none";
}

TEST_F(Services, APageKeepsThePositionsOfItsRows) {
    server.On("GET /objects/types/season/leaderboards/score/show", 200,
              R"({'current_page':2,'total_pages':5,'total_leaders':93,'total_objects':1,'leaders':[
                  {'rank':1,'score':9.5,'object':{'id':'o','owner':{'profile':{'account_id':'A1'}}}},
                  4,{'rank':3.9,'object':{'id':'o'}}]})");
    ObjectLeaderboardShowOptions all;

    const auto page = Fetch<PagedSharedPtrResult<ObjectLeaderboardEntry>>(
        [&](auto done) { objects.showLeaderboard("season", "score", all, done); });

    EXPECT_EQ(std::tuple(page.currentPage, page.totalPages, page.total), std::tuple(2, 5, 93));
    ASSERT_EQ(page.items.size(), 3u);
    EXPECT_EQ(page.items[0]->score, 9.5);
    EXPECT_EQ(page.items[1], nullptr);
    EXPECT_EQ(page.items[2]->getRank(), 3);
    EXPECT_EQ(page.items[2]->getObject(), page.items[0]->getObject());
    EXPECT_EQ(page.items[2]->getObject()->getOwnerProfile()->getAccountId(), "A1");
}

}  // namespace
