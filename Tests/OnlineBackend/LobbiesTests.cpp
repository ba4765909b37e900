/*
 * Lets the plug-in and a second player on the bare client library meet in chat lobbies on a test
 * backend, over its realtime server. The fixture logs the plug-in in and waits until both sides
 * are connected, so each test begins with two live links. The friend moves only when it is
 * updated, which RunBoth does in every pass, while RunUntil runs the plug-in alone. The tests
 * cover chat across a server restart, refused joins, paged lists, pushed notifications and a
 * revoked token.
 */
#include "IntegrationFixture.h"
#include "OrvexLobby.h"
#include "ServerFunction.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Client/ClientFixture.h"
#include "orvex/models/Account.h"
#include "orvex/realtime/Realtime.h"

using testing::ElementsAre;

namespace {

/// Another player, on the bare client library, with a clock that runs fast while the link is down.
struct FSecondClient {
    // Only begins the startup. The replies arrive as Update is called, so the owner has to keep
    // updating until the client is connected.
    FSecondClient(const FString& Url) : Client(MakeOptions(Url)) {
        Client.startup(orvex::UUIDAuth("device-2"), orvex::kConfigurationSection | orvex::kAccountSection, [](auto) {});
    }

    orvex::ClientOptions MakeOptions(const FString& Url) {
        orvex::ClientOptions Options(Dispatcher, Url, TestApiKey, Tokens);
        // The clock reads this object through its address, so the object must stay where it was
        // built.
        Options.realtime.clock = [this] { return Now; };
        return Options;
    }

    void Update() {
        // Moves the clock on by one per update while the link is down and no answer is awaited, so
        // any delay before a reconnect passes in loop turns and not in real time.
        if (!Client.getRealtime()->isConnected() && !Client.getRealtime()->isAwaitingServer()) ++Now;
        Client.update();
        Dispatcher.update();
    }

    orvex::ChatLogic& Join(const FString& LobbyId) {
        // Keeps the session in a member, since the returned logic belongs to it. A further Join
        // replaces the session, so use the new reference from then on.
        Session = Client.getRealtime()->joinSession(orvex::RealtimeLogicType::ChatLobby, LobbyId, nullptr);
        return static_cast<orvex::ChatLogic&>(*Session->getLogic());
    }

    int64 Now = 0;
    // The dispatcher and the token store stand before Client because its options refer to them:
    // members are built in this order and destroyed in reverse.
    PumpDispatcher Dispatcher;
    MemoryTokenStore Tokens;
    orvex::Client Client;
    std::shared_ptr<orvex::RealtimeSession> Session;
};

class Lobbies : public FIntegrationFixture {
protected:
    Lobbies() {
        Start(fmt::format("OrvexDomain={} OrvexClientAPIKey={}", Backend.GetUrl(), TestApiKey));
        // Both handlers are added before the login, so a connection made during it is not missed.
        Plugin().RealtimeConnectedEvent.Add(Owner.Get(), [this](auto) { bConnected = true; });
        Plugin().RealtimeDisconnectedEvent.Add(Owner.Get(), [this](auto) { bConnected = false; });
        AccountId = Cast<UOrvexAccount>(LogIn().Object)->GetId();
        RunBoth([&] { return bConnected && Friend.Client.getRealtime()->isConnected(); });
    }
    // The handlers above write to this fixture and are bound to Owner. Marking it destroyed comes
    // before the members they use are gone.
    ~Lobbies() override { Owner->MarkDestroyed(); }

    void RunBoth(const std::function<bool()>& IsDone) {
        RunUntil([&] {
            Friend.Update();
            return IsDone();
        });
    }

    // Also checks the result of the call, Success unless a test names another. The lobbies are
    // copied into owning pointers, so they can be used after the callback has returned.
    std::vector<TObjectPtr<UOrvexLobby>> List(const FString& Slug, EOrvexResult Expected = EOrvexResult::Success) {
        std::optional<std::vector<TObjectPtr<UOrvexLobby>>> Listed;
        Plugin().ListLobbies(UOrvexLobby::StaticClass(), Slug, [&](const FOrvexResponse& Response, const auto& Found) {
            EXPECT_EQ(Response.Result, Expected);
            Listed.emplace(Found.begin(), Found.end());
        });
        RunUntil([&] { return Listed.has_value(); });
        return *Listed;
    }

    bool Join(UOrvexLobby& Lobby) {
        std::optional<bool> Result;
        // The handler writes to a local variable, so it has to be removed before this returns;
        // otherwise a later join would write to a dead one.
        const FDelegateHandle Handle = Lobby.OnJoinSessionResult.Add([&](bool bJoined) { Result = bJoined; });
        Lobby.JoinSession();
        RunBoth([&] { return Result.has_value(); });
        Lobby.OnJoinSessionResult.Remove(Handle);
        return *Result;
    }

