#include "orvex/realtime/RealtimeSession.h"

#include "orvex/Client.h"
#include "orvex/realtime/Realtime.h"

namespace orvex {

RealtimePlayer::RealtimePlayer(const PlayerMessage& message)
    : connection(message.connectionId),
      id(message.accountId),
      identity(Map::fromValue(Map::fromValue(message.data.get()).get("identity"))) {}

RealtimePlayer::RealtimePlayer(const Map& entry)
    : state(entry.getString("state") == "connected" ? State::Connected : State::Disconnected),
      connection(entry.getString("connection")),
      id(entry.getString("id")),
      identity(Map::fromValue(entry.get("identity"))) {}

RealtimeSession::RealtimeSession(Client* client, std::string_view sessionKey)
    : client_(client), clientLifetime_(client->getLifetime()), sessionKey_(sessionKey) {}

std::string_view RealtimeSession::logicTypeName(RealtimeLogicType logicType) {
    switch (logicType) {
        case RealtimeLogicType::ChatLobby: return "chat-lobby";
        case RealtimeLogicType::AdvancedChatLobby: return "advanced-chat-lobby";
        case RealtimeLogicType::AdvancedChatClan: return "advanced-chat-clan";
        case RealtimeLogicType::Match: return "match";
        case RealtimeLogicType::ChatMatch: return "chat-match";
    }
    return "unknown";
}

std::shared_ptr<IRealtimeLogic> RealtimeSession::createLogic(const std::shared_ptr<RealtimeSession>& session,
                                                             RealtimeLogicType logicType) {
    switch (logicType) {
        case RealtimeLogicType::ChatLobby:
        case RealtimeLogicType::ChatMatch: return makeShared<ChatLogic>(session);
        case RealtimeLogicType::AdvancedChatLobby:
        case RealtimeLogicType::AdvancedChatClan: return makeShared<AdvancedChatLogic>(session);
        case RealtimeLogicType::Match: return makeShared<MatchLogic>(session);
    }
    return nullptr;
}

Realtime* RealtimeSession::getRealtime() const {
    return clientLifetime_.expired() ? nullptr : client_->getRealtime();
}

std::shared_ptr<IRealtimeLogic> RealtimeSession::join(RealtimeLogicType logicType, const Value* options) {
    leaveWhenJoined_ = false;
    if (joinPending_ || !getRealtime()) return logic_;

    JoinMessage message;
    message.sessionKey = sessionKey_;
    message.logicTypeName = logicTypeName(logicType);
    message.options = cloneValue(options);
    getRealtime()->send(message, true);
    joinPending_ = true;
    return logic_ = createLogic(shared_from_this(), logicType);
}

void RealtimeSession::leave() {
    leaveWhenJoined_ = joinPending_;
    if (!std::exchange(joined_, false) || !getRealtime()) return;

    LeaveMessage message;
    message.sessionId = sessionId_;
    getRealtime()->send(message, true);
    getRealtime()->forgetSession(*this);
}

bool RealtimeSession::sendLogic(RealtimePayloadKind kind, bool reliable, Bytes payload) {
    if (!joined_ || !getRealtime()) return false;

    LogicSendMessage message;
    message.sessionId = sessionId_;
    message.kind = kind;
    message.reliable = reliable;
    message.payload = std::move(payload);
    return getRealtime()->send(message, reliable);
}

bool RealtimeSession::sendLogicText(std::string_view text, bool reliable) {
    return sendLogic(RealtimePayloadKind::Text, reliable, Bytes(text.begin(), text.end()));
}

void RealtimeSession::onMessage(const SessionMessage& message) {
    switch (message.getType()) {
        case IncomingMessages::Joined: return onJoined(static_cast<const JoinedSessionMessage&>(message));
        case IncomingMessages::Receive: return onReceive(static_cast<const ReceiveMessage&>(message));
        case IncomingMessages::ReceiveLogic: return onReceiveLogic(static_cast<const ReceiveLogicMessage&>(message));
        case IncomingMessages::TimeResponse: return onTimeResponse(static_cast<const TimeResponseMessage&>(message));
        default: return onPlayerMessage(static_cast<const PlayerMessage&>(message));
    }
}

void RealtimeSession::onJoined(const JoinedSessionMessage& message) {
    joinPending_ = false;
    joined_ = message.success;
    sessionId_ = message.sessionId;
    if (leaveWhenJoined_) return leave();

    setPlayers(valueAs<List>(Map::fromValue(message.data.get()).get("players")));
    notifyAll(joinedListeners, message.success);
}

void RealtimeSession::onPlayerMessage(const PlayerMessage& message) {
    const PlayerPtr player = makeShared<RealtimePlayer>(message);
    switch (message.getType()) {
        case IncomingMessages::PlayerJoined: addPlayer(player); return notifyAll(playerJoinedListeners, player);
        case IncomingMessages::PlayerLeft: removePlayer(player); return notifyAll(playerLeftListeners, player);
        case IncomingMessages::PlayerDisconnected:
            setPlayerState(player, RealtimePlayer::State::Disconnected);
            return notifyAll(playerDisconnectedListeners, player);
        case IncomingMessages::PlayerReconnected:
            setPlayerState(player, RealtimePlayer::State::Connected);
            return notifyAll(playerReconnectedListeners, player);
    }
}

void RealtimeSession::onReceive(const ReceiveMessageBase& message) {
    switch (message.kind) {
        case RealtimePayloadKind::Bytes: return notifyAll(bytesListeners, message.payload);
        case RealtimePayloadKind::Value: return notifyAll(valueListeners, message.value.get());
        case RealtimePayloadKind::Text: return notifyAll(textListeners, message.text);
    }
}

void RealtimeSession::onReceiveLogic(const ReceiveMessageBase& message) {
    // A listener may join again, which replaces the logic.
    const std::shared_ptr<IRealtimeLogic> logic = logic_;
    if (!logic) return;
    switch (message.kind) {
        case RealtimePayloadKind::Bytes: return logic->onBinaryMessage(message.payload);
        case RealtimePayloadKind::Value: return logic->onValueMessage(message.value.get());
        case RealtimePayloadKind::Text: return logic->onTextMessage(message.text);
    }
}

void RealtimeSession::onTimeResponse(const TimeResponseMessage& message) {
    const std::int64_t now = apiframework::HiResDatetime::now().milliseconds();
    latency_ = now - message.requestTime.milliseconds();
    clockOffset_ = message.serverTime.milliseconds() - now - latency_ / 2;
}

void RealtimeSession::addPlayer(const PlayerPtr& player) {
    players_.emplace(player->connection, player);
    if (logic_) logic_->onPlayerJoined(player);
}

void RealtimeSession::removePlayer(const PlayerPtr& player) {
    if (players_.erase(player->connection) > 0 && logic_) logic_->onPlayerLeft(player);
}

void RealtimeSession::setPlayers(const List* entries) {
    if (!entries) return;
    for (const ValuePtr& entry : *entries) {
        if (const Map* fields = valueAs<Map>(entry.get())) addPlayer(makeShared<RealtimePlayer>(*fields));
    }
}

void RealtimeSession::setPlayerState(const PlayerPtr& player, RealtimePlayer::State state) {
    if (const auto kept = players_.find(player->connection); kept != players_.end()) {
        kept->second->state = state;
    } else {
        player->state = state;
        addPlayer(player);
    }
}

}  // namespace orvex
