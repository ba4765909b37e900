/*
 * Exercises the engagement module and its provider against a recording client: which settings make
 * a provider, which application it picks, and how sessions and events reach the client. The
 * recorder keeps creations, events and sends in one sequence. A session creates the client at
 * once, but events and flushes go through the core ticker, so a test must tick before it looks for
 * them.
 */
#include <gtest/gtest.h>

#include "AnalyticsProviderSwrve.h"
#include "Core/Ticker.h"
#include "EngagementClient.h"
#include "Support/Engine/FakePhoneServices.h"
#include "Support/Engine/ScopedCommandLine.h"

namespace {

/// Writes down what it is asked, in order.
struct FRecordingEngagementClient final : IEngagementClient {
    bool HasInstance() const override { return bInstance; }
    // The attempt and its configuration are kept even when bCreates is false, so a failed creation
    // still counts in Calls.
    bool CreateInstance(int32 Id, const FString& Key, const FEngagementClientConfig& Made) override {
        Calls.push_back(fmt::format("create {} {}", Id, Key));
        Config = Made;
        bInstance = bCreates;
        return bInstance;
    }
    FString GetVersion() const override { return "4.2"; }
    FString GetUserId() const override { return Config.UserId.value_or(""); }
    void SendQueuedEvents() override { Calls.push_back("send"); }
    // Only events add a payload, so the two lists do not share indices: after one "create", the
    // event in Calls[1] has its payload in Payloads[0].
    void RecordEvent(const FString& Name, const FJsonValue& Payload) override {
        Calls.push_back(Name);
        Payloads.push_back(Payload);
    }

    bool bInstance = false;
    bool bCreates = true;
    FEngagementClientConfig Config;
    std::vector<FString> Calls;
    std::vector<FJsonValue> Payloads;
    TServiceOverride<IEngagementClient> Override{*this};
};

// The two applications differ in key and id, so the recorded "create" line tells which one was
// chosen.
const FSwrveProviderConfig Applications = {"prod-key", 1, "sandbox-key", 2};

FAnalyticsProviderConfigurationDelegate Settings(std::map<FString, FString> Values) {
    // The map is captured by value, because the delegate outlives this call. A key that is absent
    // reads as an empty string.
    return [Values](const FString& Key, bool) { return Values.contains(Key) ? Values.at(Key) : FString(); };
}

struct EngagementProviderTest : testing::Test {
    FScopedCommandLine CommandLine;
    FFakePlatform Platform;
    FRecordingEngagementClient Client;
    FAnalyticsSwrveModule Module;
};

}  // namespace

// All four settings are needed, even those of the application that would not be used. An id counts
// by its leading digits: "12x" is accepted, "x12" is not.
TEST_F(EngagementProviderTest, IsMadeOnlyWithBothApplicationsWhole) {
    const std::map<FString, FString> Whole = {
        {"APIKeySwrve", "k"}, {"AppIDSwrve", "12"}, {"SandboxAPIKeySwrve", "s"}, {"SandboxAppIDSwrve", "34"}};
    const struct {
        const char* What;
        const char* Key;
        const char* Value;
        bool bMade;
    } Cases[] = {
        {"all four", "", "", true},
        {"the sandbox's id 0, though production would be chosen", "SandboxAppIDSwrve", "0", false},
        {"an id that is no number", "AppIDSwrve", "x12", false},
        {"an id that starts with digits", "AppIDSwrve", "12x", true},
        {"no production key", "APIKeySwrve", "", false},
    };
    FScopedCommandLine Production("-swrve_production");
    for (const auto& Case : Cases) {
        std::map<FString, FString> Values = Whole;
        if (*Case.Key) Values[Case.Key] = Case.Value;
        EXPECT_EQ(Module.CreateAnalyticsProvider(Settings(Values)) != nullptr, Case.bMade) << Case.What;
    }
    // A delegate that holds no function gives no provider.
    EXPECT_EQ(Module.CreateAnalyticsProvider(FAnalyticsProviderConfigurationDelegate()), nullptr);
}

