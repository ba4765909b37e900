#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "Core/CoreTypes.h"

struct lws;
struct lws_context;

/// Exchanges whole binary messages with WebSocket clients on loopback. It has no thread: its owner calls `Poll`, and
/// the callbacks run in there. Only `Wake` may be called from another thread.
class FWebSocketServer {
public:
    using FClientId = uint64;

    /// Port 0 picks a free one. Throws `std::runtime_error` when it cannot listen.
    explicit FWebSocketServer(int32 Port = 0);
    ~FWebSocketServer();
    FWebSocketServer(const FWebSocketServer&) = delete;
    FWebSocketServer& operator=(const FWebSocketServer&) = delete;

    int32 GetPort() const { return m_Port; }
    FString GetUrl() const;

    enum class EWait { No, ForAnEvent };
    void Poll(EWait Wait);
    /// Ends a waiting `Poll`.
    void Wake();

    void Send(FClientId Client, std::string_view Message);
    /// After what was sent to it has gone out.
    void Close(FClientId Client);

    std::function<void(FClientId Client, const FString& Message)> OnMessage;
    std::function<void(FClientId Client)> OnClosed;

private:
    friend struct FWebSocketProtocol;

    struct FClient {
        lws* Socket = nullptr;
        FString Incoming;
        std::deque<FString> Outgoing;
        bool bClosing = false;
    };

    /// These two tell whether the connection may stay.
    bool Receive(FClientId Id, std::string_view Fragment);
    bool WriteNext(FClientId Id);

    lws_context* m_Context = nullptr;
    int32 m_Port = 0;
    FClientId m_LastId = 0;
    std::map<FClientId, FClient> m_Clients;
};
