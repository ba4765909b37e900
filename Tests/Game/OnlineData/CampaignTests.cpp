/*
 * Plays the sample campaign against the test back end and checks what a player gains, loses or is
 * refused. A test starts a battle and reports its outcome with the inherited helpers, then reads
 * the effect back from the progression menu, the profile and the back end's request counts. A win
 * pays only if the back end has accepted the start before the report. Some tests also inject
 * faults or change the loaded game data and the manager's cached progress, and do so before the
 * request that should feel it.
 */
#include "CampaignFixture.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Profile/OnlineGameDataManager.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* CompletionPath = "/ssc/invoke/complete_campaign_battle";
constexpr const char* ProgressionPath = "/ssc/invoke/get_campaignmode_progression_data";

// The menu helpers ask the service anew on each call, so two calls in one test can show different
// states. Battles are numbered from 1, difficulties from 0.
class Campaign : public FCampaignFixture {
protected:
    // Gives a reference into the loaded game data, so what a test changes here shows in the
    // service's later answers.
    static FCampaign& Definition() { return GameData().m_PrivateImp->CampaignModeData.Campaigns.front(); }

    // Empty when the progression cannot be had, as after a refused fetch.
    std::optional<FCampaignMenuData> Menu() {
        return Await<FCampaignMenuData>([](auto Done) { Service().GetCampaignProgression(Done); });
    }

    // Battle 6 is at index 5 of its list, and difficulty 1 is the heroic one. The menu must be
    // obtainable here, as its optional is used without a check.
    FCampaignNodeData Node(int32 Number, int32 Difficulty = 0) {
        return Menu()->campaignList.at(0).battleListByDifficulty.at(Difficulty).battleList.at(Number - 1);
    }

    /// A digit for the state of each battle.
    FString States(int32 Difficulty = 0) {
        // A copy, because the menu is a temporary that is gone after this statement, and the loop
        // below still reads from the tab.
        const FCampaignTabData Tab = Menu()->campaignList.at(0);
        FString Digits;
        for (const FCampaignNodeData& Each : Tab.battleListByDifficulty.at(Difficulty).battleList) {
            // In these tests 0 is a battle still closed, 1 the one to play next and 3 one that was
            // won. A 2 shows up where progress set by hand has passed a battle.
            Digits += std::to_string(EnumIndex(Each.progressionState));
        }
        return Digits;
    }

    // Gives null when the request fails, so a test may dereference the result only where it
    // expects an answer.
    TObjectPtr<UPreFightMenuData> PreFight(FName BattleName, EDifficulty Difficulty = EDifficulty::Normal) {
        return Await<TObjectPtr<UPreFightMenuData>>([&](auto Done) {
                   auto* State = NewObject<UPreFightMenuCachedState_Campaign>();
                   State->CampaignName = CampaignName;
                   State->BattleName = BattleName;
                   State->Difficulty = Difficulty;
                   Service().GetPreFightMenuData(Done, State);
               })
            .value_or(nullptr);
    }

    // Does not go through Await, as this completion gets one response and no leading success flag.
    // A refusal arrives as a response whose bSuccess is false.
    FSimulateBattleMenuResponse Simulate(int32 Number) {
        std::optional<FSimulateBattleMenuResponse> Response;
        Service().SimulateCampaignBattle(CampaignName, Battle(Number), EDifficulty::Normal, true,
                                         [&](const FSimulateBattleMenuResponse& Answer) { Response = Answer; });
        // The completion writes to a local by reference, so this must not return before the answer
        // has come.
        RunUntil([&] { return Response.has_value(); });
        return *Response;
    }

    // Stores half a unit more than asked: 30 becomes 30.5, which still reads as 30 after a small
    // recharge or rounding.
    void SetEnergy(int32 Amount) {
        SetProgress(fmt::format("{{'energyData': {{'lastKnownAmount': {}.5, 'lastChangeTime': '{}'}}}}", Amount,
                                Backend.Now().ToIso8601()));
    }
};

}  // namespace

