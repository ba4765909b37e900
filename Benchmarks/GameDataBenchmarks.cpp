#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Support/Backend/BackendFixture.h"

namespace {

/// A game's download of the game data, over HTTP, by how many records it says it holds already: a record of the
/// sample data's gear, again and again under ids of no version. Each held record used to be compared with each of the
/// sample data's, inside the back end's turn.
void SyncGameDataByHeld(benchmark::State& state) {
    FTestBackend backend;
    FTestPlayer player(backend.GetUrl());
    player.SignIn("device-1");
    const FJsonValue gear =
        player.Invoke("get_online_game_data")["m_OnlineDataContainerDiff"]["m_NewOnlineDataContainer"]["m_Gear"];
    const FJsonValue key = gear.AsArray().at(0)["unique_key"];
    FJsonArray held;
    for (int64 index = 0; index < state.range(0); ++index)
        held.push_back(FJsonObject{
            {"id", fmt::format("held-{}", index)}, {"unique_key", key}, {"updated_at", "2030-01-01T00:00:00.000Z"}});
    const FJsonObject arguments{{"m_OnlineDataContainer", FJsonObject{{"m_Gear", std::move(held)}}}};
    for (auto _ : state) {
        if (!player.Invoke("get_online_game_data", arguments).IsOk()) state.SkipWithError("the download failed");
    }
    state.SetItemsProcessed(int64(state.iterations()) * state.range(0));
}

BENCHMARK(SyncGameDataByHeld)
    ->ArgName("held")
    ->Arg(0)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
