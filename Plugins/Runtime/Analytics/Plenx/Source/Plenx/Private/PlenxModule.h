#pragma once

#include "Analytics/Analytics.h"
#include "PlenxCore/PlenxProcessor.h"

/// The analytics module "Plenx": makes a processor for the makers' ingestion service from `[Analytics]`.
class FPlenxModule : public IAnalyticsProviderModule {
public:
    static constexpr std::string_view ModuleName = "Plenx";

    /// Reads "PlenxLoc", "PlenxTitle", "PlenxTicket", "PlenxDomain" and "PlenxEndpoint". Null without a title.
    std::shared_ptr<IAnalyticsProvider> CreateAnalyticsProvider(
        const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const override;
    /// A new processor at every call; null without a title.
    std::shared_ptr<FPlenxProcessor> CreateAnalyticsProvider(const FPlenxConfig& Config) const;
};