// Follows a single win from the start of the battle to a second login, with the balances taken
// beforehand.
TEST_F(Campaign, AWinCostsEnergyPaysAndOpensTheNextBattleForGood) {
    SetEnergy(30);
    const int32 Coins = Profile().GetSoftCurrency();
    EXPECT_EQ(States(), "100000");
    EXPECT_EQ(Node(1).LootTableIDsPerDifficulty[0], FName("BattleFirstWin"));

    EXPECT_EQ(Start(1), "Sunspire_GAME");
    // The energy is already gone when the battle starts, before any report.
    EXPECT_EQ(Profile().GetAccountEnergy(), 30 - Node(1).EnergyCost[0]);
    EXPECT_EQ(UPersistentGameData::Get().GetGameModeType(), EGameModeType::Campaign);
    EXPECT_THAT(UPersistentGameData::Get().CurrentPlayerCharDefinitions, SizeIs(3));

    const auto Results = Report(true, 2);
    EXPECT_TRUE(Results->bWin);
    ASSERT_THAT(Results->postMatchClientCharacters, SizeIs(3));
    // Pairs compare the level first and the experience second, so a card that rose from level 1
    // with 90 to level 2 with 0 still counts as a gain.
    const auto Experience = [](const UCharacterCardData* Card) { return std::pair(Card->Level, Card->CurrentXP); };
    EXPECT_GT(Experience(Results->postMatchClientCharacters[0]), Experience(Results->preMatchClientCharacters[0]));
    const auto* Prize = Cast<UCurrencyCardData>(Results->rewards.at(0));
    ASSERT_TRUE(Prize);
    const int32 CoinsAfter = Coins + Prize->CurrencyInfo.Amount;
    EXPECT_EQ(Profile().GetSoftCurrency(), CoinsAfter);
    EXPECT_TRUE(Menu()->LastBattleInfo.CausedProgression);
    EXPECT_EQ(States(), "310000");

    // Starts the game again, so the values below have to come back through a new login.
    Launch();
    LogIn();
    EXPECT_EQ(States(), "310000");
    EXPECT_EQ(Node(1).playerRating, 2);
    // The first win's loot is spent, so the same battle now names the table for repeats.
    EXPECT_EQ(Node(1).LootTableIDsPerDifficulty[0], FName("BattleRepeat"));
    EXPECT_EQ(Profile().GetSoftCurrency(), CoinsAfter);
    EXPECT_GT(Profile().GetAccountXP(), 0);
}

// Nothing here reports the result: felling the foe must make the running game do so.
TEST_F(Campaign, ARealFightIsReportedOnce) {
    GEngine->LoadMap(Start(1).value());
    const auto& Mode = *Engine->World().GetAuthGameMode<ACombatGameMode>();
    RunUntil([&] { return Mode.bCombatStarted; });
    ACombatCharacter& Foe = *Mode.GetActiveAICharacter();
    // Deals exactly the health that the foe has left, which ends the fight in one blow.
    Foe.TakeCombatDamage(float(Foe.Health), {}, Foe.GetEnemyCharacter(), DamageMask::CertainDeath);

    EXPECT_TRUE(AwaitResults()->bWin);
    // Leaves time for a second report to go out, which the count below would catch.
    Engine->Run(0.5f);
    EXPECT_EQ(Node(1).playerRating, 3);
    EXPECT_EQ(Backend.CountRequests(CompletionPath), 1);
}

TEST_F(Campaign, RefusesWhatIsLockedUnaffordableOrNeverStarted) {
    const int32 Coins = Profile().GetSoftCurrency();
    // In turn: a battle that is still closed, a difficulty that is still closed, and a battle that
    // does not exist.
    EXPECT_FALSE(Start(2));
    EXPECT_FALSE(Start(1, EDifficulty::Heroic));
    EXPECT_FALSE(Start(99));
    SetEnergy(1);
    EXPECT_FALSE(Start(1));
    // A refused start must leave the game mode as it was.
    EXPECT_NE(UPersistentGameData::Get().GetGameModeType(), EGameModeType::Campaign);

    // Makes the client believe that it is in a battle the back end never started, so that a report
    // goes out. The claimed win must neither pay nor open anything.
    Profile().GetCampaignManager()->CachedCurrentCampaignBattleInfo = {.CampaignName = CampaignName,
                                                                       .BattleName = Battle(1)};
    EXPECT_THAT(Report(true)->rewards, IsEmpty());
    EXPECT_EQ(Profile().GetSoftCurrency(), Coins);
    EXPECT_EQ(States(), "100000");
}

