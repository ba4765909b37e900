#pragma once

#include <functional>
#include <memory>

#include "Analytics/AnalyticsProvider.h"
#include "Core/Modules.h"

/// Answers a provider's questions about its settings: the value of a key, or empty. A provider that cannot work
/// without the value says so with the flag.
using FAnalyticsProviderConfigurationDelegate = std::function<FString(const FString& Key, bool bIsValueRequired)>;

/// A module that makes one kind of provider.
class IAnalyticsProviderModule : public IModuleInterface {
public:
    /// Null when the settings do not make a working provider.
    virtual std::shared_ptr<IAnalyticsProvider> CreateAnalyticsProvider(
        const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const = 0;
};

/// The "Analytics" module: makes providers by module name, and the game's default one from the settings.
class FAnalytics : public IModuleInterface {
public:
    static constexpr std::string_view ModuleName = "Analytics";
    static constexpr std::string_view ConfigSection = "Analytics";

    /// Loads the module on first use.
    static FAnalytics& Get();

    /// Reads key "ProviderModuleName" afresh each time, so a provider module that keeps its provider gives the same
    /// one to every request. Null when the key is empty or names no provider module.
    std::shared_ptr<IAnalyticsProvider> GetDefaultConfiguredProvider() const;
    /// Null when no analytics module has that name, or it makes no provider.
    std::shared_ptr<IAnalyticsProvider> CreateAnalyticsProvider(
        std::string_view ProviderModuleName, const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const;

    /// Reads the keys of the engine configuration's "Analytics" section; a "Key=" switch on the command line wins.
    static FAnalyticsProviderConfigurationDelegate GetDefaultConfigurationDelegate();
};
