#pragma once

#include <map>
#include <mutex>
#include <thread>

#include "Frame/RealtimeServer.h"
#include "WebSocketServer.h"

class FService;

/// Runs the chat rooms on a thread of their own, and is what the rest of the back end sees of them.
class FRealtimeHost final : public IRealtimeServer {
public:
    explicit FRealtimeHost(FService& Service);
    ~FRealtimeHost() override;

    /// Stopping drops every connection and forgets the rooms. The address stays in the configuration, and is used
    /// again unless another program has taken its port meanwhile; then the configuration gives the new one.
    void Stop();
    void Start();

    FString GetUrl() const override;
    void Push(const FString& AccountId, const FJsonValue& Notification) override;
    int32 GetOccupancy(const FString& LobbyId) const override;
    /// Has the deadlines and the tokens looked at now: the clock has moved, or a token has gone.
    void Wake() override;
    /// A line from a player who has no connection, in every lobby that someone is in.
    void Say(const FString& AccountId, const FJsonValue& Identity, const FString& Text);

private:
    void Serve(std::stop_token StopToken, FWebSocketServer& Sockets);

    FService& m_Service;
    std::jthread m_Thread;

    mutable std::mutex m_Lock;
    std::unique_ptr<FWebSocketServer> m_Sockets;
    int32 m_Port = 0;
    FString m_Url;
    std::vector<std::pair<FString, FJsonValue>> m_Pushes;
    struct FLine {
        FString AccountId;
        FJsonValue Identity;
        FString Text;
    };
    std::vector<FLine> m_Lines;
    std::map<FString, int32> m_Occupancies;
};
