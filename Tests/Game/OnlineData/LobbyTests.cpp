#include <atomic>
#include <thread>

#include "OnlineData/LobbyManager.h"
#include "OrvexIntegration.h"
#include "Profile/PlayerProfile.h"
#include "Support/Backend/RealtimeProbe.h"
#include "Support/Game/OnlineGame.h"
#include "orvex/Client.h"
#include "orvex/realtime/Realtime.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const FName Commons = "The Commons";
const FName Annex = "The Annex";

/// Another program on the same back end: one account that holds that many realtime connections, signed in, and on a
/// thread of its own opens again each one that is cut, as soon as the server lets it.
class FRealtimeCrowd {
public:
    FRealtimeCrowd(FString Url, const FTestPlayer& Account, size_t Size)
        : m_Thread([this, Url = std::move(Url), &Account, Size](std::stop_token Stop) {
              std::vector<std::unique_ptr<FRealtimeProbe>> Held(Size);
              while (!Stop.stop_requested()) {
                  bool bRefused = false;
                  for (std::unique_ptr<FRealtimeProbe>& Probe : Held) {
                      if (Stop.stop_requested()) break;
                      if (Probe && !Probe->HasEnded()) continue;
                      Probe = std::make_unique<FRealtimeProbe>(Url);
                      if (!Probe->SignIn(Account)) {
                          Probe.reset();
                          bRefused = true;
                          break;
                      }
                      ++m_SignIns;
                  }
                  // While the server is away, a knock now and then.
                  std::this_thread::sleep_for(std::chrono::milliseconds(bRefused ? 20 : 2));
              }
          }) {}

    /// How many times one of its connections has signed in.
    int32 CountSignIns() const { return m_SignIns; }

private:
    std::atomic<int32> m_SignIns = 0;
    std::jthread m_Thread;
};

class Lobbies : public FOnlineGameFixture {
protected:
    explicit Lobbies(FLocalBackendSettings Settings = {}) : FOnlineGameFixture(std::move(Settings)) {}

    static ULobbyManager& Manager() { return *Game().m_LobbyManager; }

    void ComeOnline() {
        Launch();
        Manager().m_onLobbiesReady.Add([this] { ++TimesReady; });
        Manager().m_onLobbyJoined.Add([this](FName Name) { Joined.push_back(Name); });
        Manager().m_onChatMessageReceived.Add(
            [this](FName, const FLobbyChatMessageInfo& Said) { Heard.push_back(Said); });
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
    }

    void AddAnnex() {
        Backend.EditData("Lobbies", [](FJsonValue& Data) {
            FJsonArray Standing = Data["Standing"].AsArray();
            FJsonObject Second = Standing.front().AsObject();
            Second.Set("id", FString(24, '2'));
            Second.Set("slug", "annex");
            Second.Set("name", Annex.ToString());
            Standing.emplace_back(Second);
            Data = FJsonObject{{"Templates", Data["Templates"]}, {"Standing", Standing}};
        });
    }

    /// As if the realtime server had delivered it.
    static void Hear(const FString& Sender, const FString& Text) {
        Manager().QueueChatMessage(NewObject<ULobby>(), {Sender, {}, Text});
    }

    int32 TimesReady = 0;
    std::vector<FName> Joined;
    std::vector<FLobbyChatMessageInfo> Heard;
};

TEST_F(Lobbies, AreJoinedOnceEachInTheOrderAskedAndCanBeLeft) {
    AddAnnex();
    ComeOnline();
    EXPECT_THAT(Manager().GetLoadedLobbyIds(), testing::UnorderedElementsAre(Commons, Annex));
    EXPECT_THAT(Manager().GetJoinedLobbyIds(), IsEmpty());

    for (const FName Name : {Annex, Annex, FName("Nowhere"), Commons}) Manager().JoinLobby(Name);
    RunUntil([&] { return Joined.size() == 2; });
    EXPECT_THAT(Joined, ElementsAre(Annex, Commons));
    EXPECT_THAT(Manager().GetPlayersInLobby(Commons), ElementsAre(Profile().GetAccountId()));

    Manager().SendChatMessage(Commons, "hello");
    RunUntil([&] { return !Heard.empty(); });
    EXPECT_EQ(Heard[0].Text, "hello");
    EXPECT_EQ(Heard[0].SenderAccountId, Profile().GetAccountId());

    Manager().LeaveLobby(Annex);
    EXPECT_THAT(Manager().GetJoinedLobbyIds(), ElementsAre(Commons));
}

