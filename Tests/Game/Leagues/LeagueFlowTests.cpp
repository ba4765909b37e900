/*
 * Plays league scenarios through the online game data object and the league manager, then checks
 * what both report and what the player's profile holds afterwards. Requests are asynchronous, so
 * the fixture turns each into a blocking call: it hands over a completion that fills an optional,
 * then runs the game until that optional has a value. League state lives in the manager and is
 * fetched again according to its SyncState, which the tests set back by hand when they need fresh
 * figures. Each scenario is one long chain in which later expectations rest on the coins, ranks
 * and raid progress left by earlier steps.
 */
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Application.h"
#include "Leagues/LeagueManager.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"

namespace {

/// A player who goes through the league menus' actions, against the real back end.
class FLeagueFlowTest : public FOnlineGamePastTutorialsFixture {
protected:
    // Readiness is awaited because logging in alone does not mean the online data can be used. The
    // balances are round figures that the founder's test counts down from: 5000 soft becomes 4000
    // and 500 hard becomes 450 once a league has been created.
    FLeagueFlowTest() {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        SetProgress("{'collection.currencies.SoftCurrency': 5000, 'collection.currencies.HardCurrency': 500}");
    }

    static UOnlineGameData& Online() { return *Game().m_OnlineGameData; }
    static ULeagueManager& Leagues() { return *Profile().GetLeagueManager(); }

    /// Runs until the completion comes, and gives what it was handed.
    template <class... Data>
    std::tuple<bool, std::decay_t<Data>...> Await(
        const std::type_identity_t<std::function<void(UOnlineGameData::TCompletion<Data...>)>>& Action) {
        // The return type decays each Data, so a completion that is handed a const reference has
        // its value copied out here and the caller may keep it after the callback has ended. The
        // std::type_identity_t in the parameter blocks deduction from the lambda, which is why
        // calls spell the types out, as in Await<ELeagueRank>. With no types, the result is a
        // tuple of just the success flag.
        std::optional<std::tuple<bool, std::decay_t<Data>...>> Result;
        Action(UOnlineGameData::TCompletion<Data...>(
            [&](bool bSuccess, Data... Values) { Result.emplace(bSuccess, Values...); }));
        // The completion writes to a local by reference, so this frame has to stay alive until it
        // has run. An empty optional means "no answer yet", which keeps a reported failure
        // distinct from silence.
        RunUntil([&] { return Result.has_value(); });
        return *Result;
    }

    /// Runs until the manager's action completes, and tells whether it succeeded.
    bool Act(const std::function<void(FOrvexResponseDelegate)>& Action) {
        // Same waiting scheme as Await, for manager actions that answer with a response object;
        // the response is reduced to its success flag and its details are dropped.
        std::optional<bool> Result;
        Action(FOrvexResponseDelegate([&](const FOrvexResponse& Response) { Result = Response.IsSuccess(); }));
        RunUntil([&] { return Result.has_value(); });
        return *Result;
    }

    // Fetches just what SyncState marks as missing, so after a change on the back end a test first
    // sets the state back to LeagueProfileNeeded. Without that, a fully synced manager would
    // answer from what it already holds.
    bool Sync() {
        std::optional<bool> Result;
        Leagues().RequestSync(
            FOrvexResponseDelegate([&](const FOrvexResponse& Response) { Result = Response.IsSuccess(); }));
        RunUntil([&] { return Result.has_value(); });
        return *Result;
    }

    // Gives the first match in roster order. Applicants are passed over because their status is
    // not ACTIVE, and the local player is passed over so that promoting or kicking the result
    // cannot hit the player. An empty string means no such member, which the founder's test relies
    // on before it admits anyone.
    static FString MemberOfRole(std::string_view Role) {
        for (const FOrvexLeagueMember& Member : Leagues().PlayerLeague.Members) {
            if (Member.role == Role && Member.status == "ACTIVE" && Member.account_id != Profile().GetAccountId()) {
                return Member.account_id;
            }
        }
        return {};
    }
};

}  // namespace

