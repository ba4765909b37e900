#include "orvex/BinaryValueCodec.h"
#include "orvex/realtime/MessageRegistry.h"

namespace orvex {
namespace {

using apiframework::ByteBuffer;
using apiframework::HiResDatetime;
using Reader = MessageReader<IncomingMessages::Enum>;

constexpr std::size_t kAccountIdBytes = 12;

/// The value at the start of a block. Damage to it fails the message that the block came in.
ValuePtr decodeBlock(Bytes& block, ByteBuffer& message) {
    apiframework::Stream stream(block);
    ByteBuffer buffer(stream);
    ValuePtr value = BinaryValueCodec::readValue(buffer);
    if (buffer.hasFailed()) message.markFailed();
    return value;
}

template <class T>
std::shared_ptr<T> readReceive(ByteBuffer& buffer, bool longPayload) {
    auto message = makeShared<T>();
    message->sessionId = buffer.readUInt32();
    message->kind = static_cast<RealtimePayloadKind>(buffer.readUInt8());
    longPayload ? buffer.readBytes32(message->payload) : buffer.readBytes(message->payload);

    if (message->kind == RealtimePayloadKind::Value) message->value = decodeBlock(message->payload, buffer);
    if (message->kind == RealtimePayloadKind::Text)
        message->text.assign(message->payload.begin(), message->payload.end());
    return message;
}

class ReceiveSerialize final : public Reader {
    std::shared_ptr<IncomingMessage> read(int, ByteBuffer& buffer) const override {
        return readReceive<ReceiveMessage>(buffer, false);
    }
};

class ReceiveLogicSerializer final : public Reader {
    std::shared_ptr<IncomingMessage> read(int type, ByteBuffer& buffer) const override {
        return readReceive<ReceiveLogicMessage>(buffer, type == IncomingMessages::ReceiveLongLogic);
    }
};

class JoinedSerialize final : public Reader {
    std::shared_ptr<IncomingMessage> read(int, ByteBuffer& buffer) const override {
        auto message = makeShared<JoinedSessionMessage>();
        message->sessionId = buffer.readUInt32();
        buffer.readString(message->sessionKey);
        message->success = buffer.readUInt8() != 0;
        message->data = BinaryValueCodec::readValue(buffer);
        return message;
    }
};

class PlayerSerialize final : public Reader {
    std::shared_ptr<IncomingMessage> read(int type, ByteBuffer& buffer) const override {
        const std::shared_ptr<PlayerMessage> message = create(type);
        if (!message) return nullptr;
        message->sessionId = buffer.readUInt32();
        buffer.readString(message->connectionId);
        buffer.readHex(kAccountIdBytes, message->accountId);
        message->data = BinaryValueCodec::readValue(buffer);
        return message;
    }

    static std::shared_ptr<PlayerMessage> create(int type) {
        switch (type) {
            case IncomingMessages::PlayerJoined: return makeShared<PlayerJoinedMessage>();
            case IncomingMessages::PlayerLeft: return makeShared<PlayerLeftMessage>();
            case IncomingMessages::PlayerDisconnected: return makeShared<PlayerDisconnectedMessage>();
            case IncomingMessages::PlayerReconnected: return makeShared<PlayerReconnectedMessage>();
            default: return nullptr;
        }
    }
};

class NotificationSerializer final : public Reader {
    std::shared_ptr<IncomingMessage> read(int, ByteBuffer& buffer) const override {
        Bytes block;
        buffer.readBytes(block);
        auto message = makeShared<NotificationMessage>();
        message->notification = decodeBlock(block, buffer);
        return message;
    }
};

class TimeResponseSerialize final : public Reader {
    std::shared_ptr<IncomingMessage> read(int, ByteBuffer& buffer) const override {
        auto message = makeShared<TimeResponseMessage>();
        message->sessionId = buffer.readUInt32();
        message->requestTime = HiResDatetime::fromMilliseconds(buffer.readInt64());
        message->serverTime = HiResDatetime::fromMilliseconds(buffer.readInt64());
        message->data = BinaryValueCodec::readValue(buffer);
        return message;
    }
};

class AuthResponseSerialize final : public Reader {
    std::shared_ptr<IncomingMessage> read(int, ByteBuffer& buffer) const override {
        auto message = makeShared<AuthResponseMessage>();
        message->success = buffer.readUInt8() == 1;
        buffer.readString(message->connectionId);
        message->reason = buffer.readUInt16();
        return message;
    }
};

class ServerDisconnectSerialize final : public Reader {
    std::shared_ptr<IncomingMessage> read(int, ByteBuffer& buffer) const override {
        auto message = makeShared<ServerDisconnectMessage>();
        message->disconnectDelay = buffer.readUInt16();
        message->reconnectDelay = buffer.readUInt16();
        buffer.readString(message->clusterName);
        buffer.readString(message->serverName);
        message->value = BinaryValueCodec::readValue(buffer);
        return message;
    }
};

}  // namespace

IncomingSerializerRegistry::IncomingSerializerRegistry() {
    using enum IncomingMessages::Enum;
    readers_[Receive] = std::make_unique<ReceiveSerialize>();
    readers_[Joined] = std::make_unique<JoinedSerialize>();
    for (const int type : {PlayerJoined, PlayerLeft, PlayerDisconnected, PlayerReconnected}) {
        readers_[type] = std::make_unique<PlayerSerialize>();
    }
    readers_[Notification] = std::make_unique<NotificationSerializer>();
    readers_[TimeResponse] = std::make_unique<TimeResponseSerialize>();
    for (const int type : {ReceiveLogic, ReceiveLongLogic}) readers_[type] = std::make_unique<ReceiveLogicSerializer>();
    readers_[AuthResponse] = std::make_unique<AuthResponseSerialize>();
    readers_[ServerDisconnect] = std::make_unique<ServerDisconnectSerialize>();
}

const IncomingSerializerRegistry& IncomingSerializerRegistry::instance() {
    static const IncomingSerializerRegistry registry;
    return registry;
}

}  // namespace orvex