TEST_F(Lobbies, OneAskedForWhileRealtimeIsDownIsJoinedOnceItIsBack) {
    ComeOnline();
    bool bDown = false;
    UOrvexIntegration::Get().RealtimeDisconnectedEvent.Add(&Game(), [&](EOrvexRealtimeProtocol) { bDown = true; });
    UOrvexIntegration::Get().RealtimeConnectedEvent.Add(&Game(), [&](EOrvexRealtimeProtocol) { bDown = false; });
    Backend.StopRealtime();
    RunUntil([&] { return bDown; });
    Manager().JoinLobby(Commons);
    EXPECT_THAT(Joined, IsEmpty());

    Backend.StartRealtime();
    RunUntil([&] { return !Joined.empty(); });
    EXPECT_THAT(Manager().GetJoinedLobbyIds(), ElementsAre(Commons));
    EXPECT_EQ(TimesReady, 1);
    UOrvexIntegration::Get().RealtimeDisconnectedEvent.RemoveAll(&Game());
    UOrvexIntegration::Get().RealtimeConnectedEvent.RemoveAll(&Game());
}

TEST_F(Lobbies, ARealtimeServerThatRestartsMidChatIsRejoinedWithoutALineTwiceOrAWait) {
    ComeOnline();
    bool bDown = false;
    UOrvexIntegration::Get().RealtimeDisconnectedEvent.Add(&Game(), [&](EOrvexRealtimeProtocol) { bDown = true; });
    UOrvexIntegration::Get().RealtimeConnectedEvent.Add(&Game(), [&](EOrvexRealtimeProtocol) { bDown = false; });
    Manager().JoinLobby(Commons);
    RunUntil([&] { return !Joined.empty(); });
    Manager().SendChatMessage(Commons, "before");
    RunUntil([&] { return Heard.size() == 1; });

    Backend.StopRealtime();
    RunUntil([&] { return bDown; });
    EXPECT_THAT(Manager().GetJoinedLobbyIds(), IsEmpty()) << "nothing reaches a lobby meanwhile";
    // The rest of the game goes on meanwhile.
    SetProgress("{'avatar': '/Game/Characters/Portraits/Pirouel_A_Head_Basic'}");
    EXPECT_EQ(Profile().GetAvatar().ToString(), "/Game/Characters/Portraits/Pirouel_A_Head_Basic");
    Manager().JoinLobby(Commons);
    EXPECT_THAT(Manager().GetJoinedLobbyIds(), IsEmpty());

    Backend.StartRealtime();
    RunUntil([&] { return !bDown; });
    RunUntil([&] { return !Manager().GetJoinedLobbyIds().empty(); });
    Manager().SendChatMessage(Commons, "after");
    RunUntil([&] { return Heard.size() >= 2; });
    Engine->Run(2);
    std::vector<FString> Lines;
    for (const FLobbyChatMessageInfo& Said : Heard) Lines.push_back(Said.Text);
    EXPECT_THAT(Lines, ElementsAre("before", "after"));
    EXPECT_THAT(Manager().GetJoinedLobbyIds(), ElementsAre(Commons));
    UOrvexIntegration::Get().RealtimeDisconnectedEvent.RemoveAll(&Game());
    UOrvexIntegration::Get().RealtimeConnectedEvent.RemoveAll(&Game());
}

