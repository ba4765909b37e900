#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "Backend/Wire.h"
#include "Frame/FrontDoor.h"
#include "LoopbackPeer.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Client/Values.h"
#include "orvex/BinaryValueCodec.h"

namespace {

using FClock = std::chrono::steady_clock;

double SecondsSince(FClock::time_point Start) {
    return std::chrono::duration<double>(FClock::now() - Start).count();
}

FString Request(std::string_view Verb, std::string_view Path, const FTestPlayer& Player, std::string_view Body = {},
                std::string_view ContentType = "application/json") {
    FString Head = fmt::format("{} {} HTTP/1.1\r\nHost: here\r\nContent-Type: {}\r\nContent-Length: {}\r\n", Verb, Path,
                               ContentType, Body.size());
    for (const auto& [Name, Value] : Player.Headers) Head += fmt::format("{}: {}\r\n", Name, Value);
    return Head + "\r\n" + FString(Body);
}

/// Sends the request on a connection of its own and reads the whole reply: the seconds until it had come, or
/// `Patience` when none had come by then.
constexpr int32 Patience = 60;
double Timed(int32 Port, const FString& Sent) {
    const FClock::time_point Start = FClock::now();
    const int Socket = ConnectFromLoopback(Port, Sent);
    const timeval Wait{.tv_sec = Patience, .tv_usec = 0};
    ::setsockopt(Socket, SOL_SOCKET, SO_RCVTIMEO, &Wait, sizeof Wait);
    char Buffer[64 << 10];
    while (::recv(Socket, Buffer, sizeof Buffer, 0) > 0) {
    }
    ::close(Socket);
    return SecondsSince(Start);
}

/// Profile data of trues, which is the tree that costs the most for its bytes, about that long as JSON.
FString DataOfTrues(size_t Bytes) {
    FString Text = R"({"data":{"trues":[true)";
    while (Text.size() + 5 + 3 < Bytes) Text += ",true";
    return Text + "]}}";
}

/// One program makes its profile as large as it may be and sends 300 whole reads of it at once, each on a connection
/// of its own that reads no reply; beside it another player reads their own profile of 1 MiB once a second for 30 s.
/// The slowest of those reads, and how many took more than the 10 s that the docs promise.
void PlayersReadsBesideOneProgramsCostlyReads(benchmark::State& state) {
    FTestBackend Backend;
    FTestPlayer Program(Backend.GetUrl()), Player(Backend.GetUrl());
    Program.SignIn("device-program");
    Player.SignIn("device-player");
    const FString ProgramProfile = "/profiles/" + Program.GetAccountId() + "?fields=account_id";
    const FString PlayerProfile = "/profiles/" + Player.GetAccountId();
    if (!Program.SendBytes("put", ProgramProfile, DataOfTrues(8 << 20), "application/json").IsOk() ||
        !Player.SendBytes("put", PlayerProfile + "?fields=account_id", DataOfTrues(1 << 20), "application/json").IsOk())
        return state.SkipWithError("a profile was not stored");

    for (auto _ : state) {
        std::vector<int> Reads;
        const FString Costly = Request("GET", "/profiles/" + Program.GetAccountId(), Program);
        for (int32 Index = 0; Index < 300; ++Index) Reads.push_back(ConnectFromLoopback(Backend.GetPort(), Costly));
        const FString Own = Request("GET", PlayerProfile, Player);
        double Slowest = 0;
        int32 Late = 0;
        std::vector<std::jthread> Readers;
        std::mutex Lock;
        const FClock::time_point Start = FClock::now();
        for (int32 Second = 0; Second < 30; ++Second) {
            std::this_thread::sleep_until(Start + std::chrono::seconds(Second));
            Readers.emplace_back([&] {
                const double Took = Timed(Backend.GetPort(), Own);
                const std::scoped_lock Guard(Lock);
                Slowest = std::max(Slowest, Took);
                Late += Took > 10;
            });
        }
        Readers.clear();
        state.counters["slowest_s"] = Slowest;
        state.counters["late_of_30"] = Late;
        for (const int Socket : Reads) ::close(Socket);
    }
}

/// One program sends, back to back, compact profile writes of 8 MiB whose fields list 1.2 million entries, each the
/// whole data of 1 MiB; another player asks for their account four times, a second apart. The slowest answer, or the
/// patience when there was none.
void AccountReadBesideWritesOfManyFields(benchmark::State& state) {
    FTestBackend Backend;
    FTestPlayer Program(Backend.GetUrl()), Player(Backend.GetUrl());
    Program.SignIn("device-program");
    Player.SignIn("device-player");
    const FJsonObject Sent{{"data", FJsonObject{{"pad", FString(1 << 20, 'x')}}},
                           {"fields", FJsonArray(1'200'000, FJsonValue("data"))}};
    const FString Body = Compact(ToWire(Sent).get());
    if (Body.size() > FFrontDoor::MaxBodyBytes) return state.SkipWithError("the body is too large");
    const FString Write =
        Request("PUT", "/profiles/" + Program.GetAccountId(), Program, Body, orvex::OrvexEncoder::contentType());

    for (auto _ : state) {
        std::atomic<bool> bDone = false;
        std::jthread Writer([&] {
            while (!bDone) Timed(Backend.GetPort(), Write);
        });
        const FString Own = Request("GET", "/accounts/me", Player);
        double Slowest = 0;
        for (int32 Index = 0; Index < 4; ++Index) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            Slowest = std::max(Slowest, Timed(Backend.GetPort(), Own));
        }
        bDone = true;
        state.counters["slowest_s"] = Slowest;
    }
}

