#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Core/Json.h"
#include "Support/Backend/BackendFixture.h"
#include "apiframework/Encoder.h"

namespace {

constexpr int32 Members = 120'000;

/// Profile data of one object of 120,000 members ("wide"), or the same keys and numbers one after the other in a list
/// ("flat"), which is as long within a few bytes. A reader that searches the members already read for each new one
/// takes the square of their count for the first, and the same time as the second when it does not.
FString ProfileBody(bool bWide) {
    FString Text = bWide ? R"({"data":{)" : R"({"data":{"flat":[)";
    for (int32 Index = 0; Index < Members; ++Index)
        Text += fmt::format(R"({}"k{:06}"{}0)", Index > 0 ? "," : "", Index, bWide ? ':' : ',');
    return Text + (bWide ? "}}" : "]}}");
}

/// The engine's reader, which the back end reads bodies and stored documents with.
void ReadJsonInEngine(benchmark::State& state) {
    const FString Text = ProfileBody(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(ParseJson(Text));
    state.SetBytesProcessed(int64(state.iterations()) * int64(Text.size()));
}

/// The client library's reader, which reads the replies that come as JSON.
void ReadJsonInClient(benchmark::State& state) {
    const FString Text = ProfileBody(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(apiframework::JSONEncoder().decodeString(Text));
    state.SetBytesProcessed(int64(state.iterations()) * int64(Text.size()));
}

/// The body sent to a real back end over HTTP as a player's profile data: read, stored, and read back with the profile
/// at the next request. The reply names only the account, so that the player's own reading of it counts for little.
void PutJsonProfile(benchmark::State& state) {
    const FString Text = ProfileBody(state.range(0) != 0);
    FTestBackend backend;
    FTestPlayer player(backend.GetUrl());
    player.SignIn("device-1");
    const FString path = "/profiles/" + player.GetAccountId() + "?fields=account_id";
    for (auto _ : state) {
        if (!player.SendBytes("put", path, Text, "application/json").IsOk()) state.SkipWithError("the put failed");
    }
    state.SetBytesProcessed(int64(state.iterations()) * int64(Text.size()));
}

BENCHMARK(ReadJsonInEngine)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadJsonInClient)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PutJsonProfile)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
