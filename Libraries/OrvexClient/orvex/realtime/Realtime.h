#pragma once

#include "orvex/ClientOptions.h"
#include "orvex/realtime/RealtimeLogic.h"

namespace orvex {

class RealtimeCluster;
class RealtimeSession;

/// The client's live connection to the back end, for chat, lobbies and pushed notifications.
class Realtime : public HookAllocated {
public:
    Realtime(Client* client, const RealtimeOptions& options) : client_(client), options_(options) {}

    /// Readies the transports; every start-up of the client begins with it.
    void initialize();
    /// Releases the transports.
    void shutdown();

    /// Connects to a server of the client's configuration.
    void connect();
    void disconnect();
    bool isConnected() const;
    void clearConnectionId();

    /// The cluster that the client connects to; null when there is none.
    const RealtimeCluster* getCurrentCluster() const;
    std::shared_ptr<RealtimeSession> joinSession(RealtimeLogicType logicType, std::string_view key, ValuePtr options);

    void update();
    void sendPing();

private:
    Client* client_;
    RealtimeOptions options_;
};

}  // namespace orvex
