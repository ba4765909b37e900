#pragma once

#include "Object/Object.h"

/// The plug-in's section of Engine.ini. The plug-in reads these keys through the settings readers of
/// `UOrvexIntegration`, for which a missing number is -1 and the command line comes first.
class UOrvexSettings : public UObject {
    DECLARE_CLASS(UOrvexSettings, UObject)
public:
    static constexpr std::string_view ConfigFile = "Engine";
    static constexpr std::string_view ConfigSection = "/Script/OrvexIntegration.OrvexSettings";

    void PostInitProperties() override;

    FString m_OrvexDomain;
    FString m_OrvexClientAPIKey;
    bool m_useProxy = false;
    FString m_proxyURL = "127.0.0.1:8888";
    bool m_logTraffic = false;
    int32 m_timoutMS = 0;
    int32 m_maxRetries = 0;
    int32 m_maxConcurrentRequests = 0;
    bool m_clearCachedOnlineData = false;
};
