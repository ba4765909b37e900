/*
 * Drives the profanity filter module against a local HTTP server, to which a configuration
 * override points its APIURL. The server's handler runs on the server's own threads: it stores
 * each query in Queries and takes the next entry of Replies. The test thread starts a request
 * through Check or Replace and ticks the core ticker until the callback has answered. Both threads
 * touch Queries and Replies, so the handler holds m_Lock; tests read or fill them directly only
 * while no request is under way, and use QueryCount to poll during one.
 */
#include "WebPurifyIntegration.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "Core/Config.h"
#include "Core/Ticker.h"
#include "Support/Engine/ScopedCommandLine.h"
#include "WebPurifySettings.h"

namespace {

/// A stand-in for the service that answers each request with the next scripted reply, and keeps its query.
class WebPurify : public testing::Test {
protected:
    // The defaults also serve as the reply when nothing is scripted: status 200 with an empty
    // body.
    struct FReply {
        int Status = 200;
        FString Body;
    };

    WebPurify() {
        m_Server.Get("/filter", [this](const httplib::Request& Request, httplib::Response& Response) {
            std::unique_lock Lock(m_Lock);
            Queries.push_back(Request.params);
            const FReply Reply = Replies.empty() ? FReply{} : Replies.front();
            if (!Replies.empty()) Replies.erase(Replies.begin());
            // The query is already stored at this point, so a size of 1 means that this is the
            // first request.
            const bool bHold = Queries.size() == 1 && bHoldFirst;
            // Released before the wait below, or a held first request would keep the second one,
            // and QueryCount, from ever getting the lock.
            Lock.unlock();
            if (bHold) m_Released.get_future().wait();
            Response.status = Reply.Status;
            Response.set_content(Reply.Body, "application/json");
        });
        // The port is bound before the thread starts, so it is known for the address below, and
        // the constructor goes on only once the server is running.
        const int Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
        m_Url.emplace("Engine", FString(UWebPurifySettings::ConfigSection), "APIURL",
                      fmt::format("http://127.0.0.1:{}/filter", Port));
    }
    ~WebPurify() override {
        // A test that ends early may leave the handler waiting on the promise, and the server
        // thread could then not be joined.
        if (bHoldFirst) m_Released.set_value();
        m_Server.stop();
        m_Thread.join();
    }

    size_t QueryCount() {
        const std::lock_guard Lock(m_Lock);
        return Queries.size();
    }

    // Replaces whatever replies are left. It takes no lock, so it is called before a request
    // starts, not during one.
    void Answer(std::vector<FReply> InReplies) { Replies = std::move(InReplies); }

    // The callback writes to a local by reference, so the function must not return before it has
    // been called; the loop sees to that.
    std::optional<bool> Check(const FString& Text) {
        std::optional<bool> Found;
        Module().CheckProfanity(Text, [&](bool bFound) { Found = bFound; });
        while (!Found) GetCoreTicker().Tick(0);
        return Found;
    }

    std::optional<FString> Replace(const FString& Text) {
        // An optional, because an empty text is a real answer here, the one for a failed
        // replacement, and must differ from no answer yet.
        std::optional<FString> Result;
        Module().ReplaceProfanity(Text, [&](const FString& Replaced) { Result = Replaced; });
        while (!Result) GetCoreTicker().Tick(0);
        return Result;
    }

    static FWebPurifyIntegrationModule& Module() { return FWebPurifyIntegrationModule::Get(); }

