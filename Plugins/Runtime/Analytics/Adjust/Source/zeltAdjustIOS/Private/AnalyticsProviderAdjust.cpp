/*
 * Forwards a small set of game events to the attribution client, each under a token read from the
 * settings. The module reads the tokens into an array indexed by EAdjustEvent, and the provider
 * maps an event's name to that index through FindEvent. For a recorded event the wanted attributes
 * are copied into the Callback members, and TrackEvent turns those into parameters, clears them
 * and sends. Purchases build their own event and leave the Callback members alone.
 */
#include "AnalyticsProviderAdjust.h"

#include "AttributionClient.h"
#include "Core/CommandLine.h"
#include "Core/Strings.h"

IMPLEMENT_MODULE(FAnalyticsAdjustModule, FAnalyticsAdjustModule::ModuleName);

namespace {

/// The events that have a token by their exact name, in the order they are tested.
constexpr std::pair<EAdjustEvent, std::string_view> NamedEvents[] = {
    {EAdjustEvent::AppLaunch, "appLaunch"},
    {EAdjustEvent::CampaignBattleStart, "gm.sp.campaign.campaign_battle_start"},
    {EAdjustEvent::CampaignBattleEnd, "gm.sp.campaign.campaign_battle_end"},
    {EAdjustEvent::ChallengeBattleStart, "gm.sp.campaign.challenge_battle_start"},
    {EAdjustEvent::ChallengeBattleEnd, "gm.sp.campaign.challenge_battle_end"},
    {EAdjustEvent::TutorialBattleStart, "gm.sp.campaign.tutorial_battle_start"},
    {EAdjustEvent::TutorialBattleEnd, "gm.sp.campaign.tutorial_battle_end"},
    {EAdjustEvent::OperationStart, "gm.sp.operation.operation_start"},
    {EAdjustEvent::OperationEnd, "gm.sp.operation.operation_end"},
    {EAdjustEvent::DailyReceived, "daily_received"},
};

// Exact names are tried first, then friend events by substring in any case, so
// "my.Friend_Accepted" gives FriendAccepted. A name holding both "accepted" and "requested" counts
// as accepted. A friend name with neither falls through to the last two tests and ends as nullopt.
std::optional<EAdjustEvent> FindEvent(const FString& Name) {
    for (const auto& [Event, Known] : NamedEvents)
        if (Name == Known) return Event;
    if (ContainsIgnoreCase(Name, "friend")) {
        if (ContainsIgnoreCase(Name, "accepted")) return EAdjustEvent::FriendAccepted;
        if (ContainsIgnoreCase(Name, "requested")) return EAdjustEvent::FriendRequested;
    }
    if (Name == "purchase") return EAdjustEvent::Purchase;
    if (Name == "gm.sp.arena.arena_battle_start") return EAdjustEvent::ArenaBattleStart;
    return std::nullopt;
}

}  // namespace

