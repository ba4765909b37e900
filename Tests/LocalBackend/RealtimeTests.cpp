#include <atomic>
#include <thread>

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
    std::atomic<bool> bDoneSending = false;
    Server.OnOpened = [&](FWebSocketServer::FClientId Id) { Client = Id; };

    std::jthread Serving([&](std::stop_token Stop) {
        const FString Line(LineBytes, 'x');
        for (size_t Sent = 0; !Stop.stop_requested();) {
            Server.Poll(FWebSocketServer::EWait::No);
            if (!Client || bDoneSending) continue;
            Server.Send(*Client, Line);
            MostQueued = std::max(MostQueued.load(), Server.GetQueuedBytes(*Client));
            if ((Sent += LineBytes) < SentBytes) continue;
            QueuedAtEnd = Server.GetQueuedBytes(*Client);
            bDoneSending = true;
        }
    });
    FRealtimeProbe Probe(Server.GetUrl());
    ASSERT_TRUE(Probe.IsUpgraded());
    while (!bDoneSending) std::this_thread::yield();

    EXPECT_LE(MostQueued, FWebSocketServer::MaxQueuedBytes) << "bytes queued for a client that reads nothing";
    EXPECT_EQ(QueuedAtEnd, 0u) << "bytes still held after it was cut off";
    EXPECT_EQ(Probe.ReadCloseCode(), Code(ECloseCode::PolicyViolation));
}

TEST_F(Realtime, APeerHoldsAtMost8ConnectionsAndEachMustSignInWithin10s) {
    std::vector<std::unique_ptr<FRealtimeProbe>> Held;
    for (int32 Count = 1; Count < FWebSocketServer::MaxConnectionsPerPeer; ++Count) Held.push_back(Connect());
    for (const auto& Each : Held) ASSERT_TRUE(Each->IsUpgraded());
    FRealtimeProbe NeverUpgraded(Backend.GetRealtimeUrl(), "GET / HTTP/1.1\r\nUpgrade: websocket\r\n");
    const auto Ninth = Connect();
    EXPECT_FALSE(Ninth->IsUpgraded()) << "the ninth connection of one peer, the eighth still in its head";

    EXPECT_TRUE(Held[0]->SignIn(Player));
    Backend.AdvanceClock(FChatRooms::SignInDeadline + Seconds(1));
    for (size_t Index = 1; Index < Held.size(); ++Index)
        EXPECT_EQ(Held[Index]->ReadCloseCode(), Code(ECloseCode::PolicyViolation)) << "silent past 10 s, unsigned";
    EXPECT_EQ(NeverUpgraded.ReadCloseCode(), FRealtimeProbe::ClosedWithoutCode) << "a head unfinished after 10 s";
    // The one that signed in is still there, and can join.
    EXPECT_NE(Held[0]->Join(Commons), 0u);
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

TEST_F(Realtime, OnePlayerHoldsOneOfTheTwoSeatsOfARoomWhateverItsConnectionsUntilTheClockReleasesIt) {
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
    EXPECT_EQ(Late->Join(Commons), 0u) << "a dropped seat is kept for a while, to be resumed";
    Backend.AdvanceClock(FChatRooms::ResumeWindow + Seconds(1));
    EXPECT_NE(Late->Join(Commons), 0u) << "the seat released after 5 minutes by the clock alone";
}

TEST_F(Realtime, APlayerSays3LinesASecondAtMostAndOthersHearThemMasked) {
    const auto Speaker = SignIn(Player);
    const auto Listener = SignIn(Other);
    const uint32 Session = Speaker->Join(Commons);
    Listener->Join(Commons);

    for (int32 Line = 0; Line < 10; ++Line) Speaker->Say(Session, fmt::format("line {}", Line));
    for (int32 Refused = 0; Refused < 7; ++Refused)
        EXPECT_EQ(Speaker->ReadCommand("refused")["msg"].AsString(), "You can say 3 lines a second at most.");
    Backend.AdvanceClock(Seconds(1));
    for (const char* Line : {"darn it, call 5551234567", "bell\a", "bro\xED\xA0\x80ken", "turned \u202Earound", "end"})
        Speaker->Say(Session, Line);
    EXPECT_EQ(Hear(*Listener, 5),
              (std::vector<FString>{"line 0", "line 1", "line 2", "**** it, call **********", "end"}));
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

    FRealtimeProbe Keyless(Backend.GetRealtimeUrl(),
                           "GET / HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n");
    EXPECT_THAT(Keyless.GetReplyHead(), testing::StartsWith("HTTP/1.1 400")) << "an upgrade without its key";
}
