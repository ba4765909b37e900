/*
 * Types the console cheats into the engine and checks what they send to a local back end, what
 * they show on screen or write to the log, and what reaches the player's profile. The fixture logs
 * in and waits for a finished menu before each test. Send is the usual path: it runs a line, waits
 * until a new request has been answered and returns the arguments the back end received. Commands
 * that should send nothing are run directly and given a moment instead, as there is no request to
 * wait for. The derived fixtures change the server before the login.
 */
#include <set>

#include "Catalogue/CharacterLibrary.h"
#include "Cheats/FrontendCheatManager.h"
#include "Core/Application.h"
#include "Leagues/LeagueManager.h"
#include "Profile/PlayerAccount.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Support/Engine/LogCapture.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Panels.h"

namespace {

/// A player in the menus, on a development server or not.
class Cheats : public FOnlineGameFixture {
protected:
    // The flag only fills in the settings and hands them to the constructor below, which a derived
    // fixture can also call with settings of its own.
    explicit Cheats(bool bDevelopment = true)
        : Cheats(FLocalBackendSettings{.bNewPlayersSkipTutorials = true, .bDevelopment = bDevelopment}) {}
    explicit Cheats(FLocalBackendSettings Settings) : FOnlineGameFixture(std::move(Settings)) {}

    void SetUp() override {
        LogIn();
        GEngine->LoadMap("Frontend");
        // The first menu of the day may be the daily reward's; any menu past the boot screen will do.
        RunUntil([] {
            // There may be no menu yet, so the pointer is tested first. A menu also has to be
            // fully built, since the tests read widgets and switch menus straight away.
            const UMenuBase* Menu = Menus().GetCurrentMenu();
            return Menu && Menus().GetCurrentMenuType() != EMenuType::EMT_BootupMenu &&
                   Menu->GetBuildState() == EMenuBuildState::Ready;
        });
    }

    static UMenuManager& Menus() { return *Game().GetMenuMgr(); }
    /// Runs a console line and waits for its request to be answered.
    FJsonValue Send(const FString& Line, std::string_view Function) {
        // The count is taken before the line runs, so an earlier call of the same function cannot
        // pass for this one. A test may therefore send the same command several times.
        const int32 Before = Backend.CountRequests(fmt::format("/ssc/invoke/{}", Function));
        EXPECT_TRUE(GEngine->Exec(Line)) << Line;
        RunUntil([&] { return Backend.CountRequests(fmt::format("/ssc/invoke/{}", Function)) > Before; });
        // The back end counts a request when it arrives, and keeps its arguments once it has served it.
        RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
        return Calls.GetLastArguments(Function);
    }
    // The newest message stands at the front. Without messages the answer is an empty text, so
    // this can be polled while a message is still on its way.
    static FString Newest() {
        const auto& Messages = GEngine->GetOnScreenMessages();
        return Messages.empty() ? FString() : Messages.front().Text;
    }
};

// The same player on a server that is not a development server, where cheats are refused.
class CheatsOff : public Cheats {
protected:
    CheatsOff() : Cheats(false) {}
};

/// On a server whose clock stands at noon, far from the end of the player's day wherever they are.
class CheatsAtNoon : public Cheats {
protected:
    CheatsAtNoon()
        : Cheats(FLocalBackendSettings{
              .FixedTime = FDateTime{2030, 6, 15, 12}, .bNewPlayersSkipTutorials = true, .bDevelopment = true}) {}
};

/// Between arena seasons.
class CheatsOffSeason : public Cheats {
protected:
    void SetUp() override {
        // The seasons are removed before the base SetUp logs in, so the client never starts out
        // with a season that later vanishes.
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
        // In the same order as the numbers in Sent, since both are read by one index.
        const char* Keys[] = {"startingLevel", "starRating", "passiveLevel", "sp1Level",
                              "sp2Level",      "sp3Level",   "supLevel"};
        for (size_t Index = 0; Index < Sent.size(); ++Index)
            EXPECT_EQ(Body[Keys[Index]].AsInteger(), Sent[Index]) << Line << ": " << Keys[Index];
    }
    // An answered request does not mean the profile has changed yet, so the test waits for the
    // record itself. Level 60 can only come from the second line.
    RunUntil([] { return Profile().GetCharacterRecord("Drummok_A").level == 60; });
    EXPECT_EQ(Newest(), "Added char: Drummok_A");

