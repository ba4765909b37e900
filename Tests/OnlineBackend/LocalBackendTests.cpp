// The plug-in against the real local back end.

#include <thread>

#include "Core/Config.h"
#include "Core/ConsoleVariables.h"
#include "Core/DeviceProfiles.h"
#include "IntegrationFixture.h"
#include "Object/ObjectHeap.h"
#include "OrvexValueUtils.h"
#include "ServerFunction.h"
#include "Support/Backend/BackendFixture.h"
#include "orvex/Client.h"

using testing::HasSubstr;
using testing::Not;

// Adds the "by" argument to the profile's count, or 1 when it is absent, so {"by": 5} on a new
// profile gives 5. The reply carries the record under "playerProfile", the key that
// ApplyProfileResponse is told to look for.
SERVER_FUNCTION(test_count) {
    Call.Profile()["count"] += Call.Args["by"].IntOr(1);
    return {{"playerProfile", Call.ProfileRecord()}};
}

namespace {

class WithLocalBackend : public FIntegrationFixture {
protected:
    // Start needs the back end's URL, so it is called from the body: Backend, though declared
    // further down, is constructed by then.
    WithLocalBackend() { Start(fmt::format("OrvexDomain={} OrvexClientAPIKey={}", Backend.GetUrl(), TestApiKey)); }

    FOutcome& Relogin() {
        return Await([this](auto Done) { Plugin().Relogin(MakeLogin(Done)); });
    }

