#include "Core/Application.h"
#include "Core/Clock.h"
#include "Core/Strings.h"
#include "PlenxModule.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Engine/ScopedCommandLine.h"

namespace {

constexpr float Frame = 1.0f / 60 + 1e-6f;

const FAnalyticsAttributes Login = {
    {"UserID", "wren"}, {"AppVersion", "1.0.0"}, {"UUID", "device-9"}, {"AccountId", "account-1"}};

/// An out_of_energy event with every field its record needs.
FAnalyticsAttributes OutOfEnergy(int32 Energy) {
    return {{"energy_balance", fmt::format("{}", Energy)},
            {"payer", "0"},
            {"currency_amount_soft", "10"},
            {"currency_amount_hard", "5"},
            {"profile_level", "2"},
            {"first_install", ""},
            {"build_number", "7"}};
}

std::vector<FString> Types(const std::vector<FReceivedEvent>& Events) {
    std::vector<FString> Names;
    for (const FReceivedEvent& Event : Events) Names.push_back(Event.Type);
    return Names;
}

struct PlenxProcessorTest : testing::Test {
    std::shared_ptr<FPlenxProcessor> Make(bool bWithAddress = true) {
        return FPlenxModule().CreateAnalyticsProvider(FPlenxConfig{.TitleName = TestEventTitle,
                                                                   .Loc = "global",
                                                                   .Ticket = TestEventTicket,
                                                                   .Endpoint = bWithAddress ? Backend.GetUrl() : ""});
    }

    /// Plays that many seconds of frames, letting each upload that starts meanwhile finish between frames.
    void Play(float Seconds, float Step = Frame) {
        for (float Played = 0; Played < Seconds; Played += Step) {
            Processor->Tick(Step);
            Settle();
        }
    }
    /// Lets the upload under way finish. The processor is paused meanwhile, so the waiting frames count for nothing.
    void Settle() {
        Processor->Pause();
        while (Processor->IsUploading()) GetCoreTicker().Tick(0);
        Processor->Resume();
    }
    /// Ends the session and starts a new processor, whose records are those received from now on.
    void Restart(bool bWithAddress = true) {
        Processor->EndSession();
        Settle();
        Processor = Make(bWithAddress);
        Seen = Backend.GetReceivedEvents().size();
    }
    std::vector<FReceivedEvent> Received() const {
        std::vector<FReceivedEvent> Events = Backend.GetReceivedEvents();
        Events.erase(Events.begin(), Events.begin() + std::ptrdiff_t(Seen));
        return Events;
    }
    std::vector<FReceivedEvent> Named(std::string_view Type) const {
        std::vector<FReceivedEvent> Events;
        for (FReceivedEvent& Event : Received())
            if (Event.Type == Type) Events.push_back(std::move(Event));
        return Events;
    }

    FManualClock Clock{FDateTime(2030, 6, 15, 12)};
    TServiceOverride<IClock> ClockOverride{Clock};
    FScopedCommandLine CommandLine;
    FTestBackend Backend;
    std::shared_ptr<FPlenxProcessor> Processor = Make();
    size_t Seen = 0;
};

}  // namespace

