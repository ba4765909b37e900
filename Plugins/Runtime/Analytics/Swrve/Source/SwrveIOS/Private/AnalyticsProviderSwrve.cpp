#include "AnalyticsProviderSwrve.h"

#include <cstdlib>

#include "Core/Application.h"
#include "Core/CommandLine.h"
#include "Core/Strings.h"
#include "Core/Ticker.h"
#include "EngagementClient.h"

IMPLEMENT_MODULE(FAnalyticsSwrveModule, FAnalyticsSwrveModule::ModuleName);

namespace {

/// The member of a JSON object, both sides escaped as JSON texts must be.
FString JsonMember(const FString& Name, const FString& Value) {
    return WriteJson(FJsonValue(Name)) + ":" + WriteJson(FJsonValue(Value));
}

/// The event's attributes in their order, then the device's ids as far as the platform gives them.
void SendEvent(const FString& Name, const FAnalyticsAttributes& Attributes) {
    std::vector<FString> Members;
    for (const FAnalyticsEventAttribute& Attribute : Attributes)
        Members.push_back(JsonMember(Attribute.AttrName, Attribute.AttrValue));
    const FPlatformServices& Platform = GetPlatformServices();
    if (const std::optional<FString> Advertising = Platform.GetAdvertisingId())
        Members.push_back(JsonMember("idfa", *Advertising));
    if (const std::optional<FString> Vendor = Platform.GetVendorId()) Members.push_back(JsonMember("idfv", *Vendor));
    const std::optional<FJsonValue> Payload = ParseJson("{" + Join(Members, ",") + "}");
    IEngagementClient& Client = GetEngagementClient();
    if (Payload && Client.HasInstance()) Client.RecordEvent(Name, *Payload);
}

}  // namespace

std::shared_ptr<IAnalyticsProvider> FAnalyticsSwrveModule::CreateAnalyticsProvider(
    const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const {
    if (!GetConfigValue) return nullptr;
    FSwrveProviderConfig Config;
    Config.APIKey = GetConfigValue("APIKeySwrve", true);
    Config.AppID = std::atoi(GetConfigValue("AppIDSwrve", true).c_str());
    Config.SandboxAPIKey = GetConfigValue("SandboxAPIKeySwrve", true);
    Config.SandboxAppID = std::atoi(GetConfigValue("SandboxAppIDSwrve", true).c_str());
    return CreateAnalyticsProvider(Config);
}

std::shared_ptr<IAnalyticsProvider> FAnalyticsSwrveModule::CreateAnalyticsProvider(
    const FSwrveProviderConfig& Config) const {
    if (Config.APIKey.empty() || Config.SandboxAPIKey.empty() || Config.AppID == 0 || Config.SandboxAppID == 0)
        return nullptr;
    return std::make_shared<FAnalyticsProviderSwrve>(Config);
}

FAnalyticsProviderSwrve::FAnalyticsProviderSwrve(const FSwrveProviderConfig& Config) {
    const bool bSandbox = FAnalyticsProviderSwrve::UseSandbox();
    APIKey = bSandbox ? Config.SandboxAPIKey : Config.APIKey;
    AppID = bSandbox ? Config.SandboxAppID : Config.AppID;
}

FString FAnalyticsProviderSwrve::GetProviderDescription() const {
    const IEngagementClient& Client = GetEngagementClient();
    if (!Client.HasInstance()) return {};
    return "Engagement client " + Client.GetVersion() + (UseSandbox() ? "(s)" : "");
}

bool FAnalyticsProviderSwrve::StartSession(const FAnalyticsAttributes& Attributes) {
    IEngagementClient& Client = GetEngagementClient();
    if (Client.HasInstance()) return bSessionStarted;
    FEngagementClientConfig Config;
    for (const FAnalyticsEventAttribute& Attribute : Attributes) {
        if (EqualsIgnoreCase(Attribute.AttrName, "UserID")) Config.UserId = Attribute.AttrValue;
        if (EqualsIgnoreCase(Attribute.AttrName, "AppVersion")) Config.AppVersion = Attribute.AttrValue;
    }
    Config.bInAppMessaging = true;
    Config.bAutoDownloadCampaignsAndResources = false;
    Config.bAutoSendEventsOnResume = true;
    Config.bAutoSaveEventsOnResign = true;
    Config.bContentOverHttps = true;
    Config.NewSessionIntervalSeconds = 60;
    Config.bPushNotifications = true;
    Config.bAutoCollectDeviceToken = true;
    bSessionStarted = Client.CreateInstance(AppID, APIKey, Config);
    return bSessionStarted;
}

void FAnalyticsProviderSwrve::FlushEvents() {
    GetCoreTicker().Post([] {
        if (IEngagementClient& Client = GetEngagementClient(); Client.HasInstance()) Client.SendQueuedEvents();
    });
}

FString FAnalyticsProviderSwrve::GetUserID() const {
    const IEngagementClient& Client = GetEngagementClient();
    return Client.HasInstance() ? Client.GetUserId() : FString();
}

void FAnalyticsProviderSwrve::RecordEvent(const FString& EventName, const FAnalyticsAttributes& Attributes) {
    GetCoreTicker().Post([EventName, Attributes] { SendEvent(EventName, Attributes); });
}

bool FAnalyticsProviderSwrve::UseSandbox() const {
    if (FCommandLine::HasSwitch("swrve_sandbox")) return true;
    if (FCommandLine::HasSwitch("swrve_production")) return false;
    return IAnalyticsProvider::UseSandbox();
}