    // The server's clock stands at noon, which leaves twelve hours before the date checked below
    // could change.
    FTestBackend Backend{{.FixedTime = FDateTime(2030, 6, 15, 12)}};
};

TEST_F(WithLocalBackend, TheEnvironmentCanSendTheGameToAnotherBackEnd) {
    const FTestBackend Newer;
    Backend.EditData("Environment", [&](FJsonValue& Environment) {
        Environment.EditObject().Set("RerouteEnvDomain", Newer.GetUrl());
        Environment.EditObject().Set("RerouteEnvClientAPIKey", TestApiKey);
    });
    // An environment reroutes only a game newer than itself, hence a version that is higher than
    // any it is likely to hold.
    const FConfigOverride Version("Game", "/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion", "99.0.0");
    const FConfigOverride Domain("Engine", "/Script/OrvexIntegration.OrvexSettings", "m_OrvexDomain", Backend.GetUrl());
    // The domain is left off the command line, so the first fetch goes to the configured one.
    // Fetching must come before Initialize, because the reroute works by adding switches that the
    // plug-in reads when it starts.
    FCommandLine::Set(fmt::format("OrvexClientAPIKey={}", TestApiKey));

    UOrvexIntegration::FetchEnvironmentInfo();
    Plugin().Initialize();
    EXPECT_EQ(LogIn().Result, EOrvexResult::Success);
    // A successful login alone could have come from either back end; the count shows which one
    // served it.
    EXPECT_EQ(Newer.CountRequests("/auth"), 1);
}

TEST_F(WithLocalBackend, ARequestReachesTheBackEndAsItIsMadeNotAtTheNextTick) {
    ASSERT_EQ(LogIn().Result, EOrvexResult::Success);
    // A request is handed to the network within a short patience as it is made; on a machine too busy for that it
    // goes at the next tick, so the test asks a few times and fails only if none of them arrives without a tick.
    bool bReached = false;
    for (int32 Attempt = 0; Attempt < 5 && !bReached; ++Attempt) {
        // Counted afresh for each attempt, so that earlier logins are left out and exactly one new
        // request is expected.
        const int32 Before = Backend.CountRequests("/access");
        FOutcome& Outcome = NewOutcome();
        Plugin().Relogin(MakeLogin(Outcome.Completion()));
        // Without a tick, as while the game loads a map.
        for (int32 Waited = 0; Waited < 1000 && Backend.CountRequests("/access") == Before; ++Waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        bReached = Backend.CountRequests("/access") == Before + 1;
        // Each attempt is finished before the next begins, so no late request can be taken for the
        // next attempt's.
        RunUntil([&] { return Outcome.Completions > 0; });
        EXPECT_EQ(Outcome.Result, EOrvexResult::Success);
    }
    EXPECT_TRUE(bReached);
}

TEST_F(WithLocalBackend, SetsTheClockAndTheDeviceProfileBeforeAnyLogin) {
    ASSERT_TRUE(Plugin().SyncServerTimeBlocking());
    // The server's time runs on after the measurement, so the date is compared and not the exact
    // time.
    EXPECT_EQ(Plugin().GetServerTime().GetDate(), FDateTime(2030, 6, 15));

    FConsoleVariable Quality("t.Quality", 0, "");
    // The key is in capitals although the platform says "Tablet": the name is put into upper case
    // for the lookup.
    Backend.EditData("DeviceProfiles",
                     [](FJsonValue& Profiles) { Profiles.EditObject().Set("TABLET", FJsonArray{"t.Quality=4"}); });
    Platform.DeviceProfileName = "Tablet";
    FDeviceProfileManager::Get().InitActiveProfileCVars();
    EXPECT_EQ(Quality.GetInt(), 4);
}

TEST_F(WithLocalBackend, ProgressAndSettingsAreThereAtTheNextLogin) {
    UCountingProfile* Profile = ProfileOf(LogIn());
    // The count lives in the server's part of the profile and changes through a server function,
    // whereas displayName below is the client's own data and reaches the back end through
    // UpdateProfile.
    Plugin().InvokeServerCodePut("test_count", FJsonObject{{"by", 5}}, [&](const FOrvexResponse& Response) {
        UOrvexIntegration::ApplyProfileResponse(Profile, Response, "playerProfile");
    });
    RunUntil([&] { return Profile->Updates == 1; });
    EXPECT_EQ(FOrvexValueUtils::GetInt(Profile->GetServerData(), "count"), 5);
    FOrvexValueUtils::SetString(Profile->GetData(), "displayName", "Wren");
    EXPECT_EQ(Await([](auto Done) { Plugin().UpdateProfile(Done); }).Result, EOrvexResult::Success);

    // Starting the plug-in again makes the second login fetch its profile anew, so the values
    // compared below have been through the back end.
    Plugin().Initialize();
    const UCountingProfile* Again = ProfileOf(LogIn());
    EXPECT_EQ(Again->GetAccountId(), Profile->GetAccountId());
    EXPECT_EQ(FOrvexValueUtils::GetInt(Again->GetServerData(), "count"), 5);
    EXPECT_EQ(FOrvexValueUtils::GetString(Again->GetData(), "displayName"), "Wren");
}

TEST_F(WithLocalBackend, OnlyAPlainClientErrorIsARefusal) {
    LogIn();
    // No status means no fault, so the call really runs and answers 200. A 500 is a failure but no
    // refusal, since the server did not turn the request down.
    const struct {
        std::optional<int32> Status;
        bool bRefusal;
    } Cases[] = {{std::nullopt, false}, {400, true}, {404, true}, {500, false}};
    for (const auto& Case : Cases) {
        if (Case.Status) Backend.InjectFault({.Path = "/ssc/invoke/test_count", .Status = *Case.Status});
        // Empty until the completion runs, which tells "not answered yet" from "no refusal". The
        // wait below also keeps this local alive until the completion has written to it.
        std::optional<bool> bRefusal;
        // Server errors allowed, so that a 5xx comes to the completion too.
        Plugin().InvokeServerCodePut(
            "test_count", FJsonObject{}, [&](const FOrvexResponse& Response) { bRefusal = Response.IsRefusal(); },
            true);
        RunUntil([&] { return bRefusal.has_value(); });
        EXPECT_EQ(*bRefusal, Case.bRefusal) << Case.Status.value_or(200);
    }
}

TEST_F(WithLocalBackend, ANotificationCanCarryTheProfile) {
    UCountingProfile* Profile = ProfileOf(LogIn());
    Plugin().NotificationsReceivedEvent.Add([&](const std::vector<UOrvexNotification*>& Notifications) {
        for (const auto* Notification : Notifications)
            UOrvexIntegration::ApplyNotificationProfile(Profile, Notification);
    });
    // Changes the profile behind the client's back. The count is set before the record is taken,
    // so the notification carries 9, and the client learns of it only by listing its
    // notifications.
    Backend.Transact(Profile->GetAccountId(), [](FCall& Call) {
        Call.Profile()["count"] = 9;
        Call.Notify({.Header = "profile-updated", .Data = Call.ProfileRecord(), .bPersistent = true});
    });
    Plugin().ListNotifications();
    RunUntil([&] { return Profile->Updates > 0; });
    EXPECT_EQ(FOrvexValueUtils::GetInt(Profile->GetServerData(), "count"), 9);
}

TEST_F(WithLocalBackend, AFacebookPlayerGetsADeviceIdThatLeadsBackAndIsNeverLogged) {
    const UOrvexAccount* Account =
        ProfileOf(Await([&](auto Done) { Plugin().StartupWithFacebook("fb-secret", MakeLogin(Done)); }))->m_Account;
    // After the restart the device id is all that links the player to the account; the same
    // account id shows that it leads back without Facebook.
    Plugin().Initialize();
    EXPECT_EQ(ProfileOf(LogIn(Account->GetUUID()))->m_Account->GetId(), Account->GetId());

    // With no status given the fault answers 503, as the log line expected below shows. That line
    // also proves that the failed request was logged at all, without which the search for secrets
    // would mean little.
    Backend.InjectFault({.Path = "/accounts/me/password"});
    Await([](auto Done) { Plugin().ChangePassword("pass-secret", Done); });
    EXPECT_THAT(Log.GetText(), HasSubstr("/accounts/me/password failed with status 503"));
    // "-secret" is the common end of the Facebook token and the password, so one search covers
    // both.
    for (const FString& Secret : {FString("-secret"), FString(TestApiKey), Account->GetUUID(),
                                  FString(Plugin().GetClient()->getAccessToken())}) {
        EXPECT_THAT(Log.GetText(), Not(HasSubstr(Secret)));
    }
}

TEST_F(WithLocalBackend, SurvivesAHundredRestartsFromAnywhere) {
    const FString AccountId = ProfileOf(LogIn())->GetAccountId();
    int32 Restarts = 0;
    // Takes any arguments, so it can be called directly or handed over as a completion. The count
    // goes up only once the plug-in is running again.
    const auto Restart = [&](const auto&...) {
        Plugin().Shutdown();
        Plugin().Initialize();
        ++Restarts;
    };
    // Returns once the back end has counted the request, so that the restart meets a call that is
    // truly in flight and will get no answer.
    const auto StartStalledCall = [&](FOrvexResponseDelegate OnComplete) {
        const int32 Before = Backend.CountRequests("/ssc/invoke/stalled");
        Backend.InjectFault({.Path = "/ssc/invoke/stalled", .Kind = EFault::Stall});
        Plugin().InvokeServerCodeGet("stalled", OnComplete);
        RunUntil([&] { return Backend.CountRequests("/ssc/invoke/stalled") > Before; });
    };
    const auto StartRefusedCall = [&] {
        Backend.InjectFault({.Path = "/ssc/invoke/outdated", .Status = 471});
        Invoke("outdated");
    };

    const std::function<void()> Ways[] = {
        // Between two frames, with a request in flight.
        [&] {
            StartStalledCall(NewOutcome().Completion());
            Restart();
        },
        // From a completion, with others about to run.
        [&] {
            Plugin().InvokeServerCodeGet("test_count", Restart);
            // These are still outstanding when the first completion restarts the plug-in beneath
            // them.
            for (int32 Call = 0; Call < 3; ++Call) Invoke("test_count");
        },
        // From a listener that is offered a failed request, and lets go of it only afterwards.
        [&] {
            Plugin().RequestFailedEvent.Add([&](FOrvexRequestEntryPtr Entry) {
                // By the time the entry is released, the session it belongs to has gone; the
                // release must do no harm.
                Restart();
                Plugin().ReleaseHeldRequest(Entry);
            });
            StartRefusedCall();
        },
        // With a request held.
        [&] {
            HoldFailures();
            StartRefusedCall();
            RunUntil([&] { return !Held.empty(); });
            Restart();
            // Held is emptied before the retry, so that a later round's wait for a held request
            // does not end on this old one.
            Plugin().RetryRequest(std::exchange(Held, {}).front());
        },
        // From a completion that a shutdown itself brings about.
        [&] {
            // The outer Shutdown fails the stalled call, whose completion restarts the plug-in
            // from within. Both restarts count, so Restarts rises by two.
            StartStalledCall(Restart);
            Restart();
        },
        // From a login's completion, blocking on the clock as the game does.
        [&] {
            Plugin().Relogin(MakeLogin([&](const FOrvexResponse&, UOrvexAccount*) {
                Restart();
                EXPECT_TRUE(Plugin().SyncServerTimeBlocking());
            }));
        },
    };
    for (size_t Round = 0; Round < 100; ++Round) {
        const int32 Before = Restarts;
        Ways[Round % std::size(Ways)]();
        // Some ways restart only during a later tick, and one restarts twice, so the wait is for
        // more restarts and not for exactly one.
        RunUntil([&] { return Restarts > Before; });
        // A listener left from this round would restart the plug-in, or hold a request, when a
        // later round's call fails.
        Plugin().RequestFailedEvent.Clear();
        Backend.ClearFaults();
        // The same account after every round shows that the plug-in still works and that the
        // restart did not create a new player.
        ASSERT_EQ(ProfileOf(Relogin())->GetAccountId(), AccountId) << "round " << Round;
        FObjectHeap::CollectGarbage();
    }
}

}  // namespace
