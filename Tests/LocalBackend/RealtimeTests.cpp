#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "Backend/Refusal.h"
#include "Frame/Credentials.h"
#include "Realtime/ChatRooms.h"
#include "Support/Backend/RealtimeProbe.h"
#include "WebSocketServer.h"

namespace {

using ECloseCode = FWebSocketServer::ECloseCode;
constexpr const char* Commons = "000000000000000000000001";

int32 Code(ECloseCode Code) {
    return int32(Code);
}

FTimespan Seconds(int64 Count) {
    return FTimespan(Count * FTimespan::TicksPerSecond);
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator takes the heap's place; its runtime answers this.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

/// What the process holds of the heap, the server's queues among it.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 Info = mallinfo2();
    return Info.uordblks + Info.hblkhd;
#endif
}

/// What the process holds of the machine's memory.
size_t Resident() {
    std::ifstream Status("/proc/self/status");
    for (FString Line; std::getline(Status, Line);) {
        if (Line.starts_with("VmRSS:")) return size_t(std::stoull(Line.substr(6))) << 10;
    }
    return 0;
}

/// The connections that the server on that port of loopback still holds open, as the system tells them. The table
/// is the whole machine's: a socket of another program that happens to have the same port on another address of
/// loopback, as the flooders below bind, is not the server's.
int32 OpenConnectionsAt(int32 Port) {
    constexpr std::string_view Established = "01";
    std::ifstream Table("/proc/net/tcp");
    FString Line;
    std::getline(Table, Line);
    int32 Count = 0;
    // 127.0.0.1, as the system writes it.
    const FString Local = fmt::format("0100007F:{:04X}", Port);
    while (std::getline(Table, Line)) {
        // "sl local_address rem_address st ...", addresses as hexadecimal "address:port".
        const std::vector<FString> Fields = Split(Line, " ");
        if (Fields.size() > 3 && Fields[1] == Local && Fields[3] == Established) ++Count;
    }
    return Count;
}

class Realtime : public FBackendFixture {
protected:
    Realtime() {
        Other.SignIn("device-2");
        Third.SignIn("device-3");
    }

    std::unique_ptr<FRealtimeProbe> Connect() { return std::make_unique<FRealtimeProbe>(Backend.GetRealtimeUrl()); }
    std::unique_ptr<FRealtimeProbe> SignIn(const FTestPlayer& Who) {
        auto Probe = Connect();
        EXPECT_TRUE(Probe->SignIn(Who));
        return Probe;
    }

    /// The texts of the next chat lines that the probe hears, as many as asked.
    static std::vector<FString> Hear(FRealtimeProbe& Probe, size_t Count) {
        std::vector<FString> Heard;
        while (Heard.size() < Count) {
            const FJsonValue Line = Probe.ReadCommand("msg");
            if (Line.IsNull()) break;
            Heard.push_back(Line["msg"]["msg"].AsString());
        }
        return Heard;
    }

    FTestPlayer Other{Backend.GetUrl()};
    FTestPlayer Third{Backend.GetUrl()};
};

}  // namespace

TEST(WebSocketServer, AClientThatNeverReadsIsCutOffPast1MiBQueuedAndWhatItHeldIsFreed) {
    constexpr size_t LineBytes = 64 * 1024;
    // Far past what the sockets' own buffers on both sides take.
    constexpr size_t SentBytes = 64 << 20;
    FWebSocketServer Server;
    std::optional<FWebSocketServer::FClientId> Client;
    std::atomic<size_t> MostQueued = 0, QueuedAtEnd = 0;
    // What is sent to a client before its upgrade is dropped, and counting it would leave too little to cut it off:
    // the lines go only once the probe has had its upgrade.
    std::atomic<bool> bUpgraded = false, bDoneSending = false;
    Server.OnOpened = [&](FWebSocketServer::FClientId Id) { Client = Id; };

    std::jthread Serving([&](std::stop_token Stop) {
        const FString Line(LineBytes, 'x');
        for (size_t Sent = 0; !Stop.stop_requested();) {
            Server.Poll(FWebSocketServer::EWait::No);
            if (!Client || !bUpgraded || bDoneSending) continue;
            Server.Send(*Client, Line);
            MostQueued = std::max(MostQueued.load(), Server.GetQueuedBytes(*Client));
            if ((Sent += LineBytes) < SentBytes) continue;
            QueuedAtEnd = Server.GetQueuedBytes(*Client);
            bDoneSending = true;
        }
    });
    FRealtimeProbe Probe(Server.GetUrl());
    ASSERT_TRUE(Probe.IsUpgraded());
    bUpgraded = true;
    while (!bDoneSending) std::this_thread::yield();

    EXPECT_LE(MostQueued, FWebSocketServer::MaxQueuedBytes) << "bytes queued for a client that reads nothing";
    EXPECT_EQ(QueuedAtEnd, 0u) << "bytes still held after it was cut off";
    EXPECT_EQ(Probe.ReadCloseCode(), Code(ECloseCode::PolicyViolation));
}

TEST(WebSocketServer, AClientThatPingsAndNeverReadsIsCutOffPast1MiBOfPongsHeld) {
    // Empty ones: each pong is two bytes on the wire, and many times that in the queue.
    constexpr size_t PingsPerSend = 10000;
    constexpr size_t PingedBytes = 64 << 20;
    // Besides the queue: what the socket's reads and the test's own counters take.
    constexpr size_t HeapSlack = 256 << 10;
    FWebSocketServer Server;
    std::optional<FWebSocketServer::FClientId> Client;
    std::atomic<size_t> MostQueued = 0, MostHeld = 0;
    std::atomic<bool> bClosed = false;
    Server.OnOpened = [&](FWebSocketServer::FClientId Id) { Client = Id; };
    Server.OnClosed = [&](FWebSocketServer::FClientId) { bClosed = true; };
    const size_t HeapBefore = HeapInUse();
    std::jthread Serving([&](std::stop_token Stop) {
        while (!Stop.stop_requested()) {
            Server.Poll(FWebSocketServer::EWait::No);
            if (!Client) continue;
            MostQueued = std::max(MostQueued.load(), Server.GetQueuedBytes(*Client));
            MostHeld = std::max(MostHeld.load(), HeapInUse() - std::min(HeapInUse(), HeapBefore));
        }
    });
    FRealtimeProbe Probe(Server.GetUrl(), {}, {.ReceiveBufferBytes = 4096});
    ASSERT_TRUE(Probe.IsUpgraded());

    FString Pings;
    for (size_t Count = 0; Count < PingsPerSend; ++Count) Pings += FRealtimeProbe::Frame("", true, 0x9);
    for (size_t Sent = 0; Sent < PingedBytes && !bClosed; Sent += Pings.size()) Probe.SendBytes(Pings);
    EXPECT_TRUE(bClosed) << "after " << PingedBytes << " bytes of pings";
    EXPECT_LE(MostQueued, FWebSocketServer::MaxQueuedBytes) << "queued, as the server counts it";
    EXPECT_LE(MostHeld, FWebSocketServer::MaxQueuedBytes + HeapSlack) << "held in the heap";
    // Pings that were still coming when the socket closed reset it, and what it held unread with it.
    EXPECT_THAT(Probe.ReadCloseCode(),
                testing::AnyOf(Code(ECloseCode::PolicyViolation), FRealtimeProbe::ClosedWithoutCode));
}