    EXPECT_EQ(Send("CheatAddAllGear 999", "add_all_gear_cheat")["level"].AsInteger(), 60);
    // The command is typed without a number, so the amount sent is its own default.
    EXPECT_EQ(Send("IHaveMoney", "add_all_currency_cheat")["amount"].AsInteger(), 1000);
    EXPECT_EQ(Send("CheatSetProfileType QA", "set_profile_type_cheat")["profileType"].AsString(), "QA");
    RunUntil([] { return Newest() == "Successfully Set Profile Type As QA"; });
    // None of the numbers typed after the battle is 1, yet the request asks for one repeat: a zero
    // does not go out as it stands.
    const FJsonValue Simulated = Send("SimulateCampaignProgressionToBattle Chapter1Battle2 0 3 0",
                                      "simulate_campaign_progression_to_battle_cheat");
    EXPECT_EQ(Simulated["numTimesToRepeat"].AsInteger(), 1);
}

// The whole set of fields is compared, so a field too many fails just like a missing one. Commands
// that go without the account's id are held to that as well.
TEST_F(Cheats, EachBodyHoldsItsCommandsFieldsAndOnlyTheCurrenciesNameTheAccount) {
    const struct {
        const char* Line;
        const char* Function;
        const char* Fields;
    } Cases[] = {
        {"CheatAddCurrency SoftCurrency 5", "add_currency_cheat", "accountID amount currencyType"},
        {"CheatAddAllCurrency 5", "add_all_currency_cheat", "accountID amount"},
        {"CheatAddHeroShards Amarael_A 5", "add_hero_shards_cheat", "amount characterID"},
        {"CheatAddAllHeroShards 5", "add_all_hero_shards_cheat", "amount"},
        {"CheatAddChar Drummok_A 5 1 1 1 1 1 1", "add_character_cheat",
         "characterID passiveLevel sp1Level sp2Level sp3Level starRating startingLevel supLevel"},
        {"CheatAddAllChars 5 1", "add_all_characters_cheat",
         "includeDisabledCharacters includeNonPlayableCharacters level starRating"},
        {"CheatAddAllGear 1", "add_all_gear_cheat", "includeDisabledCharactersGear level"},
        {"CheatAddXPConsumable Small Tech 2", "add_xp_consumables_cheat", "amount cardClass quantity"},
        {"CheatSetProfileType Player", "set_profile_type_cheat", "profileType"},
    };
    for (const auto& [Line, Function, Fields] : Cases) {
        // The call's arguments travel as a map, so only the set of keys is compared, in sorted order.
        const FJsonValue Body = Send(Line, Function);
        // The set sorts the keys and the loop joins them with single spaces, so Fields has to list
        // its names in sorted order.
        std::set<FString> Keys;
        for (const auto& [Key, Value] : Body.AsObject()) Keys.insert(Key);
        FString Sent;
        for (const FString& Key : Keys) Sent += (Sent.empty() ? "" : " ") + Key;
        EXPECT_EQ(Sent, Fields) << Line;
    }
    EXPECT_EQ(Send("CheatAddAllCurrency 5", "add_all_currency_cheat")["accountID"].AsString(),
              Game().m_PlayerAccountManager->GetPlayerAccount()->GetId());
}

TEST_F(Cheats, TheSameFlagSkipsTheSequenceEitherWay) {
    // Both commands end in one back end function. Send waits for a new request each time, so the
    // second line cannot pass on the arguments of the first.
    for (const char* Line : {"SkipFTUE true", "CheatSetFTUECompleted true"})
        EXPECT_TRUE(Send(Line, "set_ftue_completed")["bSetDynamicCompleted"].AsBool()) << Line;
}

TEST_F(Cheats, CommandsThatWouldLeaveNoWayOnDoNothing) {
    const EMenuType Shown = Menus().GetCurrentMenuType();
    for (const char* Line : {"GoToMenu EMT_None", "GoToMenu", "GoToMenu EMT_PersistentMenu"}) {
        EXPECT_TRUE(GEngine->Exec(Line));
        // A command that does nothing gives no event to wait for. Half a second of running lets an
        // unwanted change of menu show itself.
        Engine->Run(0.5f);
        EXPECT_EQ(Menus().GetCurrentMenuType(), Shown) << Line;
    }
    const struct {
        const char* Code;
        const char* Map;
    } Maps[] = {{"s", "Sunspire_GAME"},   {"M", "Moonwell_GAME"},  {"f", "Frostpeak_GAME"},
                {"E", "Emberforge_GAME"}, {"T", "Thornwood_GAME"}, {"Q", ""}};
    // Codes are taken in upper or lower case. The unknown Q comes last on purpose of order:
    // Thornwood is still forced at that point, so the row also shows that an unknown code clears
    // the earlier choice.
    for (const auto& [Code, Map] : Maps) {
        GEngine->Exec(fmt::format("ForceMap {}", Code));
        EXPECT_EQ(Menus().ForcedMapName, Map) << Code;
        // The row without a map has nothing to look up in the content.
        if (*Map) {
            EXPECT_FALSE(GEngine->FindMapPath(Map).empty()) << Map << " is a map of the content";
        }
    }
}

TEST_F(Cheats, ALobbyIsMadeOnceFromTheConsole) {
    const int32 Before = Backend.CountRequests("/lobbies");
    GEngine->Exec("CreateLobby");
    RunUntil([&] { return Backend.CountRequests("/lobbies") > Before; });
    // The wait above ends with the first request. The extra second gives a second one time to
    // arrive, and the exact count then catches it.
    Engine->Run(1.0f);
    EXPECT_EQ(Backend.CountRequests("/lobbies"), Before + 1);
}

TEST_F(Cheats, TheAccountShowsOnlyTheEndOfItsDeviceId) {
    GEngine->Exec("CheckAccountInfo");
    const FString UUID = Accounts().GetPlayerAccount()->GetUUID();
    // With four characters or fewer the end of the id would be the whole id, and the two checks
    // below would contradict each other. A shorter id would also make the subtraction wrap round.
    ASSERT_GT(UUID.size(), 4u);
    EXPECT_EQ(Newest().find(UUID), FString::npos);
    EXPECT_NE(Newest().find(UUID.substr(UUID.size() - 4)), FString::npos);
}

TEST_F(Cheats, TheDiagnosticsNameEachLinkedConsoleAccount) {
    // Opens the diagnostics menu, collects the lines of its link section and goes back, so that
    // each call reads a newly opened menu and leaves the player where they were.
    const auto LinkStatus = [this] {
        Menus().TransitionToMenu(EMenuType::EMT_DiagnosticMenu);
        // Builds the condition for either direction: true waits for the diagnostics, false for
        // some other menu, and in both cases the menu must be fully built. The flag is captured by
        // value because the inner function outlives this call.
        const auto Shows = [](bool bDiagnostics) -> std::function<bool()> {
            return [bDiagnostics] {
                const UMenuBase* Menu = Menus().GetCurrentMenu();
                return Menu && Menu->GetBuildState() == EMenuBuildState::Ready &&
                       (Menus().GetCurrentMenuType() == EMenuType::EMT_DiagnosticMenu) == bDiagnostics;
            };
        };
        RunUntil(Shows(true));
        const auto* Lines = Cast<UPanelWidget>(Menus().GetCurrentMenu()->GetWidgetFromName("Lines"));
        std::vector<FString> Shown;
        bool bInSection = false;
        for (int32 Index = 0; Index < Lines->GetChildrenCount(); ++Index) {
            const FString Text = Cast<UQuorlTextWidget>(Lines->GetChildAt(Index))->GetText().ToString();
            // The order of these steps sets the bounds of the section. The heading is met while
            // bInSection is still false, so it is not collected and only switches the flag on. The
            // lines after it are collected until the slug line ends the loop.
            if (Text.starts_with("External Environment Slug:")) break;
            if (bInSection) Shown.push_back(Text);
            bInSection = bInSection || Text == "[ CONSOLE LINK STATUS ]";
        }
        Menus().TransitionToPrevMenu();
        RunUntil(Shows(false));
        return Shown;
    };
    EXPECT_EQ(LinkStatus(), std::vector<FString>{"Not linked"});

    std::vector<FString> Expected = {"Linked"};
    for (const char* Device : {"console-1", "console-2"}) {
        // A second player signs in on another device and asks for a short code, which the first
        // player then types in to link the two accounts.
        FTestPlayer Console(Backend.GetUrl());
        ASSERT_TRUE(Console.SignIn(Device).IsOk());
        GEngine->Exec("CheatLinkToConsole " + Console.Send("post", "/accounts/me/shortcode")["shortcode"].AsString());
        Expected.push_back("accountID: " + Console.GetAccountId());
        // Expected starts with the line "Linked", so its size is one more than the number of
        // accounts. After the first device it holds two lines, and the wait is for one account.
        RunUntil([&] { return Accounts().GetPlayerAccount()->GetExternalAccounts().size() == Expected.size() - 1; });
    }
    EXPECT_EQ(LinkStatus(), Expected);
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
    // Send cannot be used here, because it waits for a request. The count is checked against zero,
    // which holds only if nothing earlier in the test has called these functions.
    for (const auto& c : Silent) {
        GEngine->Exec(c.Line);
        Engine->Run(0.2f);
        EXPECT_EQ(Backend.CountRequests(fmt::format("/ssc/invoke/{}", c.Function)), 0) << c.Line;
    }
    // The coins are sent even without a league, with the league's id left empty.
    const FJsonValue Sent = Send("CheatGiveLeagueCoins 500", "give_league_coins");
    EXPECT_EQ(Sent["league_id"].AsString(), "");
    EXPECT_EQ(Sent["league_coins"].AsInteger(), 500);
}

// Goes through the life of one league: the steps depend on each other, since the check-in, the
// coins and the deletion all use the id the client holds after creating it.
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
    // The reply to the creation may come before the client counts itself as a member, and the
    // league's id is needed from here on.
    RunUntil([&] { return Leagues->IsInLeague(); });

