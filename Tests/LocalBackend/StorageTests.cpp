#include <signal.h>

#include <cstdio>
#include <fstream>
#include <future>

#include "Core/Files.h"
#include "Core/TemporaryDirectory.h"
#include "Frame/Database.h"
#include "Frame/RealtimeServer.h"
#include "Frame/Transaction.h"
#include "Resources/Lobbies.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Backend/RealtimeProbe.h"
#include "Support/Engine/LogCapture.h"

namespace {

namespace fs = std::filesystem;

/// The talvorn-backend program, which is built beside this one. It is given no chance to clean up.
class FBackendProcess {
public:
    explicit FBackendProcess(const fs::path& Data) {
        const fs::path Program = fs::canonical("/proc/self/exe").replace_filename("talvorn-backend");
        const FString Command =
            fmt::format("echo $$; exec '{}' -port=0 '-data={}' -apikey={}", Program.c_str(), Data.c_str(), TestApiKey);
        m_Output = ::popen(Command.c_str(), "r");
        if (std::fscanf(m_Output, "%d listening on %63s", &m_Id, Url) != 2)
            throw std::runtime_error("It did not start");
    }

    ~FBackendProcess() { ::pclose(m_Output); }

    void Kill() const { ::kill(m_Id, SIGKILL); }

    char Url[64] = {};

private:
    std::FILE* m_Output = nullptr;
    pid_t m_Id = 0;
};

TEST(Storage, EveryAcknowledgedWriteSurvivesAKill) {
    const FTemporaryDirectory Folder;
    FString AccountId;
    std::atomic<int32> Acknowledged = 0;
    {
        const FBackendProcess First(Folder.Path());
        FTestPlayer Player(First.Url);
        Player.SignIn("device-1");
        AccountId = Player.GetAccountId();

        // Killed from another thread, so that the blow can fall in the middle of a write.
        std::atomic<bool> bHasFailed = false;
        const auto Killer = std::async(std::launch::async, [&] {
            PumpUntil([&] { return Acknowledged >= 20 || bHasFailed; }, [] {});
            First.Kill();
        });
        const auto Next = [&] { return FJsonObject{{"data", FJsonObject{{"count", Acknowledged + 1}}}}; };
        while (Player.Send("put", "/profiles/" + AccountId, Next()).IsOk()) ++Acknowledged;
        bHasFailed = true;
    }
    ASSERT_GE(Acknowledged, 20);

    const FBackendProcess Second(Folder.Path());
    const FJsonValue Profile = FTestPlayer(Second.Url).SignIn("device-1")["profile"];
    Second.Kill();
    EXPECT_EQ(Profile["account_id"].AsString(), AccountId);
    EXPECT_THAT(Profile["data"]["count"].AsInteger(), testing::AnyOf(Acknowledged.load(), Acknowledged + 1));
}

TEST(Storage, SecretsReachNeitherTheLogNorOtherUsersOfTheMachine) {
    const FTemporaryDirectory Folder;
    FTestBackend Backend({.DataDirectory = Folder.Path()});
    const FLogCapture Log;

    FTestPlayer Player(Backend.GetUrl());
    Player.SignIn("secret-device");
    const FString AuthToken =
        Player.Send("post", "/auth", FJsonObject{{"facebook", "secret-login"}})["token"].AsString();
    EXPECT_TRUE(Player.Send("put", "/accounts/me/password", FJsonObject{{"password", "secret-password"}}).IsOk());
    EXPECT_FALSE(Player.Send("delete", "/accounts/me/link/UUID/secret-device").IsOk());
    EXPECT_FALSE(Player.Send("post", "/access", FJsonObject{{"auth_token", "secret-guess"}}).IsOk());
    EXPECT_THAT(Log.GetText(),
                testing::AllOf(testing::HasSubstr("refused"), testing::Not(testing::HasSubstr("secret"))));

    FString Stored;
    for (const fs::directory_entry& File : fs::directory_iterator(Folder.Path())) {
        EXPECT_EQ(File.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << File;
        Stored += ReadFile(File).value();
    }
    ASSERT_TRUE(Contains(Stored, Player.GetAccountId()));
    for (const FString& Secret :
         {AuthToken, Player.Headers[AccessTokenHeader], {"secret-login"}, {"secret-password"}}) {
        EXPECT_FALSE(Contains(Stored, Secret)) << Secret;
    }
}

TEST(Storage, AFolderLeftOpenToOthersIsMadePrivateAgain) {
    const FTemporaryDirectory Folder;
    const fs::path Data = Folder.Path() / "data";
    { const FTestBackend First({.DataDirectory = Data}); }
    const fs::perms Open =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(Data, Open | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(Data / "backend.sqlite", Open);
    for (const char* Side : {"backend.sqlite-wal", "backend.sqlite-shm"}) {
        std::ofstream(Data / Side).flush();
        fs::permissions(Data / Side, Open);
    }

    const FTestBackend Second({.DataDirectory = Data});
    FTestPlayer(Second.GetUrl()).SignIn("device-1");
    EXPECT_EQ(fs::status(Data).permissions(), fs::perms::owner_all);
    for (const fs::directory_entry& File : fs::directory_iterator(Data)) {
        EXPECT_EQ(File.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << File;
    }
}

TEST(Storage, ADatabaseOfAnEarlierVersionOpensWithEveryUserNameLookedUpAnew) {
    const struct {
        const char* What;
        std::vector<const char*> Statements;
    } Earlier[] = {
        {"the accounts, and nothing looked up of them", {"DROP TABLE IF EXISTS accounts", "PRAGMA user_version = 0"}},
        // A likeness reads the data of the Unicode library, which an update of the system may change under the same
        // rules.
        {"likenesses of the same rules over other Unicode data",
         {"UPDATE accounts SET likeness = 'b0b'", "PRAGMA user_version = 1"}},
    };
    for (const auto& [What, Statements] : Earlier) {
        const FTemporaryDirectory Folder;
        {
            FTestBackend Before({.DataDirectory = Folder.Path()});
            // Two names that an earlier version let two players take.
            for (const char* Name : {"BOB", "\u0412\u041E\u0412"}) {
                FTestPlayer Holder(Before.GetUrl());
                Holder.SignIn(Name);
                Before.Transact(Holder.GetAccountId(),
                                [&](FCall& Call) { Call.Document("account")["identity"]["username"] = FString(Name); });
            }
        }
        {
            FDatabase Database(Folder.Path());
            for (const char* Statement : Statements) Database.Run(Statement);
        }

        const FTestBackend Later({.DataDirectory = Folder.Path()});
        FTestPlayer Newcomer(Later.GetUrl());
        Newcomer.SignIn("newcomer");
        const auto Rename = [&](const char* Name) {
            return Newcomer.Send("put", "/accounts/me/identity", FJsonObject{{"username", Name}});
        };
        EXPECT_EQ(Rename("\u0392\u039F\u0392").GetError(), EServerError::DuplicateUsername) << What;
        EXPECT_TRUE(Rename("ALICE").IsOk()) << What;
    }
}

// Every lobby that players made was once kept in one shared list, with the places of each beside it under its id.
// Such a database opens with each lobby moved to its own row, in the order they were made, and nothing of the list
// is left to be moved twice.
TEST(Storage, ADatabaseThatKeptEveryLobbyInOneListServesEachFromItsOwnRow) {
    const FTemporaryDirectory Folder;
    std::vector<FString> Ids;
    {
        FTestBackend Before({.DataDirectory = Folder.Path()});
        FTestPlayer Maker(Before.GetUrl());
        Maker.SignIn("maker");
        Before.Transact(Maker.GetAccountId(), [&](FCall& Call) {
            FTransaction& Transaction = Call.GetTransaction();
            for (int32 Index = 0; Index < 4; ++Index) {
                const FString Id = Ids.emplace_back(fmt::format("{:024x}", 0xB0 + Index));
                // The first was made when its template had one place.
                const int64 Places = Index == 0 ? 1 : 20;
                Transaction.Open("", "lobbies")
                    .Add(FJsonObject{{"id", Id},
                                     {"slug", Id},
                                     {"name", fmt::format("Old {}", Index)},
                                     {"template_slug", "userlobby"},
                                     {"max_occupants", Places},
                                     {"data", FJsonObject{{"topic", Index}}}});
                Transaction.Open("", "lobby-places/" + Id) = Places;
                Call.Document("lobbies").Add(Id);
            }
            Transaction.Open("", "lobby-places-indexed") = true;
        });
    }
    {
        FDatabase Database(Folder.Path());
        Database.Run("DROP TABLE IF EXISTS lobbies");
    }

    const auto Names = [](const FTestReply& Page) {
        std::vector<FString> Found;
        for (const FJsonValue& Lobby : Page["lobbies"].AsArray()) Found.push_back(Lobby["name"].AsString());
        return Found;
    };
    {
        const FTestBackend Later({.DataDirectory = Folder.Path()});
        FTestPlayer Maker(Later.GetUrl());
        FTestPlayer Other(Later.GetUrl());
        Maker.SignIn("maker");
        Other.SignIn("other");
        const FTestReply Second = Other.Send("get", "/lobbies/all/userlobby?page=2&count=3");
        EXPECT_EQ(Second["total_lobbies"].AsInteger(), 4);
        ASSERT_EQ(Second["lobbies"].AsArray().size(), 1u);
        const FJsonValue& Last = Second["lobbies"].AsArray()[0];
        EXPECT_EQ(Last["name"].AsString(), "Old 3");
        EXPECT_EQ(Last["data"]["topic"].AsInteger(), 3);
        EXPECT_EQ(Last["cluster"].AsString(), IRealtimeServer::ClusterName);

        FRealtimeProbe Seated(Later.GetRealtimeUrl());
        FRealtimeProbe Late(Later.GetRealtimeUrl());
        ASSERT_TRUE(Seated.SignIn(Maker) && Late.SignIn(Other));
        EXPECT_NE(Seated.Join(Ids[0]), 0u);
        EXPECT_EQ(Late.Join(Ids[0]), 0u) << "its one place is taken";
        EXPECT_NE(Late.Join(Ids[1]), 0u);

        const auto Make = [&](const char* Name) {
            return Maker.Send("post", "/lobbies", FJsonObject{{"template_slug", "userlobby"}, {"name", Name}}).Status;
        };
        EXPECT_EQ(Make("New"), 200);
        EXPECT_EQ(Make("Sixth"), 400) << "the four of the list count among the maker's five";
    }
    {
        FTestBackend Again({.DataDirectory = Folder.Path()});
        FTestPlayer Other(Again.GetUrl());
        Other.SignIn("other");
        EXPECT_EQ(Names(Other.Send("get", "/lobbies/all/userlobby")),
                  (std::vector<FString>{"Old 0", "Old 1", "Old 2", "Old 3", "New"}));
        std::map<FString, int64, std::less<>> Places;
        Again.Transact(Other.GetAccountId(), [&](FCall& Call) { Places = GetMadeLobbyPlaces(Call.GetTransaction()); });
        EXPECT_EQ(Places.size(), 5u);
        EXPECT_EQ(Places[Ids[0]], 1);
        EXPECT_EQ(Places[Ids[3]], 20);
    }
    FDatabase Database(Folder.Path());
    EXPECT_EQ(Database.Run("SELECT name FROM documents WHERE owner = '' AND name GLOB 'lobb*'"),
              std::vector<FString>{});
    EXPECT_EQ(Database.Run("SELECT count(*) FROM lobbies"), std::vector<FString>{"5"});
}

TEST(Storage, TheBackEndDoesNotStartOnWhatItCannotUse) {
    const FTestBackend Running;
    const FTemporaryDirectory Folder;
    Folder.Write("backend.sqlite", FString(4096, 'x'));
    const FLocalBackendSettings Cases[] = {{.ApiKey = "abc"},
                                           {.DataDirectory = Folder.Path()},
                                           {.Port = Running.GetPort()},
                                           {.SampleDataDirectory = Folder.Path()}};
    for (const FLocalBackendSettings& Settings : Cases) EXPECT_THROW(FTestBackend{Settings}, std::runtime_error);
}

}  // namespace
