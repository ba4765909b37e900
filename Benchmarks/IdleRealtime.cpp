/*
 * Signs a client in to a local test back end, waits until its realtime connection is up, then
 * times client.update() alone.
 */
#include <benchmark/benchmark.h>

#include "Support/Backend/BackendFixture.h"
#include "Support/Client/ClientFixture.h"
#include "orvex/realtime/Realtime.h"

namespace {

/// What every frame of the game pays for being online while nobody chats.
void IdleRealtimeUpdate(benchmark::State& state) {
    FTestBackend backend;
    PumpDispatcher dispatcher;
    MemoryTokenStore tokenStore;
    orvex::Client client({dispatcher, backend.GetUrl(), TestApiKey, tokenStore});
    const auto update = [&] {
        client.update();
        dispatcher.update();
    };

    client.startup(orvex::UUIDAuth("device-1"), orvex::kConfigurationSection | orvex::kAccountSection, [](auto*) {});
    PumpUntil([&] { return client.getRealtime()->isConnected(); }, update);

    // The dispatcher is not pumped here, so its cost stays out of the figure.
    for (auto _ : state) client.update();
    if (!client.getRealtime()->isConnected()) state.SkipWithError("the connection was lost");

    bool done = false;
    client.shutdown([&](auto*) { done = true; });
    // Shutdown reports through its callback, so both sides are pumped until it has set done, a
    // local captured by reference.
    PumpUntil([&] { return done; }, update);
}

BENCHMARK(IdleRealtimeUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