TEST_F(PlenxProcessorTest, TheFirstReadyFrameSendsTheSessionStartThenAHeartbeat) {
    Processor->RecordEvent("gm.conversion.out_of_energy", OutOfEnergy(1));
    Processor->Tick(Frame);
    EXPECT_TRUE(Processor->GetQueue().empty()) << "nothing is recorded before the session";

    Processor->StartSession(Login);
    Processor->RecordEvent("gm.conversion.out_of_energy", OutOfEnergy(2));
    Processor->Tick(Frame);
    ASSERT_TRUE(Processor->IsUploading()) << "the same frame starts the upload";
    Settle();

    const std::vector<FReceivedEvent> Events = Received();
    ASSERT_EQ(Types(Events), (std::vector<FString>{"out_of_energy", "session_start", "heartbeat"}));
    const FString SessionId = Replace(FApp::GetInstanceId(), "-", "") + "0";
    const int64 Now = (Clock.Read().Utc - FDateTime::FromUnixTimestamp(0)).GetTicks() / FTimespan::TicksPerMillisecond;
    for (const FReceivedEvent& Event : Events) {
        EXPECT_EQ(Event.Fields["session_id"].AsString(), SessionId) << Event.Type;
        EXPECT_EQ(Event.Fields["platform_account_id"].AsString(), "account-1") << Event.Type;
        EXPECT_EQ(Event.Fields["user_id"].AsString(), "wren") << Event.Type << ": a desktop reports as development";
        EXPECT_EQ(Event.Fields["device_id"].AsString(), "device-9") << Event.Type;
        EXPECT_EQ(Event.Fields["loc_id"].AsString(), "global") << Event.Type;
        EXPECT_EQ(Event.Fields["platform_id"].AsInteger(), 10) << Event.Type;
        EXPECT_EQ(Event.Fields["event_time_utc"].AsInteger(), Now) << Event.Type;
        EXPECT_EQ(Event.Fields["session_time_sec"].AsInteger(), 0) << Event.Type;
    }
    EXPECT_EQ(Events[0].Fields["energy_balance"].AsInteger(), 2);
    EXPECT_EQ(Events[1].Fields["build_version"].AsString(), "1.0.0");
    EXPECT_FALSE(Events[1].Fields["game_language"].AsString().empty());
    EXPECT_EQ(Events[2].Fields["avg_fps"].AsInteger(), 0) << "no second has passed";
    EXPECT_EQ(Events[2].Fields["min_fps"].AsInteger(), 255);
    EXPECT_EQ(Events[2].Fields["max_fps"].AsInteger(), 0);
}

TEST_F(PlenxProcessorTest, EachSessionIdEndsInTheSessionCountWhichWrapsAt256) {
    const FString Instance = Replace(FApp::GetInstanceId(), "-", "");
    ASSERT_EQ(Instance.size(), 32u);
    std::vector<FString> Ids;
    for (int Session = 0; Session < 257; ++Session) {
        Processor->StartSession({});
        Ids.push_back(Processor->GetSessionID());
    }
    EXPECT_EQ(Ids[0], Instance + "0");
    EXPECT_EQ(Ids[1], Instance + "1");
    EXPECT_EQ(Ids[255], Instance + "255");
    EXPECT_EQ(Ids[256], Instance + "0");
}

TEST_F(PlenxProcessorTest, HeartbeatsComeEveryTenSecondsWithTheFrameRateOfThoseSeconds) {
    const struct {
        const char* What;
        float Step;
        int64 Fps;
    } Cases[] = {{"60 frames a second", Frame, 60}, {"300 frames a second stop at 255", 1.0f / 300 + 1e-7f, 255}};
    for (const auto& Case : Cases) {
        Restart();
        Processor->StartSession(Login);
        Play(20.5f, Case.Step);
        const std::vector<FReceivedEvent> Heartbeats = Named("heartbeat");
        ASSERT_EQ(Heartbeats.size(), 3u) << Case.What;
        for (size_t Index = 0; Index < Heartbeats.size(); ++Index) {
            const FJsonValue& Fields = Heartbeats[Index].Fields;
            EXPECT_NEAR(Fields["session_time_sec"].AsInteger(), 10 * int64(Index), 1) << Case.What;
            if (Index == 0) continue;
            for (const char* Field : {"avg_fps", "min_fps", "max_fps"})
                EXPECT_NEAR(Fields[Field].AsInteger(), Case.Fps, 1) << Case.What << " " << Field;
        }
    }
}

TEST_F(PlenxProcessorTest, WhilePausedNoTimePassesAndNothingIsRecordedButEvents) {
    Processor->StartSession(Login);
    Play(5);
    Processor->Pause();
    for (int Tick = 0; Tick < 60 * 30; ++Tick) Processor->Tick(Frame);
    EXPECT_FALSE(Processor->IsUploading());
    Processor->RecordEvent("gm.conversion.out_of_energy", OutOfEnergy(3));
    ASSERT_EQ(Processor->GetQueue().size(), 1u) << "events still wait, no heartbeat joins them";
    Processor->Resume();
    Play(5.5f);
    const std::vector<FReceivedEvent> Events = Named("out_of_energy");
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0].Fields["session_time_sec"].AsInteger(), 5) << "the session's time stood still";
    EXPECT_EQ(Named("heartbeat").size(), 2u);
}

