/*
 * Checks what the plug-in reads before and while it starts: settings from the command line and the
 * configuration, the environment record that can send the game elsewhere, the headers of its
 * requests and the console variables the back end supplies. Configuration, command line and clock
 * are shared by the whole process, so the tests change them through local objects that last as
 * long as the test needs them.
 */
#include "Core/Clock.h"
#include "Core/Config.h"
#include "Core/ConsoleVariables.h"
#include "Core/DeviceProfiles.h"
#include "IntegrationFixture.h"
#include "OrvexSettings.h"

namespace {

// The result has to be kept in a variable for as long as the setting should apply. A null value
// stands for a missing setting.
FConfigOverride Setting(FString Key, FJsonValue Value) {
    return {FString(UOrvexSettings::ConfigFile), FString(UOrvexSettings::ConfigSection), Key, std::move(Value)};
}

FConfigOverride ProjectVersion(FString Version) {
    return {"Game", "/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion", std::move(Version)};
}

TEST(Settings, TheOverrideSwitchesCountOnlyWhenEnabled) {
    const FConfigOverride Domain = Setting("m_OrvexDomain", "configured");
    // An empty switch counts as not given. Names match whole and in any case:
    // "OverrideOrvexDomain=over" ends in "OrvexDomain=over" yet does not set the domain, while
    // "-orvexdomain=given" does. Once enabled, the override beats even a domain given directly.
    const std::pair<const char*, const char*> Cases[] = {
        {"", "configured"},
        {"OrvexDomain=", "configured"},
        {"OverrideOrvexDomain=over", "configured"},
        {"OverrideOrvexDomain=over -orvexdomain=given EnableIOSOrvexOverrideSettings=no", "given"},
        {"OrvexDomain=given OverrideOrvexDomain=over EnableIOSOrvexOverrideSettings=1", "over"},
    };
    for (const auto& [Switches, Expected] : Cases) {
        const FScopedCommandLine Line(Switches);
        EXPECT_EQ(UOrvexIntegration::ReadDomainSetting(), Expected) << Switches;
    }
}

TEST(Settings, LimitsIgnoreWhatIsNoNumberAndAreOffWhenMissing) {
    const FConfigOverride Missing = Setting("m_maxConcurrentRequests", nullptr);
    // "soon" is no number and leaves the time-out as configured, while 7.9 loses its fraction and
    // gives 7.
    const FScopedCommandLine Line("OrvexTimeout=soon OrvexMaxRetries=7.9 OrvexClearCachedOnlineData=Yes");
    EXPECT_EQ(UOrvexIntegration::ReadTimeoutSetting(), 15000) << "the shipped time-out";
    EXPECT_EQ(UOrvexIntegration::ReadMaxRetriesSetting(), 7);
    EXPECT_EQ(UOrvexIntegration::ReadMaxConcurrentRequestsSetting(), -1);
    EXPECT_TRUE(UOrvexIntegration::ShouldClearCachedOnlineData());
}

using Startup = FScriptedIntegrationFixture;

TEST_F(Startup, AnOlderEnvironmentReroutesTheProcess) {
    const FConfigOverride Version = ProjectVersion("1.10.0");
    const FConfigOverride Domain = Setting("m_OrvexDomain", Server.Url());
    // Versions compare number by number: 1.9.9 is older than 1.10.0, though as text it would sort
    // after it. A version of two parts, an empty key or a failed reply changes nothing, nor does a
    // value with a space or comma, which could bring in a switch such as uuid=1.
    const struct {
        int Status;
        const char* Version;
        const char* Domain;
        const char* Key;
        bool bReroutes;
    } Cases[] = {
        {200, "1.9.9", "http://new", "beef", true},
        {200, "1.10.0", "http://new", "beef", false},
        {200, "2.0.0", "http://new", "beef", false},
        {200, "1.9", "http://new", "beef", false},
        {200, "1.9.9", "http://new", "", false},
        {404, "1.9.9", "http://new", "beef", false},
        {200, "1.9.9", "http://new uuid=1", "beef", false},
        {200, "1.9.9", "http://new", "be,uuid=1", false},
    };
    for (const auto& Case : Cases) {
        const FJsonObject Record{
            {"ProjectVersion", Case.Version}, {"RerouteEnvDomain", Case.Domain}, {"RerouteEnvClientAPIKey", Case.Key}};
        Server.On("GET /objects/orvex-environment-info/unique/orvex-environment-info",
                  {Case.Status, WriteJson(FJsonObject{{"data", Record}}), "application/json"});
        // A reroute adds to the command line, so each case starts from a fresh one; "-x" shows
        // that existing switches are kept.
        FCommandLine::Set("-x");
        UOrvexIntegration::FetchEnvironmentInfo();
        EXPECT_EQ(FCommandLine::Get(), Case.bReroutes ? "-x OrvexDomain=http://new OrvexClientAPIKey=beef" : "-x")
            << WriteJson(Record);
    }
}

TEST_F(Startup, RequestsCarryTheGamesHeaders) {
    const FConfigOverride Version = ProjectVersion("1.2.3");
    // Nine and a half hours behind UTC: the hours header drops the half and says -9, while the
    // minutes header carries the exact -570.
    FManualClock Clock(FDateTime(2024, 1, 1), FTimespan(-9, -30, 0));
    const TServiceOverride<IClock> Override(Clock);
    Start();
    const auto SentHeaders = [&] {
        Await([](auto Done) { Plugin().InvokeServerCodeGet("f", Done); });
        return Server.LastRequest().headers;
    };
    using testing::Pair;
    EXPECT_THAT(SentHeaders(), testing::IsSupersetOf({Pair("project-version", "1.2.3"), Pair("local-utc-offset", "-9"),
                                                      Pair("local-utc-offset-minutes", "-570")}));
    EXPECT_FALSE(SentHeaders().contains("session-token"));
    // Both setters take effect on the next request, without another start.
    Plugin().SetBuildNumber("42");
    Plugin().SetSessionToken("s");
    EXPECT_THAT(SentHeaders(), testing::IsSupersetOf({Pair("build-number", "42"), Pair("session-token", "s")}));
}

TEST_F(Startup, TheBackEndSetsConsoleVariablesUnlessItAnswersTooLate) {
    FConsoleVariable Quality("t.Quality", 0, "");
    Platform.DeviceProfileName = "Tablet";
    // The entry that is no string is skipped, and of two values for one variable the later wins,
    // hence 2.
    Server.On("GET /ssc/invoke/get_device_profile", 200, "{'CVars':['t.Quality=1', {}, 't.Quality=2']}");
    FDeviceProfileManager::Get().InitActiveProfileCVars();
    EXPECT_EQ(LastCall(), "GET /ssc/invoke/get_device_profile?device_id=TABLET");
    EXPECT_EQ(Quality.GetInt(), 2);

    // Back to 0, so that the 2 from before cannot hide a value wrongly set or left alone below.
    Quality.Reset();
    Platform.bHasNetwork = false;
    FDeviceProfileManager::Get().InitActiveProfileCVars();
    EXPECT_EQ(Quality.GetInt(), 0);

    // One frame this long uses up the whole wait, during which the reply is held.
    const float Step = FApp::GetDeltaTime();
    FApp::SetDeltaTime(6);
    Platform.bHasNetwork = true;
    HoldFailures();
    Server.On("GET /ssc/invoke/get_device_profile", 503, "{}");
    FDeviceProfileManager::Get().InitActiveProfileCVars();
    FApp::SetDeltaTime(Step);
    RunUntil([&] { return !Held.empty(); });
    // The retried request now brings a value, but the wait for it is over. Applying 3 at this
    // point would change a variable in the middle of play.
    Server.On("GET /ssc/invoke/get_device_profile", 200, "{'CVars':['t.Quality=3']}");
    Plugin().RetryRequest(Held[0]);
    // The late reply must have been dealt with before the check, or 0 would prove nothing.
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    EXPECT_EQ(Quality.GetInt(), 0);
}

}  // namespace
