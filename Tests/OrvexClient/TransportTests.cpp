#include <gmock/gmock.h>

#include "Support/Client/LoopbackServer.h"
#include "Support/Client/PumpDispatcher.h"
#include "Support/Client/Values.h"
#include "apiframework/ApiRequest.h"
#include "apiframework/Downloader.h"

namespace apiframework {
namespace {

using Reply = LoopbackServer::Reply;

struct TransportTest : testing::Test {
    std::shared_ptr<ApiRequest> Make(std::string_view method, const std::string& url, std::string_view json = "null") {
        return makeShared<ApiRequest>(requester, url, method, Tree(json), [this](const auto&) { ++completions; });
    }

    void Send(const std::shared_ptr<ApiRequest>& request) {
        completions = 0;
        requester.send(request);
        dispatcher.Drain();
        EXPECT_EQ(completions, 1);
    }

    std::shared_ptr<ApiRequest> Get(const std::string& url) {
        const auto request = Make("get", url);
        Send(request);
        return request;
    }

    LoopbackServer server;
    PumpDispatcher dispatcher;
    ApiRequester requester{dispatcher};
    int completions = 0;
};

TEST_F(TransportTest, SendsTheMethodHeadersAndBody) {
    const struct {
        const char *method, *sentAs, *body;
    } cases[] = {{"Post", "POST", "[1]"}, {"put", "PUT", "[1]"}, {"delete", "DELETE", ""}, {"patch", "GET", ""}};
    for (const auto& c : cases) {
        const auto request = Make(c.method, server.Url() + "/x", "[1]");
        request->setHeader("x-mine", "first");
        request->setHeader("x-mine", "second");
        Send(request);

        auto sent = server.LastRequest();
        EXPECT_EQ(sent.method, c.sentAs);
        EXPECT_EQ(sent.body, c.body);
        EXPECT_EQ(sent.headers["x-mine"], "second");
        EXPECT_EQ(sent.headers["content-type"], "application/json");
        EXPECT_EQ(sent.headers["accept"], "application/json");
    }
}

TEST_F(TransportTest, DecodesByTheContentTypeOfTheReply) {
    std::vector<std::string> log;
    requester.getLogger().addSink("test", [&](LogLevel, std::string_view text) { log.emplace_back(text); });

    const std::pair<const char*, const char*> cases[] = {
        {"application/json", "[1]"}, {"text/plain ; charset=utf-8", "'[1]'"}, {"text/html", "null"}};
    for (const auto& [contentType, tree] : cases) {
        server.On("GET /x", Reply{200, "[1]", contentType, {{"X-Time", "12:30:00 "}}});
        const auto request = Get(server.Url() + "/x");
        EXPECT_EQ(Show(request->getResponseValue()), tree);
        EXPECT_EQ(request->getResponseHeaders()["x-time"], "12:30:00");
    }
    EXPECT_THAT(log, testing::ElementsAre("No encoder found for text/html unable to decode response"));
}

TEST_F(TransportTest, EveryFailureEndsInOneCompletionWithItsKind) {
    const LoopbackServer untrusted(true);
    const std::string closedPort = LoopbackServer().Url();
    server.On("GET /cut", Reply{.body = "[1,2,3,4]", .breaksOff = true});
    server.On("GET /slow", Reply{.stalls = true});

    const struct {
        std::string url;
        TransportError kind;
        std::int64_t timeout = -1;
    } cases[] = {
        {closedPort, TransportError::ConnectionRefused},        {server.Url() + "/cut", TransportError::Unknown},
        {server.Url() + "/slow", TransportError::TimedOut, 20}, {untrusted.Url(), TransportError::Unknown},
        {"file:///dev/null", TransportError::Unknown},
    };
    for (const auto& c : cases) {
        dispatcher.transport.setTimeout(c.timeout);
        const auto request = Get(c.url);
        EXPECT_EQ(request->getStatusCode(), -1) << c.url;
        EXPECT_EQ(request->getTransportError(), c.kind) << c.url;
    }
    EXPECT_TRUE(untrusted.Requests().empty());
}

TEST_F(TransportTest, ARequestThatCannotBeSetUpIsNotSent) {
    const auto request = Make("get", server.Url());
    request->setHeader("x-token", "a\r\nx-injected: b");
    Send(request);
    EXPECT_EQ(request->getTransportError(), TransportError::Unknown);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(TransportTest, ANewAttemptForgetsTheEarlierOne) {
    server.On("POST /x", Reply{504, "[1]", "application/json", {{"X-Stale", "yes"}}});
    const auto request = Make("post", server.Url() + "/x", "[2]");
    Send(request);

    server.On("POST /x", Reply{.body = "[3]", .breaksOff = true});
    Send(request);
    EXPECT_EQ(server.LastRequest().body, "[2]");
    EXPECT_EQ(request->getResponseValue(), nullptr);
    EXPECT_FALSE(request->getResponseHeaders().contains("X-Stale"));

    server.On("POST /x", Reply{200, "[4]", "application/json"});
    Send(request);
    EXPECT_EQ(Show(request->getResponseValue()), "[4]");
    EXPECT_EQ(request->getTransportError(), TransportError::None);
}

TEST_F(TransportTest, RunningTransfersMayBeCanceledDroppedOrOutliveTheTransport) {
    server.On("GET /slow", Reply{.stalls = true});
    const auto request = Make("get", server.Url() + "/slow");
    auto transport = std::make_unique<CurlTransport>(false);
    const auto canceled = transport->createRequest(request);
    auto dropped = transport->createRequest(Make("get", server.Url() + "/slow"));
    const auto orphaned = transport->createRequest(Make("get", server.Url() + "/slow"));
    PumpUntil([&] { return server.Requests().size() == 3; }, [&] { transport->update(); });

    canceled->cancel();
    dropped.reset();
    transport->update();
    transport.reset();
    EXPECT_TRUE(canceled->isFinished() && orphaned->isFinished());
    EXPECT_EQ(request->getTransportError(), TransportError::Canceled);
}

TEST_F(TransportTest, DownloadsExactlyTheRange) {
    server.On("GET /file", Reply{206, "0123456789"});
    std::string chunk;
    Downloader(dispatcher, requester.getLogger()).downloadRange(server.Url() + "/file", 2, 3, [&](BaseRequest* ended) {
        chunk.assign(ended->getResponseBody().begin(), ended->getResponseBody().end());
    });
    dispatcher.Drain();
    EXPECT_EQ(chunk, "234");
    EXPECT_FALSE(server.LastRequest().headers.contains("content-type"));
}

}  // namespace
}  // namespace apiframework
