#include <benchmark/benchmark.h>

#include "Backend/Wire.h"
#include "Frame/FrontDoor.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Client/Values.h"

namespace {

/// A call that names many keys, with as many as a body carries, made over HTTP by a player who owns every piece of gear
/// that is made. Each key used to be looked for among the player's records one at a time, inside the back end's turn.
struct FListCall {
    const char* Verb;
    const char* Path;
    FJsonObject Arguments;
    const char* List;
    FJsonValue Element;
};

FJsonObject WithLargestList(FJsonObject Arguments, const char* List, const FJsonValue& Element) {
    const auto Size = [&](size_t Count) {
        Arguments.Set(List, FJsonArray(Count, Element));
        return Compact(ToWire(FJsonValue(Arguments)).get()).size();
    };
    const size_t Base = Size(1'000);
    const size_t Each = (Size(2'000) - Base) / 1'000;
    Size(1'000 + (FFrontDoor::MaxBodyBytes - 64 - Base) / Each);
    return Arguments;
}

void ListCallAtItsLargest(benchmark::State& state) {
    FTestBackend backend({.bDevelopment = true});
    FTestPlayer player(backend.GetUrl());
    player.SignIn("device-1");
    player.Invoke("add_all_gear_cheat", {{"level", 1}});
    const FJsonValue gear = player.FetchProfile()["collection"]["gearArr"];
    const FJsonValue& seen = gear.AsArray().at(0)["GUID"];
    const FListCall calls[] = {
        {"put", "/ssc/invoke/mark_new_gear_as_seen", {}, "gearGUIDs", seen},
        {"put",
         "/ssc/invoke/breakdown_gear",
         {{"targetGearID", seen}},
         "breakdownGearIDs",
         gear.AsArray().at(1)["GUID"]},
        {"put", "/ssc/invoke/set_team", {{"TeamType", "Singleplayer"}}, "TeamMembers", "Pirouel_A"},
        {"put",
         "/ssc/invoke/use_xp_consumable",
         {{"characterID", "Pirouel_A"}},
         "consumablesToUse",
         FJsonObject{{"Class", "Tech"}, {"AmountType", "Small"}, {"Count", 1}}},
        {"put", "/notifications/delete", {}, "notifications", "none"},
        {"post", "/access", {}, "options", "profile"},
    };
    const FListCall& call = calls[size_t(state.range(0))];
    state.SetLabel(call.Path);
    FJsonObject given = call.Arguments;
    if (FString(call.Path) == "/access")
        given.Set("auth_token", player.Send("post", "/auth", FJsonObject{{"UUID", "device-1"}})["token"]);
    const FJsonObject arguments = WithLargestList(std::move(given), call.List, call.Element);
    for (auto _ : state) {
        if (player.Send(call.Verb, call.Path, arguments).Status <= 0) state.SkipWithError("no reply");
    }
}

BENCHMARK(ListCallAtItsLargest)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