// Beside another program whose one account holds every place the server has and opens again each connection cut, the
// game's own connection after a restart must still get in, sign in and rejoin. The game tries again on the machine's
// clock, so the time that it takes is counted on it, against the ten seconds that a player would wait at most.
TEST_F(Lobbies, ARealtimeServerThatRestartsBesideOneAccountThatHoldsEveryPlaceHasTheGameBackInChatWithin10s) {
    using namespace std::chrono;
    constexpr size_t EveryPlace = 240;
    FTestPlayer Program(Backend.GetUrl());
    Program.SignIn("another-program");
    ComeOnline();
    bool bDown = false;
    UOrvexIntegration::Get().RealtimeDisconnectedEvent.Add(&Game(), [&](EOrvexRealtimeProtocol) { bDown = true; });
    UOrvexIntegration::Get().RealtimeConnectedEvent.Add(&Game(), [&](EOrvexRealtimeProtocol) { bDown = false; });
    Manager().JoinLobby(Commons);
    RunUntil([&] { return !Joined.empty(); });

    FRealtimeCrowd Crowd(Backend.GetRealtimeUrl(), Program, EveryPlace);
    RunUntil([&] { return Crowd.CountSignIns() > int32(EveryPlace); });
    EXPECT_FALSE(bDown) << "the game's connection made way for the crowd";

    Backend.StopRealtime();
    RunUntil([&] { return bDown; });
    // Down long enough for the game to wait its longest between tries, and for the crowd to be back first.
    const auto Since = steady_clock::now();
    RunUntil([&] { return steady_clock::now() > Since + seconds(8); });
    const int32 SignInsBefore = Crowd.CountSignIns();

    Backend.StartRealtime();
    const auto Back = steady_clock::now();
    int32 Said = 0, ShownJoinedWhileDown = 0, CrowdFirst = -1;
    const auto HeardNeighbour = [&] {
        return std::ranges::count_if(
            Heard, [](const FLobbyChatMessageInfo& Line) { return Line.Text.starts_with("neighbour "); });
    };
    // Someone in the lobby says a line a second; the game is back once it is in the lobby and hears one.
    RunUntil([&] {
        ShownJoinedWhileDown += bDown && !Manager().GetJoinedLobbyIds().empty();
        if (!bDown && CrowdFirst < 0) CrowdFirst = Crowd.CountSignIns() - SignInsBefore;
        if (HeardNeighbour() > 0 && !Manager().GetJoinedLobbyIds().empty()) return true;
        const auto Now = steady_clock::now();
        if (Now >= Back + seconds(Said)) Backend.ChatAs("Neighbour", fmt::format("neighbour {}", Said++));
        return Now > Back + seconds(50);
    });
    const double Took = duration<double>(steady_clock::now() - Back).count();
    EXPECT_LE(Took, 10.0) << "back in chat " << Took << " s after the server, having heard " << HeardNeighbour()
                          << " of " << Said << " lines said there, the crowd signed in " << CrowdFirst
                          << " times before the game's connection came up";
    // The crowd came back whole beside the game, which kept its place.
    RunUntil([&] { return Crowd.CountSignIns() >= SignInsBefore + int32(EveryPlace); });
    Engine->Run(1);
    EXPECT_FALSE(bDown);
    EXPECT_EQ(ShownJoinedWhileDown, 0) << "frames that showed a lobby joined while realtime was down";
    EXPECT_THAT(Manager().GetJoinedLobbyIds(), ElementsAre(Commons));
    UOrvexIntegration::Get().RealtimeDisconnectedEvent.RemoveAll(&Game());
    UOrvexIntegration::Get().RealtimeConnectedEvent.RemoveAll(&Game());
}

/// The back end's clock, and with it the second that its limits count in, stands still until the test moves it.
class LobbiesOnAStillClock : public Lobbies {
protected:
    LobbiesOnAStillClock() : Lobbies({.FixedTime = FDateTime(2030, 6, 12, 12)}) {}
};

// The game leaves its lobby for each fight and joins it again after: a quick run of fights reaches the server's five
// joins a second. The join past them waits for that second, and asks the player nothing; one refused again asks.
TEST_F(LobbiesOnAStillClock, AJoinPastTheServersLimitIsTakenOnceItsSecondHasGoneWithoutAskingThePlayer) {
    ComeOnline();
    for (size_t Fight = 1; Fight <= 5; ++Fight) {
        Manager().JoinLobby(Commons);
        RunUntil([&] { return Joined.size() == Fight; });
        Manager().LeaveLobby(Commons);
    }
    const orvex::Realtime& Realtime = *UOrvexIntegration::Get().GetClient()->getRealtime();
    Manager().JoinLobby(Commons);
    RunUntil([&] { return !Realtime.isAwaitingServer(); });
    EXPECT_EQ(Joined.size(), 5u);
    Backend.AdvanceClock(FTimespan::FromSeconds(1));
    RunUntil([&] { return Joined.size() == 6; });
    EXPECT_THAT(Manager().GetJoinedLobbyIds(), ElementsAre(Commons));
    EXPECT_THAT(Platform.Alerts, IsEmpty());

    // Four more joins fill that second again; the next, refused after its wait too, is the player's to try again.
    Manager().LeaveLobby(Commons);
    for (size_t Join = 0; Join < 4; ++Join) {
        Manager().JoinLobby(Commons);
        RunUntil([&] { return Joined.size() == 7 + Join; });
        Manager().LeaveLobby(Commons);
    }
    bool bAsked = false;
    Platform.OnAlert = [&] { bAsked = true; };
    Manager().JoinLobby(Commons);
    RunUntil([&] { return bAsked; });
    ASSERT_EQ(Platform.Alerts.size(), 1u);
    EXPECT_EQ(Platform.Alerts[0].Title, "Failed to join lobby chat The Commons");
    EXPECT_THAT(Manager().GetJoinedLobbyIds(), IsEmpty());
}