/// A profile write whose fields name its whole data again and again, the data as many members as the list has
/// entries: once each entry copied the data, which cost the square of the list.
void ProfileWriteChoosingOneFieldManyTimes(benchmark::State& state) {
    FTestBackend Backend;
    FTestPlayer Player(Backend.GetUrl());
    Player.SignIn("device-1");
    const int64 Count = state.range(0);
    FString Body = R"({"data":{)";
    for (int64 Index = 0; Index < Count; ++Index) Body += fmt::format(R"({}"k{}":{})", Index ? "," : "", Index, Index);
    Body += R"(},"fields":[)";
    for (int64 Index = 0; Index < Count; ++Index) Body += Index ? R"(,"data")" : R"("data")";
    Body += "]}";
    const FString Path = "/profiles/" + Player.GetAccountId();
    for (auto _ : state) {
        if (!Player.SendBytes("put", Path, Body, "application/json").IsOk()) state.SkipWithError("the write failed");
    }
}

/// The costliest read of chosen fields that is served, back to back (a profile of 8 MiB as JSON, and two fields that
/// each hold nearly all of it), and beside it another player's small call: the slowest of ten.
void SmallCallBesideTheCostliestFieldRead(benchmark::State& state) {
    FTestBackend Backend;
    FTestPlayer Program(Backend.GetUrl()), Player(Backend.GetUrl());
    Program.SignIn("device-program");
    Player.SignIn("device-player");
    const FString Profile = "/profiles/" + Program.GetAccountId();
    if (!Program.SendBytes("put", Profile + "?fields=account_id", DataOfTrues((8 << 20) - 64), "application/json")
             .IsOk())
        return state.SkipWithError("the profile was not stored");
    const FString Read = Request("GET", Profile + "?fields=data&fields=data.trues", Program);

    for (auto _ : state) {
        std::atomic<bool> bDone = false;
        std::vector<std::jthread> Readers;
        for (int32 Index = 0; Index < 8; ++Index) {
            Readers.emplace_back([&] {
                while (!bDone) Timed(Backend.GetPort(), Read);
            });
        }
        const FString Own = Request("GET", "/accounts/me", Player);
        double Slowest = 0;
        for (int32 Index = 0; Index < 10; ++Index) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Slowest = std::max(Slowest, Timed(Backend.GetPort(), Own));
        }
        bDone = true;
        state.counters["slowest_s"] = Slowest;
    }
}

BENCHMARK(PlayersReadsBesideOneProgramsCostlyReads)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(AccountReadBesideWritesOfManyFields)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(ProfileWriteChoosingOneFieldManyTimes)
    ->ArgName("fields")
    ->Arg(2'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(SmallCallBesideTheCostliestFieldRead)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
