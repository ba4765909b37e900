/*
 * Checks a provider that passes each analytics call on to several others, built from a
 * comma-separated list of module names. FFakeModules registers modules whose providers record what
 * reaches them, so it has to exist before the provider under test is made. Events and session
 * starts gain a fixed set of common attributes on the way, while purchases and errors do not. The
 * last test runs in a logged-in game, where the environment data can switch providers off and the
 * common attributes take their values from the profile.
 */
#include <gtest/gtest.h>

#include "AnalyticsProviderTLVK.h"
#include "App/TalvornGameInstance.h"
#include "Core/Application.h"
#include "Profile/PlayerProfile.h"
#include "Progression/EnergyManager.h"
#include "Support/Engine/RecordingAnalytics.h"
#include "Support/Game/OnlineGame.h"

namespace {

using FEvent = FRecordingAnalyticsProvider::FEvent;

/// Analytics modules under the names that the switches test, each making a recording provider of its own; "Refusing"
/// makes none.
struct FFakeModules {
    // Maps a module name to the provider it made last. Sharing ownership keeps the recordings
    // readable for the test, and ignoring case lets a module be found however its name is written.
    static std::map<FString, std::shared_ptr<FRecordingAnalyticsProvider>, FLessIgnoreCase>& Made() {
        static std::map<FString, std::shared_ptr<FRecordingAnalyticsProvider>, FLessIgnoreCase> Providers;
        return Providers;
    }

    // The number gives each fake a class, and with it a static Name, of its own. With one shared
    // class every module would answer to the name registered last.
    template <size_t N>
    struct TModule : IAnalyticsProviderModule {
        static inline FString Name;
        std::shared_ptr<IAnalyticsProvider> CreateAnalyticsProvider(
            const FAnalyticsProviderConfigurationDelegate&) const override {
            // Returns before anything is stored, so looking this module up in Made() finds
            // nothing.
            if (Name == "Refusing") return nullptr;
            auto Provider = std::make_shared<FRecordingAnalyticsProvider>();
            // The description equals the module name, which lets the tests read the joined
            // description as a list of providers.
            Provider->Description = Name;
            Made()[Name] = Provider;
            return Provider;
        }
    };

    // The factory captures nothing and knows its module only through N, so the name must be stored
    // in the same TModule<N>.
    template <size_t N>
    static void Register(const char* Name) {
        TModule<N>::Name = Name;
        FModuleManager::Register(Name,
                                 []() -> std::unique_ptr<IModuleInterface> { return std::make_unique<TModule<N>>(); });
    }

    FFakeModules() {
        // The names suit the switches of the last test: two contain "swrve" in different case, and
        // "PlenxLonger" merely begins with "Plenx".
        Register<0>("SwrveFake");
        Register<1>("swrvelower");
        Register<2>("zeltAdjustFake");
        Register<3>("Plenx");
        Register<4>("PlenxLonger");
        Register<5>("CrashFake");
        Register<6>("Refusing");
        // Starts each test without providers made in an earlier one.
        Made().clear();
    }
    ~FFakeModules() { Made().clear(); }

    // Throws if the module made no provider, so a wrong name fails at once instead of yielding an
    // empty recording.
    FRecordingAnalyticsProvider& operator[](const FString& Name) { return *Made().at(Name); }
};

FString Names(const std::vector<FAnalyticsEventAttribute>& Attributes) {
    FString Text;
    for (const FAnalyticsEventAttribute& Attribute : Attributes) Text += (Text.empty() ? "" : " ") + Attribute.AttrName;
    return Text;
}

// Callable but with an empty answer to every key. That differs from a null delegate, with which no
// providers are made at all.
const FAnalyticsProviderConfigurationDelegate NoSettings = [](const FString&, bool) { return FString(); };
// These stand before an event's own attributes, in exactly this order.
const char* const CommonNames =
    "energy_balance payer currency_amount_soft currency_amount_hard profile_level first_install build_number";

}  // namespace