    EXPECT_EQ(Send("CheckInLeague", "check_into_league")["leagueID"].AsString(), Leagues->GetLeagueID());
    const FJsonValue Sent = Send("CheatGiveLeagueCoins 500", "give_league_coins");
    EXPECT_EQ(Sent["league_id"].AsString(), Leagues->GetLeagueID());
    EXPECT_EQ(Sent["league_coins"].AsInteger(), 500);

    GEngine->Exec(fmt::format("DeleteLeague {}", Leagues->GetLeagueID()));
    RunUntil([&] { return Backend.CountRequests("/clans/league/") == 1; });
    // The deletion has to be answered before the profile is asked for, or the request could still
    // find the league.
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    // Stays empty until a reply comes, which keeps "no answer yet" apart from an answer that
    // failed. The callback writes to it by reference, so the test must not leave before the wait
    // below ends.
    std::optional<EOrvexResult> Fetched;
    Leagues->RequestLeagueProfile([&](const FOrvexResponse& Reply, ELeagueSyncType) { Fetched = Reply.Result; });
    RunUntil([&] { return Fetched.has_value(); });
    EXPECT_NE(*Fetched, EOrvexResult::Success) << "the league is gone";
}

TEST_F(Cheats, APromotionRunsAMinuteAtLeastAndItsResetBringsTheProfile) {
    // Zero and a negative length are both raised to one minute, while 45 goes through unchanged.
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

    // The money is changed on the back end behind the client's back. The client can only show 4321
    // once the reset has brought it a new profile, which is what the last line waits for.
    Backend.Transact(Profile().GetAccountId(),
                     [](FCall& Call) { Call.Profile()["collection"]["currencies"]["SoftCurrency"] = 4321; });
    Send("CheatResetPromotionPurchases", "reset_promotion_purchases_cheat");
    RunUntil([] { return Profile().GetSoftCurrency() == 4321; });
}

