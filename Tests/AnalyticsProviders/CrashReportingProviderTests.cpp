/*
 * Checks when the crash reporting module starts its reporter, and that player details are passed
 * on only if it did. Each case fakes the switches and the package, starts the module and sends
 * details and events through a provider made by it. The recorder keeps its calls in one list, so
 * their order and their absence can both be compared.
 */
#include <gtest/gtest.h>

#include "AnalyticsProviderCrashlytics.h"
#include "CrashReporter.h"
#include "Support/Engine/FakePhoneServices.h"
#include "Support/Engine/ScopedCommandLine.h"

namespace {

struct FRecordingCrashReporter final : ICrashReporter {
    void Start() override { Calls.push_back("start"); }
    void SetUserIdentifier(const FString& Id) override { Calls.push_back("id " + Id); }
    void SetUserName(const FString& Name) override { Calls.push_back("name " + Name); }
    void SetUserEmail(const FString& Address) override { Calls.push_back("email " + Address); }

    std::vector<FString> Calls;
    TServiceOverride<ICrashReporter> Override{*this};
};

// Gives an empty string for every key. The delegate must still be callable, since a null one makes
// no provider.
const FAnalyticsProviderConfigurationDelegate NoSettings = [](const FString&, bool) { return FString(); };

}  // namespace

TEST(CrashReportingProvider, StartsExactlyWhenAnalyticsIsNotInTheSandboxAndOnlyThenHearsWhoPlays) {
    // The sandbox switch beats the production switch, and the production switch alone is enough
    // for any package. Without switches, both a distribution package and the game's own bundle are
    // needed.
    const struct {
        const char* CommandLine;
        bool bDistribution;
        const char* Bundle;
        bool bStarted;
    } Cases[] = {
        {"-analytics_sandbox -analytics_production", true, "com.talvorn.game", false},
        {"-analytics_production", false, "", true},
        {"", false, "com.talvorn.game", false},
        {"", true, "org.someone.else", false},
        {"", true, "com.talvorn.game", true},
    };
    for (const auto& Case : Cases) {
        FScopedCommandLine Switches(Case.CommandLine);
        FFakePlatform Platform;
        Platform.bDistributionPackage = Case.bDistribution;
        Platform.BundleIdentifier = Case.Bundle;
        FRecordingCrashReporter Reporter;
        FCrashlyticsIOSModule Module;
        // Decides whether to start, so switches, platform and reporter must be in place by now.
        Module.StartupModule();
        EXPECT_EQ(Module.bCrashReporterStarted, Case.bStarted) << Case.CommandLine << " " << Case.Bundle;

        const std::shared_ptr<IAnalyticsProvider> Provider = Module.CreateAnalyticsProvider(NoSettings);
        ASSERT_TRUE(Provider);
        Provider->SetUserID("wren");
        Provider->SetDisplayName("Wren");
        Provider->SetEmailAddress("wren@example.test");
        Provider->RecordEvent("gm.sp.campaign.campaign_battle_start", {{"a", "b"}});
        Provider->RecordPurchase("pack", "EUR", "Store", {}, 1.0f);
        EXPECT_EQ(Provider->GetUserID(), "wren");
        EXPECT_EQ(Provider->GetEmailAddress(), "wren@example.test");
        // Succeeds even when the reporter was never started.
        EXPECT_TRUE(Provider->StartSession({}));
        const std::vector<FString> Expected =
            Case.bStarted ? std::vector<FString>{"start", "id wren", "name Wren", "email wren@example.test"}
                          : std::vector<FString>{};
        EXPECT_EQ(Reporter.Calls, Expected) << Case.CommandLine << " " << Case.Bundle;
    }
    EXPECT_EQ(FCrashlyticsIOSModule().CreateAnalyticsProvider(nullptr), nullptr);
}
