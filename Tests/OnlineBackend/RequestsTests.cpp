/*
 * Drives the plug-in against a scripted local server: a test sets the reply for a route, makes a
 * call and ticks until its outcome completes. A failed request may first be offered to a listener,
 * in which case it sits in Held and its call stays open until the test retries or releases it.
 * Many checks therefore count two things, the requests that reached the server and the completions
 * of the call. The clock tests also replace the device's clock, so that time moves only when they
 * move it.
 */
#include <thread>

#include "Core/Clock.h"
#include "IntegrationFixture.h"
#include "OrvexTrafficLog.h"
#include "Support/Client/Values.h"
#include "orvex/Client.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using Requests = FScriptedIntegrationFixture;
using Reply = LoopbackServer::Reply;

TEST_F(Requests, ServerFunctionsSendEscapedArgumentsAndBodies) {
    // Bodies are scripted with single quotes for legibility; the plug-in receives ordinary JSON,
    // as the check of Put.Json shows.
    Server.On("PUT /ssc/invoke/f", 200, "{'ok':1}");
    const FOutcome& Put = Await([](auto Done) {
        Plugin().InvokeServerCodePutWithArgs("f", {{"id", "7"}, {"a&b", "c=d #"}}, FJsonObject{{"name", "x"}}, Done);
    });
    // Names are escaped as well as values: "a&b" becomes a%26b and "c=d #" becomes c%3Dd%20%23, so
    // the server still sees two parameters.
    EXPECT_EQ(LastCall(), "PUT /ssc/invoke/f?id=7&a%26b=c%3Dd%20%23 {'name':'x'}");
    EXPECT_EQ(Put.Result, EOrvexResult::Success);
    EXPECT_EQ(Put.Json, R"({"ok":1})");

    // A null body sends no body at all, not an empty object.
    Await([](auto Done) { Plugin().InvokeServerCodePost("f", nullptr, Done); });
    EXPECT_EQ(LastCall(), "POST /ssc/invoke/f");
}

TEST_F(Requests, FailuresAreResentOfferedOrCompleted) {
    // An error code the client can interpret completes the call at once, as 404 with 4 does, while
    // a ban is offered even though it has a code. A 504 is sent three times before it is offered;
    // the other failures here are sent once. An unknown code such as 99 gives Unspecified.
    const struct {
        int Status;
        const char* Body;
        bool bAllowServerError;
        int32 TimesSent;
        bool bOffered;
        EOrvexResult Result;
    } Cases[] = {
        {404, "{'orvex_error':4}", false, 1, false, EOrvexResult::InvalidDataOperation},
        {503, "{'orvex_error':1}", true, 1, false, EOrvexResult::InvalidData},
        {503, "{}", false, 1, true, EOrvexResult::Unspecified},
        {504, "{}", true, 3, true, EOrvexResult::Unspecified},
        {470, "{}", true, 1, true, EOrvexResult::Unspecified},
        {475, "{}", true, 1, true, EOrvexResult::Unspecified},
        {476, "{'orvex_error':99}", false, 1, false, EOrvexResult::Unspecified},
        {403, "{'orvex_error':9}", true, 1, true, EOrvexResult::AccountBanned},
        {403, "{'orvex_error':12}", true, 1, true, EOrvexResult::SessionBanned},
    };
    HoldFailures();
    // Each case gets a function of its own, f0, f1 and so on, so its request count starts at zero.
    for (int32 Number = 0; const auto& Case : Cases) {
        const FString Function = fmt::format("f{}", Number++);
        SCOPED_TRACE(Function);
        Server.On("GET /ssc/invoke/" + Function, Case.Status, Case.Body);
        const FOutcome& Outcome = Invoke(Function, Case.bAllowServerError);
        // An offered request does not complete by itself, so either event has to end the wait.
        RunUntil([&] { return Outcome.Completions > 0 || !Held.empty(); });
        EXPECT_EQ(CountRequests("/ssc/invoke/" + Function), Case.TimesSent);
        EXPECT_EQ(Outcome.Completions, Case.bOffered ? 0 : 1);

        // Releasing completes the call with the failure it already had. Held is emptied first, or
        // the next case's wait would end at once.
        for (const FOrvexRequestEntryPtr& Entry : std::exchange(Held, {})) Plugin().ReleaseHeldRequest(Entry);
        EXPECT_EQ(Outcome.Completions, 1);
        EXPECT_EQ(Outcome.Result, Case.Result);
    }
}