TEST(WebSocketServer, WhatAClientCanDoWithoutIsLeftOutOnceItIsBehindRatherThanCutItOff) {
    constexpr size_t NewsBytes = 1024;
    // Far past what the sockets' own buffers on both sides take, and the most that may wait for a client.
    constexpr size_t OfferedBytes = 64 << 20;
    FWebSocketServer Server;
    std::optional<FWebSocketServer::FClientId> Client;
    std::atomic<size_t> MostQueued = 0;
    std::atomic<bool> bUpgraded = false, bDoneOffering = false;
    Server.OnOpened = [&](FWebSocketServer::FClientId Id) { Client = Id; };

    std::jthread Serving([&](std::stop_token Stop) {
        const FString News(NewsBytes, 'n');
        for (size_t Offered = 0; !Stop.stop_requested();) {
            Server.Poll(FWebSocketServer::EWait::No);
            if (!Client || !bUpgraded || bDoneOffering) continue;
            Server.Offer(*Client, News);
            MostQueued = std::max(MostQueued.load(), Server.GetQueuedBytes(*Client));
            if ((Offered += NewsBytes) < OfferedBytes) continue;
            bDoneOffering = true;
        }
    });
    FRealtimeProbe Probe(Server.GetUrl(), std::string_view(), FProbeSocketOptions{.ReceiveBufferBytes = 4096});
    ASSERT_TRUE(Probe.IsUpgraded());
    bUpgraded = true;
    while (!bDoneOffering) std::this_thread::yield();

    EXPECT_LT(MostQueued, FWebSocketServer::BehindBytes + 2 * NewsBytes) << "bytes queued for a client that is behind";
    EXPECT_EQ(Probe.ReadCloseCode(), 0) << "still open, once it has read what was left for it";
}

