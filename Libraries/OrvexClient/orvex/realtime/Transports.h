#pragma once

#include <span>

#include "orvex/Types.h"

namespace orvex {

using ByteSpan = std::span<const std::uint8_t>;

/// A polled WebSocket client. Its callbacks run inside `update` or `disconnect`, and may do anything to the transport,
/// destroying it included.
class WebsocketTransport : public HookAllocated {
public:
    virtual ~WebsocketTransport() = default;

    virtual void initialize() = 0;
    /// Takes "ws://host:port" or "wss://host:port". A later update opens the link.
    virtual void connect(std::string_view url) = 0;
    /// Reports the disconnection even when nothing was connected.
    virtual void disconnect() = 0;
    virtual void shutdown() = 0;
    virtual bool isConnected() const = 0;
    /// Never blocks.
    virtual void update() = 0;
    virtual void sendPing() = 0;
    /// True means queued. The bytes travel as one binary message.
    virtual bool send(ByteSpan bytes) = 0;

    virtual void setOnConnected(function<void()> callback) = 0;
    virtual void setOnDisconnected(function<void()> callback) = 0;
    virtual void setOnMessage(function<void(Bytes&)> callback) = 0;
    virtual void setOnError(function<void()> callback) = 0;
};

/// A polled datagram socket. Its callback runs inside `update`, and may destroy the transport.
class UDPTransport : public HookAllocated {
public:
    virtual ~UDPTransport() = default;

    /// Takes "a.b.c.d:port"; names are not resolved.
    virtual void connect(std::string_view address) = 0;
    virtual void disconnect() = 0;
    virtual bool send(ByteSpan bytes) = 0;
    /// Takes at most one datagram, and never blocks.
    virtual void update() = 0;
    virtual void setOnMessage(function<void(Bytes&)> callback) = 0;
};

}  // namespace orvex
