#pragma once

#include <optional>

#include "apiframework/ByteBuffer.h"
#include "orvex/realtime/Messages.h"

namespace orvex {

/// Writes what follows a message's type byte.
template <class Enum>
class MessageWriter {
public:
    virtual ~MessageWriter() = default;
    virtual void write(apiframework::ByteBuffer& buffer, const Message<Enum>& message) const = 0;
};

/// Reads what follows a message's type byte. The registry drops the result if the buffer has failed.
template <class Enum>
class MessageReader {
public:
    virtual ~MessageReader() = default;
    virtual std::shared_ptr<Message<Enum>> read(int type, apiframework::ByteBuffer& buffer) const = 0;
};

/// Turns the messages of one family into bytes and back, by their type codes.
template <class Enum>
class MessageSerializerRegistry {
public:
    /// Empty for an unknown code and for a message that is cut short or damaged. Bytes after it are ignored.
    std::shared_ptr<Message<Enum>> readMessage(Bytes bytes) const {
        apiframework::Stream stream(bytes);
        apiframework::ByteBuffer buffer(stream);
        const auto reader = readers_.find(buffer.readUInt8());
        if (reader == readers_.end()) return nullptr;
        std::shared_ptr<Message<Enum>> message = reader->second->read(reader->first, buffer);
        return buffer.hasFailed() ? nullptr : message;
    }

    /// Nothing when a text or a payload is too long for its length prefix.
    std::optional<Bytes> writeMessage(const Message<Enum>& message) const {
        Bytes bytes;
        apiframework::Stream stream(bytes);
        apiframework::ByteBuffer buffer(stream);
        buffer.writeUInt8(static_cast<std::uint8_t>(message.getType()));
        if (const auto writer = writers_.find(message.getType()); writer != writers_.end()) {
            writer->second->write(buffer, message);
        }
        if (buffer.hasFailed()) return std::nullopt;
        return bytes;
    }

protected:
    // The shared registries outlive any allocation hooks, so these use the standard allocator.
    std::map<int, std::unique_ptr<const MessageReader<Enum>>> readers_;
    std::map<int, std::unique_ptr<const MessageWriter<Enum>>> writers_;
};

class OutgoingSerializerRegistry final : public MessageSerializerRegistry<OutgoingMessages::Enum> {
public:
    static const OutgoingSerializerRegistry& instance();

private:
    OutgoingSerializerRegistry();
};

class IncomingSerializerRegistry final : public MessageSerializerRegistry<IncomingMessages::Enum> {
public:
    static const IncomingSerializerRegistry& instance();

private:
    IncomingSerializerRegistry();
};

class UdpMessageRegistry final : public MessageSerializerRegistry<UdpMessages::Enum> {
public:
    UdpMessageRegistry();
};

}  // namespace orvex
