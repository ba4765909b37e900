#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Support/Backend/BackendFixture.h"
#include "Support/Backend/RealtimeProbe.h"

namespace {

/// A realtime server that keeps that many players who dropped, within their time to resume, and one who is
/// connected. The clock stands still but where a benchmark moves it.
class FKeptPlayers {
public:
    explicit FKeptPlayers(int64 Count) {
        Player.SignIn("device-1");
        for (int64 Index = 0; Index < Count; ++Index) {
            // An address for each, so that no sign-in waits for the server to see the last one go.
            const FString From = fmt::format("127.2.{}.{}", Index / 250, 1 + Index % 250);
            FRealtimeProbe(Backend.GetRealtimeUrl(), {}, {.From = From.c_str()}).SignIn(Player);
        }
        Connected = std::make_unique<FRealtimeProbe>(Backend.GetRealtimeUrl());
        bReady = Connected->SignIn(Player) && Answer();
    }

    /// A message that the server answers at once, with no transaction: a join of a logic that it does not serve.
    bool Answer() {
        orvex::JoinMessage Join;
        Join.sessionKey = "000000000000000000000001";
        Join.logicTypeName = "match";
        Connected->Send(Join);
        const FRealtimeProbe::FIncoming Reply = Connected->Read();
        return Reply && Reply->getType() == orvex::IncomingMessages::Joined;
    }

    FTestBackend Backend{FLocalBackendSettings{.FixedTime = FDateTime(2030, 6, 15, 12)}};
    FTestPlayer Player{Backend.GetUrl()};
    std::unique_ptr<FRealtimeProbe> Connected;
    bool bReady = false;
};

/// Seconds of the server's clock that the tick benchmark moves it by: fewer than the five minutes for which the
/// dropped are kept.
constexpr int64 TickRounds = 200;

/// What a message costs while the kept players grow: the server finds its sender among them.
void RealtimeMessageWithKeptPlayers(benchmark::State& State) {
    FKeptPlayers Kept(State.range(0));
    if (!Kept.bReady) State.SkipWithError("the connected player could not sign in");
    for (auto _ : State) {
        if (!Kept.Answer()) State.SkipWithError("no answer");
    }
}

/// The same with a second of the server's clock before each message, so that the deadlines are looked at between
/// them.
void RealtimeTickWithKeptPlayers(benchmark::State& State) {
    FKeptPlayers Kept(State.range(0));
    if (!Kept.bReady) State.SkipWithError("the connected player could not sign in");
    for (auto _ : State) {
        Kept.Backend.AdvanceClock(FTimespan(FTimespan::TicksPerSecond));
        if (!Kept.Answer()) State.SkipWithError("no answer");
    }
}

BENCHMARK(RealtimeMessageWithKeptPlayers)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RealtimeTickWithKeptPlayers)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->Iterations(TickRounds)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
