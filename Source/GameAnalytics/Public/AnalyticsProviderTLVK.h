#pragma once

#include "Analytics/Analytics.h"

/// Hands every call on to the providers of the modules that `[Analytics] ProviderModuleNames` lists, leaving out
/// those that the environment record switches off. Events and session starts get the common attributes in front: the
/// player's wallet and level, and the build.
class FAnalyticsProviderTLVK : public IAnalyticsProvider {
public:
    /// The module names are separated by commas.
    FAnalyticsProviderTLVK(const FString& ProviderModuleNames,
                           const FAnalyticsProviderConfigurationDelegate& GetConfigValue);
    /// The game's own is never destroyed; others, as in tests, stop listening to the application.
    ~FAnalyticsProviderTLVK() override;

    /// Whether the environment record switches that provider module off. Read once, when the providers are made.
    static bool IsProviderDisabled(const FString& ModuleName);
    /// The seven common attributes, then those given.
    static void AddCommonAttributes(FAnalyticsAttributes& Out, const FAnalyticsAttributes& In);

    const std::vector<FString>& GetProviderModules() const { return m_ProviderModules; }

    FString GetProviderDescription() const override;
    void Pause() override;
    void Resume() override;
    /// A user id is passed on; the display name and e-mail address go only to their setters.
    bool StartSession(const FAnalyticsAttributes& Attributes) override;
    void EndSession() override;
    /// "Module@@id" for each provider, joined by "##".
    FString GetSessionID() const override;
    bool SetSessionID(const FString& SessionID) override;
    void FlushEvents() override;
    void SetUserID(const FString& UserID) override;
    FString GetUserID() const override;
    void SetDisplayName(const FString& Name) override;
    FString GetDisplayName() const override;
    void SetEmailAddress(const FString& Address) override;
    FString GetEmailAddress() const override;
    void SetBuildInfo(const FString& BuildInfo) override;
    void SetGender(const FString& Gender) override;
    void SetLocation(const FString& Location) override;
    void SetAge(int32 Age) override;
    void RecordEvent(const FString& EventName, const FAnalyticsAttributes& Attributes) override;
    void RecordItemPurchase(const FString& ItemId, const FString& Currency, int32 PerItemCost,
                            int32 ItemQuantity) override;
    void RecordItemPurchase(const FString& ItemId, int32 ItemQuantity, const FAnalyticsAttributes& Attributes) override;
    void RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                const FString& RealCurrencyType, float RealMoneyCost,
                                const FString& PaymentProvider) override;
    void RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                const FAnalyticsAttributes& Attributes) override;
    using IAnalyticsProvider::RecordCurrencyPurchase;
    void RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount) override;
    void RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                             const FAnalyticsAttributes& Attributes) override;
    void RecordPurchase(const FString& ItemId, const FString& RealCurrencyType, const FString& PaymentProvider,
                        const FAnalyticsAttributes& Attributes, float RealMoneyCost) override;
    void RecordError(const FString& Error, const FAnalyticsAttributes& Attributes) override;
    using IAnalyticsProvider::RecordError;
    void RecordProgress(const FString& ProgressType, const std::vector<FString>& ProgressHierarchy,
                        const FAnalyticsAttributes& Attributes) override;
    void RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy) override;
    using IAnalyticsProvider::RecordProgress;

private:
    template <class F>
    void ForEach(F Call) const {
        for (const std::shared_ptr<IAnalyticsProvider>& Provider : m_Providers) Call(*Provider);
    }

    std::vector<std::shared_ptr<IAnalyticsProvider>> m_Providers;
    std::vector<FString> m_ProviderModules;
    std::vector<std::pair<TEvent<>*, FDelegateHandle>> m_ApplicationHandles;
};

/// The module "TLVKAnalytics". Its one provider is made at the first request and kept for the rest of the run: it is
/// never destroyed, since its providers would end their sessions through services already gone at exit.
class FTLVKAnalyticsModule : public IAnalyticsProviderModule {
public:
    static constexpr std::string_view ModuleName = "TLVKAnalytics";

    std::shared_ptr<IAnalyticsProvider> CreateAnalyticsProvider(
        const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const override;
    /// Later arguments are ignored once the provider exists.
    std::shared_ptr<IAnalyticsProvider> CreateAnalyticsProvider(
        const FString& ProviderModuleNames, const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const;
};