// Takes a player from no league, through membership, and out again. The perk, armory and mercenary
// steps need the membership gained by joining, so the order matters.
TEST_F(FLeagueFlowTest, ANewcomerFindsJoinsChecksInAndLeaves) {
    ASSERT_TRUE(Sync());
    const auto [bListed, Listed] = Await<const FLeagueSearchResult&>(
        [](UOnlineGameData::TCompletion<const FLeagueSearchResult&> Done) { Online().SearchLeagues("", Done); });
    ASSERT_TRUE(bListed);
    // A set makes the comparison independent of the order in which the leagues are listed. The ID
    // of a public data record holds the league's tag, and that same text is what JoinLeague takes
    // below.
    std::set<FString> Tags;
    for (const auto& League : Listed.Leagues) {
        Tags.insert(League->ID);
        EXPECT_GT(League->TV, 0) << "what the members' raid teams threaten";
    }
    EXPECT_EQ(Tags, (std::set<FString>{"IRNVGD", "EMBCRT"})) << "the private league is found by its tag only";
    const auto [bFound, Found] = Await<const FLeagueSearchResult&>(
        [](UOnlineGameData::TCompletion<const FLeagueSearchResult&> Done) { Online().SearchLeagues("HDNLTN", Done); });
    ASSERT_TRUE(bFound);
    EXPECT_EQ(Found.Leagues[0]->LeagueVisibility, ELeagueVisibility::ELV_Private);

    const auto [bJoined, Joined] = Await<const FLeagueJoinedResult&>(
        [](UOnlineGameData::TCompletion<const FLeagueJoinedResult&> Done) { Online().JoinLeague("IRNVGD", Done); });
    ASSERT_TRUE(bJoined);
    EXPECT_EQ(Joined.PublicData->Name, "Iron Vanguard");
    EXPECT_EQ(Joined.PublicData->CurrentMemberCount, 4);
    EXPECT_EQ(Joined.PublicData->MaxMemberCount, 30);
    ASSERT_TRUE(Sync());
    // The joined league may already own coins, so the check-in is measured as a difference from
    // this balance and not as an absolute amount.
    const int32 Coins = Leagues().GetLeagueCoins();
    EXPECT_TRUE(std::get<0>(Await<const FLeagueCheckInResults&>(
        [](UOnlineGameData::TCompletion<const FLeagueCheckInResults&> Done) { Online().CheckIntoLeague(Done); })));
    // Marks the stored profile as out of date; otherwise the sync below would have nothing to
    // fetch and the coin balance would not show the 500 from the check-in.
    Leagues().SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Leagues().GetLeagueCoins(), Coins + 500);

    using FPerksDone = UOnlineGameData::TCompletion<const FPerksMenuData&>;
    // Three points are available in total, and each pass spends one: after the first the menu
    // shows 1 used and 2 left, after the second 2 used and 1 left. The perk's own level rises in
    // step with the points used.
    for (int32 Point = 1; Point <= 2; ++Point) {
        const auto [bSpent, Perks] =
            Await<const FPerksMenuData&>([](FPerksDone Done) { Online().SpendPerkPoint("LeagueSharpness", Done); });
        ASSERT_TRUE(bSpent);
        EXPECT_EQ(std::tuple(Perks.UsedPoints, Perks.AvailablePoints), std::tuple(Point, 3 - Point));
        EXPECT_EQ(Perks.PerkTrees[0]->Tiers[0]->Perks[0]->CurrentLevel, Point);
    }
    // Read right before the reset so that the difference isolates its price of 25. The reset hands
    // back both spent points, giving 0 used and 3 available.
    const int32 Gems = Profile().GetHardCurrency();
    const auto [bReset, Reset] = Await<const FPerksMenuData&>([](FPerksDone Done) { Online().ResetPerks(Done); });
    ASSERT_TRUE(bReset);
    EXPECT_EQ(Profile().GetHardCurrency(), Gems - 25);
    EXPECT_EQ(std::tuple(Reset.UsedPoints, Reset.AvailablePoints), std::tuple(0, 3));
    const auto [bArmory, Armory] = Await<const FLeagueUpgradeResult&>(
        [](UOnlineGameData::TCompletion<const FLeagueUpgradeResult&> Done) { Online().UpgradeArmory(Done); });
    // A refused upgrade still completes, with a false flag and level 0, so Await returns normally.
    EXPECT_EQ(std::pair(bArmory, Armory.NewLevel), std::pair(false, 0)) << "a member buys no upgrades";

    // Slot numbers start at 0. The first card goes into slot 0, and the attempt at slot 1 that
    // follows must be refused.
    const auto [bLent] =
        Await<>([](UOnlineGameData::TCompletion<> Done) { Online().SetMercenary("Amarael_A", 0, Done); });
    ASSERT_TRUE(bLent);
    EXPECT_FALSE(std::get<0>(Await<>([](UOnlineGameData::TCompletion<> Done) {
        Online().SetMercenary("Amarael_A", 1, Done);
    }))) << "the level has one slot";
    const auto [bMercenaries, Mercenaries] = Await<const FMercenaryMenuData&>(
        [](UOnlineGameData::TCompletion<const FMercenaryMenuData&> Done) { Online().GetMercMenuData(Done); });
    ASSERT_TRUE(bMercenaries);
    // The collection also holds cards that are not lent out; those carry INDEX_NONE as their slot
    // and are skipped. Exactly one pair must remain, which also shows that the refused attempt
    // neither moved the card to slot 1 nor listed it twice.
    std::vector<std::pair<FName, int32>> Own;
    for (const UCharacterCardData* Card : Mercenaries.CharacterCollection) {
        if (Card->MercenaryInfo->CurrentMercSlot != INDEX_NONE)
            Own.emplace_back(Card->Name, Card->MercenaryInfo->CurrentMercSlot);
    }
    EXPECT_EQ(Own, (std::vector<std::pair<FName, int32>>{{"Amarael_A", 0}}));
    // The set drops repeated names, so it is checked together with the list's size: three entries
    // and three different owners mean that each bot lends one mercenary.
    std::set<FString> Lenders;
    for (const UCharacterCardData* Card : Mercenaries.LeagueMercenaries)
        Lenders.insert(Card->MercenaryInfo->OwnerDisplayName);
    EXPECT_EQ(Mercenaries.LeagueMercenaries.size(), 3u) << "the bots' mercenaries";
    EXPECT_EQ(Lenders, (std::set<FString>{"Harrow", "Ysolde", "Kettrick"}));

    EXPECT_EQ(Await<>([](UOnlineGameData::TCompletion<> Done) { Online().InviteToLeague("Someone", Done); }),
              std::tuple(false));
    // Leaving takes effect in the manager by the time the completion arrives, with no sync in
    // between. The three joinable leagues agree with the two listed by the empty search plus the
    // private one found by its tag.
    EXPECT_EQ(Await<>([](UOnlineGameData::TCompletion<> Done) { Online().LeaveLeague(Done); }), std::tuple(true));
    EXPECT_FALSE(Leagues().IsInLeague());
    EXPECT_EQ(Leagues().JoinableLeagues.size(), 3u);
}

