/*
 * Chat rooms and their WebSocket server are driven by one thread, which alternates between polling
 * sockets and emptying the queues that other threads fill. Push and Say only append under m_Lock
 * and wake the poll; Serve then hands the entries to the rooms and publishes a copy of the
 * occupancies for GetOccupancy to read. Start and Stop may alternate, and the port is kept between
 * them.
 */
#include "Realtime/RealtimeHost.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Core/Log.h"
#include "Frame/Service.h"
#include "Realtime/ChatRooms.h"

namespace {

/// Whether a listener could have that port of loopback now. Asked before the socket library is, which keeps some of
/// what it set up when it cannot listen.
bool IsFree(int32 Port) {
    const int Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Socket < 0) return false;
    // Without it, connections of an earlier run still in TIME_WAIT could make the bind fail
    // although nobody listens.
    const int Reuse = 1;
    ::setsockopt(Socket, SOL_SOCKET, SO_REUSEADDR, &Reuse, sizeof Reuse);
    sockaddr_in Address{.sin_family = AF_INET, .sin_port = htons(uint16(Port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool bFree = ::bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address) == 0;
    ::close(Socket);
    return bFree;
}

}  // namespace

FRealtimeHost::FRealtimeHost(FService& Service) : m_Service(Service) {
    Start();
    m_Service.SetRealtimeServer(this);
}

FRealtimeHost::~FRealtimeHost() {
    // Unregistered before the stop, the reverse of the constructor's order.
    m_Service.SetRealtimeServer(nullptr);
    Stop();
}

void FRealtimeHost::Start() {
    const std::lock_guard Guard(m_Lock);
    if (m_Sockets) return;
    const auto Clock = [&Service = m_Service] { return Service.Uptime(); };
    // Another program may have taken its port while it was stopped: the configuration gives the game the new one.
    if (m_Port != 0 && !IsFree(m_Port)) {
        LogWarning("The realtime server takes another port: {} is taken", m_Port);
        m_Port = 0;
    }
    m_Sockets = std::make_unique<FWebSocketServer>(m_Port, Clock);
    // Port 0 lets the system choose; the number it gave is kept, so a later Start asks for the
    // same one.
    m_Port = m_Sockets->GetPort();
    m_Url = m_Sockets->GetUrl();
    m_Thread = std::jthread([this, &Sockets = *m_Sockets](std::stop_token StopToken) { Serve(StopToken, Sockets); });
}

void FRealtimeHost::Stop() {
    // Assigning an empty thread requests the stop and joins. It must come before the lock, which
    // Serve takes each round, and before the server that Serve uses is destroyed.
    m_Thread = {};
    const std::lock_guard Guard(m_Lock);
    m_Sockets.reset();
    m_Pushes.clear();
    m_Lines.clear();
    m_Occupancies.clear();
}

void FRealtimeHost::Serve(std::stop_token StopToken, FWebSocketServer& Sockets) {
    // The callbacks below point into this local, so the server must not be polled once Serve
    // returns.
    FChatRooms Rooms(m_Service, Sockets);
    Sockets.OnOpened = std::bind_front(&FChatRooms::OnOpened, &Rooms);
    Sockets.OnHeard = std::bind_front(&FChatRooms::OnHeard, &Rooms);
    Sockets.OnClosed = std::bind_front(&FChatRooms::OnClosed, &Rooms);
    // An exception leaving here would pass through the C library's callback and, uncaught on this
    // thread, end the process.
    Sockets.OnMessage = [&](FChatRooms::FClientId Client, const FString& Message) {
        try {
            Rooms.OnMessage(Client, Message);
        } catch (const std::exception& Error) {
            LogError("Realtime message failed: {}", Error.what());
        }
    };

    const std::stop_callback WakeOnStop(StopToken, [&] { Sockets.Wake(); });
    while (!StopToken.stop_requested()) {
        Sockets.Poll(FWebSocketServer::EWait::ForAnEvent);
        Rooms.Tick();

        // Taken only after the poll, so that callers can queue and wake while it waits.
        const std::lock_guard Guard(m_Lock);
        for (const auto& [AccountId, Notification] : std::exchange(m_Pushes, {})) Rooms.Push(AccountId, Notification);
        for (const FLine& Line : std::exchange(m_Lines, {}))
            Rooms.SayEverywhere(Line.AccountId, Line.Identity, Line.Text);
        m_Occupancies = Rooms.GetOccupancies();
    }
}

FString FRealtimeHost::GetUrl() const {
    const std::lock_guard Guard(m_Lock);
    return m_Url;
}

void FRealtimeHost::Push(const FString& AccountId, const FJsonValue& Notification) {
    const std::lock_guard Guard(m_Lock);
    // While stopped, a notification is dropped, not kept for the next start.
    if (!m_Sockets) return;
    m_Pushes.emplace_back(AccountId, Notification);
    m_Sockets->Wake();
}

int32 FRealtimeHost::GetOccupancy(const FString& LobbyId) const {
    const std::lock_guard Guard(m_Lock);
    const auto Found = m_Occupancies.find(LobbyId);
    return Found == m_Occupancies.end() ? 0 : Found->second;
}

void FRealtimeHost::Wake() {
    const std::lock_guard Guard(m_Lock);
    if (m_Sockets) m_Sockets->Wake();
}

void FRealtimeHost::Say(const FString& AccountId, const FJsonValue& Identity, const FString& Text) {
    const std::lock_guard Guard(m_Lock);
    if (!m_Sockets) return;
    m_Lines.push_back({AccountId, Identity, Text});
    m_Sockets->Wake();
}