// The server answers each line that reaches it, in order, with its echo or a refusal. Lines that never reach it, or
// whose answer is lost with the connection, must not take another line's answer: here the server passes three lines a
// second from a player, and its clock stands still, so of four lines said at once the fourth is the one refused.
TEST_F(Lobbies, ARefusalMarksTheLineItAnswersAfterLinesThatWentUnanswered) {
    ComeOnline();
    std::vector<FString> NotSent;
    Manager().m_onChatMessageNotSent.Add(
        [&](FName, const FLobbyChatMessageInfo& Said) { NotSent.push_back(Said.Text); });
    Manager().JoinLobby(Commons);
    RunUntil([&] { return !Joined.empty(); });
    const auto SayFour = [&] {
        for (const FString Line : {"one", "two", "three", "four"}) Manager().SendChatMessage(Commons, Line);
        RunUntil([&] { return Heard.size() == 3 && NotSent.size() == 1; });
        Engine->Run(1);
        return NotSent[0];
    };

    // Nothing to say: the server lets it pass without a word.
    Manager().SendChatMessage(Commons, "");
    EXPECT_EQ(SayFour(), "four");

    // Someone signs in under the game's connection, which the server closes; when the game comes back under the same
    // connection, the server takes it up again, seat and all. What the game said meanwhile went nowhere.
    Heard.clear();
    NotSent.clear();
    Backend.AdvanceClock(FTimespan::FromSeconds(2));
    bool bDown = false;
    UOrvexIntegration::Get().RealtimeDisconnectedEvent.Add(&Game(), [&](EOrvexRealtimeProtocol) { bDown = true; });
    UOrvexIntegration::Get().RealtimeConnectedEvent.Add(&Game(), [&](EOrvexRealtimeProtocol) { bDown = false; });
    const orvex::Client& Client = *UOrvexIntegration::Get().GetClient();
    {
        FRealtimeProbe Intruder(Backend.GetRealtimeUrl());
        ASSERT_TRUE(Intruder.SignIn(Profile().GetAccountId(), Client.getAccessToken(),
                                    Client.getRealtime()->getConnectionId()));
        RunUntil([&] { return bDown; });
        Manager().SendChatMessage(Commons, "lost");
        RunUntil([&] { return !bDown; });
    }
    ASSERT_TRUE(UOrvexIntegration::Get().WasRealtimeResumed());
    EXPECT_THAT(Manager().GetJoinedLobbyIds(), ElementsAre(Commons));
    EXPECT_EQ(SayFour(), "four");
    UOrvexIntegration::Get().RealtimeDisconnectedEvent.RemoveAll(&Game());
    UOrvexIntegration::Get().RealtimeConnectedEvent.RemoveAll(&Game());
}

