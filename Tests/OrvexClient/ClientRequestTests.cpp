/*
 * Follows a request from its URL and credentials to the headers, logged errors and records that
 * come of it. The first two tests need no connection, while the fixture tests run a client against
 * a loopback server and look at what arrived there or at the log. Changed options take effect only
 * through MakeClient, so tests set them first and then build a new client. A reply set with
 * server.On stays in force until the same route is set again.
 */
#include "Support/Client/ClientFixture.h"
#include "orvex/models/Account.h"

namespace orvex {
namespace {

using testing::ElementsAre;
using Reply = LoopbackServer::Reply;
using ClientRequestTest = ClientFixture;

TEST(RequestUrl, WritesSingleThenListThenFieldParametersEncoded) {
    // A path without a leading slash gets one.
    RequestUrl url("items");
    EXPECT_EQ(url.toString(), "/items");

    url.fields = {"id", "data.x"};
    // The list is added first yet comes out after the single parameters, once per entry. Single
    // parameters are sorted by their names, and the second value for "a a" is ignored.
    url.addQueryValue("ids", Tree("[1,'two']").get());
    url.addQuery("b", "a&b=c #\n\xC3\xA9~/");
    url.addQuery("a a", "first");
    url.addQuery("a a", "second");
    // The UTF-8 bytes C3 A9 are escaped one by one, whereas "~" and "/" stay as they are. Naming
    // fields is enough to bring in partial_response=1.
    EXPECT_EQ(
        url.toString(),
        "/items?a%20a=first&b=a%26b%3Dc%20%23%0A%C3%A9~/&ids=1&ids=two&fields=id&fields=data.x&partial_response=1");

    // A path that already has a query is continued with "&" rather than a second "?".
    RequestUrl withQuery("/f?x=1");
    withQuery.partialResponse = true;
    EXPECT_EQ(withQuery.toString(), "/f?x=1&partial_response=1");
}

TEST(Auth, RequestMapsCarryTheCredentialsUnderTheTypeName) {
    EXPECT_EQ(Show(FacebookAuth("t").toRequestMap().get()), "{'facebook':'t','fail_on_missing':0}");

    auto code = std::make_unique<ShortcodeAuth>("C");
    // The setter and the field sent have opposite senses: false here becomes fail_on_missing 1. It
    // applies to the inner credentials alone, as the outer map still says 0.
    code->setCreateIfMissing(false);
    EXPECT_EQ(Show(ExternalOrvexAuth("S", std::move(code)).toRequestMap().get()),
              "{'external_orvex':{'auth':{'fail_on_missing':1,'shortcode':'C'},'environment_slug':'S'},"
              "'fail_on_missing':0}");

    // A timestamp of 2^40 does not fit into 32 bits, so any narrowing on the way would show.
    const MapPtr request = AppleGameCenterAuth("p", "b", "u", {1, 2}, {}, 1ull << 40).toRequestMap();
    const Map& identity = Map::fromValue(request->get("agc"));
    EXPECT_THAT(valueAs<Binary>(identity.get("signature"))->bytes(), ElementsAre(1, 2));
    EXPECT_EQ(Integer::toUInt64(identity.get("timestamp")), 1ull << 40);

    EXPECT_EQ(Auth::typeFromName("uuid"), AuthType::UUID);
    // Names match by exact case, and a type outside the enumeration has an empty name.
    EXPECT_EQ(Auth::typeFromName("Facebook"), AuthType::None);
    EXPECT_EQ(Auth::typeName(static_cast<AuthType>(-1)), "");
}

TEST_F(ClientRequestTest, ThePathOfTheBaseUrlGoesBeforeEveryRequest) {
    // The base path is put in front unchanged, so "/api/" gives a double slash; just a lone "/"
    // counts as no path.
    const std::pair<const char*, const char*> cases[] = {
        {"", "/x"}, {"/", "/x"}, {"/a/b", "/a/b/x"}, {"/api/", "/api//x"}};
    for (const auto& [basePath, target] : cases) {
        options.baseUrl = server.Url() + basePath;
        MakeClient();
        Call("get", "/x");
        EXPECT_EQ(server.LastRequest().target, target);
    }
}

TEST_F(ClientRequestTest, CarriesTheClientsHeadersAndTheDefaultsOverThem) {
    Call("put", "/x", "{'a':1}");
    auto sent = server.LastRequest();
    EXPECT_EQ(sent.ShowBody(), "{'a':1}");
    EXPECT_EQ(sent.headers["x-orvex-api-key"], "c0ffee");
    EXPECT_EQ(sent.headers["x-orvex-user-agent"], "Orvex-Cpp/1.32.1");
    EXPECT_EQ(sent.headers["content-type"], "application/x-zq-binary");
    // Before sign-in there is no access token to send, and without a language option no
    // accept-language header.
    EXPECT_FALSE(sent.headers.contains("x-orvex-access-token") || sent.headers.contains("accept-language"));

    options.language = "de";
    // This uses the name of a header that the client sets itself, to show that the default wins
    // over "c0ffee".
    options.defaultHeaders = {{"x-orvex-api-key", "other"}};
    MakeClient();
    SignIn();
    Call("get", "/x");
    sent = server.LastRequest();
    EXPECT_EQ(sent.headers["x-orvex-access-token"], "access-1");
    EXPECT_EQ(sent.headers["accept-language"], "de");
    EXPECT_EQ(sent.headers["x-orvex-api-key"], "other");
}

TEST_F(ClientRequestTest, EveryFailureLogsOneErrorText) {
    const auto refusal = [](const char* json) { return Reply{400, Compact(Tree(json).get())}; };
    // An unknown code such as 20 is logged as 0, and -1 leaves the code out, as does a body that
    // is no map. The bytes 60 05 30 announce five entries but end within the first key, which adds
    // a line about invalid data. An error field in a 200 reply logs nothing.
    const struct {
        Reply reply;
        std::vector<std::string> logged;
    } cases[] = {
        {refusal("{'orvex_error':3,'msg':'no'}"), {"Response: HTTP Code[400] Orvex Code[3] Message[no]"}},
        {refusal("{'orvex_error':20}"), {"Response: HTTP Code[400] Orvex Code[0] Message[Unspecified error message]"}},
        {refusal("{'orvex_error':-1,'msg':'no'}"), {"Response: HTTP Code[400] Message[no]"}},
        {refusal("[]"), {"Response: HTTP Code[400] Message[Unspecified error message]"}},
        {{500, "crashed"}, {"Response: HTTP Code[500] Message[crashed]"}},
        {{502, FromHex("60 05 30")}, {"Server returned invalid data", "Response: HTTP Code[502]"}},
        {{.body = "cut short", .breaksOff = true}, {"Transport Error: Code[1] - Unknown error"}},
        {{200, Compact(Tree("{'orvex_error':3}").get())}, {}},
    };
    for (const auto& c : cases) {
        // The log gathers over calls, so it is emptied to compare one case at a time.
        log.clear();
        server.On("GET /x", c.reply);
        Call("get", "/x");
        EXPECT_EQ(log, c.logged);
    }

    server.On("GET /x", Reply{.stalls = true});
    // The short timeout is set after the loop, so the cases above still run with the earlier one.
    dispatcher.transport.setTimeout(20);
    Call("get", "/x");
    EXPECT_THAT(log, ElementsAre("Transport Error: Code[3] - Request timed out"));
}

TEST_F(ClientRequestTest, ARetryForgetsTheServerError) {
    server.On("GET /x", 504, "{'orvex_error':9,'msg':'stale'}");
    const auto request = client->request("/x", "get", nullptr, [](Request*) {});
    dispatcher.Drain();
    EXPECT_EQ(request->getErrorCode(), ServerError::AccountBanned);

    server.On("GET /x", 200, "{}");
    // The same request object is sent again, so the code and message of the first reply must be
    // cleared, not merely left unwritten by a good reply.
    dispatcher.send(request);
    dispatcher.Drain();
    EXPECT_FALSE(request->hasServerError());
    EXPECT_EQ(request->getErrorCode(), ServerError::Unspecified);
    EXPECT_EQ(request->getErrorMessage(), "");
}

TEST_F(ClientRequestTest, BuildersShareRecordsByKey) {
    // Counts calls of touch, to tell when builders reach the shared cache.
    struct TouchCounter : OrvexCache {
        void touch(std::string_view, std::string_view) override { ++touches; }
        int touches = 0;
    };
    const auto cache = std::make_shared<TouchCounter>();
    options.objectCache = cache;
    MakeClient();

    // Each builder keeps its own records until one is added to the client's cache.
    ObjectBuilder first(client.get(), false), second(client.get(), false);
    const auto account = first.getAccount(Tree("{'id':'a','x':1}").get());
    // The same id within one builder gives the same record, updated with the newer fields.
    EXPECT_EQ(first.getAccount(Tree("{'id':'a','y':2}").get()), account);
    EXPECT_EQ(Show(account->getValue("y")), "2");
    EXPECT_NE(second.getAccount(Tree("{'id':'a'}").get()), account);
    // Without an id there is no key to share by, so each call makes a new record; a list instead
    // of a map makes none.
    EXPECT_NE(first.getAccount(Tree("{}").get()), first.getAccount(Tree("{}").get()));
    EXPECT_EQ(first.getAccount(Tree("['a']").get()), nullptr);
    EXPECT_EQ(cache->touches, 0);

    // From here the other builder finds this record instead of making its own; adding and finding
    // it count as one touch in total.
    account->addToCache();
    EXPECT_EQ(second.getAccount(Tree("{'id':'a'}").get()), account);
    EXPECT_EQ(cache->touches, 1);
}

}  // namespace
}  // namespace orvex
