#pragma once

#include <chrono>
#include <span>

#include "orvex/Types.h"

namespace orvex {

using ByteSpan = std::span<const std::uint8_t>;

/// When to look at a socket that nothing is due on but what may arrive. Each look is a system call, and a game without
/// a window runs many updates a millisecond: so while the link is busy, and for a while after its last traffic, every
/// update looks, and once it is quiet only one every few milliseconds does.
class SocketPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kBusyFor = std::chrono::milliseconds(250);
    static constexpr Clock::duration kQuietInterval = std::chrono::milliseconds(2);

    /// Something was sent, or has arrived.
    void noteTraffic() { lastTraffic_ = Clock::now(); }
    /// `underWay` is work that cannot wait, such as a connection being opened or bytes still to be written.
    bool isDue(bool underWay) {
        const Clock::time_point now = Clock::now();
        if (!underWay && now - lastTraffic_ >= kBusyFor && now - lastLook_ < kQuietInterval) return false;
        lastLook_ = now;
        return true;
    }

private:
    Clock::time_point lastTraffic_{}, lastLook_{};
};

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