TEST_F(PlenxProcessorTest, WithoutAnAddressNothingIsPostedAndTheRecordsWait) {
    Restart(false);
    Processor->StartSession(Login);
    Processor->RecordEvent("gm.conversion.out_of_energy", OutOfEnergy(1));
    Play(30);
    Processor->EndSession();
    EXPECT_FALSE(Processor->IsUploading());
    EXPECT_TRUE(Received().empty());
    ASSERT_EQ(Processor->GetQueue().size(), 1u) << "no heartbeat and no false failure report";
    EXPECT_EQ(Processor->GetQueue()[0].RecordType, "out_of_energy");
}

TEST_F(PlenxProcessorTest, EndingTheSessionSendsWhatWaitsOnceAndThenDropsEvents) {
    Processor->StartSession(Login);
    Play(1);
    Processor->RecordEvent("gm.conversion.out_of_energy", OutOfEnergy(4));
    Processor->EndSession();
    Settle();
    Processor->RecordEvent("gm.conversion.out_of_energy", OutOfEnergy(5));
    EXPECT_TRUE(Processor->GetQueue().empty());
    Play(30);
    EXPECT_EQ(Types(Received()), (std::vector<FString>{"session_start", "heartbeat", "out_of_energy"}));
}

TEST_F(PlenxProcessorTest, ALostBatchGoesAgainAtTheNextUploadAndArrivesOnce) {
    Backend.InjectFault({.Path = fmt::format("/{}/v1/event", TestEventTitle), .Kind = EFault::Drop, .Count = 2});
    Processor->StartSession(Login);
    Play(25);
    EXPECT_EQ(Types(Received()),
              (std::vector<FString>{"session_start", "heartbeat", "processor_error", "heartbeat", "heartbeat"}))
        << "two lost connections gave one report";
    const FReceivedEvent Report = Named("processor_error").at(0);
    EXPECT_EQ(Report.Fields["error_string"].AsString(), "Http Request Failed.");
    EXPECT_EQ(Report.Fields["error_reason"].AsInteger(), 0);
    EXPECT_EQ(Report.Fields["failed_events"].AsString(), "ss h ");
    EXPECT_EQ(Report.Fields["build_version"].AsString(), "0");
}

TEST_F(PlenxProcessorTest, NothingElseIsSentWhileAnUploadStalls) {
    Backend.InjectFault({.Path = fmt::format("/{}/v1/event", TestEventTitle), .Kind = EFault::Stall});
    Processor->StartSession(Login);
    Processor->Tick(Frame);
    for (int Tick = 0; Tick < 60 * 25; ++Tick) {
        Processor->Tick(Frame);
        GetCoreTicker().Tick(0);
    }
    EXPECT_TRUE(Processor->IsUploading());
    EXPECT_TRUE(Received().empty());
    Backend.ClearFaults();
    Settle();
    Play(10);
    EXPECT_EQ(Types(Received()),
              (std::vector<FString>{"session_start", "heartbeat", "heartbeat", "heartbeat", "heartbeat"}));
}

TEST_F(PlenxProcessorTest, ARefusalIsReportedToTheServiceWithTheNextBatch) {
    const struct {
        const char* What;
        int32 Status;
        const char* Body;
        int32 Reason;
        const char* Text;
        size_t SessionStarts;
    } Cases[] = {
        {"unavailable", 503, "busy", 1, "HTTP Code 503", 1},
        {"fewer taken", 200, R"({"EventsInRequest":2,"EventsQueued":1,"NoErrors":true})", 2, "Sent 2 - Queued 1", 0},
        {"none taken", 200, R"({"EventsInRequest":2,"EventsQueued":0,"Errors":["bad"]})", 3, "Sent 2 - Queued 0bad", 1},
        {"no JSON", 200, "ok", 3, "", 1},
    };
    for (const auto& Case : Cases) {
        Restart();
        Backend.InjectFault(
            {.Path = fmt::format("/{}/v1/event", TestEventTitle), .Status = Case.Status, .Body = FString(Case.Body)});
        Processor->StartSession(Login);
        Play(11);
        const std::vector<FReceivedEvent> Reports = Named("processor_error");
        ASSERT_EQ(Reports.size(), 1u) << Case.What;
        EXPECT_EQ(Reports[0].Fields["error_reason"].AsInteger(), Case.Reason) << Case.What;
        EXPECT_EQ(Reports[0].Fields["error_string"].AsString(), Case.Text) << Case.What;
        EXPECT_EQ(Reports[0].Fields["failed_events"].AsString(), "ss h ") << Case.What;
        EXPECT_EQ(Named("session_start").size(), Case.SessionStarts) << Case.What << ": put back, or dropped";
    }
}

