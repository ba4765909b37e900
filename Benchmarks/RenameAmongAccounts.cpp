/*
 * Times a rename request over HTTP against a back end filled beforehand with a chosen number of
 * named accounts, to show how the cost grows with them.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Frame/Transaction.h"
#include "Support/Backend/BackendFixture.h"

namespace {

/// A player's rename, with that many other accounts on the back end whose names it must not look like.
void RenameAmongAccounts(benchmark::State& state) {
    FTestBackend backend;
    FTestPlayer player(backend.GetUrl());
    player.SignIn("device-1");
    backend.Transact(player.GetAccountId(), [&](FCall& call) {
        for (int64 index = 0; index < state.range(0); ++index) {
            // Ids are the index as 24 zero-padded hex digits, so each account gets its own: index
            // 10 ends in 0a.
            FDocument account = call.GetTransaction().Open(fmt::format("{:024x}", index), "account");
            account["state"] = "normal";
            account["identity"] = FJsonObject{{"username", fmt::format("player {}", index)}};
        }
    });

    const char* const names[] = {"Ada", "Bea"};
    // Alternates the two names across iterations, so that each request asks for a name other than
    // the one before.
    size_t turn = 0;
    for (auto _ : state) {
        const FJsonObject identity{{"username", names[turn++ % 2]}};
        if (!player.Send("put", "/accounts/me/identity", identity).IsOk()) state.SkipWithError("the rename failed");
    }
}

BENCHMARK(RenameAmongAccounts)->Arg(10)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
