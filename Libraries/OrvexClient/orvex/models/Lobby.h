#pragma once

#include "orvex/models/Model.h"
#include "orvex/realtime/RealtimeLogic.h"

namespace orvex {

class RealtimeSession;

/// A named gathering place, whose chat runs as a session on one realtime cluster.
class Lobby final : public Model {
public:
    static constexpr std::string_view kTypeName = "Lobby";
    using Builder = IdBuilder<Lobby>;

    Lobby(Client* client, std::string_view id) : Model(kTypeName, client, id) {}

    /// Leaves an earlier session first. Unless the client is connected to the lobby's cluster, it only logs an error.
    void joinSession(RealtimeLogicType logicType = RealtimeLogicType::ChatLobby);
    void leaveSession();

    /// Empty while not joined.
    const std::shared_ptr<RealtimeSession>& getRealtimeSession() const { return realtimeSession_; }
    /// The logic of the session joined last, also after leaving it.
    std::shared_ptr<IRealtimeLogic> getLogic() const { return logic_; }

    string name;
    string slug;
    string templateSlug;
    string cluster;
    std::int32_t currentOccupancy = 0;

private:
    void resolve(ObjectBuilder& builder) override;

    std::shared_ptr<RealtimeSession> realtimeSession_;
    std::shared_ptr<IRealtimeLogic> logic_;
};

enum class LobbyCreatorType : std::int32_t { Invalid = -1, Admin, User };

/// A kind of lobby.
struct LobbyTemplate {
    explicit LobbyTemplate(const Value* value);

    string id;
    string slug;
    string name;
    std::int32_t maxOccupants = 0;
    /// Admin when the reply names none; Invalid for a name that is neither "admin" nor "user".
    LobbyCreatorType creatorType = LobbyCreatorType::Admin;
};

}  // namespace orvex
