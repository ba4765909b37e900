#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Support/Client/ClientFixture.h"
#include "Support/Client/Values.h"
#include "WebSocketServer.h"
#include "orvex/models/Configuration.h"
#include "orvex/realtime/Realtime.h"

using namespace orvex;
using testing::ElementsAre;

namespace {

const std::string kAccepted = FromHex("09 01 0002 6331 0000");

/// Accepts every authentication, and keeps all other messages.
struct ScriptedWebSocket : FWebSocketServer {
    explicit ScriptedWebSocket(int port = 0) : FWebSocketServer(port) {
        OnMessage = [this](FClientId id, const std::string& message) {
            if (message[0] != OutgoingMessages::Auth) return received.push_back(message);
            auths.push_back(message);
            peer = id;
            authReply.empty() ? Close(id) : Send(id, authReply);
        };
    }

    std::string authReply = kAccepted;
    FClientId peer = 0;
    std::vector<std::string> auths, received;
};

/// The same over UDP.
struct ScriptedUdp {
    ScriptedUdp() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~ScriptedUdp() { close(socket); }

    void Poll() {
        char datagram[2048];
        const ssize_t size = recvfrom(socket, datagram, sizeof datagram, 0, &peer, &peerSize);
        if (size <= 0 || !answering) return;
        if (datagram[0] == UdpMessages::Auth) return Send(FromHex("01 0008") + kAccepted + FromHex("01"));
        received.emplace_back(datagram, size);
    }
    void Send(const std::string& datagram) { sendto(socket, datagram.data(), datagram.size(), 0, &peer, peerSize); }

    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    int port = 0;
    bool answering = false;
    sockaddr peer{};
    socklen_t peerSize = sizeof peer;
    std::vector<std::string> received;
};

class RealtimeLink : public ClientFixture {
protected:
    RealtimeLink() {
        const std::string configuration = fmt::format(
            "{{'realtime':{{'enabled':true,'servers':{{'east':{{'a':{{'ws':'{}','udp':'127.0.0.1:{}'}}}}}}}}}}",
            webSocket->GetUrl(), udp.port);
        server.On("POST /access", 200,
                  fmt::format("{{'token':'t','account':{{'id':'{}'}},'configuration':{}}}", kAccountId, configuration));
        server.On("GET /configuration/sdk", 200, configuration);

        options.realtime.enabled = true;
        options.realtime.clock = [this] { return now; };
        MakeClient();
        realtime = client->getRealtime();
        realtime->connectedListeners["test"] = [this](auto protocol) { events.push_back("up " + Name(protocol)); };
        realtime->disconnectedListeners["test"] = [this](auto protocol) { events.push_back("down " + Name(protocol)); };
        realtime->errorListeners["test"] = [this](const RealtimeErrorArgs& error) {
            errors.emplace_back(error.message);
        };
    }
    ~RealtimeLink() override { client.reset(); }

    static std::string Name(Realtime::Protocol protocol) { return protocol == Realtime::Protocol::UDP ? "udp" : "ws"; }

    void Run(const std::function<bool()>& isDone) {
        RunUntil([&] {
            for (ScriptedWebSocket* each : {webSocket.get(), other.get()}) {
                if (each && serving) each->Poll(FWebSocketServer::EWait::No);
            }
            udp.Poll();
            return isDone();
        });
    }

    /// Enough turns of both ends for anything that is under way on loopback to arrive.
    void Settle() {
        Run([turns = 0]() mutable { return ++turns > 30; });
    }

    void Connect() {
        SignIn();
        Run([&] { return realtime->isConnected(); });
    }

    std::shared_ptr<RealtimeSession> Join() {
        const auto session = realtime->joinSession(RealtimeLogicType::ChatLobby, "k", nullptr);
        Push(FromHex("01 00000007 0001 6B 01") + Compact(Tree("{'players':[{'connection':'x'},3]}").get()));
        Run([&] { return session->isJoined(); });
        return session;
    }

    void Push(const std::string& message) { webSocket->Send(webSocket->peer, message); }

    std::unique_ptr<ScriptedWebSocket> webSocket = std::make_unique<ScriptedWebSocket>(), other;
    bool serving = true;
    ScriptedUdp udp;
    std::int64_t now = 1000;
    Realtime* realtime = nullptr;
    std::vector<std::string> events, errors;
};

}  // namespace

TEST_F(RealtimeLink, UnreliableMessagesUseUdpOnceItIsAuthenticated) {
    udp.answering = true;
    Connect();
    Run([&] { return events.size() == 2; });
    const auto session = Join();
    std::string heard;
    session->textListeners["test"] = [&](const string& text) { heard = text; };

    session->sendLogicText("hi", false);
    Run([&] { return !udp.received.empty(); });
    udp.Send("damaged");
    udp.Send(FromHex("02 000A 00 00000007 02 0002 796F 01"));
    Run([&] { return !heard.empty(); });
    realtime->disconnect();
    Run([&] { return webSocket->received.size() == 2; });

    EXPECT_EQ(udp.received[0], FromHex("02 000A 05 00000007 02 0002 6869 01"));
    EXPECT_EQ(heard, "yo");
    EXPECT_EQ(webSocket->received[1], FromHex("01"));
    EXPECT_THAT(events, ElementsAre("up ws", "up udp", "down ws", "down udp"));
}

