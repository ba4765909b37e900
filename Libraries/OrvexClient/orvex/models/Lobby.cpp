#include "orvex/models/Lobby.h"

#include "orvex/Client.h"
#include "orvex/models/Configuration.h"
#include "orvex/realtime/Realtime.h"
#include "orvex/realtime/RealtimeSession.h"

namespace orvex {
namespace {

LobbyCreatorType creatorTypeFromText(std::string_view text) {
    using enum LobbyCreatorType;
    return enumFromText(text, Invalid, {{"admin", Admin}, {"user", User}});
}

}  // namespace

void Lobby::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    in.read("slug", slug);
    in.read("current_occupancy", currentOccupancy, Integer::toInt32);
    in.read("name", name);
    in.read("template_slug", templateSlug);
    in.read("cluster", cluster);
}

void Lobby::joinSession(RealtimeLogicType logicType) {
    apiframework::Logger& logger = getClient()->getLogger();
    Realtime* realtime = getClient()->getRealtime();
    const RealtimeCluster* connected = realtime && realtime->isConnected() ? realtime->getCurrentCluster() : nullptr;
    if (!connected) {
        logger.error("Could not join lobby session, not connected to realtime");
        return;
    }
    if (connected->getName() != cluster) {
        logger.logParts(apiframework::LogLevel::Error, "Attempting to join a lobby on cluster ", cluster,
                        " while connected to ", connected->getName());
        return;
    }
    leaveSession();
    realtimeSession_ = realtime->joinSession(logicType, getId(), &Map::fromValue(nullptr));
    logic_ = realtimeSession_->getLogic();
}

void Lobby::leaveSession() {
    if (const auto session = std::exchange(realtimeSession_, nullptr)) session->leave();
}

LobbyTemplate::LobbyTemplate(const Value* value) {
    const FieldReader in(value);
    in.read("id", id);
    in.read("slug", slug);
    in.read("name", name);
    in.read("max_occupants", maxOccupants);
    in.read("creator_type", creatorType, creatorTypeFromText);
}

}  // namespace orvex
