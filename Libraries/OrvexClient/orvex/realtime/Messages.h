#pragma once

#include <cstdint>
#include <memory>

#include "orvex/Types.h"
#include "orvex/models/Identity.h"

namespace orvex {

/// The type bytes of the messages from client to server. Code 4 has no name, and the layout of `Send`.
struct OutgoingMessages {
    enum Enum : int { Auth, Disconnect, Send, SendTo, LogicSend = 5, Join, Leave, TimeRequest };
};

/// The type bytes of the messages from server to client.
struct IncomingMessages {
    enum Enum : int {
        Receive,
        Joined,
        PlayerJoined,
        PlayerLeft,
        PlayerDisconnected,
        PlayerReconnected,
        Notification,
        TimeResponse,
        ReceiveLogic,
        AuthResponse,
        ServerDisconnect,
        ReceiveLongLogic,
    };
};

/// The first byte of a datagram, in both directions.
struct UdpMessages {
    enum Enum : int { Auth = 1, Message, Ping };
};

/// What a connection tells itself; never on the wire.
struct RealtimeEvents {
    enum Enum : int { Authenticated, Disconnected };
};

enum class RealtimePayloadKind : std::int32_t { Bytes, Value, Text };

/// A message of the family whose codes are `Enum`.
template <class Enum>
class Message {
public:
    virtual ~Message() = default;
    virtual int getType() const = 0;
};

using OutgoingMessage = Message<OutgoingMessages::Enum>;
using IncomingMessage = Message<IncomingMessages::Enum>;
using UdpFrame = Message<UdpMessages::Enum>;
using RealtimeEvent = Message<RealtimeEvents::Enum>;

/// Gives a class of messages its code.
template <auto Type, class Base = Message<decltype(Type)>>
struct MessageOfType : Base {
    using Base::Base;
    int getType() const final { return Type; }
};

// ---- Client to server

struct AuthMessage : MessageOfType<OutgoingMessages::Auth> {
    string apiKey;
    string accessToken;
    string accountId;
    Identity identity;
    /// Empty for a fresh connection; otherwise the one to resume.
    string connectionId;
    ValuePtr metadata;
};

struct DisconnectMessage : MessageOfType<OutgoingMessages::Disconnect> {};

struct SendMessage : OutgoingMessage {
    std::uint32_t sessionId = 0;
    RealtimePayloadKind kind = RealtimePayloadKind::Bytes;
    bool reliable = false;
    Bytes payload;
};

struct SendToMessage : MessageOfType<OutgoingMessages::SendTo, SendMessage> {
    string recipient;
};

struct LogicSendMessage : MessageOfType<OutgoingMessages::LogicSend, SendMessage> {};

struct JoinMessage : MessageOfType<OutgoingMessages::Join> {
    string sessionKey;
    string logicTypeName;
    ValuePtr options;
};

struct LeaveMessage : MessageOfType<OutgoingMessages::Leave> {
    std::uint32_t sessionId = 0;
};

struct TimeRequestMessage : MessageOfType<OutgoingMessages::TimeRequest> {
    std::uint8_t tag = 0;
    std::uint32_t sessionId = 0;
    apiframework::HiResDatetime requestTime;
    ValuePtr value;
};

// ---- Server to client

/// Belongs to one session.
struct SessionMessage : IncomingMessage {
    std::uint32_t sessionId = 0;
    ValuePtr data;
};

struct ReceiveMessageBase : SessionMessage {
    /// The whole byte from the wire, which may be none of the known kinds.
    RealtimePayloadKind kind = RealtimePayloadKind::Bytes;
    Bytes payload;
    /// The payload again, for the kind that matches.
    string text;
    ValuePtr value;
};

struct ReceiveMessage : MessageOfType<IncomingMessages::Receive, ReceiveMessageBase> {};
struct ReceiveLogicMessage : MessageOfType<IncomingMessages::ReceiveLogic, ReceiveMessageBase> {};

struct NotificationMessage : MessageOfType<IncomingMessages::Notification> {
    ValuePtr notification;
};

/// Its data is the session's state.
struct JoinedSessionMessage : MessageOfType<IncomingMessages::Joined, SessionMessage> {
    string sessionKey;
    bool success = false;
};

struct TimeResponseMessage : MessageOfType<IncomingMessages::TimeResponse, SessionMessage> {
    apiframework::HiResDatetime requestTime;
    apiframework::HiResDatetime serverTime;
};

/// Its data holds the player's "identity".
struct PlayerMessage : SessionMessage {
    string connectionId;
    string accountId;
};

struct PlayerJoinedMessage : MessageOfType<IncomingMessages::PlayerJoined, PlayerMessage> {};
struct PlayerLeftMessage : MessageOfType<IncomingMessages::PlayerLeft, PlayerMessage> {};
struct PlayerDisconnectedMessage : MessageOfType<IncomingMessages::PlayerDisconnected, PlayerMessage> {};
struct PlayerReconnectedMessage : MessageOfType<IncomingMessages::PlayerReconnected, PlayerMessage> {};

struct AuthResponseMessage : MessageOfType<IncomingMessages::AuthResponse> {
    bool success = false;
    string connectionId;
    /// 1 to 4 are the reasons why an access token is invalid, plus one.
    std::int32_t reason = 0;
};

/// The server asks the client to move to another one.
struct ServerDisconnectMessage : MessageOfType<IncomingMessages::ServerDisconnect> {
    std::uint16_t disconnectDelay = 0;
    /// In seconds from the disconnect.
    std::uint16_t reconnectDelay = 0;
    string clusterName;
    string serverName;
    ValuePtr value;
};

// ---- Events

struct AuthenticatedEvent : MessageOfType<RealtimeEvents::Authenticated> {
    explicit AuthenticatedEvent(std::shared_ptr<AuthResponseMessage> response) : response(std::move(response)) {}
    std::shared_ptr<AuthResponseMessage> response;
};

struct DisconnectedEvent : MessageOfType<RealtimeEvents::Disconnected> {};

// ---- Datagrams

struct UdpAuth : MessageOfType<UdpMessages::Auth> {
    /// Set for writing.
    const OutgoingMessage* outgoing = nullptr;
    /// Set by reading, unless the bytes inside are no message.
    std::shared_ptr<IncomingMessage> incoming;
    ValuePtr value;
};

struct UdpMessage : MessageOfType<UdpMessages::Message> {
    Bytes messageBytes;
    ValuePtr value;
};

struct UdpPing : MessageOfType<UdpMessages::Ping> {
    ValuePtr value;
};

}  // namespace orvex
