/*
 * Writes the fields that follow the type byte of each client-to-server message, in wire order, and
 * fills the registry that finds a writer by type code. MessageSerializerRegistry::writeMessage
 * puts down the type byte, looks up the writer and calls its `write`, which downcasts the message
 * and hands it to `writeFields`. The writers hold no state, so one shared registry serves all
 * callers. A failure is not reported here but stays in the buffer, where writeMessage checks for
 * it at the end.
 */
#include "orvex/BinaryValueCodec.h"
#include "orvex/realtime/MessageRegistry.h"

namespace orvex {
namespace {

using apiframework::ByteBuffer;

/// The writer of one class of messages.
template <class T>
class Serializer : public MessageWriter<OutgoingMessages::Enum> {
    // The cast is unchecked, so a writer may only be registered under codes whose message class is
    // T or derives from it.
    void write(ByteBuffer& buffer, const OutgoingMessage& message) const final {
        writeFields(buffer, static_cast<const T&>(message));
    }
    virtual void writeFields(ByteBuffer& buffer, const T& message) const = 0;
};

void writePayload(ByteBuffer& buffer, const SendMessage& message) {
    constexpr int kReliableFlag = 0x80, kKindMask = 0x0F;
    // The kind takes the low four bits and the reliable flag the top one: a reliable Text payload
    // (kind 2) gives 0x80 | 0x02 = 0x82, an unreliable Bytes payload 0x00.
    buffer.writeUInt8(static_cast<std::uint8_t>((message.reliable ? kReliableFlag : 0) |
                                                (static_cast<int>(message.kind) & kKindMask)));
    buffer.writeBytes(message.payload);
}

class AuthSerializer final : public Serializer<AuthMessage> {
    void writeFields(ByteBuffer& buffer, const AuthMessage& message) const override {
        buffer.writeHexBytes(message.apiKey);
        buffer.writeString(message.accessToken);
        buffer.writeHex(message.accountId);

        auto identity = std::make_unique<Map>();
        identity->set("username", message.identity.getUsername());
        identity->set("avatar", message.identity.getAvatar());
        Map details;
        details.set("identity", std::move(identity));
        details.set("connection", message.connectionId);
        // The message is const and keeps its metadata, so the map gets a clone. Without metadata
        // the key is left out altogether.
        if (message.metadata) details.set("metadata", message.metadata->clone());
        BinaryValueCodec::writeValue(&details, buffer);
    }
};

class DisconnectSerializer final : public Serializer<DisconnectMessage> {
    // The type byte is the whole message.
    void writeFields(ByteBuffer&, const DisconnectMessage&) const override {}
};

class SendSerializer final : public Serializer<SendMessage> {
    void writeFields(ByteBuffer& buffer, const SendMessage& message) const override {
        buffer.writeUInt32(message.sessionId);
        writePayload(buffer, message);
    }
};

class SendToSerializer final : public Serializer<SendToMessage> {
    void writeFields(ByteBuffer& buffer, const SendToMessage& message) const override {
        buffer.writeUInt32(message.sessionId);
        // The recipient stands between the session id and the payload; the rest matches a plain
        // send.
        buffer.writeString(message.recipient);
        writePayload(buffer, message);
    }
};

class JoinSerializer final : public Serializer<JoinMessage> {
    void writeFields(ByteBuffer& buffer, const JoinMessage& message) const override {
        // The logic type goes first, ahead of the session key, and through writeString8, unlike
        // the key.
        buffer.writeString8(message.logicTypeName);
        buffer.writeString(message.sessionKey);
        BinaryValueCodec::writeValue(message.options.get(), buffer);
    }
};

class LeaveSerializer final : public Serializer<LeaveMessage> {
    void writeFields(ByteBuffer& buffer, const LeaveMessage& message) const override {
        buffer.writeUInt32(message.sessionId);
    }
};

class TimeRequestSerializer final : public Serializer<TimeRequestMessage> {
    void writeFields(ByteBuffer& buffer, const TimeRequestMessage& message) const override {
        buffer.writeUInt8(message.tag);
        buffer.writeUInt32(message.sessionId);
        buffer.writeInt64(message.requestTime.milliseconds());
        BinaryValueCodec::writeValue(message.value.get(), buffer);
    }
};

}  // namespace

OutgoingSerializerRegistry::OutgoingSerializerRegistry() {
    using enum OutgoingMessages::Enum;
    constexpr int kUnnamedSend = 4;
    writers_[Auth] = std::make_unique<AuthSerializer>();
    writers_[Disconnect] = std::make_unique<DisconnectSerializer>();
    // Codes 2, 4 and 5 share one layout. The casts to int give the list a single element type.
    for (const int type : {int{Send}, kUnnamedSend, int{LogicSend}})
        writers_[type] = std::make_unique<SendSerializer>();
    writers_[SendTo] = std::make_unique<SendToSerializer>();
    writers_[Join] = std::make_unique<JoinSerializer>();
    writers_[Leave] = std::make_unique<LeaveSerializer>();
    writers_[TimeRequest] = std::make_unique<TimeRequestSerializer>();
}

const OutgoingSerializerRegistry& OutgoingSerializerRegistry::instance() {
    // Built on the first call; the language makes that initialization thread-safe.
    static const OutgoingSerializerRegistry registry;
    return registry;
}

}  // namespace orvex
