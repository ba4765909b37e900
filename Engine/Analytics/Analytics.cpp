/*
 * Turns settings into an analytics provider: the configured module name picks a module, and that
 * module builds the provider, asking back through the same lookup function for the settings it
 * needs. An empty name, or a name that yields no module, ends in a null provider.
 */
#include "Analytics/Analytics.h"

#include "Core/CommandLine.h"
#include "Core/Config.h"

IMPLEMENT_MODULE(FAnalytics, FAnalytics::ModuleName);

FAnalytics& FAnalytics::Get() {
    return *FModuleManager::LoadModule<FAnalytics>(ModuleName);
}

std::shared_ptr<IAnalyticsProvider> FAnalytics::GetDefaultConfiguredProvider() const {
    const FAnalyticsProviderConfigurationDelegate GetConfigValue = GetDefaultConfigurationDelegate();
    const FString ProviderModuleName = GetConfigValue("ProviderModuleName", true);
    if (ProviderModuleName.empty()) return nullptr;
    return CreateAnalyticsProvider(ProviderModuleName, GetConfigValue);
}

std::shared_ptr<IAnalyticsProvider> FAnalytics::CreateAnalyticsProvider(
    std::string_view ProviderModuleName, const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const {
    auto* Module = FModuleManager::LoadModule<IAnalyticsProviderModule>(ProviderModuleName);
    return Module ? Module->CreateAnalyticsProvider(GetConfigValue) : nullptr;
}

FAnalyticsProviderConfigurationDelegate FAnalytics::GetDefaultConfigurationDelegate() {
    // Captures nothing, so the delegate may outlive its caller. The flag is ignored here: a
    // required key found in neither place still reads as empty text.
    return [](const FString& Key, bool) -> FString {
        if (std::optional<FString> FromCommandLine = FCommandLine::GetValue(Key)) return *FromCommandLine;
        return GetConfigString("Engine", ConfigSection, Key).value_or(FString());
    };
}