TEST_F(Campaign, ALossPaysNothingAndAResentWinPaysOnce) {
    const int32 Coins = Profile().GetSoftCurrency();
    ASSERT_TRUE(Start(1));
    const auto Loss = Report(false);
    EXPECT_FALSE(Loss->bWin);
    EXPECT_THAT(Loss->rewards, IsEmpty());
    EXPECT_EQ(States(), "100000");

    // The win takes effect but its reply is lost, so the client sends it again. The count of 3 is
    // one request for the loss and two for the win, while the coins rise by a single prize.
    Backend.InjectFault({.Path = CompletionPath, .Kind = EFault::DropReply});
    const auto Results = Win(1);
    EXPECT_EQ(Backend.CountRequests(CompletionPath), 3);
    EXPECT_EQ(Profile().GetSoftCurrency(),
              Coins + Cast<UCurrencyCardData>(Results->rewards.at(0))->CurrencyInfo.Amount);
}

TEST_F(Campaign, ABadReplyStillEndsInResultsAndHasTheProgressionFetchedAgain) {
    Win(1);
    Backend.InjectFault({.Path = ProgressionPath, .Status = 400});
    EXPECT_FALSE(Menu());

    // One reply is a refusal, the other claims success with a body that cannot be parsed.
    for (const FFault& Fault : {FFault{.Path = CompletionPath, .Status = 400},
                                FFault{.Path = CompletionPath, .Status = 200, .Body = "nonsense"}}) {
        // Asking for the states first leaves the progression cached, so the one extra fetch
        // counted below can only come from the bad reply.
        EXPECT_EQ(States(), "310000");
        const int32 Fetches = Backend.CountRequests(ProgressionPath);
        Backend.InjectFault(Fault);
        EXPECT_THAT(Win(2)->rewards, IsEmpty());
        EXPECT_EQ(States(), "310000");
        EXPECT_EQ(Backend.CountRequests(ProgressionPath), Fetches + 1) << Fault.Status;
    }
}

TEST_F(Campaign, ThreeStarsAllowASimulationForATicket) {
    Win(1);
    const auto Results = Win(2, 2);
    EXPECT_EQ(Results->postMatchAccountLevel, Results->preMatchAccountLevel + 1);
    EXPECT_FALSE(PreFight(Battle(2))->BattleIsUnlockedForSimulation);
    // Two stars are a win but not enough to simulate, and the refusal comes from the back end's
    // answer as well as from the menu.
    EXPECT_FALSE(Simulate(2).bSuccess);

    Win(2, 3);
    EXPECT_TRUE(PreFight(Battle(2))->BattleIsUnlockedForSimulation);
    EXPECT_TRUE(Node(2).BattleIsUnlockedForSimulation);

    const int32 Tickets = Profile().GetSimKeys();
    const FSimulateBattleMenuResponse Response = Simulate(2);
    EXPECT_TRUE(Response.bSuccess);
    EXPECT_FALSE(Response.Rewards.empty());
    EXPECT_EQ(Menu()->numPlayerSimTickets, Tickets - 1);
}

TEST_F(Campaign, HeroicOpensAfterNormalAndSellsItsRetries) {
    // Enough for all the starts below, so that energy is not what refuses one.
    SetEnergy(500);
    for (int32 Number = 1; Number <= 5; ++Number) Win(Number);
    EXPECT_EQ(States(1), "000000");
    // Winning the last normal battle opens the first heroic one even with two stars, but the
    // manager calls the mode unlocked only once that battle has three.
    Win(6, 2);
    EXPECT_EQ(States(1), "100000");
    EXPECT_EQ(Node(6).bossName, FName("Zelkor_A"));
    EXPECT_FALSE(Profile().GetCampaignManager()->IsHeroicModeUnlocked());
    Win(6, 3);
    EXPECT_TRUE(Profile().GetCampaignManager()->IsHeroicModeUnlocked());

    // Runs once more than the maximum, as the first win is not a retry: with 3 retries it would
    // win 4 times.
    for (int32 Wins = 0; Wins <= Menu()->heroicRetriesMax; ++Wins) Win(1, 3, EDifficulty::Heroic);
    EXPECT_EQ(Node(1, 1).retriesRemaining, 0);
    EXPECT_FALSE(Start(1, EDifficulty::Heroic));

    // The price is read before the purchase, which may change what the next one costs.
    const int32 GemsAfter = Profile().GetHardCurrency() - Node(1, 1).nextRetryPurchaseCost;
    EXPECT_TRUE(Succeeds([](auto Done) {
        Service().PurchaseCampaignBattleRetries(Done, CampaignName, Battle(1), EDifficulty::Heroic);
    }));
    EXPECT_EQ(Profile().GetHardCurrency(), GemsAfter);
    EXPECT_TRUE(Start(1, EDifficulty::Heroic));
}