TEST(MulticastAnalytics, MakesTheListedProvidersInOrderAndForwardsToAll) {
    FFakeModules Modules;
    // Seven entries yield four providers: the blank one, the unknown module and the one that
    // refuses are skipped without stopping those after them.
    FAnalyticsProviderTLVK Multicast("SwrveFake,,zeltAdjustFake,Plenx,NoSuchModule,Refusing,CrashFake", NoSettings);
    EXPECT_EQ(Multicast.GetProviderModules(),
              (std::vector<FString>{"SwrveFake", "zeltAdjustFake", "Plenx", "CrashFake"}));

    Multicast.RecordEvent("gm.test.one", {{"step", "x"}});
    Multicast.RecordPurchase("pack", "USD", "Shop", {{"where", "store"}}, 1.5f);
    Multicast.RecordError("boom");
    for (const char* Name : {"SwrveFake", "zeltAdjustFake", "Plenx", "CrashFake"}) {
        const std::vector<FEvent>& Events = Modules[Name].Events;
        ASSERT_EQ(Events.size(), 3u) << Name;
        EXPECT_EQ(Events[0].Name, "gm.test.one");
        EXPECT_EQ(Names(Events[0].Attributes), FString(CommonNames) + " step") << Name;
        // Purchases and errors arrive as they were given, without the common attributes.
        EXPECT_EQ(Events[1].Name, "IAP");
        EXPECT_EQ(Names(Events[1].Attributes), "where ItemId RealCurrencyType RealMoneyCost PaymentProvider");
        EXPECT_EQ(Events[2].Name, "Game Error");
        EXPECT_EQ(Names(Events[2].Attributes), "Error");
    }
    // Before anyone has logged in the numbers are 0.
    EXPECT_EQ(FRecordingAnalyticsProvider::Find(Modules["Plenx"].Events[0], "currency_amount_soft"), "0");
    EXPECT_EQ(Multicast.GetProviderDescription(), "SwrveFake, zeltAdjustFake, Plenx, CrashFake");
}

TEST(MulticastAnalytics, ASessionStartSetsTheUserFirstAndKeepsTheNameAndAddressApart) {
    FFakeModules Modules;
    FAnalyticsProviderTLVK Multicast("SwrveFake,CrashFake", NoSettings);
    // One provider that fails to start does not fail the session, since SwrveFake still starts.
    Modules["CrashFake"].bStartSessionResult = false;
    // An empty description is left out of the joined text, separator included.
    Modules["CrashFake"].Description = "";
    // The display name and address go through calls of their own and are taken out of the
    // attributes. UserID is used both ways: it sets the user and also stays in the list.
    EXPECT_TRUE(Multicast.StartSession({{"UserID", "player"},
                                        {"AppVersion", "1.0.0"},
                                        {"UUID", "device"},
                                        {"AccountId", "0123"},
                                        {"displayname", "Ann"},
                                        {"EmailAddress", "ann@example.com"}}));
    for (const char* Name : {"SwrveFake", "CrashFake"}) {
        std::vector<FString> Calls;
        for (const FEvent& Event : Modules[Name].Events) Calls.push_back(Event.Name);
        EXPECT_EQ(Calls, (std::vector<FString>{"SetUserID", "SetDisplayName", "SetEmailAddress", "StartSession"}));
        EXPECT_EQ(Names(Modules[Name].Events.back().Attributes),
                  FString(CommonNames) + " UserID AppVersion UUID AccountId");
    }
    EXPECT_EQ(Multicast.GetUserID(), "player");
    EXPECT_EQ(Multicast.GetProviderDescription(), "SwrveFake");

    // Back in the foreground, the sessions start again with the common attributes alone.
    GetApplicationEvents().ApplicationHasEnteredForegroundDelegate.Broadcast();
    EXPECT_EQ(Modules["SwrveFake"].Events.back().Name, "StartSession");
    EXPECT_EQ(Names(Modules["SwrveFake"].Events.back().Attributes), CommonNames);
    // Each of the four broadcasts causes one call on each provider, in turn Pause, Resume,
    // EndSession and EndSession.
    GetApplicationEvents().ApplicationWillDeactivateDelegate.Broadcast();
    GetApplicationEvents().ApplicationHasReactivatedDelegate.Broadcast();
    GetApplicationEvents().ApplicationWillEnterBackgroundDelegate.Broadcast();
    GetApplicationEvents().ApplicationWillTerminateDelegate.Broadcast();
    std::vector<FString> Calls;
    // Only the last four calls belong to these broadcasts. CrashFake still receives them although
    // its session start reported failure.
    for (size_t Index = Modules["CrashFake"].Events.size() - 4; Index < Modules["CrashFake"].Events.size(); ++Index) {
        Calls.push_back(Modules["CrashFake"].Events[Index].Name);
    }
    EXPECT_EQ(Calls, (std::vector<FString>{"Pause", "Resume", "EndSession", "EndSession"}));
}

TEST(MulticastAnalytics, SessionIdsNameTheirModules) {
    FFakeModules Modules;
    FAnalyticsProviderTLVK Multicast("SwrveFake,CrashFake", NoSettings);
    // The parts are an empty id, a module that is not in the list and a text without the "@@"
    // separator.
    EXPECT_FALSE(Multicast.SetSessionID("swrvefake@@##Other@@7##nonsense"));
    // Module names match without regard to case and come back in their listed spelling. Only the
    // first "@@" separates, so the second id stays "b@@2".
    EXPECT_TRUE(Multicast.SetSessionID("swrvefake@@a1##CRASHFAKE@@b@@2"));
    EXPECT_EQ(Multicast.GetSessionID(), "SwrveFake@@a1##CrashFake@@b@@2");
}