/// The report lines of a log that hold the marker, without their level.
std::vector<FString> ReportLines(const FLogCapture& Log, std::string_view Marker) {
    std::vector<FString> Lines;
    for (const FString& Text : Split(Log.GetText(), "\n")) {
        // Lines of other levels are ignored. The prefix is six characters long, which is the part
        // cut off.
        if (Text.starts_with("Info: ") && Text.find(Marker) != FString::npos) Lines.push_back(Text.substr(6));
    }
    return Lines;
}

TEST_F(CheatsAtNoon, TheDailyMissionsShowTheirDefinitionAndTodaysRecord) {
    // The capture has to exist before the command runs. The lines are read straight after it,
    // without a wait, so the report must be written within the command itself.
    FLogCapture Log;
    ASSERT_TRUE(GEngine->Exec("PrintDailyMissions"));
    const std::vector<FString> Lines = ReportLines(Log, "; today ");
    ASSERT_EQ(Lines.size(), 11u);
    // Login already stands at 1 and Complete, because the fixture has logged the player in. The
    // first two lines and the last are compared in full, which also fixes the order.
    EXPECT_EQ(Lines[0], "Login: offered, target 1, 2 rewards, opens EMT_None; today 1, Complete");
    EXPECT_EQ(Lines[1],
              "WinCampaignBattles: offered, target 3, 2 rewards, opens EMT_CampaignMenu; today 0, Incomplete");
    EXPECT_EQ(Lines[10], "PlayConsoleGame: not offered, target 1, 2 rewards, opens EMT_None; today 0, Incomplete");
}

