#pragma once

#include "Object/Object.h"

/// The filter service's section of Engine.ini. The module reads each key when it needs it, through the getters of
/// `FWebPurifyIntegrationModule`, where the command line comes first.
class UWebPurifySettings : public UObject {
    DECLARE_CLASS(UWebPurifySettings, UObject)
public:
    static constexpr std::string_view ConfigFile = "Engine";
    static constexpr std::string_view ConfigSection = "/Script/WebPurifyIntegration.WebPurifySettings";
    static constexpr std::string_view DisplayName = "Web Purify";

    void PostInitProperties() override;

    FString APIURL;
    FString APIKey;
    FString ReplacementCharacters = "*";
    int32 TimeoutSecs = 300;
};