TEST(WebSocketServer, AClosingClientThatReadsNothingIsDroppedWithinItsGraceWhereverTheClockIsMoved) {
    constexpr size_t LineBytes = 64 * 1024;
    // Left waiting in the queue: far from the cap, and far more than a close.
    constexpr size_t Waiting = FWebSocketServer::MaxQueuedBytes / 2;
    // How long the queue stays full, untouched, before the sockets' own buffers are taken to be full too.
    constexpr auto Settled = std::chrono::milliseconds(300);
    // Past the grace, what a loaded machine may add before the socket is looked at again.
    constexpr auto Patience = std::chrono::seconds(3);
    std::atomic<int64> ClockTicks = FTimespan::FromHours(2).GetTicks();
    FWebSocketServer Server(0, [&] { return FTimespan(ClockTicks.load()); });
    std::optional<FWebSocketServer::FClientId> Client;
    std::atomic<bool> bOpened = false, bFilled = false, bClose = false, bClosed = false;
    Server.OnOpened = [&](FWebSocketServer::FClientId Id) {
        Client = Id;
        bOpened = true;
    };
    Server.OnClosed = [&](FWebSocketServer::FClientId) { bClosed = true; };
    std::jthread Serving([&](std::stop_token Stop) {
        const FString Line(LineBytes, 'x');
        auto LastSent = std::chrono::steady_clock::now();
        while (!Stop.stop_requested()) {
            Server.Poll(FWebSocketServer::EWait::No);
            if (Client && !bFilled) {
                if (Server.GetQueuedBytes(*Client) < Waiting) {
                    Server.Send(*Client, Line);
                    LastSent = std::chrono::steady_clock::now();
                }
                bFilled = std::chrono::steady_clock::now() - LastSent > Settled;
            }
            if (bClose.exchange(false)) Server.Close(*Client, ECloseCode::GoingAway);
        }
    });
    FRealtimeProbe Probe(Server.GetUrl(), {}, {.ReceiveBufferBytes = 4096});
    ASSERT_TRUE(Probe.IsUpgraded());
    while (!bFilled) std::this_thread::yield();

    bClose = true;
    // The clock that it was handed goes back an hour, as a wall clock may be set, and stands there.
    ClockTicks -= FTimespan::FromHours(1).GetTicks();
    const auto Deadline = std::chrono::steady_clock::now() +
                          std::chrono::seconds(int64(FWebSocketServer::CloseGrace.GetTotalSeconds())) + Patience;
    while (!bClosed && std::chrono::steady_clock::now() < Deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(bClosed) << "a closing socket still open past its grace, on a clock set back";
}

TEST_F(Realtime, SocketsThatPingAndNeverReadAreClosedByTheirDeadlinesAndAPlayerThenChats) {
    // With the one that reads below, more than the server holds, from many addresses. Each sends empty pings far
    // past what the sockets' buffers take of their pongs, so that a close has no room to go out.
    constexpr int32 Flooders = 254;
    constexpr size_t PingsEach = 60000;
    constexpr size_t HeapSlack = 4 << 20;
    const int32 Port = FRealtimeProbe::PortOf(Backend.GetRealtimeUrl());
    const size_t HeapBefore = HeapInUse();
    FString Pings;
    for (size_t Count = 0; Count < PingsEach; ++Count) Pings += FRealtimeProbe::Frame("", true, 0x9);
    std::vector<std::unique_ptr<FRealtimeProbe>> Flooding;
    for (int32 Index = 0; Index < Flooders; ++Index) {
        const FString From = fmt::format("127.1.{}.{}", Index / 8, 1 + Index % 8);
        Flooding.push_back(
            std::make_unique<FRealtimeProbe>(Backend.GetRealtimeUrl(), std::string_view(),
                                             FProbeSocketOptions{.From = From.c_str(), .ReceiveBufferBytes = 4096}));
        Flooding.back()->SendBytes(Pings);
    }
    // It hears when the sign-in deadline has been kept; then another takes its place, and the server is full.
    const auto Reader = Connect();
    ASSERT_TRUE(Reader->IsUpgraded());
    Backend.AdvanceClock(FChatRooms::SignInDeadline + Seconds(1));
    EXPECT_EQ(Reader->ReadCloseCode(), Code(ECloseCode::PolicyViolation));
    const auto Latecomer = Connect();
    ASSERT_TRUE(Latecomer->IsUpgraded());

    Backend.AdvanceClock(FWebSocketServer::CloseGrace + Seconds(1));
    // Two answers, so that the server has looked at its deadlines, and acted on them, since the clock moved.
    for (const char* Asked : {"still there?", "and now?"}) {
        Latecomer->SendFrame(Asked, true, 0x9);
        ASSERT_EQ(Latecomer->ReadPong(), Asked);
    }
    EXPECT_EQ(OpenConnectionsAt(Port), 1) << "past the sign-in deadline and the grace, the latecomer alone";
    EXPECT_LT(HeapInUse(), HeapBefore + HeapSlack) << "what the closed connections held, freed";
    const auto Speaker = Connect();
    ASSERT_TRUE(Speaker->SignIn(Player)) << "a player, once they have gone";
    const uint32 Session = Speaker->Join(Commons);
    Speaker->Say(Session, "anyone?");
    EXPECT_EQ(Hear(*Speaker, 1), std::vector<FString>{"anyone?"});
}

TEST_F(Realtime, ConnectionsThatNeverSignInMakeWayForAPlayerAndEachMustSignInWithin10s) {
    // Every local program comes from 127.0.0.1, the game too. This one holds eight connections signed in, then more
    // than the server holds that never sign in, every other one still in its upgrade.
    std::vector<std::unique_ptr<FRealtimeProbe>> SignedIn, Silent;
    for (int32 Count = 0; Count < 8; ++Count) SignedIn.push_back(SignIn(Third));
    for (size_t Count = 0; Count < FWebSocketServer::MaxClients + 60; ++Count) {
        Silent.push_back(Count % 2 ? Connect()
                                   : std::make_unique<FRealtimeProbe>(Backend.GetRealtimeUrl(),
                                                                      "GET / HTTP/1.1\r\nUpgrade: websocket\r\n"));
    }
    const auto Speaker = Connect();
    ASSERT_TRUE(Speaker->SignIn(Player)) << "a player beside them";
    const uint32 Session = Speaker->Join(Commons);
    ASSERT_NE(Session, 0u);
    Speaker->Say(Session, "anyone?");
    EXPECT_EQ(Hear(*Speaker, 1), std::vector<FString>{"anyone?"});
    EXPECT_NE(SignedIn.back()->Join(Commons), 0u) << "those signed in were not cut for the silent";

    Backend.AdvanceClock(FChatRooms::SignInDeadline + Seconds(1));
    size_t Ended = 0;
    for (const auto& Each : Silent) {
        const int32 Closed = Each->ReadCloseCode();
        Ended += Closed == Code(ECloseCode::PolicyViolation) || Closed == FRealtimeProbe::ClosedWithoutCode;
    }
    EXPECT_EQ(Ended, Silent.size()) << "each made way, or was closed at the sign-in deadline";
    Speaker->Say(Session, "still here");
    EXPECT_EQ(Hear(*Speaker, 1), std::vector<FString>{"still here"});
}

TEST_F(Realtime, OneAccountThatFillsTheServerMakesWayForAQuietPlayerFromItsOwnConnections) {
    // One program, one free account: it fills every place but one with connections signed in, and keeps opening more.
    std::vector<std::unique_ptr<FRealtimeProbe>> Crowd;
    for (size_t Count = 1; Count < FWebSocketServer::MaxClients; ++Count) Crowd.push_back(SignIn(Third));
    const auto Quiet = SignIn(Player);
    const uint32 Session = Quiet->Join(Commons);
    ASSERT_NE(Session, 0u);
    for (size_t Count = 0; Count < FWebSocketServer::MaxClients + 10; ++Count) Crowd.push_back(SignIn(Third));

    Quiet->Say(Session, "still here");
    EXPECT_EQ(Hear(*Quiet, 1), std::vector<FString>{"still here"}) << "the player, silent longer than any of them";
}

TEST_F(Realtime, OneAccountThatHoldsEveryPlaceAndReopensEachOneCutLetsANewcomerSignIn) {
    // One program, one free account: it holds every place, signed in, and opens one again for each that is cut, a few
    // times over, before the newcomer has sent its sign-in.
    constexpr int32 Newcomers = 30, ReopensEach = 3;
    std::vector<std::unique_ptr<FRealtimeProbe>> Crowd;
    for (size_t Count = 0; Count < FWebSocketServer::MaxClients; ++Count) Crowd.push_back(SignIn(Third));
    int32 SignedIn = 0;
    for (int32 Round = 0; Round < Newcomers; ++Round) {
        const auto Newcomer = Connect();
        ASSERT_TRUE(Newcomer->IsUpgraded());
        for (int32 Reopen = 0; Reopen < ReopensEach; ++Reopen) Crowd.push_back(SignIn(Third));
        SignedIn += Newcomer->SignIn(Player);
    }
    EXPECT_EQ(SignedIn, Newcomers) << "newcomers signed in beside one account's " << FWebSocketServer::MaxClients;
}

TEST_F(Realtime, AServerStartedAgainWhileAnotherProgramHoldsItsPortServesOnAnother) {
    // While it is stopped, its port is free for anyone: another program's socket, a listener or a connection's own
    // end, may be bound to it by the time it starts again.
    const FString Before = Backend.GetRealtimeUrl();
    const int32 Port = std::stoi(Before.substr(Before.rfind(':') + 1));
    Backend.StopRealtime();
    const int Other = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in Address{.sin_family = AF_INET, .sin_port = htons(uint16(Port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::bind(Other, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)), 0);
    ASSERT_EQ(::listen(Other, 1), 0);

    EXPECT_NO_THROW(Backend.StartRealtime());
    EXPECT_NE(Backend.GetRealtimeUrl(), Before) << "the configuration tells the game where it is now";
    EXPECT_NE(SignIn(Player), nullptr);
    ::close(Other);
}

TEST_F(Realtime, ASilentConnectionIsPingedAfter30sAndClosedAfter60s) {
    const auto Silent = SignIn(Player);
    const auto Talking = SignIn(Other);
    const uint32 Session = Talking->Join(Commons);
    Backend.AdvanceClock(Seconds(31));
    EXPECT_TRUE(Silent->ReadPing()) << "after 31 s of silence";
    Talking->Say(Session, "still here");
    EXPECT_EQ(Hear(*Talking, 1), std::vector<FString>{"still here"});
    Backend.AdvanceClock(Seconds(31));
    EXPECT_EQ(Silent->ReadCloseCode(), Code(ECloseCode::GoingAway)) << "after 62 s of silence";
    Talking->Say(Session, "and here");
    EXPECT_EQ(Hear(*Talking, 1), std::vector<FString>{"and here"}) << "a connection that speaks stays";
}

TEST_F(Realtime, OnePlayerHoldsOneOfTheTwoSeatsOfARoomWhateverItsConnectionsAndADroppedOneGoesToWhoeverIsHere) {
    Backend.EditData("Lobbies", [](FJsonValue& Data) {
        Data.EditObject().Set("Standing", *ParseJson(R"([{"id": "000000000000000000000001", "slug": "commons",
            "name": "The Commons", "template_slug": "global_chat", "max_occupants": 2}])"));
    });
    std::vector<std::unique_ptr<FRealtimeProbe>> Mine;
    for (int32 Count = 0; Count < 3; ++Count) {
        Mine.push_back(SignIn(Player));
        EXPECT_NE(Mine.back()->Join(Commons), 0u) << "the player's connection " << Count;
    }
    const auto Theirs = SignIn(Other);
    EXPECT_NE(Theirs->Join(Commons), 0u) << "the second of two seats";
    const auto Late = SignIn(Third);
    EXPECT_EQ(Late->Join(Commons), 0u) << "a third player, with both seats taken";

    Mine.clear();
    for (FRealtimeProbe::FIncoming Heard = Theirs->Read(); Heard; Heard = Theirs->Read()) {
        if (Heard->getType() == orvex::IncomingMessages::PlayerDisconnected) break;
    }
    EXPECT_NE(Late->Join(Commons), 0u) << "a dropped seat, for a player who is here";
    const auto Again = SignIn(Player);
    EXPECT_EQ(Again->Join(Commons), 0u) << "the dropped player, with both seats taken by players who are here";
}

TEST_F(Realtime, APlayerSays3LinesASecondAtMostAndOthersHearThemMasked) {
    const auto Speaker = SignIn(Player);
    const auto Listener = SignIn(Other);
    const uint32 Session = Speaker->Join(Commons);
    Listener->Join(Commons);

    for (int32 Line = 0; Line < 10; ++Line) Speaker->Say(Session, fmt::format("line {}", Line));
    for (int32 Refused = 0; Refused < 7; ++Refused)
        EXPECT_EQ(Speaker->ReadCommand("refused")["msg"].AsString(), "You can say 3 lines a second at most.");
    const auto SecondConnection = SignIn(Player);
    SecondConnection->Say(SecondConnection->Join(Commons), "from elsewhere");
    EXPECT_EQ(SecondConnection->ReadCommand("refused")["msg"].AsString(), "You can say 3 lines a second at most.")
        << "the same player, in the same second, on another connection";
    EXPECT_EQ(Speaker->Join(Commons), Session) << "the seat back on the first connection";
    Backend.AdvanceClock(Seconds(1));
    for (const char* Line : {"darn it, call 5551234567", "bell\a", "bro\xED\xA0\x80ken", "turned \u202Earound", "end"})
        Speaker->Say(Session, Line);
    EXPECT_EQ(Hear(*Listener, 5),
              (std::vector<FString>{"line 0", "line 1", "line 2", "**** it, call **********", "end"}));
}

TEST_F(Realtime, APlayerJoins5TimesASecondAtMostWhateverTheirConnections) {
    // Each join, and the leave that may follow it, tells everyone in the room.
    const auto Listener = SignIn(Other);
    Listener->Join(Commons);
    const auto First = SignIn(Player), Second = SignIn(Player);
    for (int32 Count = 0; Count < FChatRooms::MaxJoinsPerSecond; ++Count)
        ASSERT_NE((Count % 2 ? First : Second)->Join(Commons), 0u) << "join " << Count;
    EXPECT_EQ(First->Join(Commons), 0u) << "one more in the same second";
    EXPECT_EQ(Second->Join(Commons), 0u) << "one more in the same second, on the other connection";
    Backend.AdvanceClock(Seconds(1));
    const uint32 Session = First->Join(Commons);
    ASSERT_NE(Session, 0u) << "a second later";
    First->Say(Session, "made it");
    EXPECT_EQ(Hear(*Listener, 1), std::vector<FString>{"made it"});
}

TEST_F(Realtime, ResumesAreCountedWithJoinsSoOneAccountTellsItsRoomsSoManyComingsAndGoingsASecond) {
    // One program resumes its seat again and again within a second, each time on a new socket.
    constexpr int32 Resumes = 20;
    const int32 Port = FRealtimeProbe::PortOf(Backend.GetRealtimeUrl());
    const auto Listener = SignIn(Other);
    ASSERT_NE(Listener->Join(Commons), 0u);
    Listener->ReadCommand("init");
    auto Seated = SignIn(Player);
    const FString Id = Seated->GetConnectionId();
    ASSERT_NE(Seated->Join(Commons), 0u);
    Backend.AdvanceClock(Seconds(1));
    int32 Resumed = 0;
    for (int32 Count = 0; Count < Resumes; ++Count) {
        Seated = Connect();
        ASSERT_TRUE(Seated->SignIn(Player, Id)) << "signed in, resumed or not";
        Resumed += Seated->GetConnectionId() == Id;
    }
    EXPECT_EQ(Resumed, FChatRooms::MaxJoinsPerSecond);
    // Once the server has seen every socket but the last go, a line marks the end of what the room heard.
    PumpUntil([&] { return OpenConnectionsAt(Port) == 2; }, [] {});
    Backend.ChatAs("Marker", "that was all");
    int32 Notices = 0;
    for (FRealtimeProbe::FIncoming Heard = Listener->Read(); Heard; Heard = Listener->Read()) {
        if (Heard->getType() == orvex::IncomingMessages::ReceiveLogic) break;
        Notices += Heard->getType() == orvex::IncomingMessages::PlayerReconnected ||
                   Heard->getType() == orvex::IncomingMessages::PlayerDisconnected;
    }
    // Each resume, and the drop that follows it; the first drop came before them.
    EXPECT_LE(Notices, 2 * FChatRooms::MaxJoinsPerSecond + 1) << "comings and goings that the room heard in a second";

    Backend.AdvanceClock(Seconds(1));
    const auto Later = Connect();
    ASSERT_TRUE(Later->SignIn(Player, Id));
    EXPECT_EQ(Later->GetConnectionId(), Id) << "a resume a second later";
}

TEST_F(Realtime, AConnectionWhoseTokenWasRevokedOrHasExpiredOrWhoseAccountIsBannedIsClosedAndWhatItSaysReachesNobody) {
    const auto Listener = SignIn(Other);
    ASSERT_NE(Listener->Join(Commons), 0u);
    const auto Witness = SignIn(Third);
    const uint32 WitnessSession = Witness->Join(Commons);
    const struct {
        const char* What;
        std::function<FString()> Issue;
        std::function<void(const FString& Token)> End;
    } Cases[] = {
        {"revoked: the session ended over HTTP", [&] { return Player.Headers.at(AccessTokenHeader); },
         [&](const FString&) {
             ASSERT_TRUE(Player.Send("DELETE", "/access").IsOk());
             Backend.AdvanceClock(Seconds(5));
         }},
        {"pushed out by as many newer sign-ins of the account as it keeps tokens",
         [&] {
             FTestPlayer Earlier(Backend.GetUrl());
             EXPECT_TRUE(Earlier.SignIn("device-1").IsOk());
             return Earlier.Headers.at(AccessTokenHeader);
         },
         [&](const FString&) {
             for (int32 Count = 0; Count < 16; ++Count) {
                 FTestPlayer Newer(Backend.GetUrl());
                 ASSERT_TRUE(Newer.SignIn("device-1").IsOk());
             }
         }},
        {"expired",
         [&] {
             const FString Token = "a token that lasts a minute";
             Arrange([&](FCall& Call) {
                 FCredentials(Call.GetTransaction(), CredentialKind::AccessToken)
                     .Add(Token, Player.GetAccountId(), Call.Now + Seconds(20));
             });
             return Token;
         },
         [&](const FString&) { Backend.AdvanceClock(Seconds(21)); }},
        // Last: the account stays banned.
        {"the account banned",
         [&] {
             EXPECT_TRUE(Player.SignIn("device-1").IsOk());
             return Player.Headers.at(AccessTokenHeader);
         },
         [&](const FString&) { Arrange([](FCall& Call) { Call.Document("account")["state"] = "banned"; }); }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        const FString Token = Case.Issue();
        const auto Speaker = Connect();
        ASSERT_TRUE(Speaker->SignIn(Player.GetAccountId(), Token));
        const uint32 Session = Speaker->Join(Commons);
        ASSERT_NE(Session, 0u);
        Speaker->Say(Session, "while it holds");
        EXPECT_EQ(Hear(*Listener, 1), std::vector<FString>{"while it holds"});

        Case.End(Token);
        Speaker->Say(Session, "after it has gone");
        EXPECT_EQ(Speaker->ReadCloseCode(), Code(ECloseCode::PolicyViolation));
        // Only once the speaker's socket has had its answer: the lines of two sockets may be read in either order.
        Witness->Say(WitnessSession, "said after that");
        EXPECT_EQ(Hear(*Listener, 1), std::vector<FString>{"said after that"}) << "the next line that the room heard";
        const auto Again = Connect();
        EXPECT_FALSE(Again->SignIn(Player.GetAccountId(), Token)) << "signing in again with it";
        Backend.AdvanceClock(Seconds(1));
    }
}

TEST_F(Realtime, SignInJoinAndChatGoOnWhileAnHttpCallHoldsTheServicesTurn) {
    // However long an HTTP call holds the turn, chat reads its own copy of the tokens, accounts, lobbies and words.
    std::promise<void> Held, Released;
    auto Holding = std::async(std::launch::async, [&] {
        Backend.Transact(Third.GetAccountId(), [&](FCall&) {
            Held.set_value();
            // Let go too should the test fail before it lets go.
            Released.get_future().wait_for(std::chrono::minutes(1));
        });
    });
    Held.get_future().wait();
    const auto Speaker = Connect();
    const auto Listener = Connect();
    const bool bSignedIn = Speaker->SignIn(Player) && Listener->SignIn(Other);
    const uint32 Session = bSignedIn ? Speaker->Join(Commons) : 0;
    if (Session) Listener->Join(Commons);
    if (Session) Speaker->Say(Session, "while the turn is held");
    const std::vector<FString> Heard = Session ? Hear(*Listener, 1) : std::vector<FString>();
    Released.set_value();
    Holding.get();

    EXPECT_TRUE(bSignedIn);
    EXPECT_NE(Session, 0u);
    EXPECT_EQ(Heard, std::vector<FString>{"while the turn is held"});
}

TEST_F(Realtime, ARefusedCallChangesNothingOfWhoMaySpeak) {
    const auto Listener = SignIn(Other);
    ASSERT_NE(Listener->Join(Commons), 0u);
    const auto Speaker = SignIn(Player);
    const uint32 Session = Speaker->Join(Commons);
    ASSERT_NE(Session, 0u);
    const FString Added = "a token of a call that was refused";
    // A call that takes the player's token away, gives them another and bans them, and is then refused.
    EXPECT_THROW(Arrange([&](FCall& Call) {
                     FCredentials Tokens(Call.GetTransaction(), CredentialKind::AccessToken);
                     Tokens.Revoke(Player.Headers.at(AccessTokenHeader));
                     Tokens.Add(Added, Player.GetAccountId());
                     Call.Document("account")["state"] = "banned";
                     Refuse("Refused after all.");
                 }),
                 FRefusal);
    Speaker->Say(Session, "still here");
    EXPECT_EQ(Hear(*Listener, 1), std::vector<FString>{"still here"});
    EXPECT_TRUE(Connect()->SignIn(Player)) << "with the token that the call took away";
    EXPECT_FALSE(Connect()->SignIn(Player.GetAccountId(), Added)) << "with the token that it gave";
}

TEST_F(Realtime, AWallClockSetBackOrOnCrashesNothingMutesNobodyAndMovesNoDeadline) {
    // More dropped players than are kept, so that each drop forgets another.
    const int32 Port = FRealtimeProbe::PortOf(Backend.GetRealtimeUrl());
    for (size_t Count = 0; Count < FChatRooms::MaxLostPlayers + 76; ++Count) SignIn(Other);
    PumpUntil([&] { return OpenConnectionsAt(Port) == 0; }, [] {});
    const struct {
        const char* What;
        FTimespan Set;
        void (FLocalBackend::*Move)(FTimespan Span) = &FLocalBackend::SetClockBy;
    } Cases[] = {
        {"set back 30 s", -Seconds(30)},
        {"set back an hour", -FTimespan::FromHours(1)},
        {"set on an hour", FTimespan::FromHours(1)},
        // As tests set the clock back: time does not pass backwards, so this sets the wall clock alone.
        {"an hour of time passing backwards", -FTimespan::FromHours(1), &FLocalBackend::AdvanceClock},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        const auto Listener = SignIn(Third);
        ASSERT_NE(Listener->Join(Commons), 0u);
        auto Dropped = SignIn(Player);
        const FString DroppedId = Dropped->GetConnectionId();
        ASSERT_NE(Dropped->Join(Commons), 0u);
        Dropped.reset();
        // Every line and join of this second, said before the clock is set.
        const auto Speaker = SignIn(Player);
        uint32 Session = 0;
        for (int32 Count = 1; Count < FChatRooms::MaxJoinsPerSecond; ++Count) Session = Speaker->Join(Commons);
        ASSERT_NE(Session, 0u);
        for (int32 Count = 0; Count < FChatRooms::MaxChatLinesPerSecond; ++Count) Speaker->Say(Session, "before");
        EXPECT_EQ(Hear(*Listener, FChatRooms::MaxChatLinesPerSecond).size(), size_t(FChatRooms::MaxChatLinesPerSecond));

        (Backend.*Case.Move)(Case.Set);
        // A drop while as many are kept as may be: the first of them to drop is forgotten, and never this one.
        SignIn(Other);
        PumpUntil([&] { return OpenConnectionsAt(Port) == 2; }, [] {});
        Backend.AdvanceClock(Seconds(1));
        EXPECT_NE(Speaker->Join(Commons), 0u) << "a join a second later";
        Speaker->Say(Session, "a second later");
        EXPECT_EQ(Hear(*Listener, 1), std::vector<FString>{"a second later"});
        const auto Resumed = Connect();
        ASSERT_TRUE(Resumed->SignIn(Player, DroppedId));
        EXPECT_EQ(Resumed->GetConnectionId(), DroppedId) << "a drop of a second ago resumes";

        const auto Silent = Connect();
        ASSERT_TRUE(Silent->IsUpgraded());
        Backend.AdvanceClock(FChatRooms::SignInDeadline + Seconds(1));
        EXPECT_EQ(Silent->ReadCloseCode(), Code(ECloseCode::PolicyViolation)) << "past the sign-in deadline";
    }
}

TEST_F(Realtime, AMemberWhoReadsSlowerThanTheRoomMissesLinesRatherThanBeingCutOff) {
    const auto Slow = std::make_unique<FRealtimeProbe>(Backend.GetRealtimeUrl(), std::string_view(),
                                                       FProbeSocketOptions{.ReceiveBufferBytes = 4096});
    ASSERT_TRUE(Slow->SignIn(Other));
    ASSERT_NE(Slow->Join(Commons), 0u);
    // Far past what the sockets' buffers take, and the most that may wait for a member; it reads none meanwhile.
    constexpr int32 Lines = 40'000;
    for (int32 Line = 0; Line < Lines; ++Line) Backend.ChatAs("Loud", FString(900, char('a' + Line % 26)));
    // Its answer comes after whatever was left for it, which it reads on the way.
    EXPECT_NE(Slow->Join(Commons), 0u) << "still there, and in the room";
    Backend.ChatAs("Loud", "once it has read");
    // The lines are handed to the server's thread, which may answer the join before it has told them all.
    std::vector<FString> Heard;
    do Heard = Hear(*Slow, 1);
    while (!Heard.empty() && Heard[0] != "once it has read");
    EXPECT_EQ(Heard, std::vector<FString>{"once it has read"});
}

TEST_F(Realtime, AJoinLooksItsLobbyUpByIdHoweverManyLobbiesPlayersHaveMade) {
    // One thread serves every connection: a join that read every lobby there is held up everyone's chat meanwhile.
    const auto Joiner = SignIn(Player);
    int32 Asked = 0;
    const auto JoinMissing = [&] {
        auto Fastest = std::chrono::steady_clock::duration::max();
        for (int32 Round = 0; Round < 3; ++Round) {
            const auto Start = std::chrono::steady_clock::now();
            for (int32 Count = 0; Count < 50; ++Count) {
                if (Count % FChatRooms::MaxJoinsPerSecond == 0) Backend.AdvanceClock(Seconds(1));
                EXPECT_EQ(Joiner->Join(fmt::format("{:024x}", 0xA0000 + ++Asked)), 0u) << "a lobby that is not there";
            }
            Fastest = std::min(Fastest, std::chrono::steady_clock::now() - Start);
        }
        return Fastest;
    };
    const auto Alone = JoinMissing();
    FString Made;
    for (int32 Maker = 0; Maker < 40; ++Maker) {
        FTestPlayer Making(Backend.GetUrl());
        ASSERT_TRUE(Making.SignIn(fmt::format("maker-{}", Maker)).IsOk());
        for (int32 Count = 0; Count < 5; ++Count) {
            const FTestReply Reply = Making.Send("post", "/lobbies",
                                                 FJsonObject{{"template_slug", "userlobby"},
                                                             {"name", fmt::format("Room {} {}", Maker, Count)},
                                                             {"data", FJsonObject{{"notes", FString(4000, 'x')}}}});
            ASSERT_EQ(Reply.Status, 200);
            Made = Reply.Body["id"].AsString();
        }
    }
    const auto BesideMany = JoinMissing();
    // With room for a loaded machine's hiccup: reading every lobby took 26 times as long.
    EXPECT_LT(BesideMany, 4 * Alone + std::chrono::milliseconds(100))
        << "50 joins of lobbies that are not there, beside 200 lobbies of 4 kB and alone";
    Backend.AdvanceClock(Seconds(1));
    EXPECT_NE(Joiner->Join(Made), 0u) << "a lobby that a player made";
}

TEST_F(Realtime, OthersHearAListedWordMaskedHoweverItIsSpeltAndTheRestAsItWasSent) {
    const auto Speaker = SignIn(Player);
    const auto Listener = SignIn(Other);
    const uint32 Session = Speaker->Join(Commons);
    Listener->Join(Commons);

    const struct {
        const char* Said;
        const char* Heard;
    } Cases[] = {
        {"da\u200Brn", "****"},
        {"d\u00ADarn", "****"},
        {"d\u2060arn", "****"},
        {"d\u0430rn", "****"},
        {"\uFF44\uFF41\uFF52\uFF4E", "****"},
        {"so DA\u200BRN\u200B it", "so ****\u200B it"},
        {"see www\u200B.example.com", "see ***************"},
        {"call \uFF15\uFF15\uFF15\uFF11\uFF12\uFF13\uFF14 now", "call ******* now"},
        {"h\u0336eck", "****"},
        {"darnation d\u0430rned", "darnation d\u0430rned"},
    };
    for (const auto& Case : Cases) {
        Speaker->Say(Session, Case.Said);
        EXPECT_EQ(Hear(*Listener, 1), std::vector<FString>{Case.Heard}) << Case.Said;
        Backend.AdvanceClock(Seconds(1));
    }
}

TEST_F(Realtime, AFrameThatBreaksTheProtocolClosesItsConnectionWith1002) {
    orvex::JoinMessage Join;
    Join.sessionKey = Commons;
    Join.logicTypeName = "chat-lobby";
    const struct {
        const char* What;
        std::function<void(FRealtimeProbe&)> Send;
    } Cases[] = {
        {"an unmasked frame", [&](FRealtimeProbe& Probe) { Probe.Send(Join, false); }},
        {"a continuation of nothing", [&](FRealtimeProbe& Probe) { Probe.SendFrame("\x05", true, 0x0); }},
        {"a control frame in pieces", [&](FRealtimeProbe& Probe) { Probe.SendFrame("", true, 0x9, false); }},
    };
    for (const auto& Case : Cases) {
        const auto Probe = SignIn(Player);
        Case.Send(*Probe);
        EXPECT_EQ(Probe->ReadCloseCode(), Code(ECloseCode::ProtocolError)) << Case.What;
    }
    const auto Masked = SignIn(Player);
    EXPECT_NE(Masked->Join(Commons), 0u) << "the same join, masked";
}

TEST_F(Realtime, AnUpgradeIsTakenOnlyWhenItsHeadIsAllThatTheProtocolAsks) {
    const FString Good =
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    const auto With = [&](std::string_view From, std::string_view To) { return Replace(Good, From, To); };
    const auto Padded = [&](size_t HeadBytes) {
        const FString Pad = "X-Pad: \r\n";
        return With("\r\n\r\n", "\r\nX-Pad: " + FString(HeadBytes - Good.size() - Pad.size(), 'p') + "\r\n\r\n");
    };
    constexpr size_t MaxHead = 16 * 1024;
    const struct {
        const char* What;
        FString Head;
        const char* Status;
    } Cases[] = {
        {"the head that the protocol asks for", Good, "101"},
        {"an upgrade to something else that ends in its name", With("websocket\r\n", "notwebsocket\r\n"), "400"},
        {"an upgrade to something else that begins with its name", With("websocket\r\n", "websockets\r\n"), "400"},
        {"an upgrade to it in a list, in another case", With("websocket\r\n", "h2c, WebSocket\r\n"), "101"},
        {"no upgrade", With("Upgrade: websocket\r\n", ""), "400"},
        {"a connection that is kept alive and upgraded", With("Connection: Upgrade", "Connection: keep-alive, upgrade"),
         "101"},
        {"a connection that is only kept alive", With("Connection: Upgrade", "Connection: keep-alive"), "400"},
        {"a connection whose item only begins with the word", With("Connection: Upgrade", "Connection: Upgraded"),
         "400"},
        {"no connection header", With("Connection: Upgrade\r\n", ""), "400"},
        {"a key that is no base64", With("dGhlIHNhbXBsZSBub25jZQ==", "!!"), "400"},
        {"a key of 15 bytes", With("dGhlIHNhbXBsZSBub25jZQ==", "dGhlIHNhbXBsZSBub25j"), "400"},
        {"a key of 17 bytes", With("dGhlIHNhbXBsZSBub25jZQ==", "dGhlIHNhbXBsZSBub25jZSE="), "400"},
        {"a key without its padding", With("dGhlIHNhbXBsZSBub25jZQ==", "dGhlIHNhbXBsZSBub25jZQ"), "400"},
        {"a key whose unused bits are set", With("dGhlIHNhbXBsZSBub25jZQ==", "dGhlIHNhbXBsZSBub25jZR=="), "400"},
        {"two keys",
         With("Sec-WebSocket-Version", "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version"), "400"},
        {"no key", With("Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n", ""), "400"},
        {"HTTP/1.0", With("HTTP/1.1", "HTTP/1.0"), "400"},
        {"a later HTTP", With("HTTP/1.1", "HTTP/2.0"), "101"},
        {"another method", With("GET", "POST"), "400"},
        {"the method in lower case", With("GET", "get"), "400"},
        {"a target that is no resource", With("GET /", "GET *"), "400"},
        {"no host", With("Host: 127.0.0.1\r\n", ""), "400"},
        {"an empty host", With("Host: 127.0.0.1", "Host:"), "400"},
        {"a line that continues the one before", With("Upgrade: websocket\r\n", "Upgrade: h2c,\r\n websocket\r\n"),
         "400"},
        {"a header line without a colon", With("\r\n\r\n", "\r\nX-Nothing\r\n\r\n"), "400"},
        {"no version", With("Sec-WebSocket-Version: 13\r\n", ""), "400"},
        {"version 8", With("Version: 13", "Version: 8"), "426"},
        {"a head of 16 KiB", Padded(MaxHead), "101"},
        {"a head of 16 KiB and a byte, in one write", Padded(MaxHead + 1), "431"},
    };
    for (size_t Index = 0; Index < std::size(Cases); ++Index) {
        const auto& Case = Cases[Index];
        // Each from an address of its own, so that no case waits for another's socket to go.
        const FString From = fmt::format("127.0.3.{}", Index + 1);
        FRealtimeProbe Probe(Backend.GetRealtimeUrl(), Case.Head, {.From = From.c_str()});
        EXPECT_THAT(Probe.GetReplyHead(), testing::StartsWith(fmt::format("HTTP/1.1 {} ", Case.Status))) << Case.What;
    }
    FRealtimeProbe OtherVersion(Backend.GetRealtimeUrl(), With("Version: 13", "Version: 8"));
    EXPECT_THAT(OtherVersion.GetReplyHead(), testing::HasSubstr("\r\nSec-WebSocket-Version: 13\r\n"))
        << "the version spoken here, told to a client of another";
    FRealtimeProbe Upgraded(Backend.GetRealtimeUrl(), Padded(MaxHead));
    EXPECT_TRUE(Upgraded.SignIn(Player)) << "after a head of 16 KiB";
}

TEST_F(Realtime, WhatAPeerMayNotSendClosesItWithTheCodeThatNamesTheFault) {
    const FString Accented = "caf\xC3\xA9";
    const struct {
        const char* What;
        FString Bytes;
        ECloseCode Expected;
    } Cases[] = {
        {"a text message that is not UTF-8", FRealtimeProbe::Frame("bro\xED\xA0\x80ken", true, 0x1),
         ECloseCode::InvalidPayload},
        {"a text message whose fragments are each UTF-8 but not together",
         FRealtimeProbe::Frame("caf\xC3", true, 0x1, false) + FRealtimeProbe::Frame("", true, 0x0),
         ECloseCode::InvalidPayload},
        {"a 64-bit length with its top bit set", FString("\x82\xFF\x80\0\0\0\0\0\0\x05mask", 14),
         ECloseCode::ProtocolError},
        {"a ping of 126 bytes", FRealtimeProbe::Frame(FString(126, 'p'), true, 0x9), ECloseCode::ProtocolError},
        {"a close frame of one byte", FRealtimeProbe::Frame("\x03", true, 0x8), ECloseCode::ProtocolError},
        {"a close code that means none was given", FRealtimeProbe::Frame("\x03\xED", true, 0x8),
         ECloseCode::ProtocolError},
        {"a close code below 1000", FRealtimeProbe::Frame("\x03\xE7", true, 0x8), ECloseCode::ProtocolError},
        {"a close reason that is not UTF-8",
         FRealtimeProbe::Frame("\x03\xE8"
                               "bye\xFF",
                               true, 0x8),
         ECloseCode::InvalidPayload},
        {"a close with its code and reason",
         FRealtimeProbe::Frame("\x03\xE8"
                               "bye",
                               true, 0x8),
         ECloseCode::Normal},
        {"a close with neither", FRealtimeProbe::Frame("", true, 0x8), ECloseCode::Normal},
    };
    for (const auto& Case : Cases) {
        const auto Probe = SignIn(Player);
        Probe->SendBytes(Case.Bytes);
        EXPECT_EQ(Probe->ReadCloseCode(), Code(Case.Expected)) << Case.What;
    }

    const auto Split = SignIn(Player);
    Split->SendBytes(FRealtimeProbe::Frame(Accented.substr(0, 4), true, 0x1, false) +
                     FRealtimeProbe::Frame(Accented.substr(4), true, 0x0));
    EXPECT_NE(Split->Join(Commons), 0u) << "a character split over two fragments of a text message";
}

TEST_F(Realtime, FramesAreReadWholeHoweverTheirBytesArriveAndAPingInsideA128KiBMessageIsAnswered) {
    constexpr size_t MessageBytes = 128 * 1024;
    FRealtimeProbe Probe(Backend.GetRealtimeUrl(), "G");
    Probe.SendBytes(
        "ET / HTTP/1.1\r\nhost: 127.0.0.1\r\nupgrade: WebSocket\r\nconnection: keep-alive, Upgrade\r\n"
        "sec-websocket-key: dGhlIHNhbXBsZSBub25jZQ==\r\nsec-websocket-version: 13\r\n\r\n",
        1);
    ASSERT_TRUE(Probe.IsUpgraded()) << "an upgrade a byte at a time, its headers in lower case";
    EXPECT_THAT(Probe.GetReplyHead(), testing::HasSubstr("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n"));
    ASSERT_TRUE(Probe.SignIn(Player));

    orvex::JoinMessage Join;
    Join.sessionKey = Commons;
    Join.logicTypeName = "chat-lobby";
    Probe.SendBytes(FRealtimeProbe::Frame(FRealtimeProbe::Encode(Join)), 1);
    const FRealtimeProbe::FIncoming Joined = Probe.Read();
    ASSERT_TRUE(Joined && Joined->getType() == orvex::IncomingMessages::Joined) << "a frame a byte at a time";
    const uint32 Session = static_cast<const orvex::JoinedSessionMessage&>(*Joined).sessionId;
    EXPECT_EQ(Probe.ReadCommand("init")["cmd"].AsString(), "init");

    // A line far too long, in a message of the largest size, in three fragments and a ping between: all in one send.
    orvex::LogicSendMessage Say;
    Say.sessionId = Session;
    Say.kind = orvex::RealtimePayloadKind::Text;
    Say.payload.assign(2000, 'x');
    FString Long = FRealtimeProbe::Encode(Say);
    Long.resize(MessageBytes, '\0');
    constexpr size_t Piece = 0xFFFF;
    Probe.SendBytes(FRealtimeProbe::Frame(Long.substr(0, Piece), true, 0x2, false) +
                    FRealtimeProbe::Frame(Long.substr(Piece, Piece), true, 0x0, false) +
                    FRealtimeProbe::Frame("are you there", true, 0x9) +
                    FRealtimeProbe::Frame(Long.substr(2 * Piece), true, 0x0));
    EXPECT_EQ(Probe.ReadPong(), "are you there");
    EXPECT_EQ(Probe.ReadCommand("refused")["msg"].AsString(), "A line holds at most 1000 bytes.");
}

TEST_F(Realtime, ADroppedConnectionIsKeptForFiveMinutesFromItsLastDropAndThenForgotten) {
    const auto Listener = SignIn(Other);
    Listener->Join(Commons);
    const auto HearDrops = [&](int32 Count) {
        while (Count > 0) {
            const FRealtimeProbe::FIncoming Heard = Listener->Read();
            if (!Heard) return false;
            Count -= Heard->getType() == orvex::IncomingMessages::PlayerDisconnected;
        }
        return true;
    };
    const auto Resume = [&](const FTestPlayer& Who, const FString& Id) {
        auto Probe = Connect();
        EXPECT_TRUE(Probe->SignIn(Who, Id));
        return Probe;
    };
    auto First = SignIn(Player);
    auto Second = SignIn(Third);
    const FString FirstId = First->GetConnectionId(), SecondId = Second->GetConnectionId();
    First->Join(Commons);
    Second->Join(Commons);
    First.reset();
    Second.reset();
    ASSERT_TRUE(HearDrops(2));

    Backend.AdvanceClock(FChatRooms::ResumeWindow);
    First = Resume(Player, FirstId);
    EXPECT_EQ(First->GetConnectionId(), FirstId) << "at the end of the five minutes";
    Backend.AdvanceClock(Seconds(1));
    EXPECT_NE(Resume(Third, SecondId)->GetConnectionId(), SecondId) << "a second past them";

    // The first drop's time is over: only the last one counts.
    First.reset();
    ASSERT_TRUE(HearDrops(1));
    Backend.AdvanceClock(FChatRooms::ResumeWindow - Seconds(1));
    First = Resume(Player, FirstId);
    EXPECT_EQ(First->GetConnectionId(), FirstId) << "five minutes after the first drop, less since the last";
    const uint32 Session = First->Join(Commons);
    First->Say(Session, "back again");
    EXPECT_EQ(Hear(*First, 1), std::vector<FString>{"back again"}) << "in the seat it kept";
}

TEST_F(Realtime, SoManyDroppedConnectionsAreKeptForAResumeAndTheFirstToDropIsForgottenFirst) {
    const auto SignInAndDrop = [&](const FTestPlayer& Who) {
        auto Probe = SignIn(Who);
        return Probe->GetConnectionId();
    };
    const FString First = SignInAndDrop(Player);
    FString Last;
    for (size_t Count = 0; Count < FChatRooms::MaxLostPlayers; ++Count) Last = SignInAndDrop(Other);
    PumpUntil([&] { return OpenConnectionsAt(FRealtimeProbe::PortOf(Backend.GetRealtimeUrl())) == 0; }, [] {});
    const auto Resume = [&](const FTestPlayer& Who, const FString& Id) {
        auto Probe = Connect();
        EXPECT_TRUE(Probe->SignIn(Who, Id));
        return Probe->GetConnectionId();
    };
    EXPECT_EQ(Resume(Other, Last), Last) << "the last to drop, within the five minutes";
    EXPECT_NE(Resume(Player, First), First) << "the first, with as many dropped after it as are kept";
}

TEST_F(Realtime, AReconnectionResumesItsConnectionAndSeatUnderItsIdButNobodyElsesMay) {
    auto First = SignIn(Player);
    const FString Id = First->GetConnectionId();
    const uint32 Session = First->Join(Commons);
    const auto Listener = SignIn(Other);
    Listener->Join(Commons);
    First.reset();

    const auto Resume = [&](const FTestPlayer& Who) {
        auto Probe = Connect();
        EXPECT_TRUE(Probe->SignIn(Who, Id));
        return Probe;
    };
    EXPECT_NE(Resume(Other)->GetConnectionId(), Id) << "another player claiming the dropped connection";
    const auto Again = Resume(Player);
    EXPECT_EQ(Again->GetConnectionId(), Id) << "its own player, after the drop";
    Again->Say(Session, "back");
    EXPECT_EQ(Hear(*Again, 1), std::vector<FString>{"back"});
    const auto Twice = Resume(Player);
    EXPECT_EQ(Twice->GetConnectionId(), Id) << "its own player, while the connection is still open";
    EXPECT_EQ(Again->ReadCloseCode(), Code(ECloseCode::Normal)) << "the connection that was taken over";
    Twice->Say(Session, "again");
    EXPECT_EQ(Hear(*Twice, 1), std::vector<FString>{"again"});
    EXPECT_EQ(Hear(*Listener, 2), (std::vector<FString>{"back", "again"})) << "the resumed seat, never left";

    const auto Longer = Connect();
    EXPECT_TRUE(Longer->SignIn(Player, Id + FString("\0x", 2)));
    EXPECT_NE(Longer->GetConnectionId(), Id) << "its id with more after a NUL";
}

TEST_F(Realtime, WhatWentOutToManyPlayersIsGivenBackToTheSystemOnceTheyHaveGone) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator holds what is freed on purpose";
#endif
    // A full room of players who read little, and 72 MB of lines through the server to them.
    constexpr int32 Seated = 100, Lines = 800;
    constexpr size_t Slack = 16 << 20;
    std::vector<std::unique_ptr<FTestPlayer>> Players;
    std::vector<std::unique_ptr<FRealtimeProbe>> Probes;
    for (int32 Index = 0; Index < Seated; ++Index) {
        Players.push_back(std::make_unique<FTestPlayer>(Backend.GetUrl()));
        ASSERT_TRUE(Players.back()->SignIn(fmt::format("seated-{}", Index)).IsOk());
        // From addresses of their own, as players of other machines would be.
        const FString From = fmt::format("127.2.{}.{}", Index / 8, 1 + Index % 8);
        Probes.push_back(
            std::make_unique<FRealtimeProbe>(Backend.GetRealtimeUrl(), std::string_view(),
                                             FProbeSocketOptions{.From = From.c_str(), .ReceiveBufferBytes = 4096}));
        ASSERT_TRUE(Probes.back()->SignIn(*Players.back()));
        ASSERT_NE(Probes.back()->Join(Commons), 0u);
    }
    const size_t Before = Resident();
    for (int32 Line = 0; Line < Lines; ++Line) Backend.ChatAs("Loud", FString(900, char('a' + Line % 26)));
    Probes.clear();
    const int32 Port = FRealtimeProbe::PortOf(Backend.GetRealtimeUrl());
    PumpUntil([&] { return OpenConnectionsAt(Port) == 0; }, [] {});
    // The heap is given back at most once a second: a pong on each side of one makes sure that it has been since.
    const auto Latecomer = Connect();
    for (const char* Asked : {"first", "second"}) {
        Latecomer->SendFrame(Asked, true, 0x9);
        ASSERT_EQ(Latecomer->ReadPong(), Asked);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
    EXPECT_LT(Resident(), Before + Slack) << "held " << ((Resident() - Before) >> 20) << " MiB more than before";
}