TEST_F(Campaign, TheMapSurvivesProgressAndDataThatDoNotFit) {
    UCampaignManager& Manager = *Profile().GetCampaignManager();
    // Marks the progression as fetched, so that the service works with what is set here by hand
    // and does not replace it.
    Manager.CachedProgressionData = true;
    Definition().NumberOfDifficulties = 9;
    // Without a list of costs there is no price to show, which the menu expresses as -1.
    GameData().m_PrivateImp->CampaignModeData.RetryCost.clear();
    EXPECT_EQ(States(), "100000") << "no progression at all";
    EXPECT_EQ(Node(1).nextRetryPurchaseCost, -1);

    // Index 40 lies far beyond the six battles. With the difficulty completed all six count as
    // passed and the next difficulty opens, while the third stays closed.
    Manager.CampaignModeProgressionData.campaignProgressionDatas = {
        {CampaignName, {{.currentBattleIndex = 40, .completed = true}}}};
    EXPECT_THAT((std::array{States(0), States(1), States(2)}), ElementsAre("222222", "100000", "000000"));
    // The definition now claims 9 difficulties, yet the menu lists three.
    EXPECT_THAT(Menu()->campaignList[0].battleListByDifficulty, SizeIs(3));

    Manager.CampaignModeProgressionData.campaignProgressionDatas = {{CampaignName, {{.currentBattleIndex = 40}}}};
    EXPECT_EQ(States(), "222221") << "an index past the end stands for the last battle";
}

TEST_F(Campaign, ThePreFightDataListsWhoWillTakePart) {
    std::vector<FBattleAIDefinition>& Opponents = Definition().BattleList.at(1).AI;
    // Normal shows the first opponent twice and leaves out the second, which makes 2; heroic adds
    // the second, which makes 3.
    Opponents.at(0).NumberToSpawn = 2;
    Opponents.at(1).OnlyHeroic = true;

    const auto Normal = PreFight(Battle(2));
    const auto Heroic = PreFight(Battle(2), EDifficulty::Heroic);
    EXPECT_THAT(Normal->OpponentCharacterData, SizeIs(2));
    EXPECT_THAT(Heroic->OpponentCharacterData, SizeIs(3));
    EXPECT_GT(Heroic->EnergyCost, Normal->EnergyCost);

    // An unknown battle still gives the player's own team; only a missing state fails the request.
    const auto Unknown = PreFight("NoSuchBattle");
    EXPECT_THAT(Unknown->OpponentCharacterData, IsEmpty());
    EXPECT_THAT(Unknown->PlayerCharacterData, SizeIs(3));
    EXPECT_FALSE(Await<UPreFightMenuData*>([](auto Done) { Service().GetPreFightMenuData(Done, nullptr); }));
}

TEST_F(Campaign, TheChosenTeamFights) {
    const auto SetTeam = [&](std::vector<FName> Members) {
        return Succeeds([&](auto Done) { Service().SetTeam({.TeamMembers = Members}, Done); });
    };
    EXPECT_FALSE(SetTeam({"Drummok_A"})) << "not owned";
    // Naming one character twice is refused, although it is owned.
    EXPECT_FALSE(SetTeam({"Tarnex_A", "Tarnex_A"}));
    ASSERT_TRUE(SetTeam({"Tarnex_A", "Amarael_A"}));

    const auto Editor =
        Await<FEditTeamMenuData>([](auto Done) { Service().GetEditTeamMenuData(Done, ETeamType::Singleplayer); });
    EXPECT_THAT(Editor->CurrentTeam.TeamMembers, ElementsAre(FName("Tarnex_A"), FName("Amarael_A")));
    ASSERT_TRUE(Start(1));
    // The order of the chosen team is kept, so its first member leads the fight as well.
    EXPECT_EQ(UPersistentGameData::Get().CurrentPlayerCharDefinitions.at(0).CharacterType, FName("Tarnex_A"));
}
