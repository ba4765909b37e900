#include "ServerFunction.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "Backend/Wire.h"
#include "Core/TemporaryDirectory.h"
#include "Frame/FrontDoor.h"
#include "Rules/PlayerText.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Client/Mutator.h"
#include "Support/Client/Values.h"
#include "Support/Common/CollidingKeys.h"
#include "Support/Engine/LogCapture.h"
#include "orvex/BinaryValueCodec.h"

SERVER_FUNCTION(test_earn) {
    Call.Profile()["wallet"]["gold"] += Call.Args["amount"].Int(1);
    Call.Document("ledger").Add(Call.Args["amount"].Int());
    Call.Notify({.Command = "earned", .bPersistent = true});
    Require(Call.Profile()["wallet"]["gold"].Int() <= 100, "Your purse is full.");
    FJsonObject Reply{{"playerProfile", Call.ProfileRecord()}};
    // What the function was given of a single value that the body carried, for the tests of how a body is read.
    if (const FJsonValue& Sent = Call.Args["x"].Get(); !Sent.IsArray() && !Sent.IsObject()) Reply.Set("x", Sent);
    return Reply;
}

SERVER_FUNCTION(test_read) {
    const FArgument Value = Call.Args["value"];
    const FString Kind = Call.Args["as"].Text();
    if (Kind == "int") return {{"read", Value.Int(0, 9)}};
    if (Kind == "bool") return {{"read", Value.Bool()}};
    if (Kind == "enum") return {{"read", Value.Enum({"Standard", "Heroic"})}};
    if (Kind == "date") return {{"read", Value.Date().ToIso8601()}};
    if (Kind == "today") return {{"read", Call.Today().ToIso8601()}};
    throw std::runtime_error("a mistake of the server's");
}

/// Lists its caller among those that came before, after reading their whole profile as any costly call does.
SERVER_FUNCTION(test_take_turn) {
    Call.Profile()["turnsTaken"] += 1;
    FDocument Turns = Call.SharedDocument("turns");
    Turns.Add(Call.GetAccountId());
    return {{"turns", Turns.Get()}};
}

