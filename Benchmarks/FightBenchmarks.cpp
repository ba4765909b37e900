#include <benchmark/benchmark.h>

#include "Core/Random.h"
#include "Support/Game/TestFight.h"

namespace {

/// Two teams of three cards at level 8 and two stars, with their own kits and AI.
FTestFightSetup Teams(std::initializer_list<FName> Players, std::initializer_list<FName> Opponents) {
    const auto Card = [](FName Key) {
        FCharacterDefinition Fighter;
        Fighter.CharacterType = Key;
        Fighter.Level = 8;
        Fighter.StarRating = 2;
        return Fighter;
    };
    FTestFightSetup Setup{.bOpponentsWait = false};
    Setup.Players.clear();
    Setup.Opponents.clear();
    for (FName Key : Players) Setup.Players.push_back(Card(Key));
    for (FName Key : Opponents) Setup.Opponents.push_back(Card(Key));
    return Setup;
}

// The first is of the roster's first six cards only, to compare a frame's cost with the later cards'.
const FTestFightSetup Fights[] = {
    Teams({"Morvath_A", "Veyric_A", "Silvane_A"}, {"Zelkor_A", "Drummok_A", "Veyric_B"}),
    Teams({"Veyric_A", "Silvane_A", "Tarnex_A"}, {"Cobrin_A", "Halvek_A", "Quessa_A"}),
    Teams({"Amarael_A", "Kitrel_A", "Velmarr_A"}, {"Pirouel_A", "Solenne_A", "Morvath_A"}),
    Teams({"Brakkus_B", "Grinnet_A", "Lorrin_A"}, {"Zelkor_A", "Drummok_A", "Bogrin_A"}),
};

/// A whole fight played by auto-play on one side and the AI on the other, without a script, from the first frame of
/// combat to the knockout. Loading is left out. The counters are rates by processor time: frames a second, and how
/// many times faster than real time the fight runs.
void AutoPlayedFight(benchmark::State& state) {
    const FTestFightSetup& Setup = Fights[state.range(0)];
    int64 Frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SeedRandom(uint64(state.range(0)) + 1);
        {
            FTestFight Fight(Setup);
            Fight.Mode().ToggleAutoPlay();
            state.ResumeTiming();
            for (int32 Frame = 0; Frame < 10 * 60 * 60 && !Fight.Mode().IsCombatOver(); ++Frame, ++Frames) {
                Fight.Step();
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(double(Frames), benchmark::Counter::kAvgIterations);
    state.counters["frames/s"] = benchmark::Counter(double(Frames), benchmark::Counter::kIsRate);
    state.counters["x_real_time"] =
        benchmark::Counter(double(Frames) * FTestEngine::FrameTime, benchmark::Counter::kIsRate);
}
BENCHMARK(AutoPlayedFight)->DenseRange(0, std::size(Fights) - 1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
