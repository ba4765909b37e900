#include "Catalogue/CharacterLibrary.h"
#include "Cheats/FrontendCheatManager.h"
#include "Core/Application.h"
#include "Leagues/LeagueManager.h"
#include "Profile/PlayerAccount.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Framework/MenuManager.h"

namespace {

/// A player in the menus, on a development server or not.
class Cheats : public FOnlineGameFixture {
protected:
    explicit Cheats(bool bDevelopment = true)
        : FOnlineGameFixture({.bNewPlayersSkipTutorials = true, .bDevelopment = bDevelopment}) {}

    void SetUp() override {
        LogIn();
        GEngine->LoadMap("Frontend");
        // The first menu of the day may be the daily reward's; any menu past the boot screen will do.
        RunUntil([] {
            const UMenuBase* Menu = Menus().GetCurrentMenu();
            return Menu && Menus().GetCurrentMenuType() != EMenuType::EMT_BootupMenu &&
                   Menu->GetBuildState() == EMenuBuildState::Ready;
        });
    }

    static UMenuManager& Menus() { return *Game().GetMenuMgr(); }
    /// Runs a console line and waits for its request to be answered.
    FJsonValue Send(const FString& Line, std::string_view Function) {
        const int32 Before = Backend.CountRequests(fmt::format("/ssc/invoke/{}", Function));
        EXPECT_TRUE(GEngine->Exec(Line)) << Line;
        RunUntil([&] { return Backend.CountRequests(fmt::format("/ssc/invoke/{}", Function)) > Before; });
        // The back end counts a request when it arrives, and keeps its arguments once it has served it.
        RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
        return Backend.GetLastArguments(Function);
    }
    static FString Newest() {
        const auto& Messages = GEngine->GetOnScreenMessages();
        return Messages.empty() ? FString() : Messages.front().Text;
    }
};

class CheatsOff : public Cheats {
protected:
    CheatsOff() : Cheats(false) {}
};

/// Between arena seasons.
class CheatsOffSeason : public Cheats {
protected:
    void SetUp() override {
        Backend.EditData("GameData.ArenaSeasons", [](FJsonValue& Seasons) { Seasons = FJsonArray(); });
        Cheats::SetUp();
    }
};

TEST_F(Cheats, LevelsAndSkillsFollowTheClampedLevelWhateverWasTyped) {
    const struct {
        const char* Line;
        std::array<int64, 7> Sent;
    } Cases[] = {
        {"CheatAddChar Drummok_A 0 9 9 9 9 9 9", {1, 1, 1, 1, 1, 1, 1}},
        {"CheatAddChar Drummok_A 80 1 1 1 1 1 1", {60, 5, 5, 60, 60, 60, 1}},
    };
    for (const auto& [Line, Sent] : Cases) {
        const FJsonValue Body = Send(Line, "add_character_cheat");
        const char* Keys[] = {"startingLevel", "starRating", "passiveLevel", "sp1Level",
                              "sp2Level",      "sp3Level",   "supLevel"};
        for (size_t Index = 0; Index < Sent.size(); ++Index)
            EXPECT_EQ(Body[Keys[Index]].AsInteger(), Sent[Index]) << Line << ": " << Keys[Index];
    }
    RunUntil([] { return Profile().GetCharacterRecord("Drummok_A").level == 60; });
    EXPECT_EQ(Newest(), "Added char: Drummok_A");

    EXPECT_EQ(Send("CheatAddAllGear 999", "add_all_gear_cheat")["level"].AsInteger(), 60);
    EXPECT_EQ(Send("IHaveMoney", "add_all_currency_cheat")["amount"].AsInteger(), 1000);
    EXPECT_EQ(Send("CheatSetProfileType QA", "set_profile_type_cheat")["profileType"].AsString(), "QA");
    RunUntil([] { return Newest() == "Successfully Set Profile Type As QA"; });
    const FJsonValue Simulated = Send("SimulateCampaignProgressionToBattle Chapter1Battle2 0 3 0",
                                      "simulate_campaign_progression_to_battle_cheat");
    EXPECT_EQ(Simulated["numTimesToRepeat"].AsInteger(), 1);
}

TEST_F(Cheats, TheSameFlagSkipsTheSequenceEitherWay) {
    for (const char* Line : {"SkipFTUE true", "CheatSetFTUECompleted true"})
        EXPECT_TRUE(Send(Line, "set_ftue_completed")["bSetDynamicCompleted"].AsBool()) << Line;
}

TEST_F(Cheats, CommandsThatWouldLeaveNoWayOnDoNothing) {
    const EMenuType Shown = Menus().GetCurrentMenuType();
    for (const char* Line : {"GoToMenu EMT_None", "GoToMenu", "GoToMenu EMT_PersistentMenu"}) {
        EXPECT_TRUE(GEngine->Exec(Line));
        Engine->Run(0.5f);
        EXPECT_EQ(Menus().GetCurrentMenuType(), Shown) << Line;
    }
    const struct {
        const char* Code;
        const char* Map;
    } Maps[] = {{"s", "Sunspire_GAME"}, {"M", "Moonwell_GAME"}, {"Q", ""}};
    for (const auto& [Code, Map] : Maps) {
        GEngine->Exec(fmt::format("ForceMap {}", Code));
        EXPECT_EQ(Menus().ForcedMapName, Map) << Code;
    }
}

TEST_F(Cheats, ALobbyIsMadeOnceFromTheConsole) {
    const int32 Before = Backend.CountRequests("/lobbies");
    GEngine->Exec("CreateLobby");
    RunUntil([&] { return Backend.CountRequests("/lobbies") > Before; });
    Engine->Run(1.0f);
    EXPECT_EQ(Backend.CountRequests("/lobbies"), Before + 1);
}

TEST_F(Cheats, TheAccountShowsOnlyTheEndOfItsDeviceId) {
    GEngine->Exec("CheckAccountInfo");
    const FString UUID = Accounts().GetPlayerAccount()->GetUUID();
    ASSERT_GT(UUID.size(), 4u);
    EXPECT_EQ(Newest().find(UUID), FString::npos);
    EXPECT_NE(Newest().find(UUID.substr(UUID.size() - 4)), FString::npos);
}

TEST_F(Cheats, LeagueCommandsOutsideALeagueSendOnlyTheCoins) {
    const struct {
        const char* Line;
        const char* Function;
    } Silent[] = {
        {"LeaveLeague", "leave_league"},
        {"KickLeagueMember someone", "kick_league_member"},
        {"ChangeLeagueOwnership someone", "change_league_ownership"},
        {"CheckInLeague", "check_into_league"},
    };
    for (const auto& c : Silent) {
        GEngine->Exec(c.Line);
        Engine->Run(0.2f);
        EXPECT_EQ(Backend.CountRequests(fmt::format("/ssc/invoke/{}", c.Function)), 0) << c.Line;
    }
    const FJsonValue Sent = Send("CheatGiveLeagueCoins 500", "give_league_coins");
    EXPECT_EQ(Sent["league_id"].AsString(), "");
    EXPECT_EQ(Sent["league_coins"].AsInteger(), 500);
}

TEST_F(Cheats, ACreatedLeagueIsPublicOpenAndTakesTheCheckInAndTheCoins) {
    Send("CheatAddAllCurrency 100000", "add_all_currency_cheat");
    const FJsonValue Created = Send("CreateLeague Ours", "create_league");
    EXPECT_EQ(Created["league_name"].AsString(), "Ours");
    const FJsonValue& Settings = Created["server_data"];
    EXPECT_EQ(Settings["IntroMessage"].AsString(), "Join us!");
    EXPECT_EQ(Settings["Language"].AsString(), "English");
    EXPECT_EQ(Settings["Visibility"].AsString(), "ELV_Public");
    EXPECT_EQ(Settings["AdmissionType"].AsString(), "ELJ_Open");
    ULeagueManager* Leagues = Profile().GetLeagueManager();
    RunUntil([&] { return Leagues->IsInLeague(); });

    EXPECT_EQ(Send("CheckInLeague", "check_into_league")["leagueID"].AsString(), Leagues->GetLeagueID());
    const FJsonValue Sent = Send("CheatGiveLeagueCoins 500", "give_league_coins");
    EXPECT_EQ(Sent["league_id"].AsString(), Leagues->GetLeagueID());
    EXPECT_EQ(Sent["league_coins"].AsInteger(), 500);

    GEngine->Exec(fmt::format("DeleteLeague {}", Leagues->GetLeagueID()));
    RunUntil([&] { return Backend.CountRequests("/clans/league/") == 1; });
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    std::optional<EOrvexResult> Fetched;
    Leagues->RequestLeagueProfile([&](const FOrvexResponse& Reply, ELeagueSyncType) { Fetched = Reply.Result; });
    RunUntil([&] { return Fetched.has_value(); });
    EXPECT_NE(*Fetched, EOrvexResult::Success) << "the league is gone";
}

TEST_F(Cheats, APromotionRunsAMinuteAtLeastAndItsResetBringsTheProfile) {
    const struct {
        const char* Line;
        int64 Minutes;
    } Cases[] = {
        {"CheatPromotion GemWeekend 0", 1}, {"CheatPromotion GemWeekend -5", 1}, {"CheatPromotion GemWeekend 45", 45}};
    for (const auto& c : Cases) {
        const FJsonValue Sent = Send(c.Line, "start_promotion_cheat");
        EXPECT_EQ(Sent["template_key"].AsString(), "GemWeekend") << c.Line;
        EXPECT_EQ(Sent["minutes"].AsInteger(), c.Minutes) << c.Line;
    }

    Backend.Transact(Profile().GetAccountId(),
                     [](FCall& Call) { Call.Profile()["collection"]["currencies"]["SoftCurrency"] = 4321; });
    Send("CheatResetPromotionPurchases", "reset_promotion_purchases_cheat");
    RunUntil([] { return Profile().GetSoftCurrency() == 4321; });
}

TEST_F(CheatsOffSeason, AnArenaClaimSendsNothing) {
    GEngine->Exec("CheatClaimArenaDailyRewards 3");
    ASSERT_EQ(Newest(), "No season Active!");
    EXPECT_EQ(GEngine->GetOnScreenMessages().front().Color, UFrontendCheatManager::NoticeColor);
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/claim_arena_rewards_cheat"), 0);
}

TEST_F(CheatsOff, ARefusedCheatSaysSoInRedAndChangesNothing) {
    const int32 Level = Profile().GetCharacterRecord("Amarael_A").level;
    Send("CheatAddAllChars 60 5", "add_all_characters_cheat");
    RunUntil([] { return !Newest().empty(); });
    ASSERT_EQ(Newest(), "Failed to add all characters!");
    EXPECT_EQ(GEngine->GetOnScreenMessages().front().Color, UBaseCheatManager::FailureColor);
    EXPECT_EQ(Profile().GetCharacterRecord("Amarael_A").level, Level);
}

}  // namespace
