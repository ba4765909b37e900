#pragma once

#include "Core/CoreTypes.h"
#include "Core/Service.h"

struct FAttributionClientConfig {
    FString AppToken;
    bool bSandbox = true;
    bool bSendInBackground = false;
    bool bEventBuffering = false;
};

/// One event for the attribution service, known there by its token alone.
struct FAttributionEvent {
    struct FRevenue {
        double Amount = 0;
        FString Currency;
    };

    FString Token;
    std::vector<std::pair<FString, FString>> CallbackParameters;
    std::optional<FRevenue> Revenue;
};

/// The phone's attribution client, started once for the process. Called on the game thread.
class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;

    virtual bool IsEnabled() const = 0;
    /// The application has launched.
    virtual void Start(const FAttributionClientConfig& Config) = 0;
    virtual FString GetVersion() const = 0;
    virtual void TrackEvent(const FAttributionEvent& Event) = 0;
};

/// A desktop has no such client: this one is never enabled and sends nothing. A `TServiceOverride<IAttributionClient>`
/// puts another in its place.
IAttributionClient& GetAttributionClient();
