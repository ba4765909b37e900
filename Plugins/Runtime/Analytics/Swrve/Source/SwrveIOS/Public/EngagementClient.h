#pragma once

#include "Core/Json.h"
#include "Core/Service.h"

/// How the engagement client is to behave, as its process-wide instance is made.
struct FEngagementClientConfig {
    std::optional<FString> UserId;
    std::optional<FString> AppVersion;
    bool bInAppMessaging = false;
    bool bAutoDownloadCampaignsAndResources = true;
    bool bAutoSendEventsOnResume = false;
    bool bAutoSaveEventsOnResign = false;
    bool bContentOverHttps = false;
    int32 NewSessionIntervalSeconds = 0;
    bool bPushNotifications = false;
    bool bAutoCollectDeviceToken = false;
};

/// The phone's engagement and in-app messaging client, of which the process has at most one instance. Called on the
/// game thread, the events and flushes from the core ticker's posted tasks.
class IEngagementClient {
public:
    virtual ~IEngagementClient() = default;

    virtual bool HasInstance() const = 0;
    /// Whether an instance exists afterwards.
    virtual bool CreateInstance(int32 AppId, const FString& ApiKey, const FEngagementClientConfig& Config) = 0;
    virtual FString GetVersion() const = 0;
    virtual FString GetUserId() const = 0;
    virtual void SendQueuedEvents() = 0;
    /// The payload is an object of texts.
    virtual void RecordEvent(const FString& Name, const FJsonValue& Payload) = 0;
};

/// A desktop has no such client: this one never makes an instance, so nothing is sent. A
/// `TServiceOverride<IEngagementClient>` puts another in its place.
IEngagementClient& GetEngagementClient();