TEST_F(Lobbies, OneLeftWhileRealtimeIsDownHearsNothingMoreWhenTheServerTakesTheConnectionUpAgain) {
    AddAnnex();
    ComeOnline();
    FTestPlayer Other(Backend.GetUrl());
    Other.SignIn("another-device");
    FRealtimeProbe Speaker(Backend.GetRealtimeUrl());
    ASSERT_TRUE(Speaker.SignIn(Other));
    const uint32 InCommons = Speaker.Join(FString(23, '0') + "1"), InAnnex = Speaker.Join(FString(24, '2'));
    ASSERT_TRUE(InCommons && InAnnex);
    Manager().JoinLobby(Commons);
    Manager().JoinLobby(Annex);
    RunUntil([&] { return Joined.size() == 2; });

    // Someone signs in under the game's connection; the game comes back under it, and the server keeps its seats.
    bool bDown = false;
    UOrvexIntegration::Get().RealtimeDisconnectedEvent.Add(&Game(), [&](EOrvexRealtimeProtocol) { bDown = true; });
    UOrvexIntegration::Get().RealtimeConnectedEvent.Add(&Game(), [&](EOrvexRealtimeProtocol) { bDown = false; });
    const orvex::Client& Client = *UOrvexIntegration::Get().GetClient();
    {
        FRealtimeProbe Intruder(Backend.GetRealtimeUrl());
        ASSERT_TRUE(Intruder.SignIn(Profile().GetAccountId(), Client.getAccessToken(),
                                    Client.getRealtime()->getConnectionId()));
        RunUntil([&] { return bDown; });
        Manager().LeaveLobby(Commons);
        RunUntil([&] { return !bDown; });
    }
    ASSERT_TRUE(UOrvexIntegration::Get().WasRealtimeResumed());
    EXPECT_THAT(Manager().GetJoinedLobbyIds(), ElementsAre(Annex));

    Heard.clear();
    Speaker.Say(InCommons, "in the lobby left");
    Speaker.Say(InAnnex, "in the lobby kept");
    RunUntil([&] { return !Heard.empty(); });
    Engine->Run(1);
    std::vector<FString> Lines;
    for (const FLobbyChatMessageInfo& Said : Heard) Lines.push_back(Said.Text);
    EXPECT_THAT(Lines, ElementsAre("in the lobby kept"));
    UOrvexIntegration::Get().RealtimeDisconnectedEvent.RemoveAll(&Game());
    UOrvexIntegration::Get().RealtimeConnectedEvent.RemoveAll(&Game());
}

TEST_F(Lobbies, MessagesWaitInOrderForTheirSendersAndAnUnknownSendersIsDropped) {
    FTestPlayer Other(Backend.GetUrl());
    Other.SignIn("another-device");
    ComeOnline();
    const FString OthersProfile = "/profiles/" + Other.GetAccountId();

    Hear(Other.GetAccountId(), "first");
    Hear(FString(24, 'f'), "lost");
    Hear(Profile().GetAccountId(), "second");
    Hear(Other.GetAccountId(), "third");
    EXPECT_THAT(Heard, IsEmpty());

    RunUntil([&] { return Heard.size() == 3; });
    EXPECT_EQ(Heard[0].Text + Heard[1].Text + Heard[2].Text, "firstsecondthird");
    EXPECT_EQ(Backend.CountRequests(OthersProfile), 1);
    EXPECT_TRUE(Heard[0].PortraitRef.IsNull());

    ASSERT_TRUE(Profile().GetAvatar().TryLoad());
    Hear(Profile().GetAccountId(), "with a face");
    EXPECT_EQ(Heard.back().PortraitRef, Profile().GetAvatar());
}

struct FChatTrouble {
    const char* Name;
    void (*Cause)(FLocalBackend&);
};

class LobbiesOutOfReach : public Lobbies, public testing::WithParamInterface<FChatTrouble> {};

TEST_P(LobbiesOutOfReach, LetTheGameComeOnlineWithoutChat) {
    GetParam().Cause(Backend);
    ComeOnline();
    Engine->Run(ULobbyManager::MaxSecondsToLoad + 1);
    EXPECT_THAT(Manager().GetLoadedLobbyIds(), IsEmpty());
    EXPECT_EQ(TimesReady, 1);
}

const FChatTrouble Troubles[] = {
    {"RealtimeDown", [](FLocalBackend& Backend) { Backend.StopRealtime(); }},
    {"TemplatesRefused", [](FLocalBackend& Backend) { Backend.InjectFault({.Path = "/lobbies", .Status = 400}); }},
    {"ListRefused", [](FLocalBackend& Backend) { Backend.InjectFault({.Path = "/lobbies/all", .Status = 400}); }},
    {"NoTemplate",
     [](FLocalBackend& Backend) {
         Backend.EditData("Lobbies", [](FJsonValue& Data) { Data = QuotedJson("{'Templates': [], 'Standing': []}"); });
     }},
};
INSTANTIATE_TEST_SUITE_P(, LobbiesOutOfReach, testing::ValuesIn(Troubles),
                         [](const auto& Case) { return Case.param.Name; });

}  // namespace