TEST_F(Requests, ABrokenServerStillCompletesEveryCall) {
    // A short time-out, against the shipped 15000, so that the stalled reply is soon given up.
    Start("OrvexTimeout=30");
    // Silence, a body cut off, a server error that is no JSON and a client error with unreadable
    // bytes. None gives an error code, so each ends as Unspecified.
    for (const Reply& Broken : {Reply{.stalls = true}, Reply{.body = "cut short", .breaksOff = true},
                                Reply{500, "<html>"}, Reply{400, "\x60\xff"}}) {
        Server.On("GET /ssc/invoke/f", Broken);
        EXPECT_EQ(Await([](auto Done) { Plugin().InvokeServerCodeGet("f", Done); }).Result, EOrvexResult::Unspecified);
    }
}

TEST_F(Requests, AHoldEndsOnce) {
    HoldFailures();
    Server.On("GET /ssc/invoke/f", 503, "{}");
    const FOutcome& Outcome = Invoke("f");
    RunUntil([&] { return !Held.empty(); });
    EXPECT_FALSE(FOutsideWait::IsAnyOutstanding()) << "it waits for the player, not for the network";

    // The route is mended while the request is held, so the retry can succeed.
    Server.On("GET /ssc/invoke/f", 200, "{}");
    Plugin().RetryRequest(Held[0]);
    // The first retry uses up the hold: a second retry and a release must do nothing, both while
    // the request runs and after it has completed.
    Plugin().RetryRequest(Held[0]);
    Plugin().ReleaseHeldRequest(Held[0]);
    // Waiting until nothing is outstanding gives a wrongly repeated request time to arrive and be
    // counted.
    RunUntil([&] { return Outcome.Completions > 0 && !FOutsideWait::IsAnyOutstanding(); });
    Plugin().ReleaseHeldRequest(Held[0]);
    EXPECT_EQ(Outcome.Result, EOrvexResult::Success);
    // The first attempt and one retry.
    EXPECT_EQ(CountRequests("/ssc/invoke/f"), 2);
}

TEST_F(Requests, OnlySoManyRunAtOnce) {
    Start("OrvexMaxConcurrentRequests=2");
    Server.On("GET /ssc/invoke/slow", Reply{.stalls = true});
    Invoke("slow");
    Invoke("slow");
    const FOutcome& Third = Invoke("third");
    // Both slots must be taken at the server before the third call's absence means anything.
    RunUntil([&] { return CountRequests("/ssc/invoke/slow") == 2; });
    // A hundred ticks give the third call every chance to start, so it is the limit that holds it
    // back and not a lack of ticks.
    for (int32 Frame = 0; Frame < 100; ++Frame) Plugin().Tick(0);
    EXPECT_EQ(CountRequests("/ssc/invoke/third"), 0);
    Server.ReleaseStalled();
    RunUntil([&] { return Third.Completions > 0; });
}

