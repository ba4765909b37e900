/*
 * Drives a client through its session: sign-in, resuming, refused tokens, notifications, refresh
 * and shutdown, all against a loopback server. A startup first gets an auth token from /auth and
 * then trades it at /access for an access token and the requested sections. The client's state,
 * its token store and the calls to its listeners show the outcome. The last test counts
 * allocations through the library's memory hooks, to prove that a whole session leaves nothing
 * behind.
 */
#include <atomic>

#include "Support/Client/ClientFixture.h"
#include "orvex/models/Account.h"
#include "orvex/models/Profile.h"

namespace orvex {
namespace {

using apiframework::TransportError;
using testing::ElementsAre;
using Reply = LoopbackServer::Reply;

// Adds resuming to the fixture, which signs in and shuts down already.
struct ClientSessionTest : ClientFixture {
    // Returns once the client has called back, so tests can check its state straight away.
    std::shared_ptr<Request> Resume(std::uint32_t sections = 0) {
        return Await([&](auto done) { client->resume(sections, done); });
    }
};

TEST_F(ClientSessionTest, SignsInAndALaterClientResumes) {
    EXPECT_FALSE(SignIn()->isFailure());
    EXPECT_EQ(server.Requests().front().ShowBody(), "{'UUID':'device-1','fail_on_missing':0}");
    EXPECT_EQ(client->getState(), ClientState::Started);
    EXPECT_EQ(client->getAccount()->getId(), kAccountId);
    // The profile in the object cache is the very object the client hands out, not a copy.
    EXPECT_EQ(client->getObjectCache()->get("Profile", kAccountId), client->getProfile());

    EXPECT_EQ(ShutDown()->getMethod(), "delete");
    EXPECT_EQ(client->getState(), ClientState::Stopped);
    // The condition joins three checks: no account, no profile, and an empty access token after
    // shutdown.
    EXPECT_FALSE(client->getAccount() || client->getProfile() || !client->getAccessToken().empty());

    MakeClient();
    // The bits of 29 are 16, 8, 4 and 1, which match the four option names in the body; 64 adds no
    // name. The token auth-1 outlived both the shutdown and the first client.
    EXPECT_FALSE(Resume(29 | 64)->isFailure());
    EXPECT_EQ(server.LastRequest().ShowBody(),
              "{'auth_token':'auth-1','options':['configuration','account','profile','notifications']}");
}

TEST_F(ClientSessionTest, AFailedStartupLeavesNoSession) {
    // A reply without an access token, or a ban, keeps the auth token for later, but a plain 400
    // from /access discards it. The /access rows come first because they need a working /auth, and
    // a route once set stays set for the following rows.
    const struct {
        const char* route;
        int status;
        const char* reply;
        ClientState state;
        const char* keptToken;
    } cases[] = {
        {"POST /access", 200, "{'account':{'id':'a'}}", ClientState::StartupFailed, "auth-1"},
        {"POST /access", 403, "{'orvex_error':9}", ClientState::Banned, "auth-1"},
        {"POST /access", 400, "{}", ClientState::StartupFailed, ""},
        {"POST /auth", 403, "{'orvex_error':1}", ClientState::StartupFailed, ""},
        {"POST /auth", 200, "['token']", ClientState::StartupFailed, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        server.On(c.route, c.status, c.reply);
        // One client serves all rows, so a new startup must also work from the failed and banned
        // states.
        EXPECT_TRUE(SignIn()->isFailure());
        EXPECT_EQ(client->getState(), c.state);
        EXPECT_EQ(tokenStore.kept.token, c.keptToken);
        EXPECT_FALSE(client->getAccount() || !client->getAccessToken().empty());
    }
}

TEST_F(ClientSessionTest, SectionsOfTheWrongKindReadAsEmpty) {
    // A configuration of the wrong kind still gives an empty object, while account and profile
    // stay unset. Of the achievements, the number and the null are skipped and only the map with
    // an id is kept.
    server.On("POST /access", 200,
              "{'token':'t','configuration':7,'account':[],'profile':'x','notifications':{},"
              "'achievements':[1,null,{'id':'first'}]}");
    EXPECT_FALSE(Resume()->isFailure());
    EXPECT_TRUE(client->getConfiguration());
    EXPECT_FALSE(client->getAccount() || client->getProfile());
    EXPECT_THAT(client->getAchievements(), ElementsAre(testing::Key("first")));
}

TEST_F(ClientSessionTest, AReplacedStartupEndsAsCanceledAndChangesNothing) {
    // The reply to the first startup is held back, so that the second one overtakes it.
    server.On("POST /auth", Reply{.status = 401, .stalls = true});
    std::vector<TransportError> replaced;
    client->startup(UUIDAuth("old"), 0, [&](Request* request) { replaced.push_back(request->getTransportError()); });
    EXPECT_FALSE(Resume()->isFailure());

    // The late 401 arrives after the new session has begun. It must neither change the state nor
    // call the first callback again, which a second entry in the vector would reveal.
    server.ReleaseStalled();
    dispatcher.Drain();
    EXPECT_THAT(replaced, ElementsAre(TransportError::Canceled));
    EXPECT_EQ(client->getState(), ClientState::Started);
}

TEST_F(ClientSessionTest, ARefusedTokenIsAnnouncedOnceForEachSession) {
    std::vector<AccessTokenInvalidReason> reasons;
    client->accessTokenInvalidListeners["test"] = [&](auto reason) { reasons.push_back(reason); };
    // A 403 leaves the session running whatever its error code; a 401 ends it. The second 401 is
    // not announced again, but the next SignIn begins a session with its own announcement. Code 11
    // gives the reason SessionKicked, and a reply without a code gives Unknown.
    for (const char* reply : {"{'orvex_error':11}", "{}"}) {
        SignIn();
        server.On("GET /x", 403, reply);
        Call("get", "/x");
        EXPECT_EQ(client->getState(), ClientState::Started);

        server.On("GET /x", 401, reply);
        Call("get", "/x");
        Call("get", "/x");
        EXPECT_EQ(client->getState(), ClientState::AccessTokenInvalid);
    }
    EXPECT_THAT(reasons, ElementsAre(AccessTokenInvalidReason::SessionKicked, AccessTokenInvalidReason::Unknown));
}

TEST_F(ClientSessionTest, SessionNotificationsReachTheirListeners) {
    std::vector<std::string> heard;
    client->sessionStartedListeners["test"] = [&](const string& session, const string& connection, const Value* data) {
        heard.push_back(std::string("started " + session + connection) + Show(data));
    };
    client->sessionEndedListeners["test"] = [&](const string& session, const string&) {
        heard.emplace_back("ended " + session);
    };
    client->accountBannedListeners["test"] = [&] {
        // Recorded only if the state has already changed when the listener runs, so the test fixes
        // that order too.
        if (client->getState() == ClientState::Banned) heard.emplace_back("banned");
    };
    // The payload 5 is no map, yet the listener is still called, with an empty session name.
    // Listeners hear the notifications in the order of the list.
    server.On("POST /access", 200, R"({'token':'t','notifications':[
        {'id':'1','cmd':'session-started','payload':{'session_id':'s','realtime_connection_id':'c','metadata':[1]}},
        {'id':'2','cmd':'session-ended','payload':5},
        {'id':'3','cmd':'account-banned'}]})");

