/*
 * Declares the UDP transport, which owns a single socket descriptor: kNoSocket marks its absence,
 * and the destructor closes one that is still open. The logger is only referenced, so it must
 * outlive the transport.
 */
#pragma once

#include "apiframework/Logger.h"
#include "orvex/realtime/Transports.h"

namespace orvex {

class RawSocketsUDPTransport final : public UDPTransport {
public:
    explicit RawSocketsUDPTransport(apiframework::Logger& logger) : logger_(logger) {}
    ~RawSocketsUDPTransport() override { disconnect(); }

    void connect(std::string_view address) override;
    void disconnect() override;
    bool send(ByteSpan bytes) override;
    void update() override;
    void setOnMessage(function<void(Bytes&)> callback) override { onMessage_ = std::move(callback); }

private:
    static constexpr int kNoSocket = -1;

    apiframework::Logger& logger_;
    int socket_ = kNoSocket;
    SocketPacer pacer_;
    function<void(Bytes&)> onMessage_;
};

}  // namespace orvex
