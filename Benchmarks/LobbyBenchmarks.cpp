/*
 * Measures whether making and listing lobbies slows down as their number grows. One timed pass
 * sends every creation request in turn and records how long each took, in order. After it, medians
 * of the earliest and latest requests, and of repeated fetches of the first and last listing
 * pages, become counters beside the process's peak memory.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "Support/Backend/BackendFixture.h"

namespace {

constexpr int32 LobbiesPerPlayer = 5;
constexpr int32 Sampled = 50;

// Takes its own copy because nth_element reorders it. The list must not be empty; for an even
// count the upper middle is returned, so 50 times give the 26th smallest.
double MedianMilliseconds(std::vector<double> Times) {
    std::ranges::nth_element(Times, Times.begin() + Times.size() / 2);
    return Times[Times.size() / 2];
}

/// Players make that many lobbies of 4,000 bytes each, five apiece, over HTTP: the last fifty should take as long as
/// the first fifty, and a listing's last page as long as its first. The peak memory is the process's, the players'
/// side included.
void MakeManyLobbies(benchmark::State& state) {
    const int32 Count = int32(state.range(0));
    FTestBackend backend;
    std::vector<std::unique_ptr<FTestPlayer>> players;
    // Count must be a multiple of five: 1,000 lobbies need 200 players, and index 999 below picks
    // player 199.
    for (int32 index = 0; index < Count / LobbiesPerPlayer; ++index) {
        players.push_back(std::make_unique<FTestPlayer>(backend.GetUrl()));
        players.back()->SignIn(fmt::format("maker-{}", index));
    }
    // The 12 bytes taken off are those of {"notes":""}, so the compact JSON comes to 4,000.
    const FJsonObject data{{"notes", FString(4000 - 12, 'x')}};
    std::vector<double> made;
    for (auto _ : state) {
        for (int32 index = 0; index < Count; ++index) {
            const FJsonObject lobby{
                {"template_slug", "userlobby"}, {"name", fmt::format("Room {}", index)}, {"data", data}};
            const auto start = std::chrono::steady_clock::now();
            if (!players[size_t(index / LobbiesPerPlayer)]->Send("post", "/lobbies", lobby).IsOk())
                state.SkipWithError("a lobby was refused");
            made.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    const auto listing = [&](int64 page) {
        std::vector<double> times;
        for (int32 round = 0; round < 11; ++round) {
            const auto start = std::chrono::steady_clock::now();
            players.front()->Send("get", fmt::format("/lobbies/all/userlobby?page={}&count=25", page));
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        return MedianMilliseconds(times);
    };
    const double first = MedianMilliseconds({made.begin(), made.begin() + Sampled});
    const double last = MedianMilliseconds({made.end() - Sampled, made.end()});
    state.counters["first50_ms"] = first;
    state.counters["last50_ms"] = last;
    state.counters["last_to_first"] = last / first;
    state.counters["page1_ms"] = listing(1);
    // Rounds up to whole pages of 25: 1,000 lobbies give 1,024 / 25 = page 40.
    state.counters["last_page_ms"] = listing((Count + 24) / 25);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024;
}

// One iteration only, as a second would add Count more lobbies to the same back end and the
// computed last page would no longer be the last.
BENCHMARK(MakeManyLobbies)->Arg(1'000)->Arg(2'000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
