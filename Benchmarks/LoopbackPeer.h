#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string_view>

#include "Core/CoreTypes.h"

/// A socket to the port from 127.0.0.1, as every local program's is, with all of that sent; with a small receive
/// buffer, so that what it does not read soon stops the server's writes.
inline int ConnectFromLoopback(int32 Port, std::string_view Sent) {
    const int Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int Small = 4096;
    ::setsockopt(Socket, SOL_SOCKET, SO_RCVBUF, &Small, sizeof Small);
    sockaddr_in Address{.sin_family = AF_INET, .sin_port = htons(uint16(Port))};
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address) != 0) return Socket;
    for (size_t Gone = 0; Gone < Sent.size();) {
        const ssize_t Count = ::send(Socket, Sent.data() + Gone, Sent.size() - Gone, MSG_NOSIGNAL);
        if (Count <= 0) break;
        Gone += size_t(Count);
    }
    return Socket;
}
