#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Core/Json.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Common/CollidingKeys.h"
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

/// Keys of 32 bytes that all share the standard library's hash of text ("chosen"), or as many ordinary ones as long. A
/// table placed by that hash searches every member placed before for each new one and each one looked for; one placed
/// by a hash that nobody outside can know takes the same time for both.
std::vector<FString> WideKeys(bool bChosen, size_t Count) {
    if (bChosen) return KeysOfOneStandardHash(Count);
    std::vector<FString> Keys;
    // In no order, as chosen ones come: a reader sorts wide objects' keys, and keys in order sort quicker.
    for (uint64 Index = 0; Index < Count; ++Index) Keys.push_back(fmt::format("{:032x}", Index * 0x9e3779b97f4a7c15));
    return Keys;
}

FString WideData(const std::vector<FString>& Keys) {
    FString Text = R"({"data":{)";
    for (size_t Index = 0; Index < Keys.size(); ++Index)
        Text += fmt::format(R"({}"{}":0)", Index ? "," : "", Keys[Index]);
    return Text + "}}";
}

/// A wide object read by the engine, and each of its members found in it once.
void ReadAndFindJsonKeys(benchmark::State& state) {
    const std::vector<FString> Keys = WideKeys(state.range(0) != 0, size_t(state.range(1)));
    const FString Text = WideData(Keys);
    for (auto _ : state) {
        const std::optional<FJsonValue> Read = ParseJson(Text);
        const FJsonObject& Data = (*Read)["data"].AsObject();
        for (const FString& Key : Keys) benchmark::DoNotOptimize(Data.Find(Key));
    }
    state.SetBytesProcessed(int64(state.iterations()) * int64(Text.size()));
}

/// The same keys as a player's profile data, put to a real back end over HTTP and answered with every member chosen:
/// the back end reads the body, stores it and reads it back, finds each field and builds the reply of them.
void PutJsonProfileKeys(benchmark::State& state) {
    const std::vector<FString> Keys = WideKeys(state.range(0) != 0, size_t(state.range(1)));
    FString Text = WideData(Keys);
    Text.pop_back();
    Text += R"(,"fields":[)";
    for (size_t Index = 0; Index < Keys.size(); ++Index)
        Text += fmt::format(R"({}"data.{}")", Index ? "," : "", Keys[Index]);
    Text += "]}";
    FTestBackend backend;
    FTestPlayer player(backend.GetUrl());
    player.SignIn("device-1");
    const FString path = "/profiles/" + player.GetAccountId();
    for (auto _ : state) {
        if (!player.SendBytes("put", path, Text, "application/json").IsOk()) state.SkipWithError("the put failed");
    }
    state.SetBytesProcessed(int64(state.iterations()) * int64(Text.size()));
}

BENCHMARK(ReadJsonInEngine)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadJsonInClient)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PutJsonProfile)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadAndFindJsonKeys)
    ->ArgNames({"chosen", "members"})
    ->ArgsProduct({{0, 1}, {10'000, 40'000}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PutJsonProfileKeys)
    ->ArgNames({"chosen", "members"})
    ->ArgsProduct({{0, 1}, {10'000, 40'000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
