#pragma once

#include "orvex/Types.h"

namespace orvex {

/// One realtime server. An address that it does not offer is empty.
class RealtimeServer {
public:
    RealtimeServer(std::string_view id, const Map& value);

    const string& getId() const { return id_; }
    const string& getWebSocketAddress() const { return ws_; }
    const string& getSecureWebSocketAddress() const { return wss_; }
    const string& getUdpAddress() const { return udp_; }

private:
    string id_;
    string ws_;
    string wss_;
    string udp_;
};

/// A group of realtime servers that share their sessions.
class RealtimeCluster {
public:
    RealtimeCluster(Client* client, std::string_view name, const Map& value);

    const string& getName() const { return name_; }
    std::size_t getServerCount() const { return servers_.size(); }
    const RealtimeServer* findServer(std::string_view id) const;

    /// A server is usable when it has the kind of WebSocket address that the client connects to.
    bool hasUsableServer() const;
    /// A usable server at random, or null.
    const RealtimeServer* pickServer() const;

private:
    bool isUsable(const RealtimeServer& server) const;

    Client* client_;
    string name_;
    vector<RealtimeServer> servers_;
};

/// The clusters and servers that it hands out last as long as it does.
class RealtimeConfiguration {
public:
    RealtimeConfiguration(Client* client, const Map& value);

    bool isEnabled() const { return enabled_; }
    const RealtimeCluster* findCluster(std::string_view name) const;
    /// A cluster with a usable server at random, or null.
    const RealtimeCluster* pickCluster() const;

private:
    Client* client_;
    bool enabled_;
    vector<RealtimeCluster> clusters_;
};

/// Which server code is deployed.
struct SSCDeployConfiguration {
    explicit SSCDeployConfiguration(const Map& value);

    string instance;
    string sha;
};

/// What the back end tells every client about itself. It never changes; a newer one replaces it whole.
class Configuration {
public:
    Configuration(Client* client, const Map& value);

    /// Neither is ever empty.
    std::shared_ptr<const RealtimeConfiguration> getRealtimeConfiguration() const { return realtime_; }
    std::shared_ptr<const SSCDeployConfiguration> getServerSideCodeDeploy() const { return serverSideCodeDeploy_; }

private:
    std::shared_ptr<const RealtimeConfiguration> realtime_;
    std::shared_ptr<const SSCDeployConfiguration> serverSideCodeDeploy_;
};

}  // namespace orvex