// Follows one league from its founding to the management of its members. Prices are checked
// through the balances they leave, so an additional purchase anywhere in the chain would shift the
// later figures.
TEST_F(FLeagueFlowTest, AFounderPaysLeadsAndRunsTheLeague) {
    // For a player without a league the edit menu opens in its New state and names two costs,
    // matching the two currencies charged below.
    const auto [bNew, New] = Await<const FLeagueEditMenuData&>(
        [](UOnlineGameData::TCompletion<const FLeagueEditMenuData&> Done) { Online().GetLeagueEditMenuData(Done); });
    EXPECT_EQ(std::tuple(bNew, New.State, New.LeagueCreationCost.size()),
              std::tuple(true, ELeagueEditMenuState::New, 2u));
    // Kept mutable because the same record is changed further down and sent again as an edit, with
    // the name, icon and language left as they were.
    FLeagueCreateData Data{
        .Name = "Ours", .IconName = "LeagueIcon_02", .LanguageName = "English", .IntroMessage = "Hi"};
    const auto [bCreated, Created] = Await<const FLeagueCreateResult&>(
        [&](UOnlineGameData::TCompletion<const FLeagueCreateResult&> Done) { Online().CreateLeague(Data, Done); });
    ASSERT_TRUE(bCreated);
    EXPECT_EQ(Created.PublicData->Name, "Ours");
    EXPECT_EQ(Created.PublicData->LeaderName, "Challenger");
    // Creation charges both currencies: 5000 - 1000 = 4000 soft and 500 - 50 = 450 hard, counted
    // from the balances set by the fixture.
    EXPECT_EQ(Profile().GetSoftCurrency(), 4000);
    EXPECT_EQ(Profile().GetHardCurrency(), 450);
    EXPECT_EQ(Leagues().GetLocalPlayerRank(), ELeagueRank::ELR_Leader);
    EXPECT_TRUE(std::get<0>(Await<const FLeagueCheckInResults&>(
        [](UOnlineGameData::TCompletion<const FLeagueCheckInResults&> Done) { Online().CheckIntoLeague(Done); })));
    Leagues().SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
    ASSERT_TRUE(Sync());
    // An assertion, because the upgrades that follow spend exactly from this amount: the three
    // first levels cost 450 together and leave 50.
    ASSERT_EQ(Leagues().GetLeagueCoins(), 500);
    using FUpgrade = void (UOnlineGameData::*)(UOnlineGameData::TCompletion<const FLeagueUpgradeResult&>);
    // The three upgrade calls share one signature, so a pointer to the member function lets a
    // single lambda run whichever is asked for and pair its success with the resulting level.
    const auto Upgrade = [&](FUpgrade Action) {
        const auto [bBought, Result] = Await<const FLeagueUpgradeResult&>(
            [&](UOnlineGameData::TCompletion<const FLeagueUpgradeResult&> Done) { (Online().*Action)(Done); });
        return std::pair(bBought, Result.NewLevel);
    };
    EXPECT_EQ(Upgrade(&UOnlineGameData::UpgradePerks), std::pair(true, 1));
    EXPECT_EQ(Upgrade(&UOnlineGameData::UpgradeArmory), std::pair(true, 1));
    EXPECT_EQ(Upgrade(&UOnlineGameData::UpgradeMercenaries), std::pair(true, 1));
    EXPECT_EQ(Profile().GetLeagueCurrency(), 50);
    // Unlike the refused member in the other test, who is given level 0, a founder short of coins
    // is told the level already reached, here 1.
    EXPECT_EQ(Upgrade(&UOnlineGameData::UpgradeArmory), std::pair(false, 1)) << "too dear";
    const auto [bUpgrades, Upgrades] =
        Await<const FLeagueUpgradeMenuData&>([](UOnlineGameData::TCompletion<const FLeagueUpgradeMenuData&> Done) {
            Online().GetLeagueUpgradesMenuData(Done);
        });
    ASSERT_TRUE(bUpgrades);
    EXPECT_EQ(std::tuple(Upgrades.LeagueCoins, Upgrades.PerkLevel, Upgrades.ArmoryLevel, Upgrades.MercenaryLevel),
              std::tuple(50, 1, 1, 1));
    // The list is indexed one past the current level: with the armory at 1, entry 2 holds the next
    // price. Its 400 coins against a balance of 50 explain the refusal above.
    EXPECT_EQ(Upgrades.ArmoryUpgradeList[2]->UpgradePrice->Amount, 400) << "the next purchase";

    Data.IntroMessage = "Quiet now";
    Data.Visibility = ELeagueVisibility::ELV_Private;
    const auto [bEdited, Edited] = Await<const FLeagueCreateResult&>(
        [&](UOnlineGameData::TCompletion<const FLeagueCreateResult&> Done) { Online().EditLeague(Data, Done); });
    ASSERT_TRUE(bEdited);
    EXPECT_EQ(Edited.PublicData->IntroMessage, "Quiet now");
    EXPECT_EQ(Edited.PublicData->LeagueVisibility, ELeagueVisibility::ELV_Private);
    // Reads the manager's own copy without a sync, so the edit itself must have brought it up to
    // date. Private visibility appears there as the recruitment state "closed".
    EXPECT_EQ(Leagues().PlayerLeague.Data.recruitment_state, "closed");

    // A new league holds its founder alone; two applicants are admitted, and the third waits.
    EXPECT_EQ(MemberOfRole("user"), "");
    // The account ids are copied out before any application is answered. Admitting a player
    // changes Members, so a loop that answered while walking that list would risk an invalid
    // reference.
    std::vector<FString> Applied;
    for (const FOrvexLeagueMember& Member : Leagues().PlayerLeague.Members) {
        if (Member.status == "APPLIED") Applied.push_back(Member.account_id);
    }
    ASSERT_EQ(Applied.size(), 3u);
    for (const FString& Applicant : {Applied[0], Applied[1]}) {
        EXPECT_EQ(Await<>([&](UOnlineGameData::TCompletion<> Done) {
                      Online().AnswerLeagueApplication(Applicant, true, Done);
                  }),
                  std::tuple(true));
    }
    // Returns an id now, where the same call gave an empty string before: an admitted applicant is
    // ACTIVE with the role "user".
    const FString Bot = MemberOfRole("user");
    // Walks one member up and down the ranks: promotion makes an officer, demotion a member again,
    // and a further demotion fails because there is no lower rank, while still reporting the
    // unchanged one.
    EXPECT_EQ(Await<ELeagueRank>(
                  [&](UOnlineGameData::TCompletion<ELeagueRank> Done) { Online().PromoteLeagueMember(Bot, Done); }),
              std::tuple(true, ELeagueRank::ELR_Officer));
    EXPECT_EQ(Await<ELeagueRank>(
                  [&](UOnlineGameData::TCompletion<ELeagueRank> Done) { Online().DemoteLeagueMember(Bot, Done); }),
              std::tuple(true, ELeagueRank::ELR_Member));
    EXPECT_EQ(Await<ELeagueRank>(
                  [&](UOnlineGameData::TCompletion<ELeagueRank> Done) { Online().DemoteLeagueMember(Bot, Done); }),
              std::tuple(false, ELeagueRank::ELR_Member));
    EXPECT_EQ(Await<>([&](UOnlineGameData::TCompletion<> Done) { Online().KickLeagueMember(Bot, Done); }),
              std::tuple(true));
    std::vector<std::shared_ptr<FLeagueMemberData>> Members, Applicants;
    Leagues().GetLeagueMemberData(Members, Applicants);
    // The roster began with the founder and three applicants. Two were admitted and one of those
    // was kicked, which leaves 1 + 2 - 1 = 2 members and one applicant still waiting.
    EXPECT_EQ(Members.size(), 2u);
    EXPECT_EQ(Applicants.size(), 1u) << "the kicked bot is no applicant";
}

