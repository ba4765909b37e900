#pragma once

#include "Analytics/Analytics.h"

/// The engagement service's two applications: production's and the sandbox's, each a key and an id.
struct FSwrveProviderConfig {
    FString APIKey;
    int32 AppID = 0;
    FString SandboxAPIKey;
    int32 SandboxAppID = 0;
};

/// Hands the game's events to the engagement client, each with the device's advertising and vendor ids. Purchases,
/// currency records without attributes and user id changes are not its business.
class FAnalyticsProviderSwrve : public IAnalyticsProvider {
public:
    /// Chooses the application once, by `UseSandbox`.
    explicit FAnalyticsProviderSwrve(const FSwrveProviderConfig& Config);

    /// The client's name and version, "(s)" in the sandbox; empty while there is no client.
    FString GetProviderDescription() const override;
    /// Makes the client with the "UserID" and "AppVersion" given, the first time; later, only says whether it runs.
    bool StartSession(const FAnalyticsAttributes& Attributes) override;
    void EndSession() override {}
    FString GetSessionID() const override { return {}; }
    bool SetSessionID(const FString&) override { return false; }
    /// Asks the client to send what it holds, after the events recorded before.
    void FlushEvents() override;
    /// The user is told only as the session starts.
    void SetUserID(const FString&) override {}
    FString GetUserID() const override;
    /// Copies the event and hands it to the client in a later tick, so that the game never waits for it.
    void RecordEvent(const FString& EventName, const FAnalyticsAttributes& Attributes) override;
    void RecordItemPurchase(const FString&, const FString&, int32, int32) override {}
    using IAnalyticsProvider::RecordItemPurchase;
    void RecordCurrencyPurchase(const FString&, int32, const FString&, float, const FString&) override {}
    using IAnalyticsProvider::RecordCurrencyPurchase;
    void RecordCurrencyGiven(const FString&, int32) override {}
    using IAnalyticsProvider::RecordCurrencyGiven;
    void RecordPurchase(const FString&, const FString&, const FString&, const FAnalyticsAttributes&, float) override {}
    /// "swrve_sandbox" and "swrve_production" come before the switches that every provider heeds.
    bool UseSandbox() const override;

private:
    bool bSessionStarted = false;
    FString APIKey;
    int32 AppID = 0;
};

/// The analytics module "SwrveIOS".
class FAnalyticsSwrveModule : public IAnalyticsProviderModule {
public:
    static constexpr std::string_view ModuleName = "SwrveIOS";

    /// Reads "APIKeySwrve", "AppIDSwrve", "SandboxAPIKeySwrve" and "SandboxAppIDSwrve".
    std::shared_ptr<IAnalyticsProvider> CreateAnalyticsProvider(
        const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const override;
    /// Null unless both applications have a key and an id other than 0.
    std::shared_ptr<IAnalyticsProvider> CreateAnalyticsProvider(const FSwrveProviderConfig& Config) const;
};
