/*
 * Exchanges datagrams with one peer over a non-blocking IPv4 socket. `connect` opens the socket
 * and fixes the peer, so `send` and `update` need no address. Reading happens only in `update`,
 * which must therefore be called regularly and passes on at most one datagram a call. Traffic in
 * both directions is noted in the pacer, which decides whether an update polls at all.
 */
#include "orvex/realtime/RawSocketsUDPTransport.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <optional>

namespace orvex {
namespace {

constexpr std::size_t kMaxDatagramSize = 8096;

// Splits at the first colon. The host must be a numeric IPv4 address, since inet_pton resolves no
// names, and the port must fit 16 bits: 65536 yields nothing.
std::optional<sockaddr_in> parseAddress(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == text.npos) return std::nullopt;

    std::uint16_t port = 0;
    sockaddr_in address{.sin_family = AF_INET};
    if (std::from_chars(text.data() + colon + 1, text.data() + text.size(), port).ec != std::errc() ||
        inet_pton(AF_INET, string(text.substr(0, colon)).c_str(), &address.sin_addr) != 1) {
        return std::nullopt;
    }
    address.sin_port = htons(port);
    return address;
}

}  // namespace

void RawSocketsUDPTransport::connect(std::string_view address) {
    disconnect();
    socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_UDP);
    if (socket_ == kNoSocket) return logger_.error("RawSocketsUDPTransport::connect - Failed to create socket");

    const std::optional<sockaddr_in> peer = parseAddress(address);
    if (!peer || ::connect(socket_, reinterpret_cast<const sockaddr*>(&*peer), sizeof *peer) != 0) {
        logger_.error("RawSocketsUDPTransport::connect - Failed to connect to server");
        disconnect();
    }
}

void RawSocketsUDPTransport::disconnect() {
    // The member is cleared as the descriptor is taken, so a repeated call closes nothing twice.
    if (socket_ != kNoSocket) close(std::exchange(socket_, kNoSocket));
}

bool RawSocketsUDPTransport::send(ByteSpan bytes) {
    pacer_.noteTraffic();
    if (::send(socket_, bytes.data(), bytes.size(), 0) >= 0) return true;
    logger_.error("RawSocketsUDPTransport::send - Failed to send data");
    return false;
}

void RawSocketsUDPTransport::update() {
    if (socket_ == kNoSocket || !pacer_.isDue(false)) return;

    // `poll` does the job of `select` without its limit on the descriptor's number.
    pollfd readable{.fd = socket_, .events = POLLIN};
    const int ready = poll(&readable, 1, 0);
    if (ready < 0) logger_.error("RawSocketsUDPTransport::update - select failed");
    if (ready <= 0) return;

    // recv discards whatever part of a datagram exceeds this size.
    Bytes datagram(kMaxDatagramSize);
    const ssize_t size = recv(socket_, datagram.data(), datagram.size(), 0);
    if (size < 0) return logger_.error("RawSocketsUDPTransport::update - recv failed");
    datagram.resize(static_cast<std::size_t>(size));
    pacer_.noteTraffic();
    // Calls a copy and touches no member afterwards, so the callback may replace itself or destroy
    // the transport.
    if (const auto callback = onMessage_) callback(datagram);
}

}  // namespace orvex
