#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Frame/Transaction.h"
#include "Rules/PlayerText.h"
#include "Support/Backend/BackendFixture.h"

namespace {

/// A player's rename, with that many other accounts on the back end whose names it must not look like.
void RenameAmongAccounts(benchmark::State& state) {
    FTestBackend backend;
    FTestPlayer player(backend.GetUrl());
    player.SignIn("device-1");
    backend.Transact(player.GetAccountId(), [&](FCall& call) {
        for (int64 index = 0; index < state.range(0); ++index) {
            FDocument account = call.GetTransaction().Open(fmt::format("{:024x}", index), "account");
            account["state"] = "normal";
            account["identity"] = FJsonObject{{"username", fmt::format("player {}", index)}};
        }
    });

    const char* const names[] = {"Ada", "Bea"};
    size_t turn = 0;
    for (auto _ : state) {
        const FJsonObject identity{{"username", names[turn++ % 2]}};
        if (!player.Send("put", "/accounts/me/identity", identity).IsOk()) state.SkipWithError("the rename failed");
    }
}

BENCHMARK(RenameAmongAccounts)->Arg(10)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// The longest chat line that others may hear, masked as they hear it: in Latin letters, or in Cyrillic ones, which
/// take the slower way through the folding.
void MaskChatLine(benchmark::State& state) {
    const std::string_view word = state.range(0) == 0 ? "darn and some words " : "\u0434\u0430\u0440\u043D ";
    FString line;
    while (line.size() + word.size() <= 1000) line += word;
    const FJsonValue words = FJsonArray{FJsonValue("darn"), FJsonValue("heck"), FJsonValue("drat")};
    for (auto _ : state) benchmark::DoNotOptimize(MaskedForOthers(line, words));
}

BENCHMARK(MaskChatLine)->ArgName("cyrillic")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