std::shared_ptr<IAnalyticsProvider> FAnalyticsAdjustModule::CreateAnalyticsProvider(
    const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const {
    // An unset delegate cannot be called, so no provider is made.
    if (!GetConfigValue) return nullptr;
    const FString AppToken = GetConfigValue("AdjustAppToken", true);
    FAdjustEventTokens Tokens;
    // The index is cast straight to EAdjustEvent, so slot 12 receives the setting
    // "AdjustTokenPurchase". GetEventToken relies on the same numbering.
    for (size_t Index = 0; Index < Tokens.size(); ++Index)
        Tokens[Index] = GetConfigValue(FAnalyticsProviderAdjust::GetTokenKey(EAdjustEvent(Index)), false);
    return std::make_shared<FAnalyticsProviderAdjust>(AppToken, std::move(Tokens));
}

FAnalyticsProviderAdjust::FAnalyticsProviderAdjust(const FString& AppToken, FAdjustEventTokens Tokens)
    : bHasAppToken(!AppToken.empty()), AppToken(AppToken), m_Tokens(std::move(Tokens)) {}

// Event must be below MAX, since it indexes the table unchecked.
FString FAnalyticsProviderAdjust::GetTokenKey(EAdjustEvent Event) {
    static constexpr const char* Keys[] = {
        "AdjustTokenAppLaunch",          "AdjustTokenCampaignBattleStart",
        "AdjustTokenCampaignBattleEnd",  "AdjustTokenChallengeBattleStart",
        "AdjustTokenChallengeBattleEnd", "AdjustTokenTutorialBattleStart",
        "AdjustTokenTutorialBattleEnd",  "AdjustTokenOperationStart",
        "AdjustTokenOperationEnd",       "AdjustTokenDailyReceived",
        "AdjustTokenFriendAccepted",     "AdjustTokenFriendRequested",
        "AdjustTokenPurchase",           "AdjustTokenArenaBattleStart",
    };
    // This checks the number of keys but not their order. Reordering the enum without the table
    // would still compile and file tokens under the wrong events.
    static_assert(std::size(Keys) == size_t(EAdjustEvent::MAX));
    return Keys[size_t(Event)];
}

FString FAnalyticsProviderAdjust::GetProviderDescription() const {
    return "Attribution client " + GetAttributionClient().GetVersion() + (UseSandbox() ? "(s)" : "");
}

bool FAnalyticsProviderAdjust::StartSession(const FAnalyticsAttributes& Attributes) {
    if (!bHasAppToken) return false;
    // The search ends at the first match. Without a "UserID" the profile of an earlier session
    // stays.
    const auto User = std::ranges::find_if(Attributes, [](const FAnalyticsEventAttribute& Attribute) {
        return EqualsIgnoreCase(Attribute.AttrName, "UserID");
    });
    if (User != Attributes.end()) ProfileID = User->AttrValue;
    IAttributionClient& Client = GetAttributionClient();
    // A client already running counts as success, but the launch is not tracked again. The profile
    // was updated above, so later events carry the new one.
    if (Client.IsEnabled()) return true;
    Client.Start({.AppToken = AppToken, .bSandbox = UseSandbox(), .bSendInBackground = true, .bEventBuffering = true});
    if (!Client.IsEnabled()) return false;
    TrackEvent(GetEventToken("appLaunch"));
    return true;
}

// Changes only what GetUserID returns. The "profile_id" sent with events comes from StartSession.
void FAnalyticsProviderAdjust::SetUserID(const FString& UserID) {
    const std::optional<FString> FromCommandLine = FCommandLine::GetValue("ANALYTICSUSERID=");
    CurrentUserID = FromCommandLine ? *FromCommandLine : UserID;
}

void FAnalyticsProviderAdjust::RecordEvent(const FString& EventName, const FAnalyticsAttributes& Attributes) {
    if (!bHasAppToken) return;
    const FString Token = GetEventToken(EventName);
    // Leaving before the capture keeps the attributes of an untracked event from turning up in the
    // next tracked one.
    if (Token.empty()) return;
    CaptureCallbackParameters(Attributes);
    TrackEvent(Token);
}

void FAnalyticsProviderAdjust::RecordPurchase(const FString& ItemId, const FString& RealCurrencyType,
                                              const FString& /*PaymentProvider*/,
                                              const FAnalyticsAttributes& /*Attributes*/, float RealMoneyCost) {
    // The event is built here rather than through TrackEvent, because it carries revenue and takes
    // its bundle id from ItemId. The payment provider and the attributes are not sent.
    FAttributionEvent Event{.Token = GetEventToken("purchase")};
    Event.Revenue = FAttributionEvent::FRevenue{RealMoneyCost, RealCurrencyType};
    Event.CallbackParameters.emplace_back("iap_bundle_id", ItemId);
    if (!ProfileID.empty()) Event.CallbackParameters.emplace_back("profile_id", ProfileID);
    GetAttributionClient().TrackEvent(Event);
}

bool FAnalyticsProviderAdjust::UseSandbox() const {
    if (FCommandLine::HasSwitch("adjustSandbox")) return true;
    return IAnalyticsProvider::UseSandbox();
}

FString FAnalyticsProviderAdjust::GetEventToken(const FString& EventName) const {
    // Both an unknown name and a known event with an empty setting give an empty token, which
    // RecordEvent treats as untracked.
    const std::optional<EAdjustEvent> Event = FindEvent(EventName);
    return Event ? m_Tokens[size_t(*Event)] : FString();
}

// The tests are independent, so one attribute can fill several members: "daily_name" also contains
// "name" and sets both CallbackName and CallbackDailyName. When several attributes match the same
// member, the last one wins.
void FAnalyticsProviderAdjust::CaptureCallbackParameters(const FAnalyticsAttributes& Attributes) {
    for (const auto& [Name, Value] : Attributes) {
        if (ContainsIgnoreCase(Name, "iap_bundle_id")) CallbackIapBundleID = Value;
        if (Name == "campaign_chapter") CallbackChapter = Value;
        if (Name == "campaign_battle") CallbackBattle = Value;
        if (Name == "battle_heroic") CallbackDifficulty = Value;
        if (Name == "num_slot") CallbackSlot = Value;
        if (ContainsIgnoreCase(Name, "name")) CallbackName = Value;
        if (Name == "daily_name") CallbackDailyName = Value;
    }
}

void FAnalyticsProviderAdjust::TrackEvent(const FString& Token) {
    FAttributionEvent Event{.Token = Token};
    // The table points at the members, so their values must be copied into the event before
    // ClearCallbackParameters empties them. Empty values are left out.
    const std::pair<const char*, const FString*> Parameters[] = {
        {"profile_id", &ProfileID},  {"iap_bundle_id", &CallbackIapBundleID}, {"chapter", &CallbackChapter},
        {"battle", &CallbackBattle}, {"difficulty", &CallbackDifficulty},     {"slot", &CallbackSlot},
        {"name", &CallbackName},     {"daily_name", &CallbackDailyName},
    };
    for (const auto& [Key, Value] : Parameters)
        if (!Value->empty()) Event.CallbackParameters.emplace_back(Key, *Value);
    ClearCallbackParameters();
    GetAttributionClient().TrackEvent(Event);
}

// ProfileID is not cleared, as it belongs to the session and not to one event.
void FAnalyticsProviderAdjust::ClearCallbackParameters() {
    for (FString* Value : {&CallbackIapBundleID, &CallbackSlot, &CallbackName, &CallbackDifficulty, &CallbackDailyName,
                           &CallbackChapter, &CallbackBattle})
        Value->clear();
}