// Two ways to end up with no providers: a null delegate, even with a registered module, and a list
// with only an unknown name.
TEST(MulticastAnalytics, WithoutProvidersItAnswersEmpty) {
    FFakeModules Modules;
    FAnalyticsProviderTLVK Unbound("SwrveFake", nullptr);
    FAnalyticsProviderTLVK Nothing("NoSuchModule", NoSettings);
    for (FAnalyticsProviderTLVK* Multicast : {&Unbound, &Nothing}) {
        EXPECT_EQ(Multicast->GetUserID(), "");
        EXPECT_FALSE(Multicast->StartSession({{"UserID", "player"}}));
        EXPECT_EQ(Multicast->GetSessionID(), "");
        EXPECT_EQ(Multicast->GetProviderDescription(), "");
    }
}

// The order matters. The calls that yield null come first, because a provider once made is
// returned whatever is asked later. The test also relies on the module not having made one earlier
// in the program.
TEST(MulticastAnalytics, TheModuleKeepsOneProviderForTheRun) {
    FFakeModules Modules;
    const FTLVKAnalyticsModule& Module = *FModuleManager::LoadModule<FTLVKAnalyticsModule>("TLVKAnalytics");
    EXPECT_EQ(Module.CreateAnalyticsProvider(nullptr), nullptr);
    EXPECT_EQ(Module.CreateAnalyticsProvider(NoSettings), nullptr) << "an empty list";
    // Answers only the key that holds the list of providers; other keys get an empty text.
    const auto Settings = [](const FString& Key, bool) { return Key == "ProviderModuleNames" ? "CrashFake" : ""; };
    const std::shared_ptr<IAnalyticsProvider> First = Module.CreateAnalyticsProvider(Settings);
    ASSERT_NE(First, nullptr);
    // Asks for a different list and still gets the first provider, whose description remains
    // CrashFake.
    EXPECT_EQ(Module.CreateAnalyticsProvider("SwrveFake", Settings), First);
    EXPECT_EQ(First->GetProviderDescription(), "CrashFake");
}

namespace {

class MulticastAnalyticsInGame : public FOnlineGamePastTutorialsFixture {
protected:
    FFakeModules Modules;
};

}  // namespace

TEST_F(MulticastAnalyticsInGame, TheEnvironmentSwitchesProvidersOffAndTheWalletLeadsEveryEvent) {
    // The data is edited before the login, so that the game receives the switches and the build
    // number with it.
    Backend.EditData("Environment", [](FJsonValue& Environment) {
        FJsonObject& Fields = Environment.EditObject();
        for (const char* Key : {"DisableAnalyticsSwrve", "DisableAnalyticsPlenx", "DisableAnalyticsAdjust"}) {
            Fields.Set(Key, true);
        }
        Fields.Set("BuildNumber", 42);
    });
    LogIn();
    // Made after the login, when the switches are known. The Swrve and Plenx switches ignore case,
    // as "swrvelower" and "plenx" drop out too, but Plenx has to match the whole name, so
    // "PlenxLonger" stays.
    FAnalyticsProviderTLVK Multicast("SwrveFake,swrvelower,zeltAdjustFake,plenx,PlenxLonger,CrashFake", NoSettings);
    EXPECT_EQ(Multicast.GetProviderModules(), (std::vector<FString>{"PlenxLonger", "CrashFake"}));

    Multicast.RecordEvent("gm.test.one", {{"step", "x"}});
    const FEvent& Event = Modules["CrashFake"].Events.at(0);
    const auto Text = [](int32 Value) { return fmt::format("{}", Value); };
    EXPECT_EQ(Event.Attributes, (FAnalyticsAttributes{
                                    {"energy_balance", Text(Profile().GetEnergyManager()->GetEnergy())},
                                    {"payer", "0"},
                                    {"currency_amount_soft", Text(Profile().GetSoftCurrency())},
                                    {"currency_amount_hard", Text(Profile().GetHardCurrency())},
                                    {"profile_level", Text(Profile().GetAccountLevel())},
                                    {"first_install", ""},
                                    {"build_number", "42"},
                                    {"step", "x"},
                                }));
    // Zero is also what is sent before any login, so a zero balance would let the comparison above
    // pass without proving that the profile was read.
    EXPECT_NE(Profile().GetSoftCurrency(), 0);
}