// Two queries for the same profile are in flight and the older one is answered last; the manager
// has to keep the newer answer.
TEST_F(FLeagueFlowTest, TheLateReplyOfAnOlderQueryDoesNotUndoANewerOne) {
    FLeagueCreateData Data{.Name = "Ours", .IconName = "LeagueIcon_02", .LanguageName = "English"};
    ASSERT_TRUE(std::get<0>(Await<const FLeagueCreateResult&>(
        [&](UOnlineGameData::TCompletion<const FLeagueCreateResult&> Done) { Online().CreateLeague(Data, Done); })));
    const FString Id = Leagues().GetLeagueID();

    // The first query of the profile waits on the back end; every later one is answered at once, with another name.
    Backend.InjectFault({.Path = "/ssc/invoke/get_league_profile", .Kind = EFault::Stall});
    // The doubled braces are fmt's escape for literal ones. The id is that of the league just
    // founded, so the reply describes the player's own league under another name.
    WillReply("get_league_profile", fmt::format("{{'Data': {{'id': '{}', 'name': 'Renamed'}}, 'Members': []}}", Id),
              FFault::Always);
    // Both requests need this state, since it makes the manager query the profile. The first
    // passes an empty delegate because nobody waits for it, and the second is awaited through Sync
    // while the first is still stalled.
    Leagues().SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
    Leagues().RequestSync({});
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Leagues().PlayerLeague.Data.name, "Renamed");

    Backend.ClearFaults();
    // Clearing the faults lets the held reply through, and this wait gives it time to arrive and
    // be handled. Checking the name without it could pass merely because the older reply had not
    // come yet.
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    EXPECT_EQ(Leagues().PlayerLeague.Data.name, "Renamed") << "the first query's reply came last, and is older";
}

