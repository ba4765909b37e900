/*
 * Covers the engine's analytics layer: the plain events that a provider makes from specialised
 * calls, the text of floats, the choice of the sandbox, and how a provider and its settings are
 * found. The provider tests call a recorder directly, while the module tests go through the
 * configuration and the command line. Scoped objects hold an override for one block, so checks
 * after it see the earlier state again. The last test reads the identifiers of the running
 * application.
 */
#include <gtest/gtest.h>

#include "Analytics/Analytics.h"
#include "Core/Application.h"
#include "Core/Config.h"
#include "Support/Engine/RecordingAnalytics.h"
#include "Support/Engine/ScopedCommandLine.h"

namespace {

using FEvent = FRecordingAnalyticsProvider::FEvent;

// Keeps the attributes in their recorded order, so comparing the text also checks that order. A
// gift of 7 Gold reads "Currency Given GameCurrencyType=Gold GameCurrencyAmount=7".
FString Describe(const FEvent& Event) {
    FString Text = Event.Name;
    for (const FAnalyticsEventAttribute& Attribute : Event.Attributes) {
        Text += fmt::format(" {}={}", Attribute.AttrName, Attribute.AttrValue);
    }
    return Text;
}

}  // namespace

TEST(AnalyticsProvider, DefaultFormsBecomePlainEvents) {
    // Passed to the forms that take extra attributes. They come before those that the form adds
    // itself, so Where=Store stands ahead of ItemId.
    const FAnalyticsAttributes Given = {{"Where", "Store"}};
    const struct {
        std::function<void(IAnalyticsProvider&)> Call;
        const char* Expected;
    } Cases[] = {
        {[](auto& P) { P.SetBuildInfo("b7"); }, "BuildInfo BuildInfo=b7"},
        {[](auto& P) { P.SetGender("f"); }, "Gender Gender=f"},
        {[](auto& P) { P.SetLocation("here"); }, "Location Location=here"},
        {[](auto& P) { P.SetAge(-3); }, "Age Age=-3"},
        {[](auto& P) { P.RecordItemPurchase("sword", "Gold", 12, 2); },
         "Item Purchase Currency=Gold PerItemCost=12 ItemId=sword ItemQuantity=2"},
        {[&](auto& P) { P.RecordItemPurchase("sword", 3, Given); },
         "Item Purchase Where=Store ItemId=sword ItemQuantity=3"},
        {[](auto& P) { P.RecordCurrencyPurchase("Gems", 100, "USD", 4.99f, "Shop"); },
         "Currency Purchase RealCurrencyType=USD RealMoneyCost=4.99 PaymentProvider=Shop GameCurrencyType=Gems "
         "GameCurrencyAmount=100"},
        {[](auto& P) { P.RecordCurrencyPurchase("Gems", 5); },
         "Currency Purchase GameCurrencyType=Gems GameCurrencyAmount=5"},
        {[](auto& P) { P.RecordCurrencyGiven("Gold", 7); },
         "Currency Given GameCurrencyType=Gold GameCurrencyAmount=7"},
        {[&](auto& P) { P.RecordPurchase("pack", "EUR", "Shop", Given, 3.0f); },
         "IAP Where=Store ItemId=pack RealCurrencyType=EUR RealMoneyCost=3.0 PaymentProvider=Shop"},
        {[](auto& P) { P.RecordError("boom"); }, "Game Error Error=boom"},
        {[](auto& P) {
             // Naming the vector type selects the form that takes a list, whose parts are joined
             // with dots: a, b and c give "a.b.c". The next case passes a single string.
             P.RecordProgress("Start", std::vector<FString>{"a", "b", "c"}, {});
         },
         "Progression ProgressType=Start ProgressHierarchy=a.b.c"},
        {[&](auto& P) { P.RecordProgress("End", "a", Given); },
         "Progression Where=Store ProgressType=End ProgressHierarchy=a"},
    };
    for (const auto& Case : Cases) {
        // Made anew for each case, so that the count of one below covers this call alone.
        FRecordingAnalyticsProvider Provider;
        Case.Call(Provider);
        ASSERT_EQ(Provider.Events.size(), 1u) << Case.Expected;
        EXPECT_EQ(Describe(Provider.Events[0]), Case.Expected);
    }
}

// A whole number keeps ".0", as in the price 3.0 above, and a very small one is written out as
// 0.000001 and not with an exponent.
TEST(AnalyticsProvider, FloatsKeepOneDecimalAtLeast) {
    const struct {
        float Value;
        const char* Text;
    } Cases[] = {{2.5f, "2.5"},     {3.0f, "3.0"},           {0.0f, "0.0"},
                 {-1.25f, "-1.25"}, {0.000001f, "0.000001"}, {59.75f, "59.75"}};
    for (const auto& Case : Cases) EXPECT_EQ(AnalyticsFloatText(Case.Value), Case.Text) << Case.Value;
}

