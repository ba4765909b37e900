/*
 * Drives the attribution provider against a recording client, then compares the tokens, callback
 * parameters, revenue and configuration that arrive there. The fixture puts a command line, a fake
 * platform and the recorder in place before it builds the provider, and no session runs until a
 * test starts one. Sample tokens carry their table index, so an expected token such as tok2 also
 * names the entry that was picked.
 */
#include <gtest/gtest.h>

#include "AnalyticsProviderAdjust.h"
#include "AttributionClient.h"
#include "Support/Engine/FakePhoneServices.h"
#include "Support/Engine/ScopedCommandLine.h"

namespace {

// The provider is never handed this object; it reaches it through the Override member.
struct FRecordingAttributionClient final : IAttributionClient {
    bool IsEnabled() const override { return bEnabled; }
    void Start(const FAttributionClientConfig& Made) override {
        Starts.push_back(Made);
        // A start is recorded even when bStarts is false, but IsEnabled then stays false. That is
        // how a test plays a client that fails to start.
        bEnabled = bStarts;
    }
    FString GetVersion() const override { return "5.0"; }
    void TrackEvent(const FAttributionEvent& Event) override { Tracked.push_back(Event); }

    bool bEnabled = false;
    bool bStarts = true;
    std::vector<FAttributionClientConfig> Starts;
    std::vector<FAttributionEvent> Tracked;
    // Declared last, so it is constructed after the vectors and destroyed before them; the client
    // is never installed without its storage.
    TServiceOverride<IAttributionClient> Override{*this};
};

/// "tok0" for the first entry of the table, and so on.
FAdjustEventTokens SampleTokens() {
    FAdjustEventTokens Tokens;
    for (size_t Index = 0; Index < Tokens.size(); ++Index) Tokens[Index] = fmt::format("tok{}", Index);
    return Tokens;
}

using FParameters = std::vector<std::pair<FString, FString>>;

// Members are built in this order and destroyed in reverse, so the provider finds the other three
// ready and does not outlive them.
struct AttributionProviderTest : testing::Test {
    FScopedCommandLine CommandLine;
    FFakePlatform Platform;
    FRecordingAttributionClient Client;
    FAnalyticsProviderAdjust Provider{"app-token", SampleTokens()};
};

}  // namespace

// The campaign name in capitals finds no token, while the friend names match in any case.
// "friend_requested_and_accepted" shows the order of the rules: it begins like "Friend_Requested",
// which gives tok11, but the rule for accepted requests comes first and gives tok10.
TEST_F(AttributionProviderTest, OnlyTheEventsOfTheTableHaveATokenAndTheFirstRuleThatMatchesGivesIt) {
    const struct {
        const char* Name;
        const char* Token;
    } Cases[] = {
        {"appLaunch", "tok0"},
        {"gm.sp.campaign.campaign_battle_end", "tok2"},
        {"GM.SP.CAMPAIGN.CAMPAIGN_BATTLE_START", ""},
        {"gm.sp.operation.operation_end", "tok8"},
        {"daily_received", "tok9"},
        {"FRIEND_REQUEST_ACCEPTED", "tok10"},
        {"friend_requested_and_accepted", "tok10"},
        {"Friend_Requested", "tok11"},
        {"friend_removed", ""},
        {"purchase", "tok12"},
        {"gm.sp.arena.arena_battle_start", "tok13"},
        {"gm.sp.arena.arena_battle_end", ""},
        {"gm.sp.training.training_battle_start", ""},
    };
    for (const auto& Case : Cases) EXPECT_EQ(Provider.GetEventToken(Case.Name), Case.Token) << Case.Name;
}