    FTestBackend Backend;
    // Declared after Backend because it needs its address, and therefore also destroyed before it.
    FSecondClient Friend{Backend.GetUrl()};
    FString AccountId;
    bool bConnected = false;
};

TEST_F(Lobbies, TwoClientsChatAlsoAfterTheServerWasStoppedAndStarted) {
    const TObjectPtr<UOrvexLobby> Lobby = List("global_chat").at(0);
    const FString FriendId(Friend.Client.getAccount()->getId());
    std::vector<FString> Heard;
    Lobby->OnPlayerJoined.Add([&](const FString& Id) { Heard.push_back(Id); });
    Lobby->OnChatMessage.Add([&](const auto& Said) { Heard.push_back(Said.SenderAccountId + Said.Message); });

    // The second round repeats the same chat with the same lobby wrapper after the server was
    // stopped and started. The list is cleared, so both rounds expect the same three entries: the
    // own line, the friend's arrival and the friend's line.
    for (int32 Round = 0; Round < 2; ++Round) {
        Heard.clear();
        ASSERT_TRUE(Join(*Lobby));
        Lobby->SendChatMessage("first");
        RunBoth([&] { return Heard.size() == 1; });

        orvex::ChatLogic& Chat = Friend.Join(Lobby->GetId());
        // The friend joins after "first" was said, so it can only get that line from the lobby's
        // history.
        RunBoth([&] { return !Chat.messages.empty(); });
        EXPECT_EQ(Chat.messages[0]->message, "first");
        Chat.sendMessage("second");
        RunBoth([&] { return Heard.size() == 3; });
        EXPECT_THAT(Heard, ElementsAre(AccountId + "first", FriendId, FriendId + "second"));
        EXPECT_EQ(Lobby->GetPlayerIds().size(), 2u);
        if (Round == 1) break;

        Backend.StopRealtime();
        // Waits for the plug-in to notice the loss. A join attempted now must report failure
        // instead of leaving the caller waiting.
        RunUntil([&] { return !bConnected; });
        EXPECT_FALSE(Join(*Lobby));
        Backend.StartRealtime();
        // Both sides have to find their own way back; nothing here asks them to reconnect.
        RunBoth([&] { return bConnected && Friend.Client.getRealtime()->isConnected(); });
    }
}

TEST_F(Lobbies, AnEmojiReachesEveryMemberWhole) {
    // These characters lie beyond the 16-bit range, and the second text is two code points, a hand
    // and its skin tone, that must stay together.
    const FString Smile = "\U0001F600 hi", Thumb = "\U0001F44D\U0001F3FD";
    const TObjectPtr<UOrvexLobby> Lobby = List("global_chat").at(0);
    std::vector<FString> Heard;
    Lobby->OnChatMessage.Add([&](const auto& Said) { Heard.push_back(Said.Message); });
    ASSERT_TRUE(Join(*Lobby));
    orvex::ChatLogic& Chat = Friend.Join(Lobby->GetId());
    // Waits until the lobby counts both members, so the friend is in the room before the line is
    // sent.
    RunBoth([&] { return Lobby->GetPlayerIds().size() == 2; });

    Lobby->SendChatMessage(Smile);
    RunBoth([&] { return Heard.size() == 1 && !Chat.messages.empty(); });
    Chat.sendMessage(Thumb);
    RunBoth([&] { return Heard.size() == 2; });
    EXPECT_THAT(Heard, ElementsAre(Smile, Thumb)) << "the sender hears its own line as the others do";
    EXPECT_EQ(FString(Chat.messages.at(0)->message), Smile);
}

TEST_F(Lobbies, AStandInPlayerSaysALineUnderItsOwnProfile) {
    const TObjectPtr<UOrvexLobby> Lobby = List("global_chat").at(0);
    std::vector<FString> Senders;
    Lobby->OnChatMessage.Add([&](const auto& Said) { Senders.push_back(Said.SenderAccountId + " " + Said.Message); });
    ASSERT_TRUE(Join(*Lobby));
    // The same name twice must speak from one profile: both lines carry the same sender id.
    Backend.ChatAs("Visitor", "hello");
    Backend.ChatAs("Visitor", "again");
    RunUntil([&] { return Senders.size() == 2; });
    // The entries read "id text", so everything before the first space is the id.
    const FString SenderId = Senders[0].substr(0, Senders[0].find(' '));
    EXPECT_EQ(Senders, (std::vector<FString>{SenderId + " hello", SenderId + " again"}));
    EXPECT_NE(SenderId, AccountId);

    FTestPlayer Reader(Backend.GetUrl());
    Reader.SignIn("device-3");
    EXPECT_EQ(Reader.Send("get", "/profiles/" + SenderId)["data"]["displayName"].AsString(), "Visitor");
}

TEST_F(Lobbies, ARefusedJoinCanBeRetriedAndThenDeliversItsResult) {
    const auto SetPlaces = [&](int32 Places) {
        Backend.EditData("Lobbies", [Places](FJsonValue& Data) {
            Data.EditObject().Find("Standing")->EditArray()[0].EditObject().Set("max_occupants", Places);
        });
    };
    const TObjectPtr<UOrvexLobby> Lobby = List("global_chat").at(0);
    // With no places the join is refused, which raises the first alert, and the result is false.
    SetPlaces(0);
    EXPECT_FALSE(Join(*Lobby));

    Platform.bAnswerYes = true;
    // Makes room while the second alert is showing. The answer is yes, so the join is tried again,
    // finds the place and delivers true; the refusal is not reported as a result in between.
    Platform.OnAlert = [&] { SetPlaces(1); };
    EXPECT_TRUE(Join(*Lobby));
    EXPECT_EQ(Platform.Alerts.size(), 2u);
}

TEST_F(Lobbies, EveryPageIsListedAndAFailedOneIsReported) {
    Backend.EditData("Lobbies", [](FJsonValue& Data) {
        FJsonArray& Standing = Data.EditObject().Find("Standing")->EditArray();
        while (Standing.size() < 60) {
            Standing.push_back(Standing.front());
            // Each copy needs an id of its own. The size after adding serves as the number,
            // written as 24 hexadecimal digits, so the second lobby ends in 02 and the sixtieth in
            // 3c.
            Standing.back().EditObject().Set("id", fmt::format("{:024x}", Standing.size()));
        }
    });
    EXPECT_EQ(List("global_chat").size(), 60u);
    // An unknown kind of lobby gives an error and an empty list.
    EXPECT_THAT(List("unheard-of", EOrvexResult::InvalidData), ElementsAre());

    // A page that fails between two that do not is reported when the last one has come, with what it said.
    Backend.InjectFault({.Path = "/lobbies/all/global_chat", .Status = 404, .Skip = 1});
    std::optional<size_t> Listed;
    FString Message, Json;
    Plugin().ListLobbies(UOrvexLobby::StaticClass(), "global_chat",
                         [&](const FOrvexResponse& Response, const auto& Found) {
                             EXPECT_FALSE(Response.IsSuccess());
                             Message = Response.GetMessage();
                             Json = Response.GetJson();
                             Listed = Found.size();
                         });
    RunUntil([&] { return Listed.has_value(); });
    // One request is let through and the next one fails. The 60 lobbies come in pages of 25, 25
    // and 10, so losing the middle page leaves 25 + 10 = 35, handed over together with the error.
    EXPECT_EQ(*Listed, 35u);
    EXPECT_EQ(Message, "A fault was injected.");
    EXPECT_THAT(Json, testing::HasSubstr("A fault was injected."));

    const FOutcome& Made =
        Await([](auto Done) { Plugin().CreateLobby(UOrvexLobby::StaticClass(), "userlobby", "Ours", Done); });
    EXPECT_EQ(Cast<UOrvexLobby>(Made.Object)->GetName(), FName("Ours"));
    EXPECT_TRUE(Join(*Cast<UOrvexLobby>(Made.Object)));
}

TEST_F(Lobbies, APushedNotificationArrivesAndItsListenerMayRestartThePlugin) {
    FString Command;
    // Broadcasts may be empty, so the first entry is read only after a check. The command is
    // copied before the plug-in is started again, and that happens in the middle of the broadcast
    // that called this handler.
    Plugin().NotificationsReceivedEvent.Add(Owner.Get(), [&](const auto& Notifications) {
        if (Notifications.empty()) return;
        Command = Notifications[0]->GetCmd();
        Plugin().Initialize();
    });
    Backend.Transact(AccountId, [](FCall& Call) { Call.Notify({.Command = "ping"}); });
    RunUntil([&] { return !Command.empty(); });

    EXPECT_EQ(Command, "ping");
    // The plug-in must be fully usable after such a restart, so a new login has to succeed and the
    // link has to be up.
    EXPECT_EQ(LogIn().Result, EOrvexResult::Success);
    RunUntil([&] { return bConnected; });
}

TEST_F(Lobbies, TheRealtimeServerRefusesARevokedToken) {
    FTestPlayer Impostor(Backend.GetUrl());
    // Borrows the friend's token to end its access. The friend's own client made no such call and
    // still holds the token.
    Impostor.Headers[AccessTokenHeader] = Friend.Client.getAccessToken();
    ASSERT_TRUE(Impostor.Send("DELETE", "/access").IsOk());

    // Connects afresh so that the revoked token is presented again; the client must then see it as
    // invalid.
    Friend.Client.getRealtime()->disconnect();
    Friend.Client.getRealtime()->connect();
    RunBoth([&] { return Friend.Client.getState() == orvex::ClientState::AccessTokenInvalid; });
}

}  // namespace