TEST_F(RealtimeLink, ASessionFollowsItsPlayersSurvivesDamageAndHearsNothingAfterLeaving) {
    Connect();
    const auto session = Join();
    std::vector<std::size_t> sizes;
    session->bytesListeners["test"] = [&](const Bytes& bytes) { sizes.push_back(bytes.size()); };

    Push(FromHex("02 00000007 0001 79 000000000000000000000001 01"));
    Push(FromHex("03 00000007 0001 78 000000000000000000000002 01"));
    Push(FromHex("00 00000007 00 FFFF 01"));
    Push(FromHex("00 00000007 00 2710") + std::string(10'000, 'x'));
    Run([&] { return !sizes.empty(); });
    EXPECT_THAT(session->getPlayers(), ElementsAre(testing::Key("y")));

    session->leave();
    EXPECT_FALSE(session->sendLogicText("late", true));
    Push(FromHex("00 00000007 00 0001 01"));
    Settle();
    EXPECT_THAT(sizes, ElementsAre(10'000));
    EXPECT_EQ(webSocket->received.back(), FromHex("07 00000007"));
}

TEST_F(RealtimeLink, AQuietLinkStillHearsWhatArrivesOnEitherSocket) {
    udp.answering = true;
    Connect();
    Run([&] { return events.size() == 2; });
    const auto session = Join();
    std::vector<std::string> heard;
    session->textListeners["test"] = [&](const string& text) { heard.emplace_back(text); };
    // Long enough for both sockets to be looked at only now and then.
    const auto quiet = std::chrono::steady_clock::now() + 2 * SocketPacer::kBusyFor;
    Run([&] { return std::chrono::steady_clock::now() > quiet; });

    udp.Send(FromHex("02 000A 00 00000007 02 0002 796F 01"));
    Run([&] { return heard.size() == 1; });
    Run([&] { return std::chrono::steady_clock::now() > quiet + 2 * SocketPacer::kBusyFor; });
    Push(FromHex("00 00000007 02 0002 6869 01"));
    Run([&] { return heard.size() == 2; });
    EXPECT_THAT(heard, ElementsAre("yo", "hi"));
    EXPECT_TRUE(realtime->isConnected());
}

TEST_F(RealtimeLink, ALinkThatAnswersNoPingIsNoticedAndResumedUnderItsId) {
    Connect();
    serving = false;
    for (int keepAlive = 0; keepAlive < 2; ++keepAlive) {
        now += 16;
        Settle();
    }
    EXPECT_TRUE(realtime->isConnected());
    ++now;
    Settle();
    EXPECT_FALSE(realtime->isConnected());

    serving = true;
    now += 2;
    Run([&] { return realtime->isConnected(); });
    EXPECT_THAT(webSocket->auths.back(), testing::HasSubstr("c1"));
    now += 6;
    Settle();
    EXPECT_THAT(errors, ElementsAre());
}

// Each attempt is dropped before it is signed in. The waits grow to a cap, so that a server back after a long outage
// is found within seconds.
TEST_F(RealtimeLink, BacksOffToACapAndThenReloadsTheConfiguration) {
    webSocket->authReply = "";
    SignIn();
    const auto firstConfiguration = client->getConfiguration();
    std::size_t attempts = 1;
    for (const int delay : {1, 2, 4, 4, 4}) {
        Run([&] { return webSocket->auths.size() == attempts; });
        Settle();
        now += delay;
        Settle();
        ASSERT_EQ(webSocket->auths.size(), attempts++) << "sooner than " << delay << " s";
        ++now;
    }
    Run([&] { return webSocket->auths.size() == attempts; });
    webSocket->authReply = kAccepted;
    Run([&] { return realtime->isConnected(); });
    EXPECT_NE(client->getConfiguration(), firstConfiguration);
}

TEST_F(RealtimeLink, ARefusedTokenInvalidatesTheSessionAndEndsTheAttempts) {
    webSocket->authReply = FromHex("09 00 0000 0002");
    std::optional<AccessTokenInvalidReason> reason;
    client->accessTokenInvalidListeners["test"] = [&](auto given) { reason = given; };
    SignIn();
    Run([&] { return reason.has_value(); });

    webSocket->Close(webSocket->peer);
    Settle();
    now += 60;
    Settle();
    EXPECT_EQ(reason, AccessTokenInvalidReason::SessionExpired);
    EXPECT_THAT(errors, ElementsAre("Realtime auth failed"));
    EXPECT_EQ(webSocket->auths.size(), 1u);
}

TEST_F(RealtimeLink, MovesToAnotherClusterAndKeepsReconnectingThere) {
    Connect();
    other = std::make_unique<ScriptedWebSocket>();
    server.On(
        "GET /configuration/sdk", 200,
        fmt::format("{{'realtime':{{'enabled':true,'servers':{{'w':{{'b':{{'ws':'{}'}}}}}}}}}}", other->GetUrl()));
    Push(FromHex("0A 000A 0000 0001 77 0001 62 01"));
    Run([&] { return realtime->getCurrentCluster()->getName() == "w"; });
    EXPECT_THAT(events, ElementsAre("up ws"));

    now += 11;
    Run([&] { return events.size() == 3; });
    other->Close(other->peer);
    Run([&] { return events.size() == 4; });
    now += 2;
    Run([&] { return events.size() == 5; });
    EXPECT_EQ(other->auths.size(), 2u);
}

TEST_F(RealtimeLink, AListenerMayDisconnectOrDestroyTheClient) {
    realtime->connectedListeners["zz"] = [&](auto) { realtime->disconnect(); };
    SignIn();
    Run([&] { return events.size() == 2; });
    realtime->connectedListeners.erase("zz");
    realtime->connect();
    Run([&] { return realtime->isConnected(); });

    const auto session = Join();
    session->textListeners["test"] = [&](const string&) { client.reset(); };
    for (int copy = 0; copy < 3; ++copy) Push(FromHex("00 00000007 02 0001 78"));
    Run([&] { return !client; });
    EXPECT_FALSE(session->sendLogicText("to nobody", true));
}