// Runs a raid in two fights: the first is really played and ends on time with the enemy still
// standing, the second is merely reported with enough damage to finish it. Founding a league comes
// first because the player who selects the battle is its leader.
TEST_F(FLeagueFlowTest, AFoundersRaidFightWearsItsEnemyDownAndItsFallMovesTheRaidOn) {
    FLeagueCreateData Data{.Name = "Raiders", .IconName = "LeagueIcon_02", .LanguageName = "English"};
    ASSERT_TRUE(std::get<0>(Await<const FLeagueCreateResult&>(
        [&](UOnlineGameData::TCompletion<const FLeagueCreateResult&> Done) { Online().CreateLeague(Data, Done); })));
    using FManagementDone = UOnlineGameData::TCompletion<const FLeagueRaidManagementMenuData&>;
    // Keeps just the menu data and ignores the success flag; a failed query would show up in the
    // checks on the fields.
    const auto Management = [&] {
        return std::get<1>(Await<const FLeagueRaidManagementMenuData&>(
            [](FManagementDone Done) { Online().GetLeagueRaidManagementMenuData(Done); }));
    };
    EXPECT_FALSE(Management().IsRaidActive);
    const auto Start = [&] {
        return Await<const FString&>(
            [](UOnlineGameData::TCompletion<const FString&> Done) { Online().StartRaidMatch(Done); });
    };
    // Starting must fail until a battle has been selected, so this comes before the first Select.
    EXPECT_FALSE(std::get<0>(Start())) << "no raid under way";

    const auto Select = [&](ELeagueRaidBattleType Battle, ERaidDifficulty Difficulty) {
        return std::get<0>(
            Await<>([&](UOnlineGameData::TCompletion<> Done) { Online().SelectRaidBattle(Battle, Difficulty, Done); }));
    };
    ASSERT_TRUE(Select(ELeagueRaidBattleType::RaidSubBoss_01, ERaidDifficulty::Difficulty2));
    EXPECT_FALSE(Select(ELeagueRaidBattleType::RaidSubBoss_02, ERaidDifficulty::Difficulty1)) << "one raid at a time";
    // Taken after the refused selection, so the difficulty also shows that the refusal left the
    // first choice untouched.
    const FLeagueRaidManagementMenuData Managed = Management();
    EXPECT_TRUE(Managed.IsRaidActive);
    EXPECT_EQ(Managed.CurrentDifficulty, ERaidDifficulty::Difficulty2);

    // A fight played by the fighters' own AI, until the clock runs out on an enemy that the team has begun to hurt: the
    // raid enemy starts with no more than its base health, which a won fight would take whole.
    const auto [bStarted, Map] = Start();
    ASSERT_TRUE(bStarted);
    ASSERT_TRUE(GEngine->LoadMap(Map));
    const TObjectPtr<ACombatGameMode> Fight = Engine->World().GetAuthGameMode<ACombatGameMode>();
    // The active AI fighter is looked up only after combat has begun, and the reference to it
    // stays in use for the next wait.
    Engine->RunUntil([&] { return Fight->bCombatStarted; });
    const ACombatCharacter& Enemy = *Fight->GetActiveAICharacter();
    ASSERT_TRUE(Fight->ToggleAutoPlay());
    Engine->RunUntil([&] { return Enemy.Health < Enemy.HealthMax; }, 120);
    // The back end's clock stands still in tests, and a report is held to what the team deals in the time it fought.
    Backend.AdvanceClock(FTimespan::FromMinutes(2));
    // Ends the fight at once with the enemy hurt but not beaten. The clock has to be advanced
    // before this line, because the end of the fight is what sends the damage report.
    Fight->StartFightTimer(0);
    Engine->RunUntil([&] { return Fight->IsCombatOver(); }, 30);
    RunUntil([&] { return Backend.CountRequests("/ssc/invoke/end_raid_match") == 1; });
    // Seeing the request counted proves that it was sent, not that its answer was handled; the log
    // and the raid instances are read after this second wait.
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    // The AI fight has no fixed outcome, so the damage is taken from the request itself and the
    // expectations below are computed from it.
    const double Sent = Calls.GetLastArguments("end_raid_match")["damage_dealt"].AsNumber();
    ASSERT_GT(Sent, 0.0);

    using FLogDone = UOnlineGameData::TCompletion<const FLeagueRaidLogMenuData&>;
    const auto RaidLog = [&] {
        return std::get<1>(
            Await<const FLeagueRaidLogMenuData&>([](FLogDone Done) { Online().GetLeagueRaidLogMenuData(Done); }));
    };
    const FLeagueRaidLogMenuData Log = RaidLog();
    const float Health =
        float(Game().m_CharacterLibrary->GetCharacterBaseStats(Log.EnemyData->AIData.AICharacterID).Health);
    ASSERT_EQ(Log.EnemyData->LogEntries.size(), 1u);
    const FLeagueRaidEnemyLogEntryData& Entry = *Log.EnemyData->LogEntries[0];
    // The recorded damage is a whole number capped at the enemy's base health. With a health of
    // 1000, a report of 120.7 is logged as 120 and one of 1500 as 1000.
    EXPECT_EQ(std::tuple(Entry.Rank, Entry.Damage, Entry.ProfileName),
              std::tuple(1, int32(std::min<double>(Sent, Health)), Profile().GetDisplayName()));
    // Continuing that example, 120 of 1000 leaves 1 - 0.12 = 0.88 of the health. The tolerance
    // absorbs float rounding.
    EXPECT_NEAR(Log.EnemyData->HealthPercent, 1.0f - float(Entry.Damage) / Health, 1e-4f);
    EXPECT_EQ(Leagues().RaidInstances[0].server_data.FightRecords[0].PlayerRecords[0].TotalDamageDealt, Entry.Damage);
    // The match was closed by the first report, so damage can be sent again only after another
    // Start.
    EXPECT_FALSE(Act([](auto Done) { Leagues().EndRaidMatch(FMatchSummary(), Done, 250.0f); })) << "a second report";

    // A fight that takes what is left fells the enemy, pays its reward, and the next one steps up.
    ASSERT_GT(Log.EnemyData->HealthPercent, 0.0f);
    const int32 Soft = Profile().GetCurrencyAmount(ECurrencyType::SoftCurrency);
    ASSERT_TRUE(std::get<0>(Start()));
    Backend.AdvanceClock(FTimespan::FromMinutes(2));
    // Reports the full base health, which covers whatever remains: with 880 of 1000 left, 1000 is
    // enough. The clock is advanced again beforehand because this larger amount is also held to
    // the time fought.
    ASSERT_TRUE(Act([&](auto Done) { Leagues().EndRaidMatch(FMatchSummary(), Done, Health); }));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Profile().GetCurrencyAmount(ECurrencyType::SoftCurrency), Soft + 500) << "the felled sub-boss's reward";
    const FLeagueRaidLogMenuData Next = RaidLog();
    // The raid moves on by itself, with no new selection, to the second sub-boss, whose own
    // fighter starts at full health.
    EXPECT_EQ(Next.EnemyData->BattleSelection, ELeagueRaidBattleType::RaidSubBoss_02);
    EXPECT_EQ(Next.EnemyData->AIData.AICharacterID, FName("Drummok_A"));
    EXPECT_FLOAT_EQ(Next.EnemyData->HealthPercent, 1.0f);
}