TEST_F(Cheats, TheOpponentsForAThreatAreReadAsOpponentsAndAMalformedReplyWritesNothing) {
    // Like Send, but returns the log and not the arguments. It waits for the request, then for its
    // answer, and then runs a little longer so that the reply can be handled and written out
    // before the log is read.
    const auto Opponents = [this](const FString& Line, std::string_view Marker) {
        const int32 Before = Backend.CountRequests("/ssc/invoke/get_opponents_for_threat_level");
        FLogCapture Log;
        EXPECT_TRUE(GEngine->Exec(Line));
        RunUntil([&] { return Backend.CountRequests("/ssc/invoke/get_opponents_for_threat_level") > Before; });
        RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
        Engine->Run(0.2f);
        return ReportLines(Log, Marker);
    };
    // The second number typed is how many opponents are wanted, and a line is expected for each.
    const std::vector<FString> Found = Opponents("PrintOpponentsForThreatValue 500 2", "Opponent ");
    EXPECT_EQ(Found.size(), 2u);
    for (const FString& Line : Found) EXPECT_NE(Line.find(", threat "), FString::npos) << Line;

    // The first reply starts with a sound opponent and breaks at the second entry. Ash must not be
    // written either, so the whole list has to be checked before the first line goes out.
    const struct {
        const char* what;
        const char* reply;
    } Malformed[] = {
        {"a number among the opponents", "[{'DisplayName': 'Ash', 'TeamThreatLevel': 5}, 7]"},
        {"one opponent, not a list", "{'DisplayName': 'Ash', 'TeamThreatLevel': 5}"},
    };
    for (const auto& c : Malformed) {
        WillReply("get_opponents_for_threat_level", c.reply);
        EXPECT_TRUE(Opponents("PrintOpponentsForThreatValue 500 2", "").empty()) << c.what;
    }
}

TEST_F(Cheats, ALootTablesRollIsWrittenWholeOrNotAtAll) {
    // Follows the same steps as the opponents' helper above: count, capture, command, request,
    // answer, and a moment for writing.
    const auto Rolled = [this](std::string_view Marker) {
        const int32 Before = Backend.CountRequests("/ssc/invoke/get_rewards_from_lootTable_cheat");
        FLogCapture Log;
        EXPECT_TRUE(GEngine->Exec("PrintRewardsForLootTable BattleFirstWin"));
        RunUntil([&] { return Backend.CountRequests("/ssc/invoke/get_rewards_from_lootTable_cheat") > Before; });
        RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
        Engine->Run(0.2f);
        return ReportLines(Log, Marker);
    };
    EXPECT_EQ(Rolled(": ").size(), 2u) << "a line for each reward of the roll";

    // Both replies open with a currency reward that could be printed by itself. Nothing may
    // appear, so a single bad entry rejects the whole roll.
    const struct {
        const char* what;
        const char* reply;
    } Malformed[] = {
        {"a number among the rewards",
         "{'rewards': [{'__type': 'UReward_FixedCurrency', 'CurrencyReward': {'CurrencyType': 'SoftCurrency', "
         "'Amount': 5}}, 7]}"},
        {"a reward of no known kind",
         "{'rewards': [{'__type': 'UReward_FixedCurrency', 'CurrencyReward': {'CurrencyType': 'SoftCurrency', "
         "'Amount': 5}}, {'__type': 'UNoSuchReward'}]}"},
    };
    for (const auto& c : Malformed) {
        // The prepared reply has to be in place before the command sends its request.
        WillReply("get_rewards_from_lootTable_cheat", c.reply);
        const std::vector<FString> Lines = Rolled("");
        EXPECT_TRUE(Lines.empty()) << c.what << ": " << Join(Lines, " / ");
    }
}

TEST_F(CheatsOffSeason, AnArenaClaimSendsNothing) {
    GEngine->Exec("CheatClaimArenaDailyRewards 3");
    // Asserted and not just expected, because the next line reads the front of the message list,
    // which must not be empty. The colour is that of a notice, as the command stops before it asks
    // the server.
    ASSERT_EQ(Newest(), "No season Active!");
    EXPECT_EQ(GEngine->GetOnScreenMessages().front().Color, UFrontendCheatManager::NoticeColor);
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/claim_arena_rewards_cheat"), 0);
}

TEST_F(CheatsOff, ARefusedCheatSaysSoInRedAndChangesNothing) {
    // Read before the cheat, so the comparison at the end shows that the record did not move
    // towards the level 60 asked for.
    const int32 Level = Profile().GetCharacterRecord("Amarael_A").level;
    // Unlike the arena claim, this request does reach the back end. The refusal comes with the
    // answer, so the message is waited for before it is compared.
    Send("CheatAddAllChars 60 5", "add_all_characters_cheat");
    RunUntil([] { return !Newest().empty(); });
    ASSERT_EQ(Newest(), "Failed to add all characters!");
    EXPECT_EQ(GEngine->GetOnScreenMessages().front().Color, UBaseCheatManager::FailureColor);
    EXPECT_EQ(Profile().GetCharacterRecord("Amarael_A").level, Level);
}

}  // namespace