TEST_F(Requests, AChainOfCallsRunsBetweenFramesWithoutWaitingForOne) {
    Server.On("GET /ssc/invoke/first", 200, "{}");
    Server.On("GET /ssc/invoke/second", 200, "{}");
    // What a completion asks for waits for the plug-in's next tick, which must come between frames.
    const std::function<void(FOutcome&)> Followers[] = {
        [&](FOutcome& Second) { Plugin().InvokeServerCodeGet("second", Second.Completion()); },
        [&](FOutcome& Second) { Plugin().StartupWithUUID("device-1", MakeLogin(Second.Completion())); }};
    // One follower makes a plain call and the other logs in, as both have to get going from within
    // a completion.
    for (const auto& Follow : Followers) {
        FOutcome& Second = NewOutcome();
        Plugin().InvokeServerCodeGet("first", [&](const FOrvexResponse&) { Follow(Second); });
        // What the frame loop does while it waits for its next frame with something of the outside world awaited.
        for (int32 Waited = 0; Waited < 2000 && FOutsideWait::IsAnyOutstanding() && Second.Completions == 0; ++Waited) {
            // The plug-in's own Tick is not called here: the between-frames ticker has to move the
            // chain on. The loop also stops when nothing is awaited, so a gap between the first
            // call's end and the second's start would leave Second incomplete.
            GetBetweenFramesTicker().Tick(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(Second.Completions, 1);
    }
}

TEST_F(Requests, ShutdownFailsWhatRunsAndDropsWhatIsQueuedOrHeld) {
    LogIn();
    HoldFailures();
    Server.On("GET /ssc/invoke/slow", Reply{.stalls = true});
    Server.On("GET /ssc/invoke/broken", 503, "{}");
    // Signing out during the shutdown fails with a status that must not be offered, so Held keeps
    // its single entry.
    Server.On("DELETE /access", 472, "{}");
    const FOutcome& Running = Invoke("slow");
    const FOutcome& Offered = Invoke("broken");
    RunUntil([&] { return !Held.empty(); });
    // Made directly before the shutdown, with no tick between, so it is still waiting to be sent.
    const FOutcome& Queued = Invoke("queued");

    Plugin().Shutdown();
    EXPECT_EQ(Plugin().GetSDKVersion(), "<not loaded>");
    Plugin().Initialize();
    ASSERT_EQ(Held.size(), 1u) << "a failure during the shutdown is offered to nobody";
    // The entry comes from the session that was shut down; neither call may revive it or complete
    // its request.
    Plugin().RetryRequest(Held[0]);
    Plugin().ReleaseHeldRequest(Held[0]);
    // The login ticks the plug-in, so that a stray late completion would show in the counts below.
    LogIn();

    EXPECT_EQ(Running.Completions, 1);
    EXPECT_NE(Running.Result, EOrvexResult::Success);
    // Held and queued calls are dropped without a completion, unlike the running one, which is
    // told of its failure. Callers cannot count on being called back after a shutdown.
    EXPECT_EQ(Offered.Completions + Queued.Completions, 0);
    EXPECT_EQ(Held[0]->GetStatusCode(), 503);
}

TEST_F(Requests, ShutdownGivesUpOnAServerThatNeverAnswers) {
    // With the request time-out off, Shutdown has to limit its own wait for the sign-out.
    Start("OrvexTimeout=-1");
    LogIn();
    Server.On("DELETE /access", Reply{.stalls = true});
    Plugin().Shutdown();
    // A call made after the shutdown still completes, with an error from the client itself.
    EXPECT_EQ(Await([](auto Done) { Plugin().ChangePassword("p", Done); }).Result, EOrvexResult::ClientError);
}

TEST_F(Requests, TheTrafficLogMasksEverySecret) {
    LogIn();
    Plugin().SetSessionToken("SECRET");
    // The secrets sit under differently spelt keys, inside objects and inside arrays, so masking
    // has to go by key at every depth. "n" is harmless and must stay readable.
    Server.On("PUT /x", 200, "{'SessionToken':'SECRET','auth_token':{'a':'SECRET'},'auth':{'uuid':['SECRET']},'n':5}");
    const FOrvexRequestEntry Entry(Plugin().GetClient()->request(
        "/x", "put", Tree("{'UUID':'SECRET','list':[{'password':'SECRET','name':'Wren'}]}"), [](orvex::Request*) {}));
    // The status code is zero until the reply has come.
    RunUntil([&] { return Entry.GetStatusCode() != 0; });

    const FString Records = DescribeRequest(Entry, 3) + DescribeResponse(*Entry.GetRequest());
    for (const char* Shown : {"Wren", "\"n\":5", "HTTP CODE:\t200\n"}) EXPECT_THAT(Records, HasSubstr(Shown));
    for (const char* Secret : {"SECRET", "c0ffee", "access-1"}) EXPECT_THAT(Records, Not(HasSubstr(Secret)));
}

TEST_F(Requests, TheClockTrustsOnlyItsLatestMeasurement) {
    // The device is 1000 seconds behind the server and two hours ahead of UTC. It stands still, so
    // the times below can be compared exactly.
    FManualClock Clock(FDateTime::FromUnixTimestamp(1'499'999'000), FTimespan(2, 0, 0));
    const TServiceOverride<IClock> Override(Clock);
    HoldFailures();
    apiframework::Map Time;
    Time.set("time", std::make_unique<apiframework::Datetime>(1'500'000'000));
    const FDateTime ServerTime = FDateTime::FromUnixTimestamp(1'500'000'000);

    // A plain number where a date is expected, a time-out at the gateway and a failure that a
    // listener might hold: none may count as a measurement or keep the blocking call waiting.
    for (const Reply& Useless : {Reply{200, Compact(Tree("{'time':5}").get())}, Reply{504}, Reply{472}}) {
        bool bKnown = false;
        // Every round first gains a good measurement, so that each useless reply is seen to take
        // the trust away by itself.
        Server.On("GET /health/time", Reply{200, Compact(&Time)});
        EXPECT_TRUE(Plugin().SyncServerTimeBlocking());
        EXPECT_EQ(Plugin().GetServerLocalTime(&bKnown), ServerTime + FTimespan(2, 0, 0));
        EXPECT_TRUE(bKnown);

        Server.On("GET /health/time", Useless);
        EXPECT_FALSE(Plugin().SyncServerTimeBlocking());
        // The old offset still serves as the best guess; only the flag tells the caller that it is
        // no longer vouched for.
        EXPECT_EQ(Plugin().GetServerTime(&bKnown), ServerTime);
        EXPECT_FALSE(bKnown);
    }
}

// The offset holds while the device's clock keeps to the real time; once it is set, the reading that first sees it is
// not trusted, and the ticks measure again, every five seconds while that fails.
TEST_F(Requests, TheClockIsMeasuredAgainOnceTheDevicesClockIsSet) {
    FManualClock Clock(FDateTime::FromUnixTimestamp(1'499'999'000));
    const TServiceOverride<IClock> Override(Clock);
    apiframework::Map Time;
    Time.set("time", std::make_unique<apiframework::Datetime>(1'500'000'000));
    Server.On("GET /health/time", Reply{200, Compact(&Time)});
    ASSERT_TRUE(Plugin().SyncServerTimeBlocking());
    const int32 Before = CountRequests("/health/time");
    // Reading the time is also what notices that the clock was set, so this is more than a plain
    // query.
    const auto Known = [] {
        bool bKnown = false;
        Plugin().GetServerTime(&bKnown);
        return bKnown;
    };
    const auto Measured = [&](int32 Times) {
        return Plugin().TickUntil([&] { return CountRequests("/health/time") == Before + Times; }, 10);
    };
    const auto TickAFew = [] {
        for (int32 Tick = 0; Tick < 10; ++Tick) Plugin().Tick(0);
    };

    // Advance moves real time and the device's clock together, while SetUtc below moves the
    // device's clock alone.
    Clock.Advance(FTimespan::FromHours(3));
    TickAFew();
    EXPECT_TRUE(Known()) << "time that passes is no setting";

    // In place before the clock is set, or the next measurement would succeed and restore the
    // trust.
    Server.On("GET /health/time", Reply{503});
    Clock.SetUtc(Clock.Read().Utc + FTimespan::FromHours(5));
    EXPECT_FALSE(Known()) << "at once";
    // 1'500'000'000 plus the three hours that passed, 10'800 seconds; the five hours by which the
    // clock was set are left out.
    EXPECT_EQ(Plugin().GetServerTime(), FDateTime::FromUnixTimestamp(1'500'010'800))
        << "meanwhile the measured time goes on by the real seconds, not by the device's clock";
    EXPECT_TRUE(Measured(1)) << "measured again";
    TickAFew();
    EXPECT_FALSE(Known());
    EXPECT_EQ(CountRequests("/health/time"), Before + 1) << "and not again until five seconds have passed";

    Time.set("time", std::make_unique<apiframework::Datetime>(1'500'010'805));
    Server.On("GET /health/time", Reply{200, Compact(&Time)});
    // The manual clock stood still during the ticks above, so the five seconds pass here in one go
    // and allow the next attempt.
    Clock.Advance(FTimespan::FromSeconds(5));
    EXPECT_TRUE(Plugin().TickUntil(Known, 10));
    EXPECT_EQ(CountRequests("/health/time"), Before + 2);
    EXPECT_EQ(Plugin().GetServerTime(), FDateTime::FromUnixTimestamp(1'500'010'805)) << "the back end's time";
}

// The back end tells its time to the second, so two measurements of one clock can part by almost a second: one at a
// sign-in that agrees with the offset still trusted keeps it, and the server's time never steps back; one that
// disagrees by more, or that follows a set clock, is taken.
TEST_F(Requests, AMeasurementThatAgreesWithTheTrustedOffsetToTheSecondKeepsIt) {
    FManualClock Clock(FDateTime::FromUnixTimestamp(1'499'999'000));
    const TServiceOverride<IClock> Override(Clock);
    apiframework::Map Time;
    const auto ServerSays = [&](int64 Seconds) {
        Time.set("time", std::make_unique<apiframework::Datetime>(Seconds));
        Server.On("GET /health/time", Reply{200, Compact(&Time)});
    };
    // Measures again at every tick that finds none under way, until so many more have been asked for, which means that
    // all but the last of them have been answered; whether the server's time ever stepped back meanwhile.
    const auto SteppedBackWhileMeasuring = [&](int32 Times) {
        const int32 Until = CountRequests("/health/time") + Times;
        FDateTime Last = Plugin().GetServerTime();
        bool bBack = false;
        EXPECT_TRUE(Plugin().TickUntil(
            [&] {
                // Compared at every tick, so even a step back that is soon made good is noticed.
                const FDateTime Now = Plugin().GetServerTime();
                bBack |= Now < Last;
                Last = Now;
                Plugin().RefreshServerTime();
                return CountRequests("/health/time") >= Until;
            },
            10));
        return bBack;
    };
    ServerSays(1'500'000'000);
    ASSERT_TRUE(Plugin().SyncServerTimeBlocking());

    // 0.9 s later the back end's clock still shows the same second.
    Clock.Advance(FTimespan::FromMilliseconds(900));
    // The trusted time is now 1'500'000'000.9 while the reply says 1'500'000'000. Taking it would
    // move the time back by 0.9 s, which is within the second's rounding, so the old offset stays.
    EXPECT_FALSE(SteppedBackWhileMeasuring(3));
    EXPECT_EQ(Plugin().GetServerTime(), FDateTime::FromUnixTimestamp(1'500'000'000) + FTimespan::FromMilliseconds(900));

    // A back end whose clock was put on by a minute is believed.
    ServerSays(1'500'000'061);
    SteppedBackWhileMeasuring(3);
    EXPECT_EQ(Plugin().GetServerTime(), FDateTime::FromUnixTimestamp(1'500'000'061));
}

}  // namespace
