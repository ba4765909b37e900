#pragma once

#include "Core/Json.h"

/// What the rest of the back end needs of the server that holds the clients' live connections.
///
/// These are called on any thread, under the service's lock: they must not call the service, or wait for a thread that
/// does.
class IRealtimeServer {
public:
    /// The name of the one cluster, which every lobby is on.
    static constexpr const char* ClusterName = "local";

    virtual ~IRealtimeServer() = default;

    /// "ws://127.0.0.1:PORT"
    virtual FString GetUrl() const = 0;
    /// Sends a notification record to every connection of that account.
    virtual void Push(const FString& AccountId, const FJsonValue& Notification) = 0;
    /// How many players are in the session of that lobby.
    virtual int32 GetOccupancy(const FString& LobbyId) const = 0;
    /// Has the connections looked at again soon: a token has gone, or an account been banned.
    virtual void Wake() = 0;
};
