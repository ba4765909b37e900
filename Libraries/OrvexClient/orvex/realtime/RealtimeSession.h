#pragma once

#include "orvex/realtime/Messages.h"
#include "orvex/realtime/RealtimeLogic.h"

namespace orvex {

class Realtime;

struct RealtimePlayer {
    enum class State : std::int32_t { Connected, Disconnected };

    explicit RealtimePlayer(const PlayerMessage& message);
    /// From an entry of a session's "players".
    explicit RealtimePlayer(const Map& entry);

    State state = State::Disconnected;
    /// The player's connection id on the realtime server.
    string connection;
    /// The player's account id.
    string id;
    Identity identity;
};

/// A named group on the realtime server, such as the members of a lobby. `Realtime::joinSession` makes them.
class RealtimeSession : public std::enable_shared_from_this<RealtimeSession> {
public:
    using PlayerPtr = std::shared_ptr<RealtimePlayer>;

    RealtimeSession(Client* client, std::string_view sessionKey);

    static std::string_view logicTypeName(RealtimeLogicType logicType);
    /// Empty for an unknown type.
    static std::shared_ptr<IRealtimeLogic> createLogic(const std::shared_ptr<RealtimeSession>& session,
                                                       RealtimeLogicType logicType);

    /// Sends nothing while a join is pending. The joined listeners hear the result.
    std::shared_ptr<IRealtimeLogic> join(RealtimeLogicType logicType, const Value* options);
    /// Nothing is sent to or delivered from the session afterwards. A pending join is left as soon as it is answered.
    void leave();
    /// To the session's logic on the server. False unless it is joined and the message went out.
    bool sendLogic(RealtimePayloadKind kind, bool reliable, Bytes payload);
    bool sendLogicText(std::string_view text, bool reliable);
    void onMessage(const SessionMessage& message);

    bool isJoined() const { return joined_; }
    bool isJoinPending() const { return joinPending_; }
    const std::shared_ptr<IRealtimeLogic>& getLogic() const { return logic_; }
    /// By connection id.
    const map<string, PlayerPtr>& getPlayers() const { return players_; }
    /// In milliseconds, as of the last time response.
    std::int64_t getLatency() const { return latency_; }
    std::int64_t getClockOffset() const { return clockOffset_; }

    Listeners<const Bytes&> bytesListeners;
    Listeners<const string&> textListeners;
    /// The value lasts only for the call.
    Listeners<const Value*> valueListeners;
    Listeners<PlayerPtr> playerJoinedListeners;
    Listeners<PlayerPtr> playerDisconnectedListeners;
    Listeners<PlayerPtr> playerLeftListeners;
    Listeners<PlayerPtr> playerReconnectedListeners;
    Listeners<bool> joinedListeners;

private:
    /// Null once the client is gone, which a session may well outlive.
    Realtime* getRealtime() const;

    void onJoined(const JoinedSessionMessage& message);
    void onPlayerMessage(const PlayerMessage& message);
    void onReceive(const ReceiveMessageBase& message);
    void onReceiveLogic(const ReceiveMessageBase& message);
    void onTimeResponse(const TimeResponseMessage& message);

    void addPlayer(const PlayerPtr& player);
    void removePlayer(const PlayerPtr& player);
    void setPlayers(const List* entries);
    void setPlayerState(const PlayerPtr& player, RealtimePlayer::State state);

    Client* client_;
    std::weak_ptr<const void> clientLifetime_;
    string sessionKey_;
    std::uint32_t sessionId_ = 0;
    bool joined_ = false;
    bool joinPending_ = false;
    bool leaveWhenJoined_ = false;
    std::shared_ptr<IRealtimeLogic> logic_;
    map<string, PlayerPtr> players_;
    std::int64_t latency_ = 0;
    std::int64_t clockOffset_ = 0;
};

}  // namespace orvex
