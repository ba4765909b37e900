#include <fmt/core.h>

#include "orvex/models/Configuration.h"
#include "orvex/realtime/RealtimeConnection.h"

namespace orvex {
namespace {

constexpr std::int64_t kSilenceLimitSeconds = 90;

}  // namespace

RealtimeUDPConnection::RealtimeUDPConnection(Client* client, UDPTransport& transport, const RealtimeOptions& options)
    : RealtimeConnection(client, options.clock), transport_(transport), lastActivity_(clock_()) {
    transport.setOnMessage([this](Bytes& datagram) { onData(datagram); });
}

void RealtimeUDPConnection::sendPing() {
    if (!isAuthenticated()) return;
    if (lastActivity_ + kSilenceLimitSeconds <= clock_()) return handleEvent(DisconnectedEvent());
    logger_.debug("RealtimeUDPConnection: Sending ping.");
    sendFrame(UdpPing());
}

bool RealtimeUDPConnection::send(ByteSpan bytes, bool reliable) {
    if (reliable) {
        logger_.error("RealtimeUDPConnection::send - Cannot send reliable message over this connection.");
        return false;
    }
    UdpMessage frame;
    frame.messageBytes.assign(bytes.begin(), bytes.end());
    return sendFrame(frame);
}

void RealtimeUDPConnection::connect(const RealtimeServer& server) {
    if (!isSignedIn()) return;
    lastActivity_ = clock_();
    logger_.logParts(apiframework::LogLevel::Debug, "RealtimeUDPConnection: Connecting to ", server.getUdpAddress());
    transport_.connect(server.getUdpAddress());
    authenticate();
}

void RealtimeUDPConnection::authenticate() {
    const AuthMessage message = buildAuthMessage();
    UdpAuth frame;
    frame.outgoing = &message;
    sendFrame(frame);
}

bool RealtimeUDPConnection::sendFrame(const UdpFrame& frame) {
    const std::optional<Bytes> bytes = frames_.writeMessage(frame);
    return bytes && transport_.send(*bytes);
}

void RealtimeUDPConnection::onData(Bytes& datagram) {
    const std::shared_ptr<UdpFrame> frame = frames_.readMessage(std::move(datagram));
    if (!frame || isClientGone()) return;

    if (frame->getType() == UdpMessages::Auth) {
        const auto response = std::dynamic_pointer_cast<AuthResponseMessage>(static_cast<UdpAuth&>(*frame).incoming);
        if (!response) return;
        logger_.debug("RealtimeUDPConnection: Auth Response received.");
        handleEvent(AuthenticatedEvent(response));
    } else if (frame->getType() == UdpMessages::Message) {
        logger_.debug(fmt::format("RealtimeUDPConnection: Message received, type {}", frame->getType()));
        onMessage(IncomingSerializerRegistry::instance().readMessage(static_cast<UdpMessage&>(*frame).messageBytes));
    } else {
        lastActivity_ = clock_();
    }
}

}  // namespace orvex
