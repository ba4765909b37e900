#include "orvex/BinaryValueCodec.h"
#include "orvex/realtime/MessageRegistry.h"

namespace orvex {
namespace {

using apiframework::ByteBuffer;
using Reader = MessageReader<UdpMessages::Enum>;
using Writer = MessageWriter<UdpMessages::Enum>;

class UdpAuthReader final : public Reader {
    std::shared_ptr<UdpFrame> read(int, ByteBuffer& buffer) const override {
        Bytes inner;
        buffer.readBytes(inner);
        auto frame = makeShared<UdpAuth>();
        frame->incoming = IncomingSerializerRegistry::instance().readMessage(std::move(inner));
        frame->value = BinaryValueCodec::readValue(buffer);
        return frame;
    }
};

class UdpAuthWriter final : public Writer {
    void write(ByteBuffer& buffer, const UdpFrame& frame) const override {
        const auto& auth = static_cast<const UdpAuth&>(frame);
        const std::optional<Bytes> inner = OutgoingSerializerRegistry::instance().writeMessage(*auth.outgoing);
        if (!inner) return buffer.markFailed();
        buffer.writeBytes(*inner);
        BinaryValueCodec::writeValue(auth.value.get(), buffer);
    }
};

class UdpMessageReader final : public Reader {
    std::shared_ptr<UdpFrame> read(int, ByteBuffer& buffer) const override {
        auto frame = makeShared<UdpMessage>();
        buffer.readBytes(frame->messageBytes);
        frame->value = BinaryValueCodec::readValue(buffer);
        return frame;
    }
};

class UdpMessageWriter final : public Writer {
    void write(ByteBuffer& buffer, const UdpFrame& frame) const override {
        const auto& message = static_cast<const UdpMessage&>(frame);
        buffer.writeBytes(message.messageBytes);
        BinaryValueCodec::writeValue(message.value.get(), buffer);
    }
};

class UdpPingReader final : public Reader {
    std::shared_ptr<UdpFrame> read(int, ByteBuffer& buffer) const override {
        auto frame = makeShared<UdpPing>();
        frame->value = BinaryValueCodec::readValue(buffer);
        return frame;
    }
};

class UdpPingWriter final : public Writer {
    void write(ByteBuffer& buffer, const UdpFrame& frame) const override {
        BinaryValueCodec::writeValue(static_cast<const UdpPing&>(frame).value.get(), buffer);
    }
};

}  // namespace

UdpMessageRegistry::UdpMessageRegistry() {
    readers_[UdpMessages::Auth] = std::make_unique<UdpAuthReader>();
    readers_[UdpMessages::Message] = std::make_unique<UdpMessageReader>();
    readers_[UdpMessages::Ping] = std::make_unique<UdpPingReader>();
    writers_[UdpMessages::Auth] = std::make_unique<UdpAuthWriter>();
    writers_[UdpMessages::Message] = std::make_unique<UdpMessageWriter>();
    writers_[UdpMessages::Ping] = std::make_unique<UdpPingWriter>();
}

}  // namespace orvex