    std::vector<httplib::Params> Queries;
    std::vector<FReply> Replies;
    bool bHoldFirst = false;
    std::promise<void> m_Released;

private:
    std::mutex m_Lock;
    httplib::Server m_Server;
    std::thread m_Thread;
    std::optional<FConfigOverride> m_Url;
};

// Tells an absent parameter from an empty one, as the empty text in the first test needs.
FString Param(const httplib::Params& Query, const char* Key) {
    const auto Found = Query.find(Key);
    return Found == Query.end() ? "(missing)" : Found->second;
}

TEST_F(WebPurify, SendsEveryTextWholeBesideTheFixedParameters) {
    const char* Texts[] = {"two words", "a&b=c", "#tag", "1+1", "100%", "", "é"};
    for (const char* Text : Texts) {
        Replace(Text);
        Check(Text);
    }
    ASSERT_EQ(Queries.size(), 2 * std::size(Texts));
    for (size_t Index = 0; Index < Queries.size(); ++Index) {
        const httplib::Params& Query = Queries[Index];
        // Each text is replaced first and checked second, so even indices are replacements and
        // Index / 2 finds the text: index 5 is the check of "#tag", Texts[2].
        const bool bReplace = Index % 2 == 0;
        EXPECT_EQ(Param(Query, "text"), Texts[Index / 2]);
        EXPECT_EQ(Param(Query, "format"), "json");
        EXPECT_EQ(Param(Query, "api_key"), "3ebff92a655335f5");
        EXPECT_EQ(Param(Query, "method"), bReplace ? "webpurify.live.replace" : "webpurify.live.check");
        EXPECT_EQ(Param(Query, "semail") + Param(Query, "sphone") + Param(Query, "slink"), "111");
        EXPECT_EQ(Param(Query, "replacesymbol"), bReplace ? "*" : "(missing)");
        // Seven parameters are common to both methods and replacesymbol is the eighth. The count
        // shows that nothing else was sent, nor anything twice.
        EXPECT_EQ(Query.size(), bReplace ? 8u : 7u);
    }
}

TEST_F(WebPurify, ReadsFoundAsTheServiceWritesIt) {
    // A number counts as found unless it is 0, and a string unless it is "0", so even "yes" is
    // found. A missing value, an array, a "rsp" that is no object and a body that is no JSON all
    // count as not found.
    const struct {
        const char* Body;
        bool bFound;
    } Cases[] = {
        {R"({"rsp":{"found":0}})", false},  {R"({"rsp":{"found":"0"}})", false},
        {R"({"rsp":{"found":1}})", true},   {R"({"rsp":{"found":2}})", true},
        {R"({"rsp":{"found":"1"}})", true}, {R"({"rsp":{"found":"yes"}})", true},
        {R"({"rsp":{}})", false},           {R"({"rsp":{"found":[1]}})", false},
        {R"({"rsp":"found"})", false},      {"not json", false},
    };
    for (const auto& [Body, bFound] : Cases) {
        Answer({{200, Body}});
        EXPECT_EQ(Check("x"), bFound) << Body;
    }
    // The status comes first: the body says found, but a 500 makes the answer false.
    Answer({{500, R"({"rsp":{"found":1}})"}});
    EXPECT_EQ(Check("x"), false);
}

TEST_F(WebPurify, GivesAnEmptyTextForAnyFailedReplacement) {
    // A number is accepted as text, 12 becoming "12". With 404 or 500 the result is empty although
    // the body holds a usable text.
    const struct {
        int Status;
        const char* Body;
        const char* Text;
    } Cases[] = {
        {200, R"({"rsp":{"text":"a **** day"}})", "a **** day"},
        {200, R"({"rsp":{"text":12}})", "12"},
        {200, R"({"rsp":{"found":"1"}})", ""},
        {200, R"({"rsp":{"text":null}})", ""},
        {404, R"({"rsp":{"text":"a"}})", ""},
        {500, R"({"rsp":{"text":"a"}})", ""},
    };
    for (const auto& [Status, Body, Text] : Cases) {
        Answer({{Status, Body}});
        EXPECT_EQ(Replace("x"), FString(Text)) << Status << " " << Body;
    }
}

TEST_F(WebPurify, SwitchesOverrideTheConfigurationWhenTheyHoldAUsableValue) {
    // "abc" is no number and the second symbol is empty, so both fall back to the configured 300
    // and "*"; 7.9 loses its fraction and gives 7.
    const struct {
        const char* CommandLine;
        int32 TimeoutSecs;
        const char* Symbol;
    } Cases[] = {
        {"", 300, "*"},
        {"WebPurifyTimeout=30 WebPurifyCensorChar=#", 30, "#"},
        {"WebPurifyTimeout=abc WebPurifyCensorChar=", 300, "*"},
        {"WebPurifyTimeout=7.9", 7, "*"},
    };
    for (const auto& [CommandLine, TimeoutSecs, Symbol] : Cases) {
        const FScopedCommandLine Switches(CommandLine);
        EXPECT_EQ(FWebPurifyIntegrationModule::GetFilterTimeoutSecs(), TimeoutSecs) << CommandLine;
        Replace("x");
        EXPECT_EQ(Param(Queries.back(), "replacesymbol"), Symbol) << CommandLine;
    }
}

TEST_F(WebPurify, SetsItsTimeOutOnTheEnginesHttpForEveryRequestThatBringsNone) {
    // The time-out belongs to the whole process, so it is put back at the end for the tests that
    // follow.
    const float Before = GetHttpTimeout();
    const struct {
        const char* CommandLine;
        float Seconds;
    } Cases[] = {{"WebPurifyTimeout=45", 45}, {"WebPurifyTimeout=0", 45}, {"WebPurifyTimeout=-5", 45}};
    // The order of the cases matters: the first sets 45, and the other two must find it still
    // there, because 0 and -5 are not applied.
    for (const auto& [CommandLine, Seconds] : Cases) {
        const FScopedCommandLine Switches(CommandLine);
        FWebPurifyIntegrationModule().StartupModule();
        EXPECT_EQ(GetHttpTimeout(), Seconds) << CommandLine << ": none that is no use replaces it";
    }
    // With null in place of the configured number and no switch to override it, the getter gives
    // -1.
    const FConfigOverride Missing("Engine", FString(UWebPurifySettings::ConfigSection), "TimeoutSecs", FJsonValue());
    EXPECT_EQ(FWebPurifyIntegrationModule::GetFilterTimeoutSecs(), -1);
    SetHttpTimeout(Before);
}

TEST_F(WebPurify, RepliesInReverseOrderReachTheirOwnCallbacks) {
    bHoldFirst = true;
    // Replies are handed out in order of arrival, so the loop after the first call waits until its
    // query is stored; only then is "first" sure to belong to request 1.
    Answer({{200, R"({"rsp":{"text":"first"}})"}, {200, R"({"rsp":{"text":"second"}})"}});
    std::vector<FString> Heard;
    Module().ReplaceProfanity("1", [&](const FString& Text) { Heard.push_back("1:" + Text); });
    while (QueryCount() == 0) GetCoreTicker().Tick(0);
    Module().ReplaceProfanity("2", [&](const FString& Text) {
        Heard.push_back("2:" + Text);
        // The first reply is let go only from the second one's callback, which fixes the reversed
        // order without relying on timing.
        m_Released.set_value();
    });
    while (Heard.size() < 2) GetCoreTicker().Tick(0);
    // The promise has been fulfilled by now, and a second set_value in the destructor would throw.
    bHoldFirst = false;
    EXPECT_EQ(Heard, (std::vector<FString>{"2:second", "1:first"}));
}

}  // namespace