// With both switches present the sandbox wins, whichever comes first.
TEST(AnalyticsProvider, SandboxFollowsTheSwitchesAndOtherwiseHoldsOnADesktop) {
    const FRecordingAnalyticsProvider Provider;
    const struct {
        const char* CommandLine;
        bool bSandbox;
    } Cases[] = {
        {"", true},
        {"-analytics_production", false},
        {"-analytics_sandbox -analytics_production", true},
        {"-analytics_production -analytics_sandbox", true},
    };
    for (const auto& Case : Cases) {
        const FScopedCommandLine CommandLine(Case.CommandLine);
        EXPECT_EQ(Provider.UseSandbox(), Case.bSandbox) << Case.CommandLine;
    }
}

TEST(AnalyticsModule, DefaultProviderComesFromTheConfiguredModuleAtEveryRequest) {
    // Makes the recording module the configured one for the whole test; the blocks below replace
    // only the module's name.
    const FRecordedAnalytics Recorded;
    const std::shared_ptr<IAnalyticsProvider> First = FAnalytics::Get().GetDefaultConfiguredProvider();
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->GetProviderDescription(), "Recording");
    {
        const FConfigOverride Unknown("Engine", "Analytics", "ProviderModuleName", "NoSuchAnalytics");
        // An unknown module gives null and not the provider that was found before.
        EXPECT_EQ(FAnalytics::Get().GetDefaultConfiguredProvider(), nullptr);
    }
    {
        const FConfigOverride Empty("Engine", "Analytics", "ProviderModuleName", "");
        EXPECT_EQ(FAnalytics::Get().GetDefaultConfiguredProvider(), nullptr);
    }
    {
        // A module that is no analytics module makes no provider either.
        const FConfigOverride NotAnalytics("Engine", "Analytics", "ProviderModuleName", "Analytics");
        EXPECT_EQ(FAnalytics::Get().GetDefaultConfiguredProvider(), nullptr);
    }
    // Shared pointers compare by address, so this is the very same provider. The name is looked up
    // again at each request, and the failures in between leave nothing behind.
    EXPECT_EQ(FAnalytics::Get().GetDefaultConfiguredProvider(), First);
    // Asking for the module by name leads to the same object as the configured default.
    EXPECT_EQ(FAnalytics::Get().CreateAnalyticsProvider("recordinganalytics", {}), First);
}

TEST(AnalyticsModule, KeysComeFromTheSectionAndTheCommandLineWins) {
    const FConfigOverride Title("Engine", "Analytics", "SomeTitle", "fromconfig");
    const auto GetConfigValue = FAnalytics::GetDefaultConfigurationDelegate();
    {
        // Replaces the command line without adding switches, so the values below can come only
        // from the configuration.
        const FScopedCommandLine CommandLine;
        EXPECT_EQ(GetConfigValue("SomeTitle", true), "fromconfig");
        // Keys match in any case, and the second argument makes no difference to a key that is
        // present.
        EXPECT_EQ(GetConfigValue("sometitle", false), "fromconfig");
        // A missing key gives an empty string, whatever the second argument says here.
        EXPECT_EQ(GetConfigValue("NoSuchKey", true), "");
    }
    {
        // The value is found in the form Key=Value without a leading dash, also behind another
        // switch.
        const FScopedCommandLine CommandLine("-headless SomeTitle=fromswitch");
        EXPECT_EQ(GetConfigValue("SomeTitle", true), "fromswitch");
    }
    {
        // The default provider's module name too.
        const FRecordedAnalytics Recorded;
        // Beats the name that the line above has configured, so the recording module is not found.
        const FScopedCommandLine CommandLine("ProviderModuleName=NoSuchAnalytics");
        EXPECT_EQ(FAnalytics::Get().GetDefaultConfiguredProvider(), nullptr);
    }
}

TEST(Application, InstanceIdIsOneGuidForTheRun) {
    const FString& Id = FApp::GetInstanceId();
    // The length of a GUID written with hyphens: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(Id.size(), 36u);
    EXPECT_EQ(FApp::GetInstanceId(), Id);
    // Both device ids are optional and absent on the platform that runs this test, so callers have
    // to cope without them; a locale is always expected.
    EXPECT_FALSE(GetPlatformServices().GetAdvertisingId());
    EXPECT_FALSE(GetPlatformServices().GetVendorId());
    EXPECT_FALSE(GetPlatformServices().GetDefaultLocale().empty());
}