namespace {

FJsonValue Parsed(std::string_view Json) {
    return ParseJson(Replace(Json, "'", "\"")).value();
}

struct ServerFunctionTest : FBackendFixture {
    FTestReply Earn(double Amount) { return Player.Invoke("test_earn", {{"amount", Amount}}); }
    int64 Gold() { return Player.FetchProfile()["wallet"]["gold"].AsInteger(); }
};

TEST_F(ServerFunctionTest, ARefusalUndoesEverythingThatTheCallWrote) {
    const FTestReply Earned = Earn(60);
    EXPECT_EQ(Earned["playerProfile"]["account_id"].AsString(), Player.GetAccountId());
    EXPECT_EQ(Earned["playerProfile"]["server_data"]["wallet"]["gold"].GetType(), EJson::Integer);

    const FTestReply Refused = Earn(60);
    EXPECT_EQ(Refused.Status, 400);
    EXPECT_EQ(Refused.GetError(), EServerError::InvalidDataOperation);
    EXPECT_EQ(Refused["msg"].AsString(), "Your purse is full.");
    EXPECT_EQ(Gold(), 60);
    EXPECT_EQ(Player.Send("get", "/notifications").Body.AsArray().size(), 1u);
    Arrange([](FCall& Call) { EXPECT_EQ(WriteJson(Call.Document("ledger")), "[60]"); });
}

TEST_F(ServerFunctionTest, ArgumentsAreReadInEveryFormThatTheGameSendsAndRefusedOtherwise) {
    const struct {
        const char* As;
        FJsonValue Sent, Read;
    } Cases[] = {
        {"int", 7.0, 7},
        {"int", "7", 7},
        {"int", 7.5, {}},
        {"int", 10, {}},
        {"int", 1e300, {}},
        {"int", {}, {}},
        {"int", "seven", {}},
        {"bool", "true", true},
        {"bool", 0.0, false},
        {"bool", "maybe", {}},
        {"enum", 1.0, "Heroic"},
        {"enum", "0", "Standard"},
        {"enum", "heroic", "Heroic"},
        {"enum", 2, {}},
        {"enum", "Legendary", {}},
        {"date", "soon", {}},
        {"date", WireDate(Noon), "2030-06-15T12:00:00.000Z"},
    };
    for (const auto& Case : Cases) {
        const FTestReply Reply = Player.Invoke("test_read", {{"as", Case.As}, {"Value", Case.Sent}});
        EXPECT_EQ(WriteJson(Reply["read"]), WriteJson(Case.Read)) << Case.As << " " << WriteJson(Case.Sent);
        EXPECT_EQ(Reply.Status, Case.Read.IsNull() ? 400 : 200) << Case.As << " " << WriteJson(Case.Sent);
    }
    EXPECT_EQ(Player.Send("get", "/ssc/invoke/test_read?as=int&value=3")["read"].AsInteger(), 3);
}

TEST_F(ServerFunctionTest, DaysAreThePlayersOwnOnAClockThatTestsCanMove) {
    const auto Today = [this] { return Player.Invoke("test_read", {{"as", "today"}})["read"].AsString(); };
    Backend.AdvanceClock(FTimespan::FromHours(10));
    EXPECT_EQ(Player.Send("get", "/health/time")["time"].AsString(), "2030-06-15T22:00:00.000Z");
    EXPECT_EQ(Today(), "2030-06-15T00:00:00.000Z");
    Player.Headers["local-utc-offset"] = "2";
    EXPECT_EQ(Today(), "2030-06-16T00:00:00.000Z");
}

TEST_F(ServerFunctionTest, ThePlayersDayGoesByTheOffsetInMinutesWhenItIsAZonesAndElseByTheHours) {
    // At noon in UTC the hours say 01:00 at -11 and 01:00 tomorrow at +13.
    const struct {
        const char *What, *Hours, *Minutes, *Today;
    } Cases[] = {
        {"the minutes before the hours", "-11", "720", "2030-06-16T00:00:00.000Z"},
        {"the easternmost zone", "-11", "+840", "2030-06-16T00:00:00.000Z"},
        {"the westernmost zone", "13", "-720", "2030-06-15T00:00:00.000Z"},
        {"east of every zone", "-11", "841", "2030-06-15T00:00:00.000Z"},
        {"west of every zone", "13", "-721", "2030-06-16T00:00:00.000Z"},
        {"a part of a minute", "-11", "720.5", "2030-06-15T00:00:00.000Z"},
        {"no number", "-11", "12h", "2030-06-15T00:00:00.000Z"},
        {"nothing", "-11", "", "2030-06-15T00:00:00.000Z"},
    };
    for (const auto& Case : Cases) {
        Player.Headers["local-utc-offset"] = Case.Hours;
        Player.Headers["local-utc-offset-minutes"] = Case.Minutes;
        EXPECT_EQ(Player.Invoke("test_read", {{"as", "today"}})["read"].AsString(), Case.Today) << Case.What;
    }
}

TEST_F(ServerFunctionTest, BadRequestsAreAnsweredAndServingGoesOn) {
    const FLogCapture Quiet;
    FString Nested;
    for (int32 Depth = 0; Depth < 100; ++Depth) Nested += FromHex("60 01 30 01 61");
    const FString Earning = Compact(Tree("{'amount':5}").get());
    const struct {
        const char *What, *Function;
        FString Body;
        int32 Status;
    } Cases[] = {
        {"cut short", "test_earn", FromHex("60 05 30"), 400},
        {"no map", "test_earn", FromHex("11 01"), 400},
        {"too deep to store", "test_earn", Nested + FromHex("01"), 400},
        {"oversized", "test_earn", FString(9 << 20, 'x'), 413},
        {"unknown function", "nothing", "", 404},
        {"trailing bytes", "test_earn", Earning + FromHex("00 01"), 400},
        {"a second value", "test_earn", Earning + Earning, 400},
    };
    for (const auto& Case : Cases) {
        const FTestReply Reply = Player.SendBytes("put", fmt::format("/ssc/invoke/{}", Case.Function), Case.Body);
        EXPECT_EQ(Reply.Status, Case.Status) << Case.What;
        EXPECT_EQ(Reply.GetError(), EServerError::InvalidData) << Case.What;
    }
    EXPECT_EQ(Gold(), 0) << "nothing was earned";
    // A header's value may be kept, as a request's id is with its reply: it is text like any other.
    Player.Headers[RequestIdHeader] = FromHex("FF FE C0 AF");
    const FTestReply Garbled = Player.SendBytes("put", "/ssc/invoke/test_earn", Earning);
    EXPECT_EQ(Garbled.Status, 400);
    EXPECT_EQ(Garbled["msg"].AsString(), "A header of the request is not valid UTF-8.");
    // One that is kept cut short is cut between characters.
    Player.Headers[RequestIdHeader] = FString(63, 'i') + "\u00e9";
    EXPECT_EQ(Player.SendBytes("put", "/ssc/invoke/test_earn", Earning).Status, 200);
    Player.Headers.erase(RequestIdHeader);
    Arrange([](FCall& Call) {
        for (const FJsonValue& Kept : Call.Document("servedRequests")["replies"].Get().AsArray())
            EXPECT_TRUE(IsWellFormedUtf8(Kept["requestId"].AsString())) << ToHex(Kept["requestId"].AsString());
    });
    EXPECT_EQ(Gold(), 5) << "only the whole request was served";
    EXPECT_EQ(Player.SendBytes("put", "/ssc/invoke/test_earn", Earning).Status, 200);

    const FTestReply Crashed = Player.Invoke("test_read", {{"as", "crash"}});
    EXPECT_EQ(Crashed.Status, 500);
    EXPECT_EQ(Crashed.Body.AsString(), "a mistake of the server's");

    const FString Profile = "/profiles/" + Player.GetAccountId();
    RunMutations({Compact(Tree("{'data':{'name':'x','list':[1,2.5,{'a':null}]}}").get())}, 200, [&](auto Body) {
        ASSERT_THAT(Player.SendBytes("put", Profile, Body).Status, testing::AnyOf(200, 400)) << ToHex(Body);
    });
    EXPECT_TRUE(Earn(1).IsOk());
}

TEST_F(ServerFunctionTest, ARefusalAndItsLogLineShowAFewHundredBytesOfWhatTheCallerChose) {
    // Characters of three bytes, so that a cut at a round number of bytes would fall inside one.
    FString Kind;
    while (Kind.size() < (1 << 20)) Kind += "\u20AC";
    const FString Function(6 << 10, 'a');
    const struct {
        const char* What;
        std::function<FTestReply()> Send;
    } Cases[] = {
        {"a held kind of record",
         [&] {
             return Player.Invoke("get_online_game_data", {{"m_OnlineDataContainer", FJsonObject{{Kind, 5}}}});
         }},
        {"a function's name", [&] { return Player.SendBytes("put", "/ssc/invoke/" + Function, ""); }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        const FLogCapture Log;
        const FTestReply Refused = Case.Send();
        EXPECT_GE(Refused.Status, 400);
        const FString& Message = Refused["msg"].AsString();
        EXPECT_LE(Message.size(), 4096u);
        EXPECT_TRUE(IsWellFormedUtf8(Message)) << "cut between whole characters";
        const FString Logged = Log.GetText();
        EXPECT_THAT(Logged, testing::HasSubstr("Back end refused"));
        for (size_t Start = 0, End; Start < Logged.size(); Start = End + 1) {
            End = std::min(Logged.find('\n', Start), Logged.size());
            EXPECT_LE(End - Start, 4096u) << Logged.substr(Start, 100);
        }
    }
}

TEST_F(ServerFunctionTest, WhatIsInsideAKeyOfTheCallersIsNamedAtTheCostOfAFewHundredBytes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator holds what is freed on purpose";
#endif
    const FLogCapture Quiet;
    // The most that the process has held of the machine's memory since it was last set back to what it holds.
    const auto Peak = [] {
        std::ifstream Status("/proc/self/status");
        for (FString Line; std::getline(Status, Line);) {
            if (Line.starts_with("VmHWM:")) return size_t(std::stoull(Line.substr(6))) << 10;
        }
        return size_t(0);
    };
    std::ofstream("/proc/self/clear_refs") << "5";
    const size_t Before = Peak();
    // Many records under a kind of 64 KiB, the last no record at all: a name for each that held the whole kind took
    // a gigabyte for this body of a quarter of a megabyte.
    FJsonArray Records;
    for (int32 Index = 0; Index < 16'000; ++Index) Records.push_back(FJsonObject{{"id", "a"}});
    Records.push_back(5);
    const FTestReply Refused = Player.Invoke(
        "get_online_game_data", {{"m_OnlineDataContainer", FJsonObject{{FString(64 << 10, 'k'), Records}}}});
    EXPECT_EQ(Refused.Status, 400);
    EXPECT_LT(Peak() - Before, size_t(64 << 20));
}

/// A raw connection to the back end from an address of the loopback network, which stands for another machine.
struct FRawPeer {
    /// `ReceiveBuffer`, when given, is how much of a reply its socket holds unread.
    FRawPeer(int32 Port, const char* From, int ReceiveBuffer = 0) : Socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (ReceiveBuffer > 0) ::setsockopt(Socket, SOL_SOCKET, SO_RCVBUF, &ReceiveBuffer, sizeof ReceiveBuffer);
        sockaddr_in Address{.sin_family = AF_INET};
        ::inet_pton(AF_INET, From, &Address.sin_addr);
        EXPECT_EQ(::bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0) << From;
        Address.sin_port = htons(uint16(Port));
        Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0) << From;
        const timeval Patience{.tv_sec = 10, .tv_usec = 0};
        ::setsockopt(Socket, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
    }
    FRawPeer(FRawPeer&& Other) noexcept : Socket(std::exchange(Other.Socket, -1)) {}
    ~FRawPeer() {
        if (Socket >= 0) ::close(Socket);
    }

    const FRawPeer& Send(std::string_view Bytes) const {
        EXPECT_EQ(::send(Socket, Bytes.data(), Bytes.size(), MSG_NOSIGNAL), ssize_t(Bytes.size()));
        return *this;
    }
    /// The status of the answer.
    int32 Status() const {
        const FString Head = Receive("\r\n");
        return Head.starts_with("HTTP/1.1 ") ? std::atoi(Head.c_str() + 9) : -1;
    }
    /// What has come by the time the server closes, or has sent up to `Until`.
    FString Receive(std::string_view Until = {}) const {
        FString Received;
        char Buffer[4096];
        while (Until.empty() || Received.find(Until) == FString::npos) {
            const ssize_t Count = ::recv(Socket, Buffer, sizeof Buffer, 0);
            if (Count <= 0) break;
            Received.append(Buffer, size_t(Count));
        }
        return Received;
    }
    /// Whether some of an answer has come, and waits to be read on a connection still open.
    bool HasUnread() const {
        char Byte = 0;
        return ::recv(Socket, &Byte, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
    }
    /// Whether the server has neither answered nor hung up yet.
    bool IsWaiting() const {
        char Byte = 0;
        return ::recv(Socket, &Byte, 1, MSG_DONTWAIT) == -1 && errno == EAGAIN;
    }

    int Socket;
};

constexpr std::string_view HalfSent = "PUT /ssc/invoke/test_earn HTTP/1.1\r\nContent-Len";
/// Half the back end's workers: a body for each, from each of two addresses.
constexpr size_t ConnectionsFromEach = 32;

TEST_F(ServerFunctionTest, BothFormsReadTheSameBodiesAndSayWhyTheyRefuseOne) {
    const FLogCapture Quiet;
    const auto Repeat = [](std::string_view Text, int32 Count) {
        FString Repeated;
        for (int32 Index = 0; Index < Count; ++Index) Repeated += Text;
        return Repeated;
    };
    // Containers inside one another, the body's own map among them, the innermost empty.
    const auto JsonNested = [&](int32 Count) {
        return R"({"amount":1,"x":)" + Repeat("[", Count - 1) + Repeat("]", Count - 1) + "}";
    };
    const auto CompactNested = [&](int32 Count) {
        return FromHex("60 02 30 06") + "amount" + FromHex("11 01 30 01") + "x" + Repeat(FromHex("50 01"), Count - 2) +
               FromHex("50 00");
    };
    const auto CompactNumber = [](std::string_view Hex) {
        return FromHex("60 02 30 06") + "amount" + FromHex("11 01 30 01") + "x" + FromHex(Hex);
    };
    constexpr std::string_view Json = "application/json";
    const struct {
        const char* What;
        FString Body;
        std::string_view Type;
        /// Empty when the body is served.
        FString Refusal;
        FJsonValue Kept = {};
    } Cases[] = {
        {"JSON, a number past a double", R"({"amount":1,"x":1e999})", Json, NumberTooLargeInBody},
        {"compact, an infinite double", CompactNumber("21 7F F0 00 00 00 00 00 00"), {}, NumberTooLargeInBody},
        {"JSON, as deep as a body may be", JsonNested(MaxRequestDepth), Json, ""},
        {"compact, as deep as a body may be", CompactNested(MaxRequestDepth), {}, ""},
        {"JSON, one deeper", JsonNested(MaxRequestDepth + 1), Json, TooDeepBody},
        {"compact, one deeper", CompactNested(MaxRequestDepth + 1), {}, TooDeepBody},
        {"compact, the largest signed number", CompactNumber("17 7F FF FF FF FF FF FF FF"), {}, "", INT64_MAX},
        {"compact, 2^63", CompactNumber("17 80 00 00 00 00 00 00 00"), {}, IntegerTooLargeInBody},
        {"compact, 2^64 - 1", CompactNumber("17 FF FF FF FF FF FF FF FF"), {}, IntegerTooLargeInBody},
        {"compact, 2^63 deep in a list",
         CompactNumber("50 02 11 01 17 80 00 00 00 00 00 00 00"),
         {},
         IntegerTooLargeInBody},
        {"compact, damage before 2^63",
         CompactNumber("50 02 05 17 80 00 00 00 00 00 00 00"),
         {},
         "The body is not a well-formed map."},
        {"JSON, a surrogate pair", R"({"amount":1,"x":"\ud83d\ude00"})", Json, "", "\xF0\x9F\x98\x80"},
        {"JSON, the first half of a pair alone", R"({"amount":1,"x":"\ud800"})", Json, LoneSurrogateInBody},
        {"JSON, the first half before another escape", R"({"amount":1,"x":"\ud800\u0041"})", Json, LoneSurrogateInBody},
        {"JSON, the first half alone in a key", R"({"amount":1,"\ud800":1})", Json, LoneSurrogateInBody},
        {"JSON, damage before the first half", R"({"amount":1,"x":[,"\ud800"]})", Json,
         "The body is not a well-formed map."},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        const FTestReply Reply = Player.SendBytes("put", "/ssc/invoke/test_earn", Case.Body, Case.Type);
        if (Case.Refusal.empty()) {
            EXPECT_EQ(Reply.Status, 200);
            if (!Case.Kept.IsNull()) {
                EXPECT_EQ(Reply["x"], Case.Kept);
            }
            continue;
        }
        EXPECT_EQ(Reply.Status, 400);
        EXPECT_EQ(Reply.GetError(), EServerError::InvalidData);
        EXPECT_EQ(Reply["msg"].AsString(), Case.Refusal);
    }
}

TEST_F(ServerFunctionTest, LargeBodiesAreReadOnlyAsFarAsTheirRoomGoesAndTheRestAreToldTheBackEndIsBusy) {
    const FLogCapture Quiet;
    const auto Large = [](std::string_view Device, size_t Pad = 5 << 20) {
        const FString Body = fmt::format(R"({{"UUID":"{}","pad":"{}"}})", Device, FString(Pad, 'x'));
        return fmt::format(
            "POST /auth HTTP/1.1\r\nHost: here\r\n{}: {}\r\nContent-Type: application/json\r\n"
            "Content-Length: {}\r\n\r\n{}",
            ApiKeyHeader, TestApiKey, Body.size(), Body);
    };
    static_assert(2 * (5 << 20) > FFrontDoor::BodyRoom);
    // The first is held inside, with its room taken.
    const int32 SignedIn = Backend.CountRequests("/auth");
    Backend.InjectFault({.Path = "/auth", .Kind = EFault::Stall});
    const FRawPeer First(Backend.GetPort(), "127.0.0.14");
    First.Send(Large("device-large-1"));
    PumpUntil([&] { return Backend.CountRequests("/auth") == SignedIn + 1; }, [] {});

    const FRawPeer Second(Backend.GetPort(), "127.0.0.15");
    Second.Send(Large("device-large-2"));
    const FString Busy = Second.Receive();
    EXPECT_THAT(Busy, testing::StartsWith("HTTP/1.1 503 "));
    EXPECT_THAT(Busy, testing::HasSubstr("busy"));
    EXPECT_EQ(Backend.CountRequests("/auth"), SignedIn + 1) << "the second was not read";
    EXPECT_TRUE(Earn(1).IsOk()) << "small bodies take no room";

    Backend.ClearFaults();
    EXPECT_THAT(First.Receive("\r\n\r\n"), testing::StartsWith("HTTP/1.1 200 "));
    // Once the first has gone, its room is there again.
    const FRawPeer Again(Backend.GetPort(), "127.0.0.15");
    Again.Send(Large("device-large-2"));
    EXPECT_THAT(Again.Receive("\r\n\r\n"), testing::StartsWith("HTTP/1.1 200 "));

    // A client alone, that sends each of the largest bodies once the last is answered, finds the room given back: it
    // came back only after the reply had gone, and after the memory that the body took.
    const FString Largest = Large("device-large-2", FFrontDoor::MaxBodyBytes - 64);
    for (int32 Index = 0; Index < 20; ++Index) {
        const FRawPeer Alone(Backend.GetPort(), "127.0.0.15");
        Alone.Send(Largest);
        EXPECT_THAT(Alone.Receive("\r\n\r\n"), testing::StartsWith("HTTP/1.1 200 ")) << "body " << Index;
    }
}

TEST_F(ServerFunctionTest, ABodyThatWaitsForRoomKeepsItsPlaceWhenOthersCrowdInBehindIt) {
    const FLogCapture Quiet;
    const auto Body = [](std::string_view Device, size_t Pad) {
        const FString Text = fmt::format(R"({{"UUID":"{}","pad":"{}"}})", Device, FString(Pad, 'x'));
        return fmt::format(
            "POST /auth HTTP/1.1\r\nHost: here\r\n{}: {}\r\nContent-Type: application/json\r\n"
            "Content-Length: {}\r\n\r\n{}",
            ApiKeyHeader, TestApiKey, Text.size(), Text);
    };
    // The room is held inside, so that every body that takes room waits for it at the door.
    const int32 SignedIn = Backend.CountRequests("/auth");
    Backend.InjectFault({.Path = "/auth", .Kind = EFault::Stall});
    const FRawPeer Holding(Backend.GetPort(), "127.0.0.26");
    Holding.Send(Body("device-holding", 5 << 20));
    PumpUntil([&] { return Backend.CountRequests("/auth") == SignedIn + 1; }, [] {});

    // The player's body came first; another program's come after it, whole, and go on coming once the door is full.
    const FRawPeer First(Backend.GetPort(), "127.0.0.27");
    First.Send(Body("device-first", 4 << 20));
    const FString Crowding = Body("device-crowd", FFrontDoor::FreeBodyBytes + 1);
    std::vector<FRawPeer> Crowd;
    for (size_t Index = 0; Index < FFrontDoor::MaxConnections + 100; ++Index)
        Crowd.emplace_back(Backend.GetPort(), "127.0.0.28").Send(Crowding);
    const auto Answered = [](const FRawPeer& Peer) {
        char Byte = 0;
        const ssize_t Count = ::recv(Peer.Socket, &Byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return Count >= 0 || errno != EAGAIN;
    };
    // Each newcomer past a full door has one of the waiting bodies make way.
    const size_t Cuts = Crowd.size() + 1 - FFrontDoor::MaxConnections;
    PumpUntil([&] { return Answered(First) + size_t(std::ranges::count_if(Crowd, Answered)) >= Cuts; }, [] {});
    EXPECT_FALSE(Answered(First)) << "the body that came first was turned away for those behind it";

    Backend.ClearFaults();
    EXPECT_THAT(Holding.Receive("\r\n\r\n"), testing::StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(First.Receive("\r\n\r\n"), testing::StartsWith("HTTP/1.1 200 "));
}

TEST_F(ServerFunctionTest, ALargeBodyThatWaitsForItsOwnPartysWorkersLeavesTheRoomToOthers) {
    const FLogCapture Quiet;
    // One program's calls hold every worker that its account may have, stalled inside.
    const FString Path = "/ssc/invoke/test_take_turn";
    FTestPlayer Hog(Backend.GetUrl());
    Hog.SignIn("device-hog-room");
    ASSERT_TRUE(Hog.Invoke("test_take_turn").IsOk());
    const auto Call = [&](size_t Pad) {
        const FString Body = fmt::format(R"({{"pad":"{}"}})", FString(Pad, 'x'));
        return fmt::format(
            "PUT {} HTTP/1.1\r\nHost: here\r\n{}: {}\r\n{}: {}\r\nContent-Type: application/json\r\n"
            "Content-Length: {}\r\n\r\n{}",
            Path, ApiKeyHeader, TestApiKey, AccessTokenHeader, Hog.Headers[AccessTokenHeader], Body.size(), Body);
    };
    const int32 Before = Backend.CountRequests(Path);
    Backend.InjectFault({.Path = Path, .Kind = EFault::Stall, .Count = FFault::Always});
    std::vector<FRawPeer> Hogging;
    for (size_t Index = 0; Index < FFrontDoor::MaxWorkersPerParty; ++Index)
        Hogging.emplace_back(Backend.GetPort(), "127.0.0.31").Send(Call(0));
    PumpUntil([&] { return Backend.CountRequests(Path) == Before + int32(FFrontDoor::MaxWorkersPerParty); }, [] {});
    // Then one of the program's bodies that would take all the room, which no worker of its own is free to serve.
    Hogging.emplace_back(Backend.GetPort(), "127.0.0.31").Send(Call(FFrontDoor::BodyRoom - 64));

    // Another player's large body is served meanwhile, instead of waiting on the program for its room.
    const FString Large = R"({"UUID":"device-beside-hog","pad":")" + FString(5 << 20, 'x') + R"("})";
    const FString Request = fmt::format(
        "POST /auth HTTP/1.1\r\nHost: here\r\n{}: {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
        ApiKeyHeader, TestApiKey, Large.size(), Large);
    EXPECT_EQ(FRawPeer(Backend.GetPort(), "127.0.0.32").Send(Request).Status(), 200);
    EXPECT_EQ(Backend.CountRequests(Path), Before + int32(FFrontDoor::MaxWorkersPerParty));
    Backend.ClearFaults();
}

TEST_F(ServerFunctionTest, PeersThatNeverReadTheirRepliesHoldNeitherRoomNorWorkers) {
    const FLogCapture Quiet;
    // Far more than the sockets between them hold, so that each reply waits on its reader.
    const FString Profile = "/profiles/" + Player.GetAccountId();
    const FString Big = Compact(Tree("{'data':{'big':'" + FString(6 << 20, 'a') + "'}}").get());
    ASSERT_EQ(Player.SendBytes("put", Profile, Big).Status, 200);
    const auto Head = [](std::string_view Line, const FHeaders& Headers, size_t Length) {
        FString Text = fmt::format("{}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n", Line, Length);
        for (const auto& [Name, Value] : Headers) Text += fmt::format("{}: {}\r\n", Name, Value);
        return Text + "\r\n";
    };
    // Bodies that take all the room between them, each asking for the whole profile and never reading it.
    const FString Asking = fmt::format(R"({{"pad":"{}"}})", FString(FFrontDoor::BodyRoom / 2 - 16, 'x'));
    std::vector<FRawPeer> Unread;
    for (int32 Index = 0; Index < 2; ++Index) {
        Unread.emplace_back(Backend.GetPort(), "127.0.0.22", 4096)
            .Send(Head(fmt::format("GET {} HTTP/1.1", Profile), Player.Headers, Asking.size()) + Asking);
    }
    PumpUntil([&] { return std::ranges::all_of(Unread, &FRawPeer::HasUnread); }, [] {});
    // Then bodies that take room, as many as the back end has workers but two, which waited for it on a worker each.
    const FString Waiting = R"({"UUID":"device-waiting","pad":")" + FString(FFrontDoor::FreeBodyBytes, 'x') + R"("})";
    const FHeaders Key{{ApiKeyHeader, TestApiKey}};
    std::vector<FRawPeer> Others;
    for (int32 Index = 0; Index < 62; ++Index) {
        Others.emplace_back(Backend.GetPort(), Index % 2 ? "127.0.0.23" : "127.0.0.24")
            .Send(Head("POST /auth HTTP/1.1", Key, Waiting.size()) + Waiting);
    }

    // The room went back as each reply began, and the workers went on to other requests.
    const FString Large = R"({"UUID":"device-large","pad":")" + FString(5 << 20, 'x') + R"("})";
    EXPECT_EQ(
        FRawPeer(Backend.GetPort(), "127.0.0.25").Send(Head("POST /auth HTTP/1.1", Key, Large.size()) + Large).Status(),
        200);
    EXPECT_TRUE(Earn(1).IsOk());
    // Before either reply was given up on: nothing waited for a worker that waited on a reader to be let go.
    for (const FRawPeer& Peer : Unread) {
        char Buffer[64 << 10];
        size_t Read = 0;
        ssize_t Count = 0;
        while ((Count = ::recv(Peer.Socket, Buffer, sizeof Buffer, MSG_DONTWAIT)) > 0) Read += size_t(Count);
        EXPECT_TRUE((Count < 0 && errno == EAGAIN) || (Count == 0 && Read > Big.size())) << "cut off after " << Read;
    }
    for (const FRawPeer& Other : Others) EXPECT_EQ(Other.Status(), 200);
}

TEST_F(ServerFunctionTest, OneAccountsManyCostlyCallsTakeTurnsWithAnotherPlayersInsteadOfGoingFirst) {
    // One program, signed in as one account whose profile is costly to read, sends more calls at once than the back
    // end has workers, on as many connections, and reads no reply. They came first; and yet the player's call waits
    // for no more than the one of them whose turn was next, where it once waited behind every one that had come.
    const FString Path = "/ssc/invoke/test_take_turn";
    FTestPlayer Hog(Backend.GetUrl());
    Hog.SignIn("device-hog");
    Backend.Transact(Hog.GetAccountId(),
                     [](FCall& Call) { Call.Profile()["ballast"] = FJsonArray(50'000, FJsonValue("ballast")); });
    ASSERT_TRUE(Hog.Invoke("test_take_turn").IsOk());
    const FString Request =
        fmt::format("PUT {} HTTP/1.1\r\nHost: here\r\n{}: {}\r\n{}: {}\r\nContent-Length: 0\r\n\r\n", Path,
                    ApiKeyHeader, TestApiKey, AccessTokenHeader, Hog.Headers[AccessTokenHeader]);
    constexpr size_t HogCalls = 100;

    // Every turn is held until all of the program's calls, and then the player's, have come.
    std::promise<void> Held, Released;
    auto Holding = std::async(std::launch::async, [&] {
        Backend.Transact(Player.GetAccountId(), [&](FCall&) {
            Held.set_value();
            // Let go too should the test fail before it lets go.
            Released.get_future().wait_for(std::chrono::minutes(1));
        });
    });
    Held.get_future().wait();
    const int32 Before = Backend.CountRequests(Path);
    std::vector<FRawPeer> Hogging;
    for (size_t Index = 0; Index < HogCalls; ++Index)
        Hogging.emplace_back(Backend.GetPort(), "127.0.0.30").Send(Request);
    PumpUntil([&] { return Backend.CountRequests(Path) >= Before + int32(FFrontDoor::MaxWorkersPerParty); }, [] {});
    auto Mine = std::async(std::launch::async, [&] { return Player.Invoke("test_take_turn"); });
    // The player's call reaches a worker while the program's hold theirs.
    PumpUntil([&] { return Backend.CountRequests(Path) > Before + int32(FFrontDoor::MaxWorkersPerParty); }, [] {});
    Released.set_value();
    Holding.get();

    const FTestReply Reply = Mine.get();
    ASSERT_TRUE(Reply.IsOk());
    const FJsonArray& Turns = Reply["turns"].AsArray();
    ASSERT_GE(Turns.size(), 2u);
    EXPECT_EQ(Turns.back(), FJsonValue(Player.GetAccountId()));
    // The hog's call before the test's hold, and the one whose turn came next; one more should the player's call have
    // been a moment late to ask for its turn.
    EXPECT_LE(Turns.size() - 2, 2u) << "the program's calls served before the player's";
}

TEST_F(ServerFunctionTest, WhatTheTreesOfLargeBodiesTookGoesBackWithTheirRoom) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator holds what is freed on purpose";
#endif
    const FLogCapture Quiet;
    // What the process holds of the machine's memory.
    const auto Resident = [] {
        std::ifstream Status("/proc/self/status");
        for (FString Line; std::getline(Status, Line);) {
            if (Line.starts_with("VmRSS:")) return size_t(std::stoull(Line.substr(6))) << 10;
        }
        return size_t(0);
    };
    // A compact map whose last member is a list of one-byte trues, the tree that costs the most for its bytes, so
    // that the body is `Bytes` long.
    const auto OfTrues = [](const FString& Before, size_t Bytes) {
        const size_t Trues = Bytes - Before.size() - 5;
        return Before +
               FromHex(fmt::format("52 {:02X} {:02X} {:02X} {:02X}", (Trues >> 24) & 0xFF, (Trues >> 16) & 0xFF,
                                   (Trues >> 8) & 0xFF, Trues & 0xFF)) +
               FString(Trues, '\x02');
    };
    const FString Held = FromHex("60 01 30 15") + "m_OnlineDataContainer" + FromHex("60 01 30 06") + "m_Gear";
    const FString Padded = FromHex("60 02 30 06") + "amount" + FromHex("11 01 30 03") + "pad";
    const auto Request = [](std::string_view Path, const FString& Body) {
        return fmt::format(
            "PUT {} HTTP/1.1\r\nHost: here\r\n{}: {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", Path,
            ApiKeyHeader, TestApiKey, orvex::OrvexEncoder::contentType(), Body.size(), Body);
    };
    // As many at once as the back end has workers, so that every worker serves one. The door counts no address, so
    // those that each round comes from only tell its peers apart from the last round's.
    int32 Rounds = 0;
    const auto AtOnce = [&](const FString& Sent, const std::vector<int32>& Statuses) {
        std::vector<FRawPeer> Peers;
        const int32 First = 30 + 2 * Rounds++;
        for (const FString& From : {fmt::format("127.0.0.{}", First), fmt::format("127.0.0.{}", First + 1)}) {
            for (size_t Index = 0; Index < ConnectionsFromEach; ++Index)
                Peers.emplace_back(Backend.GetPort(), From.c_str()).Send(Sent);
        }
        // Each waits its turn behind the trees of all the others: on a loaded machine, longer than a peer usually
        // waits.
        const timeval Patience{.tv_sec = 60, .tv_usec = 0};
        for (const FRawPeer& Peer : Peers)
            ::setsockopt(Peer.Socket, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
        for (const FRawPeer& Peer : Peers) {
            const FString Head = Peer.Receive("\r\n\r\n");
            EXPECT_TRUE(std::ranges::any_of(Statuses, [&](int32 Status) {
                return Head.starts_with(fmt::format("HTTP/1.1 {} ", Status));
            })) << Head.substr(0, Head.find('\r'));
        }
    };
    std::vector<FString> Functions;
    for (const FString& Pattern : FLocalBackend::GetRoutePatterns()) {
        if (Pattern.starts_with("* /ssc/invoke/") && Functions.size() < 16) Functions.push_back(Pattern.substr(2));
    }
    std::vector<std::unique_ptr<FTestPlayer>> Others;
    for (int32 Index = 0; Index < 24; ++Index) {
        Others.push_back(std::make_unique<FTestPlayer>(Backend.GetUrl()));
        ASSERT_TRUE(Others.back()->SignIn(fmt::format("device-{}", Index)).IsOk());
    }
    ASSERT_TRUE(Player.Invoke("get_online_game_data").IsOk());

    const struct {
        const char* What;
        std::function<void()> Send;
    } Cases[] = {
        // The room let only eight be read at once, but each worker kept what its tree had freed, and all of them
        // together held eight times the room's worth.
        {"the largest bodies that once waited for room, at once",
         [&] {
             AtOnce(Request("/ssc/invoke/get_online_game_data", OfTrues(Held, 1 << 20)), {400, 503});
         }},
        // After one of the largest, the allocator kept each smaller body in a heap, which kept them once freed.
        {"the largest body, and then large bodies at once, the most of them told that the back end is busy",
         [&] {
             AtOnce(Request("/ssc/invoke/get_online_game_data", OfTrues(Held, FFrontDoor::MaxBodyBytes)), {400, 503});
             AtOnce(Request("/ssc/invoke/get_online_game_data", OfTrues(Held, FFrontDoor::MaxBodyBytes - (1 << 20))),
                    {400, 503});
         }},
        // Each was kept, refused for want of a token though it was.
        {"a large body without a token to each of many functions",
         [&] {
             const FString Body = OfTrues(Padded, 1 << 20);
             for (const FString& Path : Functions)
                 EXPECT_EQ(FRawPeer(Backend.GetPort(), "127.0.0.16").Send(Request(Path, Body)).Status(), 401) << Path;
         }},
        // Each account kept what its last call was sent, as text.
        {"a large body from each of many accounts",
         [&] {
             const FString Body = OfTrues(Padded, 3 << 20);
             for (const auto& Other : Others)
                 EXPECT_TRUE(Other->SendBytes("put", "/ssc/invoke/test_earn", Body).IsOk());
         }},
    };
    constexpr size_t Room = 256 << 20;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        const size_t Before = Resident();
        Case.Send();
        // What the last of them took goes back once the back end is idle again.
        const auto Idle = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Resident() >= Before + Room && std::chrono::steady_clock::now() < Idle)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const size_t After = Resident();
        EXPECT_LT(After, Before + Room) << "held " << ((After - Before) >> 20) << " MiB more than before";
    }
}

TEST_F(ServerFunctionTest, WhatAGameHoldsIsJudgedBeforeAnyWorkAndLookedUpNotSearched) {
    const FLogCapture Quiet;
    const auto Sync = [&](const FJsonValue& Held) {
        return Player.Invoke("get_online_game_data", {{"m_OnlineDataContainer", Held}});
    };
    const FJsonValue Gear = Sync(FJsonObject())["m_OnlineDataContainerDiff"]["m_NewOnlineDataContainer"]["m_Gear"];
    ASSERT_GT(Gear.AsArray().size(), 100u);
    const FJsonValue& Kept = Gear.AsArray()[0];

    // Many of the wrong shape, in every place a held record can be, are refused before any is compared.
    const FJsonArray Zeros(200'000, FJsonValue(0));
    const struct {
        const char* What;
        FJsonValue Held;
        const char* Named;
    } Wrong[] = {
        {"a list for the whole", Zeros, "\"m_OnlineDataContainer\" must be a map."},
        {"numbers for records", FJsonObject{{"m_Gear", Zeros}}, "\"m_OnlineDataContainer.m_Gear[0]\" must be a map."},
        {"a number for an id", FJsonObject{{"m_Gear", FJsonArray{FJsonObject{{"id", 7}}}}}, "m_Gear[0].id"},
        {"a record of no id", FJsonObject{{"m_Gear", FJsonArray{FJsonObject{{"unique_key", "gone"}}}}}, "m_Gear[0].id"},
        // Sent back as deleted, each would be six times as long in JSON.
        {"an id of control characters", FJsonObject{{"m_Gear", FJsonArray{FJsonObject{{"id", "\x01\x02"}}}}},
         "control character"},
        {"a record of no date", FJsonObject{{"m_GlobalGameData", FJsonObject{{"id", "g"}, {"updated_at", "soon"}}}},
         "m_GlobalGameData.updated_at"},
    };
    // Each is answered while another request has the turn: it is judged before it waits for it.
    std::promise<void> TurnTaken, Given;
    std::future<void> Holder = std::async(std::launch::async, [&] {
        Arrange([&](FCall&) {
            TurnTaken.set_value();
            Given.get_future().wait();
        });
    });
    TurnTaken.get_future().wait();
    bool bGiven = false;
    for (const auto& Case : Wrong) {
        std::future<FTestReply> Answer = std::async(std::launch::async, [&] { return Sync(Case.Held); });
        const bool bBeforeTurn = Answer.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        EXPECT_TRUE(bBeforeTurn) << Case.What << ": unanswered while the turn is held";
        if (!bBeforeTurn && !std::exchange(bGiven, true)) Given.set_value();
        const FTestReply Reply = Answer.get();
        EXPECT_EQ(Reply.Status, 400) << Case.What;
        EXPECT_EQ(Reply.GetError(), EServerError::InvalidData) << Case.What;
        EXPECT_THAT(Reply["msg"].AsString(), testing::HasSubstr(Case.Named)) << Case.What;
    }
    if (!bGiven) Given.set_value();
    Holder.get();

    // A held list as large as a body takes, of one current record and many of no version, is answered in time that
    // does not grow with the product of the two: each of the sample data's records was compared with each held.
    FJsonArray Held{
        FJsonObject{{"id", Kept["id"]}, {"unique_key", Kept["unique_key"]}, {"updated_at", Kept["updated_at"]}}};
    const FJsonValue Unversioned = FJsonObject{{"id", "unversioned"}, {"unique_key", Kept["unique_key"]}};
    while (WriteJson(Held).size() < (7 << 20)) Held.insert(Held.end(), 10'000, Unversioned);
    const auto Timed = [&](const char* Kind) {
        const auto Start = std::chrono::steady_clock::now();
        FTestReply Reply = Sync(FJsonObject{{Kind, Held}});
        return std::pair(std::chrono::steady_clock::now() - Start, std::move(Reply));
    };
    // The same list, held as a kind that the back end has none of: read and judged alike, and compared with nothing.
    const auto [Baseline, Unknown] = Timed("m_NoSuchKind");
    ASSERT_TRUE(Unknown.IsOk());
    const auto [Taken, Reply] = Timed("m_Gear");
    EXPECT_TRUE(TookAboutAsLong(Taken, Baseline));
    ASSERT_TRUE(Reply.IsOk()) << WriteJson(Reply.Body).substr(0, 200);
    const FJsonValue& Diff = Reply["m_OnlineDataContainerDiff"];
    const FJsonArray& Sent = Diff["m_NewOnlineDataContainer"]["m_Gear"].AsArray();
    EXPECT_EQ(Sent.size(), Gear.AsArray().size() - 1) << "all but the one held as it stands";
    EXPECT_TRUE(std::ranges::none_of(Sent, [&](const FJsonValue& Record) { return Record["id"] == Kept["id"]; }));
    EXPECT_TRUE(Diff["m_DeletedOnlineDataContainer"]["m_Gear"].AsArray().empty());
}

TEST_F(ServerFunctionTest, ListensOnLoopbackOnly) {
    ifaddrs* First = nullptr;
    ASSERT_EQ(::getifaddrs(&First), 0);
    std::optional<in_addr> Outside;
    for (const ifaddrs* Interface = First; Interface && !Outside; Interface = Interface->ifa_next) {
        if (!Interface->ifa_addr || Interface->ifa_addr->sa_family != AF_INET) continue;
        const in_addr Address = reinterpret_cast<const sockaddr_in*>(Interface->ifa_addr)->sin_addr;
        if ((ntohl(Address.s_addr) >> 24) != 127) Outside = Address;
    }
    ::freeifaddrs(First);
    if (!Outside) GTEST_SKIP() << "this machine has no address outside loopback";

    const int Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in Address{.sin_family = AF_INET, .sin_port = htons(uint16(Backend.GetPort())), .sin_addr = *Outside};
    EXPECT_NE(::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
    EXPECT_EQ(errno, ECONNREFUSED);
    ::close(Socket);
}

TEST_F(ServerFunctionTest, HalfSentRequestsHoldUpNobodyElse) {
    // More of them than the server has threads, from several peers.
    std::vector<FRawPeer> Slow;
    for (const char* From : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
        for (int32 Index = 0; Index < 30; ++Index) Slow.emplace_back(Backend.GetPort(), From).Send(HalfSent);
    }
    EXPECT_TRUE(Earn(1).IsOk());
    // None of them had been given up on yet, so the request did not wait for one to be.
    EXPECT_EQ(std::ranges::count_if(Slow, &FRawPeer::IsWaiting), ssize_t(Slow.size()));
}

TEST_F(ServerFunctionTest, BodiesOfOneObjectOfManyMembersHoldUpNobodyElse) {
    // Read in time that grows with the square of its members, one of these held a worker for seconds; and so did one
    // of keys that all share the hash which its members were once placed by. No sign-in is needed to have it read.
    std::vector<FString> Ordinary;
    for (int32 Index = 0; Index < 60'000; ++Index) Ordinary.push_back(fmt::format("k{:06}", Index));
    const std::pair<const char*, std::vector<FString>> Cases[] = {{"ordinary keys", std::move(Ordinary)},
                                                                  {"chosen keys", KeysOfOneStandardHash(100'000)}};
    // While as many at once as the back end has workers are read: how long another player's call waits. The door
    // counts no address, so those that each load comes from only tell its peers apart from the last load's.
    int32 Loads = 0;
    const auto Load = [&](const FString& Body) {
        const FString Request = fmt::format(
            "POST /auth HTTP/1.1\r\nHost: here\r\n{}: {}\r\nContent-Type: application/json\r\nContent-Length: "
            "{}\r\n\r\n{}",
            ApiKeyHeader, TestApiKey, Body.size(), Body);
        std::vector<FRawPeer> Wide;
        const int32 First = 12 + 2 * Loads++;
        for (const FString& From : {fmt::format("127.0.0.{}", First), fmt::format("127.0.0.{}", First + 1)}) {
            for (size_t Index = 0; Index < ConnectionsFromEach; ++Index)
                Wide.emplace_back(Backend.GetPort(), From.c_str()).Send(Request);
        }
        const auto Start = std::chrono::steady_clock::now();
        EXPECT_TRUE(Earn(1).IsOk());
        const auto Waited = std::chrono::steady_clock::now() - Start;
        // A body that waits for room past its patience is told that the back end is busy; at least one is read.
        size_t Read = 0;
        for (const FRawPeer& Peer : Wide) {
            const FString Head = Peer.Receive("\r\n\r\n");
            Read += Head.starts_with("HTTP/1.1 200 ");
            EXPECT_THAT(Head,
                        testing::AnyOf(testing::StartsWith("HTTP/1.1 200 "), testing::StartsWith("HTTP/1.1 503 ")));
        }
        EXPECT_GE(Read, 1u);
        return Waited;
    };
    for (const auto& [Name, Keys] : Cases) {
        SCOPED_TRACE(Name);
        FString Body = R"({"UUID":"device-wide")";
        for (const FString& Key : Keys) Body += fmt::format(R"(,"{}":0)", Key);
        Body += "}";
        // As many bytes, as one list beside the device's id.
        FString Flat = R"({"UUID":"device-wide","pad":[0)";
        while (Flat.size() + 4 < Body.size()) Flat += ",0";
        Flat.append(Body.size() - 2 - Flat.size(), ' ');
        Flat += "]}";
        const auto Baseline = Load(Flat);
        EXPECT_TRUE(TookAboutAsLong(Load(Body), Baseline));
    }
}

TEST_F(ServerFunctionTest, StalledConnectionsMakeWayForAPlayerWhoSendsWholeRequests) {
    // Every local program comes from 127.0.0.1, the player's game too. This one holds more half-sent requests than
    // the back end reads at once, and opens each again as soon as it is cut, to keep everyone else out.
    constexpr size_t Calls = 100;
    const size_t Stalled = FFrontDoor::MaxConnections + 100;
    std::atomic<bool> bHeld = false, bDone = false;
    std::atomic<size_t> Renewed = 0;
    std::thread Stalling([&] {
        std::vector<std::unique_ptr<FRawPeer>> Held;
        const auto Open = [&] {
            auto Peer = std::make_unique<FRawPeer>(Backend.GetPort(), "127.0.0.1");
            Peer->Send(HalfSent);
            return Peer;
        };
        while (Held.size() < Stalled) Held.push_back(Open());
        bHeld = true;
        while (!bDone) {
            for (auto& Peer : Held) {
                if (Peer->IsWaiting()) continue;
                Peer = Open();
                ++Renewed;
            }
        }
    });
    while (!bHeld) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    size_t Served = 0;
    for (size_t Call = 0; Call < Calls; ++Call) Served += Earn(1).IsOk();
    bDone = true;
    Stalling.join();
    EXPECT_EQ(Served, Calls) << "each call of the player's answered, beside " << Stalled << " stalled connections";
    EXPECT_GT(Renewed, 0u) << "the stalled were cut to make way";

    // A stalled connection that nobody needs the room of is given up on at its deadline.
    std::vector<FRawPeer> Held;
    for (int32 Index = 0; Index < 3; ++Index) Held.emplace_back(Backend.GetPort(), "127.0.0.6").Send(HalfSent);
    for (const FRawPeer& Peer : Held) EXPECT_THAT(Peer.Receive(), testing::StartsWith("HTTP/1.1 408 "));
}

TEST_F(ServerFunctionTest, ANewcomerHasTheTimeToSendItsHeadBesideRequestsStalledInTheirBodies) {
    // A program fills the door with requests whose heads came with 16 KiB of their 1 MiB bodies, and goes on opening
    // more. Between those, players connect; each sends its call only once the program's later arrivals are in. A
    // connection cut for every newcomer must be one stalled longest, not one that has only just come.
    constexpr size_t Players = 100, LaterArrivals = 16;
    Arrange([](FCall& Call) { Call.Profile()["wallet"]["gold"] = 0; });
    const FString Stall = fmt::format("PUT /ssc/invoke/test_earn HTTP/1.1\r\nContent-Length: {}\r\n\r\n", 1 << 20) +
                          FString(16 << 10, 'x');
    std::vector<FRawPeer> Stalled;
    const auto Open = [&](size_t Count) {
        for (size_t Index = 0; Index < Count; ++Index) Stalled.emplace_back(Backend.GetPort(), "127.0.0.1").Send(Stall);
    };
    Open(FFrontDoor::MaxConnections);
    std::vector<FRawPeer> Newcomers;
    for (size_t Index = 0; Index < Players; ++Index) Newcomers.emplace_back(Backend.GetPort(), "127.0.0.1");
    Open(LaterArrivals);
    // Connections are let in in the order they came: once this many were cut, every newcomer is in.
    const auto Answered = [](const FRawPeer& Peer) {
        char Byte = 0;
        return ::recv(Peer.Socket, &Byte, 1, MSG_PEEK | MSG_DONTWAIT) >= 0 || errno != EAGAIN;
    };
    PumpUntil(
        [&] {
            return size_t(std::ranges::count_if(Stalled, Answered) + std::ranges::count_if(Newcomers, Answered)) >=
                   Players + LaterArrivals;
        },
        [] {});

    const FString Body = R"({"amount":1})";
    FString Call = fmt::format(
        "PUT /ssc/invoke/test_earn HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n", Body.size());
    for (const auto& [Name, Value] : Player.Headers) Call += fmt::format("{}: {}\r\n", Name, Value);
    Call += "\r\n" + Body;
    for (const FRawPeer& Newcomer : Newcomers) Newcomer.Send(Call);
    const size_t Served =
        size_t(std::ranges::count_if(Newcomers, [](const FRawPeer& Peer) { return Peer.Status() == 200; }));
    EXPECT_EQ(Served, Players) << "calls answered 200 of players who connected beside stalled bodies";
    EXPECT_EQ(Gold(), int64(Served));
}

TEST_F(ServerFunctionTest, APeerIsTurnedAwayAtOnceWhileTheServerHasNoDescriptorLeft) {
    // The back end reads its game data ahead on a thread that opens files: a call that takes that data waits for it.
    ASSERT_TRUE(Player.Invoke("get_online_game_data").IsOk());
    // Only one descriptor is left, above all those in use, and the peer's own socket takes it. The holes below it,
    // where files were opened and closed, are filled until the test ends.
    int Highest = 0;
    for (const auto& Entry : std::filesystem::directory_iterator("/proc/self/fd"))
        Highest = std::max(Highest, std::stoi(Entry.path().filename().string()));
    std::vector<int> Holes;
    int Free = -1;
    while (Free < 0) {
        const int Descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ASSERT_GE(Descriptor, 0);
        if (Descriptor < Highest) {
            Holes.push_back(Descriptor);
        } else {
            ::close(Descriptor);
            Free = Descriptor;
        }
    }
    const std::unique_ptr<std::vector<int>, void (*)(std::vector<int>*)> Fill(&Holes, [](std::vector<int>* Held) {
        for (const int Descriptor : *Held) ::close(Descriptor);
    });
    rlimit Saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &Saved), 0);
    FString Reply;
    {
        rlimit Scarce = Saved;
        Scarce.rlim_cur = rlim_t(Free) + 1;
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &Scarce), 0);
        const std::unique_ptr<rlimit, void (*)(rlimit*)> Restore(
            &Saved, [](rlimit* Limit) { ::setrlimit(RLIMIT_NOFILE, Limit); });
        Reply = FRawPeer(Backend.GetPort(), "127.0.0.8").Receive();
    }
    EXPECT_THAT(Reply, testing::StartsWith("HTTP/1.1 503 "));
    EXPECT_TRUE(Earn(1).IsOk()) << "served again once there is room";
}

TEST_F(ServerFunctionTest, AReaderThatTricklesIsGivenUpOnInsteadOfHoldingItsReplyForever) {
    // Far more than the sockets between them hold, so that the reply waits on its reader.
    const FString Profile = "/profiles/" + Player.GetAccountId();
    const FString Big = Compact(Tree("{'data':{'big':'" + FString(6 << 20, 'a') + "'}}").get());
    ASSERT_EQ(Player.SendBytes("put", Profile, Big).Status, 200);

    const int Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int Small = 4096;
    ::setsockopt(Socket, SOL_SOCKET, SO_RCVBUF, &Small, sizeof Small);
    sockaddr_in Address{.sin_family = AF_INET, .sin_port = htons(uint16(Backend.GetPort()))};
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
    FString Head = fmt::format("GET {} HTTP/1.1\r\n", Profile);
    for (const auto& [Name, Value] : Player.Headers) Head += fmt::format("{}: {}\r\n", Name, Value);
    Head += "\r\n";
    ASSERT_EQ(::send(Socket, Head.data(), Head.size(), MSG_NOSIGNAL), ssize_t(Head.size()));

    // A kilobyte every 20 ms would take two minutes for the whole reply.
    const auto Start = std::chrono::steady_clock::now();
    const auto Waited = [&] { return std::chrono::steady_clock::now() - Start; };
    size_t Read = 0;
    char Buffer[1024];
    for (ssize_t Count = 0;
         (Count = ::recv(Socket, Buffer, sizeof Buffer, 0)) > 0 && Waited() < std::chrono::seconds(15);) {
        Read += size_t(Count);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(Socket);
    EXPECT_LT(Waited(), std::chrono::seconds(15)) << "still sending after " << Read << " bytes";
    EXPECT_LT(Read, Big.size());
    EXPECT_TRUE(Earn(1).IsOk());
}

TEST_F(ServerFunctionTest, AMalformedHeadIsAnsweredAsSoonAsItIsKnown) {
    const struct {
        const char* What;
        FString Sent;
        int32 Status;
    } Cases[] = {
        {"bytes of another protocol", FromHex("16 03 01 00 a5 01 00 00"), 400},
        {"a request line without a version", "GET /health/time\r\n", 400},
        {"a method that is no word", "GE(T /health/time HTTP/1.1", 400},
        {"a header without a colon", "GET /health/time HTTP/1.1\r\nHost here\r\n", 400},
        {"a length that is no number", "PUT /ssc/invoke/test_earn HTTP/1.1\r\nContent-Length: ten\r\n\r\n", 400},
        {"a body of unknown length", "PUT /ssc/invoke/test_earn HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {"a body too large", "PUT /ssc/invoke/test_earn HTTP/1.1\r\nContent-Length: 9999999999\r\n\r\n", 413},
        {"an analytics upload larger than 500 of the largest records (271,022 bytes)",
         fmt::format("POST /{}/v1/event?platform=IOS&uid=a HTTP/1.1\r\nContent-Length: 271023\r\n\r\n", TestEventTitle),
         413},
        {"the same upload, a letter of its path escaped",
         fmt::format("POST /{}/v1/%65vent?platform=IOS&uid=a HTTP/1.1\r\nContent-Length: 271023\r\n\r\n",
                     TestEventTitle),
         413},
        {"a head too large", "GET /health/time HTTP/1.1\r\nX-Padding: " + FString(20000, 'a'), 431},
        {"a header line longer than one is read",
         "GET /health/time HTTP/1.1\r\nX-Padding: " + FString(9000, 'a') + "\r\n\r\n", 431},
    };
    for (const auto& Case : Cases) {
        // The connection stays open, so an answer that waited for the deadline would be a 408.
        const FRawPeer Peer(Backend.GetPort(), "127.0.0.7");
        Peer.Send(Case.Sent);
        const FString Reply = Peer.Receive();
        EXPECT_THAT(Reply, testing::StartsWith(fmt::format("HTTP/1.1 {} ", Case.Status))) << Case.What;
        EXPECT_THAT(Reply, testing::HasSubstr("application/x-zq-binary")) << Case.What;
    }
    EXPECT_EQ(Gold(), 0);
}

TEST_F(ServerFunctionTest, APeerThatNeverStopsSendingIsAnsweredWithoutWaitingForItToStop) {
    // Far more than any request may hold, as fast as the peer can: the back end keeps no more of it than a request may
    // take, and answers without waiting for the sending to stop.
    constexpr size_t Flood = size_t(512) << 20;
    FString Lines;
    while (Lines.size() < (1 << 20)) Lines += "X-Padding: aaaaaaaa\r\n";
    const struct {
        const char* What;
        FString Start, Repeated;
        int32 Status;
    } Cases[] = {
        {"a line that never ends", "GET /health/time HTTP/1.1\r\nX-Padding: ", FString(1 << 20, 'a'), 431},
        {"lines that never end", "GET /health/time HTTP/1.1\r\n", Lines, 431},
        // Served as soon as its body is there (and refused, for want of a key), whatever follows.
        {"a body that goes on beyond its length", "PUT /ssc/invoke/test_earn HTTP/1.1\r\nContent-Length: 5\r\n\r\n",
         FString(1 << 20, 'a'), 401},
    };
    for (const auto& Case : Cases) {
        const FRawPeer Peer(Backend.GetPort(), "127.0.0.9");
        const timeval Patience{.tv_sec = 10, .tv_usec = 0};
        ::setsockopt(Peer.Socket, SOL_SOCKET, SO_SNDTIMEO, &Patience, sizeof Patience);
        std::atomic<size_t> Sent = 0;
        std::atomic<bool> bStop = false;
        std::thread Sender([&] {
            Peer.Send(Case.Start);
            // From a file, which costs the sender less than the reader.
            const FTemporaryDirectory Folder;
            FString Many;
            while (Many.size() < (16 << 20)) Many += Case.Repeated;
            Folder.Write("flood", Many);
            const int File = ::open((Folder.Path() / "flood").c_str(), O_RDONLY | O_CLOEXEC);
            while (!bStop && Sent < Flood) {
                off_t Offset = 0;
                const ssize_t Count = ::sendfile(Peer.Socket, File, &Offset, Many.size());
                if (Count <= 0) break;
                Sent += size_t(Count);
            }
            ::close(File);
        });
        const FString Reply = Peer.Receive("\r\n\r\n");
        const size_t SentByThen = Sent;
        bStop = true;
        Sender.join();
        EXPECT_THAT(Reply, testing::StartsWith(fmt::format("HTTP/1.1 {} ", Case.Status))) << Case.What;
        EXPECT_LT(SentByThen, Flood) << Case.What << ": answered only once the peer had stopped";
    }
    EXPECT_TRUE(Earn(1).IsOk());
}

TEST_F(ServerFunctionTest, ABodyThatWaitsToBeAskedForIsAskedForOnce) {
    const FString Body = Compact(Tree("{'amount':5}").get());
    FString Head = fmt::format("PUT /ssc/invoke/test_earn HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: {}\r\n",
                               Body.size());
    for (const auto& [Name, Value] : Player.Headers) Head += fmt::format("{}: {}\r\n", Name, Value);
    const FRawPeer Peer(Backend.GetPort(), "127.0.0.1");
    Peer.Send(Head + "\r\n");
    EXPECT_EQ(Peer.Receive("\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    Peer.Send(Body);
    const FString Reply = Peer.Receive();
    EXPECT_THAT(Reply, testing::StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(Reply, testing::Not(testing::HasSubstr("100 Continue")));
    EXPECT_EQ(Gold(), 5);
}

TEST_F(ServerFunctionTest, FaultsStrikeTheChosenRequests) {
    const FString Path = "/ssc/invoke/test_earn";
    Backend.InjectFault({.Path = Path, .Status = 471, .Count = 2});
    Backend.InjectFault({.Path = Path, .Kind = EFault::Drop});
    Backend.InjectFault({.Path = Path, .Kind = EFault::DropReply});
    Backend.InjectFault({.Path = Path, .Kind = EFault::Stall});

    for (const int32 Status : {471, 471, -1}) EXPECT_EQ(Earn(1).Status, Status);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Earn(1).Status, -1);
    EXPECT_EQ(Gold(), 1);

    auto Stalled = std::async(std::launch::async, [this] { return Earn(1); });
    PumpUntil([&] { return Backend.CountRequests(Path) == 5; }, [] {});
    Arrange([](FCall& Call) { EXPECT_EQ(Call.Profile()["wallet"]["gold"].Int(), 1); });
    Backend.ClearFaults();
    EXPECT_TRUE(Stalled.get().IsOk());
}

TEST(Document, ReadsLeaveNoTraceAndWritesMakeTheirWay) {
    FJsonValue Tree = Parsed("{'gear':[{'id':'a'},{'id':'b'},{'id':'c'}],'wallet':{'gold':1},'emptyLuaTable':[]}");
    const FDocument Root(Tree);
    EXPECT_EQ(Root["no"]["such"][3].Int(7), 7);
    Root["no"]["such"].Remove();

    FDocument Level = Root["gear"].FindBy("id", "b")["level"];
    Root["gear"].FindBy("id", "d") = FJsonObject{{"id", "d"}};
    Level += 2;
    Root["gear"].FindBy("id", "c").Remove();
    Root["emptyLuaTable"]["copy"] = Root["wallet"];
    EXPECT_THROW(Root["wallet"].Add(1), std::logic_error);

    EXPECT_EQ(WriteJson(Tree), WriteJson(Parsed("{'gear':[{'id':'a'},{'id':'b','level':2},{'id':'d'}],"
                                                "'wallet':{'gold':1},'emptyLuaTable':{'copy':{'gold':1}}}")));
}

TEST(Dice, ReachBothEndsAndNeverPickWhatHasNoWeight) {
    FDice Dice(1);
    const FJsonArray Loot = Parsed("[{'id':0,'w':0},{'id':1,'w':1},{'id':2,'w':9},{'id':3}]").AsArray();
    std::map<int64, int32> Rolls, Picks;
    for (int32 Round = 0; Round < 1000; ++Round) {
        ++Rolls[Dice.Roll(1, 3)];
        ++Picks[Dice.PickWeighted(Loot, "w")["id"].AsInteger()];
    }
    using testing::Key;
    EXPECT_THAT(Rolls, testing::ElementsAre(Key(1), Key(2), Key(3)));
    EXPECT_THAT(Picks, testing::ElementsAre(Key(1), Key(2)));
    EXPECT_NEAR(Picks[2], 900, 40);
}

TEST(SampleData, IsReadFromLuaAndItsDatesFollowTheClock) {
    const FTemporaryDirectory Folder;
    Folder.Write("Environment.lua", "return Map{}");
    Folder.Write("EventSchemas.lua", "return {}");
    Folder.Write("Shared/Costs.lua", "return { 1, 2.0 }");
    Folder.Write("Offers.lua", "return { ends = Today(2), costs = require 'Shared.Costs', byLevel = Map{ 'a' } }");
    Folder.Write("Broken.lua", "return { io.open }");
    // The game data that the index names is read ahead as the back end starts.
    Folder.Write("GameData/Index.lua", "return { m_Offers = 'Offers', m_Broken = 'Broken', m_None = {} }");
    const FLocalBackendSettings Settings{.SampleDataDirectory = Folder.Path(), .FixedTime = FDateTime(2030, 6, 15, 12)};
    const auto Read = [](FTestBackend& Backend, const char* Name) {
        FString Text;
        Backend.Transact("", [&](FCall& Call) { Text = Replace(WriteJson(Call.Data(Name)), "\"", "'"); });
        return Text;
    };

    FTestBackend Backend(Settings);
    EXPECT_THAT([&] { Read(Backend, "Broken"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Broken.lua:1")));
    EXPECT_EQ(Read(Backend, "Offers"), "{'byLevel':{'1':'a'},'costs':[1,2.0],'ends':'2030-06-17T00:00:00.000Z'}");

    Backend.EditData("Offers", [](FJsonValue& Offers) { Offers = Offers["ends"]; });
    Backend.AdvanceClock(FTimespan::FromDays(1));
    EXPECT_EQ(Read(Backend, "Offers"), "'2030-06-18T00:00:00.000Z'");

    // Neither an edit nor a new day is missed by what was read ahead before them.
    FTestBackend Edited(Settings);
    Edited.EditData("Offers", [](FJsonValue& Offers) { Offers = Offers["ends"]; });
    EXPECT_EQ(Read(Edited, "Offers"), "'2030-06-17T00:00:00.000Z'");
    FTestBackend NextDay(Settings);
    NextDay.AdvanceClock(FTimespan::FromDays(1));
    EXPECT_THAT(Read(NextDay, "Offers"), testing::HasSubstr("'ends':'2030-06-18T00:00:00.000Z'"));
}

}  // namespace
