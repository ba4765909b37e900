#include "orvex/models/Configuration.h"

#include <algorithm>
#include <bit>

#include "orvex/Client.h"

namespace orvex {
namespace {

/// Drawn by hand, since the standard distributions differ between libraries and equal seeds must choose alike.
std::size_t drawIndex(std::mt19937& generator, std::size_t count) {
    if (count == 1) return 0;
    const std::size_t mask = std::bit_ceil(count) - 1;
    std::size_t index = generator() & mask;
    while (index >= count) index = generator() & mask;
    return index;
}

template <class T, class Predicate>
const T* pickAtRandom(Client& client, const vector<T>& all, Predicate isCandidate) {
    vector<const T*> candidates;
    for (const T& each : all) {
        if (std::invoke(isCandidate, each)) candidates.push_back(&each);
    }
    return candidates.empty() ? nullptr : candidates[drawIndex(client.getRandomGenerator(), candidates.size())];
}

template <class T>
const T* findByName(const vector<T>& all, std::string_view name, const string& (T::*nameOf)() const) {
    const auto found = std::ranges::find_if(all, [&](const T& each) { return (each.*nameOf)() == name; });
    return found == all.end() ? nullptr : &*found;
}

}  // namespace

RealtimeServer::RealtimeServer(std::string_view id, const Map& value)
    : id_(id), ws_(value.getString("ws")), wss_(value.getString("wss")), udp_(value.getString("udp")) {}

RealtimeCluster::RealtimeCluster(Client* client, std::string_view name, const Map& value)
    : client_(client), name_(name) {
    for (const auto& [id, server] : value) servers_.emplace_back(id, Map::fromValue(server.get()));
}

const RealtimeServer* RealtimeCluster::findServer(std::string_view id) const {
    return findByName(servers_, id, &RealtimeServer::getId);
}

bool RealtimeCluster::isUsable(const RealtimeServer& server) const {
    if (!client_->getRealtime()) return false;
    const bool secure = client_->getOptions().realtime.useSecureWebsocket;
    return !(secure ? server.getSecureWebSocketAddress() : server.getWebSocketAddress()).empty();
}

bool RealtimeCluster::hasUsableServer() const {
    return std::ranges::any_of(servers_, [this](const RealtimeServer& server) { return isUsable(server); });
}

const RealtimeServer* RealtimeCluster::pickServer() const {
    return pickAtRandom(*client_, servers_, [this](const RealtimeServer& server) { return isUsable(server); });
}

RealtimeConfiguration::RealtimeConfiguration(Client* client, const Map& value)
    : client_(client), enabled_(value.getBool("enabled")) {
    for (const auto& [name, cluster] : Map::fromValue(value.get("servers"))) {
        clusters_.emplace_back(client, name, Map::fromValue(cluster.get()));
    }
}

const RealtimeCluster* RealtimeConfiguration::findCluster(std::string_view name) const {
    return findByName(clusters_, name, &RealtimeCluster::getName);
}

const RealtimeCluster* RealtimeConfiguration::pickCluster() const {
    return pickAtRandom(*client_, clusters_, &RealtimeCluster::hasUsableServer);
}

SSCDeployConfiguration::SSCDeployConfiguration(const Map& value)
    : instance(value.getString("instance")), sha(value.getString("sha")) {}

Configuration::Configuration(Client* client, const Map& value)
    : realtime_(makeShared<RealtimeConfiguration>(client, Map::fromValue(value.get("realtime")))),
      serverSideCodeDeploy_(makeShared<SSCDeployConfiguration>(Map::fromValue(value.get("server_side_code_deploy")))) {}

}  // namespace orvex