TEST_F(AttributionProviderTest, TheFirstSessionStartsTheClientAndTracksTheLaunchWithTheProfile) {
    // This provider shares the recorder with the fixture's one. It must refuse the session before
    // it asks the client to start, and its event must not arrive either.
    FAnalyticsProviderAdjust Untokened("", SampleTokens());
    EXPECT_FALSE(Untokened.StartSession({{"UserID", "wren"}}));
    Untokened.RecordEvent("appLaunch", {});
    EXPECT_TRUE(Client.Starts.empty());
    EXPECT_TRUE(Client.Tracked.empty());

    Client.bStarts = false;
    // Attribute names match in any case and the first match wins, so "wren" is kept and "later" is
    // passed over. The id is kept although the session fails.
    EXPECT_FALSE(Provider.StartSession({{"userid", "wren"}, {"UserID", "later"}}));
    EXPECT_TRUE(Client.Tracked.empty()) << "no launch without a running client";
    Client.bStarts = true;
    // No id is given this time; the launch event below still carries "wren" from the failed
    // attempt.
    EXPECT_TRUE(Provider.StartSession({}));
    ASSERT_EQ(Client.Starts.size(), 2u) << "tried again";
    EXPECT_EQ(Client.Starts[1].AppToken, "app-token");
    EXPECT_TRUE(Client.Starts[1].bSandbox);
    EXPECT_TRUE(Client.Starts[1].bSendInBackground && Client.Starts[1].bEventBuffering);
    ASSERT_EQ(Client.Tracked.size(), 1u);
    EXPECT_EQ(Client.Tracked[0].Token, "tok0");
    EXPECT_EQ(Client.Tracked[0].CallbackParameters, (FParameters{{"profile_id", "wren"}})) << "the first UserID";

    // A running client is not started again, but the new id is taken over, and the next event
    // carries "kestrel".
    EXPECT_TRUE(Provider.StartSession({{"UserID", "kestrel"}}));
    EXPECT_EQ(Client.Starts.size(), 2u) << "started once";
    Provider.RecordEvent("daily_received", {{"daily_name", "day 3"}});
    // One attribute can fill two parameters: daily_name goes out under the common key "name" and
    // under its own.
    EXPECT_EQ(Client.Tracked.back().CallbackParameters,
              (FParameters{{"profile_id", "kestrel"}, {"name", "day 3"}, {"daily_name", "day 3"}}));
}

TEST_F(AttributionProviderTest, AnEventCarriesItsOwnCallbackParametersAndNoneOfThePreviousOnes) {
    // Parameters leave in the provider's order, not the caller's: the bundle id is given fifth and
    // comes out first. energy_balance has no counterpart and is dropped. Both character names map
    // to "name", where the later one replaces the earlier.
    Provider.RecordEvent("gm.sp.campaign.campaign_battle_start", {{"energy_balance", "40"},
                                                                  {"campaign_chapter", "2"},
                                                                  {"campaign_battle", "B7"},
                                                                  {"battle_heroic", "Normal"},
                                                                  {"Store_IAP_Bundle_Id", "pack"},
                                                                  {"character_0_name", "first"},
                                                                  {"character_1_name", "second"}});
    Provider.RecordEvent("gm.sp.operation.operation_start", {{"num_slot", "1"}});
    Provider.RecordEvent("gm.sp.arena.arena_battle_end", {{"campaign_chapter", "9"}});
    // Three events go in and two come out, because the end of an arena battle has no token; its
    // chapter 9 must not show up anywhere.
    ASSERT_EQ(Client.Tracked.size(), 2u);
    EXPECT_EQ(Client.Tracked[0].CallbackParameters, (FParameters{{"iap_bundle_id", "pack"},
                                                                 {"chapter", "2"},
                                                                 {"battle", "B7"},
                                                                 {"difficulty", "Normal"},
                                                                 {"name", "second"}}));
    EXPECT_EQ(Client.Tracked[1].CallbackParameters, (FParameters{{"slot", "1"}}));
}

TEST_F(AttributionProviderTest, APurchaseIsTrackedWithItsRevenue) {
    Provider.RecordPurchase("com.talvorn.gems", "EUR", "Store", {{"ignored", "x"}}, 4.99f);
    ASSERT_EQ(Client.Tracked.size(), 1u);
    // The same token as the plain event "purchase" gets in the table test.
    EXPECT_EQ(Client.Tracked[0].Token, "tok12");
    ASSERT_TRUE(Client.Tracked[0].Revenue);
    EXPECT_FLOAT_EQ(float(Client.Tracked[0].Revenue->Amount), 4.99f);
    EXPECT_EQ(Client.Tracked[0].Revenue->Currency, "EUR");
    // The product id becomes iap_bundle_id, while the caller's own attributes are left out.
    EXPECT_EQ(Client.Tracked[0].CallbackParameters, (FParameters{{"iap_bundle_id", "com.talvorn.gems"}}))
        << "no profile before a session";
}

TEST_F(AttributionProviderTest, SwitchesChooseTheEnvironmentAndTheUser) {
    const struct {
        const char* CommandLine;
        bool bSandbox;
    } Cases[] = {{"-adjustSandbox -analytics_production", true}, {"-analytics_production", false}, {"", true}};
    for (const auto& Case : Cases) {
        // Lives for one round, so the switches of one case do not reach the next.
        FScopedCommandLine Switches(Case.CommandLine);
        EXPECT_EQ(Provider.UseSandbox(), Case.bSandbox) << Case.CommandLine;
    }
    EXPECT_EQ(Provider.GetProviderDescription(), "Attribution client 5.0(s)");

    Provider.SetUserID("wren");
    EXPECT_EQ(Provider.GetUserID(), "wren");
    FScopedCommandLine Switches("ANALYTICSUSERID=abc");
    // The id is set once more with the switch present, and the switch wins over the argument.
    Provider.SetUserID("wren");
    EXPECT_EQ(Provider.GetUserID(), "abc");
}
