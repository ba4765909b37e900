#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "LoopbackPeer.h"
#include "Realtime/ChatRooms.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Backend/RealtimeProbe.h"

namespace {

using FClock = std::chrono::steady_clock;
constexpr const char* Commons = "000000000000000000000001";

/// Holds that many connections to the port, each with a request that it never finishes or a reply that it never
/// reads, and opens each again as soon as the server closes it.
class FCrowd {
public:
    FCrowd(int32 Port, std::string_view Sent, int64 Count) {
        for (int64 Index = 0; Index < Count; ++Index) m_Sockets.push_back(ConnectFromLoopback(Port, Sent));
        m_Thread = std::jthread([this, Port, Sent = FString(Sent)](std::stop_token Stop) {
            std::vector<pollfd> Watched;
            while (!Stop.stop_requested()) {
                Watched.clear();
                for (const int Socket : m_Sockets) Watched.push_back({.fd = Socket, .events = POLLRDHUP});
                ::poll(Watched.data(), Watched.size(), 1);
                for (size_t Index = 0; Index < Watched.size(); ++Index) {
                    if (!(Watched[Index].revents & (POLLRDHUP | POLLHUP | POLLERR))) continue;
                    ::close(m_Sockets[Index]);
                    m_Sockets[Index] = ConnectFromLoopback(Port, Sent);
                }
            }
        });
    }
    ~FCrowd() {
        m_Thread = {};
        for (const int Socket : m_Sockets) ::close(Socket);
    }

private:
    std::vector<int> m_Sockets;
    std::jthread m_Thread;
};

/// The slowest of the rounds, in milliseconds, beside their mean.
void Report(benchmark::State& State, FClock::duration Slowest) {
    State.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(Slowest).count();
}

/// A signed-in player's calls, read whole, beside that many connections of another program from the same address,
/// each of which sends that.
void HttpCallBeside(benchmark::State& State, std::string_view Sent) {
    FTestBackend Backend{FLocalBackendSettings{}};
    FTestPlayer Player{Backend.GetUrl()};
    Player.SignIn("device-1");
    const FCrowd Crowd(Backend.GetPort(), Sent, State.range(0));
    FClock::duration Slowest{};
    for (auto _ : State) {
        const auto Start = FClock::now();
        if (!Player.Send("get", "/accounts/me").IsOk()) State.SkipWithError("a call was refused");
        Slowest = std::max(Slowest, FClock::now() - Start);
    }
    Report(State, Slowest);
}

/// Requests that never come whole.
void HttpCallBesideStalledConnections(benchmark::State& State) {
    HttpCallBeside(State, "PUT /ssc/invoke/get_device_profile HTTP/1.1\r\nContent-Len");
}

/// Whole requests for the game data, whose replies their peers never read.
void HttpCallBesideNeverReadingPeers(benchmark::State& State) {
    HttpCallBeside(State, fmt::format("PUT /ssc/invoke/get_online_game_data HTTP/1.1\r\nHost: here\r\n{}: {}\r\n"
                                      "Content-Length: 0\r\n\r\n",
                                      ApiKeyHeader, TestApiKey));
}

/// A chat line's round trip, from a player in The Commons back to them, beside connections of another program that
/// never sign in, or that sit in the room and never read.
void ChatLine(benchmark::State& State, bool bMembersNeverRead) {
    FTestBackend Backend{FLocalBackendSettings{.FixedTime = FDateTime(2030, 6, 15, 12)}};
    FTestPlayer Player{Backend.GetUrl()};
    Player.SignIn("device-1");
    std::vector<std::unique_ptr<FTestPlayer>> Others;
    std::vector<std::unique_ptr<FRealtimeProbe>> Crowd;
    const int64 Count = State.range(0);
    for (int64 Index = 0; Index < Count; ++Index) {
        if (!bMembersNeverRead) {
            Crowd.push_back(std::make_unique<FRealtimeProbe>(Backend.GetRealtimeUrl(), "GET / HTTP/1.1\r\n"));
            continue;
        }
        Others.push_back(std::make_unique<FTestPlayer>(Backend.GetUrl()));
        Others.back()->SignIn(fmt::format("member-{}", Index));
        Crowd.push_back(std::make_unique<FRealtimeProbe>(Backend.GetRealtimeUrl(), std::string_view(),
                                                         FProbeSocketOptions{.ReceiveBufferBytes = 4096}));
        Crowd.back()->SignIn(*Others.back());
        Crowd.back()->Join(Commons);
    }
    FRealtimeProbe Speaker(Backend.GetRealtimeUrl());
    const uint32 Session = Speaker.SignIn(Player) ? Speaker.Join(Commons) : 0;
    if (Session == 0) State.SkipWithError("the player could not join");
    FClock::duration Slowest{};
    const FString Line(900, 'x');
    for (auto _ : State) {
        // A second of the server's clock each time, so that the player may say their three lines a second.
        Backend.AdvanceClock(FTimespan(FTimespan::TicksPerSecond));
        const auto Start = FClock::now();
        Speaker.Say(Session, Line);
        if (Speaker.ReadCommand("msg").IsNull()) State.SkipWithError("the line did not come back");
        Slowest = std::max(Slowest, FClock::now() - Start);
    }
    Report(State, Slowest);
}

void ChatLineBesideConnectionsThatNeverSignIn(benchmark::State& State) {
    ChatLine(State, false);
}

void ChatLineBesideMembersThatNeverRead(benchmark::State& State) {
    ChatLine(State, true);
}

/// A chat line's round trip, from a player in The Commons back to them, beside that many players who each ask over and
/// over for the whole game data over HTTP; or, to tell what the machine alone costs it, beside as many threads that
/// only keep the processor busy. The median and the slowest of the rounds, beside their mean.
void ChatLineBeside(benchmark::State& State, bool bHttpCallers) {
    FTestBackend Backend{FLocalBackendSettings{.FixedTime = FDateTime(2030, 6, 15, 12)}};
    FTestPlayer Player{Backend.GetUrl()};
    Player.SignIn("device-1");
    FRealtimeProbe Speaker(Backend.GetRealtimeUrl());
    const uint32 Session = Speaker.SignIn(Player) ? Speaker.Join(Commons) : 0;
    if (Session == 0) State.SkipWithError("the player could not join");
    std::vector<std::jthread> Load;
    for (int64 Index = 0; Index < State.range(0); ++Index) {
        Load.emplace_back([&Backend, Index, bHttpCallers](std::stop_token Stop) {
            if (!bHttpCallers) {
                for (volatile uint64 Spun = 0; !Stop.stop_requested();) Spun = Spun + 1;
                return;
            }
            FTestPlayer Caller(Backend.GetUrl());
            Caller.SignIn(fmt::format("caller-{}", Index));
            while (!Stop.stop_requested()) Caller.Invoke("get_online_game_data");
        });
    }
    std::vector<double> Echoes;
    const FString Line(100, 'x');
    for (auto _ : State) {
        // A second of the server's clock each time, so that the player may say their three lines a second.
        Backend.AdvanceClock(FTimespan(FTimespan::TicksPerSecond));
        const auto Start = FClock::now();
        Speaker.Say(Session, Line);
        if (Speaker.ReadCommand("msg").IsNull()) State.SkipWithError("the line did not come back");
        Echoes.push_back(std::chrono::duration<double, std::milli>(FClock::now() - Start).count());
    }
    Load.clear();
    std::ranges::sort(Echoes);
    if (Echoes.empty()) return;
    State.counters["median_ms"] = Echoes[Echoes.size() / 2];
    State.counters["slowest_ms"] = Echoes.back();
}

void ChatLineBesideHttpCallers(benchmark::State& State) {
    ChatLineBeside(State, true);
}

void ChatLineBesideBusyThreads(benchmark::State& State) {
    ChatLineBeside(State, false);
}

BENCHMARK(HttpCallBesideStalledConnections)
    ->Arg(0)
    ->Arg(600)
    ->Arg(2000)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(HttpCallBesideNeverReadingPeers)
    ->Arg(0)
    ->Arg(256)
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ChatLineBesideConnectionsThatNeverSignIn)
    ->Arg(0)
    ->Arg(300)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ChatLineBesideMembersThatNeverRead)
    ->Arg(0)
    ->Arg(99)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ChatLineBesideHttpCallers)->Arg(16)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ChatLineBesideBusyThreads)->Arg(16)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
