#pragma once

#include "Analytics/Analytics.h"

struct FAttributionEvent;

/// The attribution service's tokens for the game's events, in the order that `GetEventToken` tests them.
enum class EAdjustEvent : uint8 {
    AppLaunch,
    CampaignBattleStart,
    CampaignBattleEnd,
    ChallengeBattleStart,
    ChallengeBattleEnd,
    TutorialBattleStart,
    TutorialBattleEnd,
    OperationStart,
    OperationEnd,
    DailyReceived,
    FriendAccepted,
    FriendRequested,
    Purchase,
    ArenaBattleStart,
    MAX
};
using FAdjustEventTokens = std::array<FString, size_t(EAdjustEvent::MAX)>;

/// Tells the attribution client of the few events it has tokens for, with a handful of their attributes, of the
/// launch, and of each real-money purchase with its revenue.
class FAnalyticsProviderAdjust : public IAnalyticsProvider {
public:
    /// Without an app token nothing is ever started or tracked but purchases.
    FAnalyticsProviderAdjust(const FString& AppToken, FAdjustEventTokens Tokens);

    /// The setting that holds each event's token.
    static FString GetTokenKey(EAdjustEvent Event);

    FString GetProviderDescription() const override;
    /// Keeps the first "UserID" as the profile sent with every event; starts the client once, tracking the launch.
    bool StartSession(const FAnalyticsAttributes& Attributes) override;
    void EndSession() override {}
    FString GetSessionID() const override { return {}; }
    bool SetSessionID(const FString&) override { return false; }
    void FlushEvents() override {}
    /// "ANALYTICSUSERID=" on the command line wins over the id given.
    void SetUserID(const FString& UserID) override;
    FString GetUserID() const override { return CurrentUserID; }
    void RecordEvent(const FString& EventName, const FAnalyticsAttributes& Attributes) override;
    void RecordItemPurchase(const FString&, const FString&, int32, int32) override {}
    using IAnalyticsProvider::RecordItemPurchase;
    void RecordCurrencyPurchase(const FString&, int32, const FString&, float, const FString&) override {}
    using IAnalyticsProvider::RecordCurrencyPurchase;
    void RecordCurrencyGiven(const FString&, int32) override {}
    using IAnalyticsProvider::RecordCurrencyGiven;
    void RecordPurchase(const FString& ItemId, const FString& RealCurrencyType, const FString& PaymentProvider,
                        const FAnalyticsAttributes& Attributes, float RealMoneyCost) override;
    /// "adjustSandbox" comes before the switches that every provider heeds; nothing forces production here alone.
    bool UseSandbox() const override;

    /// Empty for an event that is not tracked.
    FString GetEventToken(const FString& EventName) const;

private:
    void CaptureCallbackParameters(const FAnalyticsAttributes& Attributes);
    void TrackEvent(const FString& Token);
    void ClearCallbackParameters();

    bool bHasAppToken = false;
    FString AppToken;
    FString CurrentUserID;
    FString ProfileID;
    FString CallbackIapBundleID;
    FString CallbackSlot;
    FString CallbackName;
    FString CallbackDifficulty;
    FString CallbackDailyName;
    FString CallbackChapter;
    FString CallbackBattle;
    FAdjustEventTokens m_Tokens;
};

/// The analytics module "zeltAdjustIOS".
class FAnalyticsAdjustModule : public IAnalyticsProviderModule {
public:
    static constexpr std::string_view ModuleName = "zeltAdjustIOS";

    /// Reads "AdjustAppToken" and the event tokens; a provider even without an app token.
    std::shared_ptr<IAnalyticsProvider> CreateAnalyticsProvider(
        const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const override;
};