TEST_F(PlenxProcessorTest, WithoutCachingEveryFrameUploadsButHeartbeatsStayTenSecondsApart) {
    FScopedCommandLine Switches("-ANALYTICSDISABLECACHING");
    Restart();
    Processor->StartSession(Login);
    Play(1);
    Processor->RecordEvent("gm.conversion.out_of_energy", OutOfEnergy(1));
    Processor->Tick(Frame);
    EXPECT_TRUE(Processor->IsUploading()) << "the next frame sends it";
    Settle();
    Play(15);
    EXPECT_EQ(Named("heartbeat").size(), 2u);
    EXPECT_EQ(Named("out_of_energy").size(), 1u);
}

TEST_F(PlenxProcessorTest, TheAccountComesFromTheSessionOrTheCommandLine) {
    Processor->StartSession({{"UserID", "wren"}});
    EXPECT_EQ(Processor->GetUserID(), "");
    Play(1);
    EXPECT_EQ(Processor->GetUserID(), "wren") << "the first ready frame takes the user as the account";
    EXPECT_EQ(Received().at(0).Fields["platform_account_id"].AsString(), "wren");

    FScopedCommandLine Switches("ANALYTICSUSERID=abc");
    Restart();
    Processor->SetUserID("other");
    EXPECT_EQ(Processor->GetUserID(), "abc");
    Processor->StartSession({{"AccountId", "account-2"}});
    EXPECT_EQ(Processor->GetUserID(), "account-2");
}

TEST_F(PlenxProcessorTest, AnEventIsRecordedUnderTheTypeAfterItsLastDot) {
    Processor->StartSession(Login);
    const struct {
        const char* Name;
        bool bKept;
    } Cases[] = {
        {"gm.conversion.out_of_energy", true}, {"OUT_OF_ENERGY", true},  {"daily_received", false},
        {"gm.out_of_energy.", false},          {"Item Purchase", false},
    };
    for (const auto& Case : Cases) {
        const size_t Before = Processor->GetQueue().size();
        Processor->RecordEvent(Case.Name, OutOfEnergy(1));
        EXPECT_EQ(Processor->GetQueue().size(), Before + (Case.bKept ? 1 : 0)) << Case.Name;
    }
    Processor->RecordCurrencyGiven("SoftCurrency", 5);
    Processor->RecordProgress("chapter", std::vector<FString>{"a", "b"}, {});
    EXPECT_EQ(Processor->GetQueue().size(), 2u) << "the service has no type for the provider's own records";
}

TEST(PlenxModule, MakesAProcessorOnlyForATitle) {
    const auto Settings = [](FString Title) {
        return [Title](const FString& Key, bool) { return Key == "PlenxTitle" ? Title : FString(); };
    };
    EXPECT_EQ(FPlenxModule().CreateAnalyticsProvider(FAnalyticsProviderConfigurationDelegate()), nullptr);
    EXPECT_EQ(FPlenxModule().CreateAnalyticsProvider(Settings("")), nullptr);
    const std::shared_ptr<IAnalyticsProvider> Made = FPlenxModule().CreateAnalyticsProvider(Settings("talvorn"));
    ASSERT_NE(Made, nullptr);
    EXPECT_NE(Made, FPlenxModule().CreateAnalyticsProvider(Settings("talvorn"))) << "a new one at every call";
    EXPECT_EQ(Made->GetProviderDescription(), "Plenx(s)") << "a desktop build reports to the sandbox";
}