TEST_F(EngagementProviderTest, TheServiceSwitchWinsThenTheGeneralOnesThenThePackage) {
    const struct {
        const char* CommandLine;
        bool bDistribution;
        const char* Bundle;
        int32 AppId;
    } Cases[] = {
        {"-swrve_production -analytics_sandbox", false, "", 1},
        {"-swrve_sandbox -analytics_production", true, "com.talvorn.game", 2},
        {"-analytics_production", false, "", 1},
        {"", false, "com.talvorn.game", 2},
        {"", true, "com.talvorn.game", 1},
        {"", true, "org.someone.else", 2},
    };
    for (const auto& Case : Cases) {
        FScopedCommandLine Switches(Case.CommandLine);
        Platform.bDistributionPackage = Case.bDistribution;
        Platform.BundleIdentifier = Case.Bundle;
        // The recorder outlives the single case, so the instance and the calls of the previous one
        // are cleared; otherwise the check for exactly one creation would not speak for this
        // provider alone.
        Client.bInstance = false;
        Client.Calls.clear();
        FAnalyticsProviderSwrve Provider(Applications);
        Provider.StartSession({});
        // Stops the test here, because the next line reads the first element.
        ASSERT_EQ(Client.Calls.size(), 1u);
        EXPECT_EQ(Client.Calls[0], Case.AppId == 1 ? "create 1 prod-key" : "create 2 sandbox-key")
            << Case.CommandLine << " " << Case.Bundle;
    }
}

TEST_F(EngagementProviderTest, TheFirstSessionMakesTheClientAndLaterOnesOnlyReportIt) {
    FAnalyticsProviderSwrve Provider(Applications);
    Client.bCreates = false;
    // The refused creation is the first of the two calls counted below.
    EXPECT_FALSE(Provider.StartSession({{"userid", "wren"}}));
    EXPECT_EQ(Provider.GetProviderDescription(), "") << "no client yet";
    Client.bCreates = true;
    EXPECT_TRUE(Provider.StartSession({{"userid", "wren"}, {"AppVersion", "1.0.0"}, {"Other", "x"}}))
        << "a failed start is tried again";
    EXPECT_EQ(Client.Config.UserId, "wren");
    EXPECT_EQ(Client.Config.AppVersion, "1.0.0");
    EXPECT_TRUE(Client.Config.bInAppMessaging);
    EXPECT_FALSE(Client.Config.bAutoDownloadCampaignsAndResources);
    EXPECT_EQ(Client.Config.NewSessionIntervalSeconds, 60);
    // Succeeds without a second creation, and the new id is ignored: the user remains "wren", as
    // the client was configured.
    EXPECT_TRUE(Provider.StartSession({{"UserID", "other"}}));
    EXPECT_EQ(Client.Calls.size(), 2u) << "the instance is made once";
    EXPECT_EQ(Provider.GetUserID(), "wren");
    EXPECT_EQ(Provider.GetProviderDescription(), "Engagement client 4.2(s)");
    // Session ids cannot be chosen: reading gives an empty string and setting reports failure.
    EXPECT_EQ(Provider.GetSessionID(), "");
    EXPECT_FALSE(Provider.SetSessionID("x"));
}

TEST_F(EngagementProviderTest, EventsReachTheClientInALaterTickInOrderWithTheDeviceIds) {
    FAnalyticsProviderSwrve Provider(Applications);
    // Accepted without an instance; whether one exists is looked at only when the ticker gets to
    // the event.
    Provider.RecordEvent("before", {});
    GetCoreTicker().Tick(0);
    EXPECT_TRUE(Client.Calls.empty()) << "dropped: no instance when its turn came";

    Provider.StartSession({});
    Platform.VendorId = "vendor-1";
    // Quotes and backslashes have to arrive unchanged, which fails if the payload is assembled as
    // JSON text without escaping.
    Provider.RecordEvent("gm.sp.campaign.campaign_battle_start", {{"say", R"(a "quote" and a \ backslash)"}});
    // The single call is the creation.
    EXPECT_EQ(Client.Calls.size(), 1u) << "nothing is handed over at once";
    GetCoreTicker().Tick(0);
    // Set only after the first event has been delivered, so that payload has the vendor id alone
    // and the next one has both.
    Platform.AdvertisingId = "ad-1";
    Provider.RecordEvent("empty", {});
    Provider.FlushEvents();
    // One tick delivers both the event and the flush, in the order they were requested.
    GetCoreTicker().Tick(0);

    ASSERT_EQ(Client.Calls,
              (std::vector<FString>{"create 2 sandbox-key", "gm.sp.campaign.campaign_battle_start", "empty", "send"}));
    EXPECT_EQ(Client.Payloads[0]["say"].AsString(), R"(a "quote" and a \ backslash)");
    EXPECT_EQ(Client.Payloads[0]["idfv"].AsString(), "vendor-1");
    EXPECT_FALSE(Client.Payloads[0]["idfa"].IsString()) << "tracking was not allowed then";
    EXPECT_EQ(WriteJson(Client.Payloads[1]), R"({"idfa":"ad-1","idfv":"vendor-1"})");
}
