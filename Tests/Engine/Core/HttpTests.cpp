/*
 * Sends requests to a small server on this machine, which runs on a thread of its own for each
 * test. Completions do not come by themselves: they run when the test ticks the core ticker or
 * calls FinishHttpRequests. As they capture the test's locals by reference, a test has to see its
 * requests through before it returns.
 */
#include "Core/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "Core/Application.h"
#include "Core/Ticker.h"

namespace {

class Http : public testing::Test {
protected:
    Http() {
        // Joins query, header and body into one reply, so a single comparison shows that all three
        // arrived. Status 418 shows that an error status still counts as a reply.
        m_Server.Put("/echo", [](const httplib::Request& Request, httplib::Response& Response) {
            Response.status = 418;
            Response.body = Request.get_param_value("q") + Request.get_header_value("X-Word") + Request.body;
        });
        // The handler must be copyable and several calls may wait at once, which a shared future
        // allows and a plain one does not.
        m_Server.Get("/stall", [Released = m_Release.get_future().share()](auto&, auto&) { Released.wait(); });
        Url = "http://127.0.0.1:" + std::to_string(m_Server.bind_to_any_port("127.0.0.1"));
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    ~Http() override {
        // Stalled handlers must be let go first: the listening thread cannot finish while they
        // wait, and the join would hang.
        m_Release.set_value();
        m_Server.stop();
        m_Thread.join();
    }

    FString Url;

private:
    httplib::Server m_Server;
    std::promise<void> m_Release;
    std::thread m_Thread;
};

TEST_F(Http, CompletesOnceFromTheTickerEvenIfTheCompletionBlocks) {
    // The length is given because the text holds a zero byte; without it the body would end after
    // "a".
    const FString Body("a\0b", 3);
    const FHttpRequest Request{Url + "/echo?q=" + UrlEncode("é &#"), "PUT", {{"X-Word", "+"}}, Body};
    std::vector<FHttpResponse> Responses;
    SendHttpRequest(Request, [&](const FHttpResponse& Response) {
        Responses.push_back(Response);
        Responses.push_back(SendHttpRequestBlocking(Request));
    });
    // True however fast the server answers, since nothing completes before the first tick.
    EXPECT_TRUE(FOutsideWait::IsAnyOutstanding());
    while (Responses.empty()) GetCoreTicker().Tick(0);

    ASSERT_EQ(Responses.size(), 2u);
    EXPECT_EQ(Responses[0].Status, 418);
    EXPECT_EQ(Responses[0].Body, "é &#+" + Body);
    EXPECT_FALSE(FOutsideWait::IsAnyOutstanding());
}

TEST_F(Http, ARequestInTheBackgroundLetsAHeadlessRunStepOnButIsFinishedAtTheEnd) {
    bool bCompleted = false;
    SendHttpRequest({.Url = Url + "/echo", .Verb = "PUT", .bGameWaits = false},
                    [&](const FHttpResponse& Response) { bCompleted = Response.Status == 418; });
    EXPECT_FALSE(FOutsideWait::IsAnyOutstanding());
    EXPECT_TRUE(FinishHttpRequests(30));
    EXPECT_TRUE(bCompleted);
}

TEST_F(Http, WhatIsUnderWayAtTheEndIsGivenItsTimeAndNoMore) {
    int32 Completed = 0;
    for (int Request = 0; Request < 3; ++Request)
        SendHttpRequest({Url + "/echo", "PUT"},
                        [&](const FHttpResponse& Response) { Completed += Response.Status == 418; });
    EXPECT_TRUE(FinishHttpRequests(30));
    EXPECT_EQ(Completed, 3);

    bool bStalledCompleted = false;
    SendHttpRequest({.Url = Url + "/stall", .TimeoutSeconds = 0.5f},
                    [&](const FHttpResponse&) { bStalledCompleted = true; });
    // 0.05 s is less than the request's own 0.5 s, so this call gives up and leaves the request
    // pending. The next call outlasts the time-out, and the completion then runs.
    EXPECT_FALSE(FinishHttpRequests(0.05));
    EXPECT_FALSE(bStalledCompleted) << "given up on, not waited for";
    EXPECT_TRUE(FinishHttpRequests(30)) << "until its own time-out";
    EXPECT_TRUE(bStalledCompleted);
}

TEST_F(Http, SaysWhyThereIsNoReply) {
    const FHttpRequest Requests[] = {
        {.Url = Url + "/stall", .TimeoutSeconds = 0.02f},
        {.Url = "http://127.0.0.1:1/refused"},
        {.Url = "file:///etc/hostname"},
        {.Url = ""},
        {.Url = Url + "/echo", .Verb = "PUT", .Headers = {{"X-Word", "a\r\nX-Injected: b"}}},
    };
    for (const FHttpRequest& Request : Requests) {
        const FHttpResponse Response = SendHttpRequestBlocking(Request);
        EXPECT_FALSE(Response.HasReply()) << Request.Url;
        EXPECT_NE(Response.Error, "") << Request.Url;
    }
}

TEST_F(Http, ARequestWithoutATimeOutOfItsOwnTakesTheOneThatStandsWhenItIsSent) {
    const float Before = GetHttpTimeout();
    SetHttpTimeout(0.02f);
    SetHttpTimeout(-1);
    bool bGivenUp = false;
    SendHttpRequest({.Url = Url + "/stall"}, [&](const FHttpResponse& Response) { bGivenUp = !Response.HasReply(); });
    // Put back after sending but before finishing, which shows that the request kept the 0.02 s it
    // was sent with and that -1 did not replace it.
    SetHttpTimeout(Before);
    EXPECT_TRUE(FinishHttpRequests(5)) << "long before the first time-out of 30 s";
    EXPECT_TRUE(bGivenUp);
}

}  // namespace
