#pragma once

#include "Analytics/Analytics.h"

/// Gives the crash reporter the player's identity, so that its reports name them. It records no event.
class FAnalyticsProviderCrashlytics : public IAnalyticsProvider {
public:
    /// Without a running crash reporter the identity is kept here alone.
    explicit FAnalyticsProviderCrashlytics(bool bForwardIdentity) : bForwardIdentity(bForwardIdentity) {}

    bool StartSession(const FAnalyticsAttributes&) override { return true; }
    void EndSession() override {}
    FString GetSessionID() const override { return {}; }
    bool SetSessionID(const FString&) override { return false; }
    void FlushEvents() override {}
    void SetUserID(const FString& UserID) override;
    FString GetUserID() const override { return UserId; }
    void SetDisplayName(const FString& Name) override;
    FString GetDisplayName() const override { return DisplayName; }
    void SetEmailAddress(const FString& Address) override;
    FString GetEmailAddress() const override { return EmailAddress; }
    void RecordEvent(const FString&, const FAnalyticsAttributes&) override {}
    void RecordItemPurchase(const FString&, const FString&, int32, int32) override {}
    using IAnalyticsProvider::RecordItemPurchase;
    void RecordCurrencyPurchase(const FString&, int32, const FString&, float, const FString&) override {}
    using IAnalyticsProvider::RecordCurrencyPurchase;
    void RecordCurrencyGiven(const FString&, int32) override {}
    using IAnalyticsProvider::RecordCurrencyGiven;
    void RecordPurchase(const FString&, const FString&, const FString&, const FAnalyticsAttributes&, float) override {}

private:
    FString UserId;
    FString DisplayName;
    FString EmailAddress;
    bool bForwardIdentity = false;
};

/// The analytics module "CrashlyticsIOS". It starts the crash reporter as it starts, exactly when analytics is not in
/// the sandbox: in a released package, or with "analytics_production".
class FCrashlyticsIOSModule : public IAnalyticsProviderModule {
public:
    static constexpr std::string_view ModuleName = "CrashlyticsIOS";

    void StartupModule() override;
    std::shared_ptr<IAnalyticsProvider> CreateAnalyticsProvider(
        const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const override;

    bool bCrashReporterStarted = false;
};
