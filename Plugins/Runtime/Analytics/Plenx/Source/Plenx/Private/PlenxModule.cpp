#include "PlenxModule.h"

IMPLEMENT_MODULE(FPlenxModule, FPlenxModule::ModuleName);

std::shared_ptr<IAnalyticsProvider> FPlenxModule::CreateAnalyticsProvider(
    const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const {
    if (!GetConfigValue) return nullptr;
    FPlenxConfig Config;
    Config.Loc = GetConfigValue("PlenxLoc", true);
    Config.TitleName = GetConfigValue("PlenxTitle", true);
    Config.Ticket = GetConfigValue("PlenxTicket", true);
    Config.Domain = GetConfigValue("PlenxDomain", false);
    Config.Endpoint = GetConfigValue("PlenxEndpoint", false);
    return CreateAnalyticsProvider(Config);
}

std::shared_ptr<FPlenxProcessor> FPlenxModule::CreateAnalyticsProvider(const FPlenxConfig& Config) const {
    if (Config.TitleName.empty()) return nullptr;
    return std::make_shared<FPlenxProcessor>(Config);
}