    Resume();
    EXPECT_THAT(heard, ElementsAre("started sc[1]", "ended ", "banned"));
}

TEST_F(ClientSessionTest, KeepsItsConfigurationUnlessARefreshSucceeds) {
    const auto refresh = [this] { Await([this](auto done) { client->refreshConfiguration(done); }); };
    server.On("GET /configuration/sdk", 200, "{}");
    refresh();
    // Holding the loaded object lets the check after the 503 compare identity, not just content.
    const auto loaded = client->getConfiguration();
    ASSERT_TRUE(loaded);

    server.On("GET /configuration/sdk", 503, "{}");
    refresh();
    EXPECT_EQ(client->getConfiguration(), loaded);
}

TEST_F(ClientSessionTest, ShutdownEndsRequestsInFlightAndAllowsANewStart) {
    // With no session to end, shutdown has no request to report and sends nothing.
    EXPECT_EQ(ShutDown(), nullptr);
    EXPECT_TRUE(server.Requests().empty());

    SignIn();
    server.On("GET /slow", Reply{.stalls = true});
    std::vector<TransportError> ended;
    client->request("/slow", "get", nullptr, [&](Request* request) { ended.push_back(request->getTransportError()); });
    ShutDown();
    EXPECT_THAT(ended, ElementsAre(TransportError::Canceled));
    // Requests made after the shutdown fail at once with a reason of their own, until a new
    // startup lifts the block.
    EXPECT_EQ(Call("get", "/x")->getTransportError(), TransportError::ShuttingDown);

    EXPECT_FALSE(Resume()->isFailure());
}

// The counters stand at namespace scope for the hooks, which capture nothing, and are atomic so
// that allocations on different threads are counted correctly.
std::atomic<int> allocations = 0;
std::atomic<int> frees = 0;

// Counts a new block and passes it on, so it can wrap the allocating call.
template <class T>
T* Counted(T* block) {
    ++allocations;
    return block;
}

TEST_F(ClientSessionTest, ASessionFreesAllThatItAllocatesThroughTheHooks) {
    // The transport outlives the count, so its list of transfers has to have grown before.
    Call("get", "/x");
    // The old client goes before the hooks are set, or the count would include frees of blocks
    // that it never saw allocated.
    client.reset();
    apiframework::setMallocFunction([](std::size_t size) { return Counted(std::malloc(size)); });
    // Growing an existing block replaces it and leaves the balance alone; only a call without an
    // old block counts as an allocation.
    apiframework::setReallocFunction(
        [](void* old, std::size_t size) { return old ? std::realloc(old, size) : Counted(std::malloc(size)); });
    apiframework::setFreeFunction([](void* block) {
        ++frees;
        std::free(block);
    });

    MakeClient();
    SignIn();
    ShutDown();
    // The client itself has to be gone before the hooks are taken out, so that its last frees are
    // counted.
    client.reset();

    apiframework::setMallocFunction(nullptr);
    apiframework::setReallocFunction(nullptr);
    apiframework::setFreeFunction(nullptr);
    // Guards against an empty success: if the hooks were never used, both counts would agree at
    // zero.
    EXPECT_GT(allocations, 50);
    EXPECT_EQ(frees, allocations);
}

}  // namespace
}  // namespace orvex
