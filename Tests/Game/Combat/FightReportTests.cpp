/*
 * Checks that a campaign battle sends its result to the backend once, however it ends. The test
 * logs in, asks for the battle, loads the map it is given and forces the ending of its parameter.
 * It then tries to decide the fight again and counts the requests.
 */
#include "App/PersistentGameData.h"
#include "Core/Application.h"
#include "OnlineData/OnlineGameData.h"
#include "Support/Game/OnlineGame.h"
#include "Support/Game/TestFight.h"

namespace {

struct FEnding {
    const char* Name;
    /// Runs every frame until the fight is decided.
    void (*Force)(ACombatGameMode&);
    const char* Report = "complete_campaign_battle";
};

// Found by the test framework, which names each instance after it. A name may therefore hold only
// letters, digits and underscores, and must not occur twice.
void PrintTo(const FEnding& Ending, std::ostream* Out) {
    *Out << Ending.Name;
}

const FEnding Endings[] = {
    {"LastKnockOut", [](ACombatGameMode& Fight) { FTestFight::KnockOut(*Fight.GetActiveAICharacter()); }},
    {"KOEndsFight",
     [](ACombatGameMode& Fight) {
         // Teammates may be waiting, so the flag is needed to make this one fall end the fight.
         Fight.GetActivePlayerCharacter()->SetKOEndsFight(true);
         FTestFight::KnockOut(*Fight.GetActivePlayerCharacter());
     }},
    {"TimeOut", [](ACombatGameMode& Fight) { Fight.StartFightTimer(0); }},
    {"Clash",
     [](ACombatGameMode& Fight) {
         // The battle was started as a campaign one; the mode is changed before the clock stops,
         // so that the ending is treated as a clash.
         UPersistentGameData::Get().SetGameModeType(EGameModeType::Arena);
         Fight.StartFightTimer(0);
     },
     "complete_arena_battle"},
};

class FightReport : public FOnlineGameFixture, public testing::WithParamInterface<FEnding> {
protected:
    int32 CountReports() { return Backend.CountRequests(FString("/ssc/invoke/") + GetParam().Report); }
};

TEST_P(FightReport, GoesOutExactlyOnce) {
    LogIn();
    std::optional<FString> Map;
    Game().m_OnlineGameData->StartCampaignBattle("Campaign1", "C1_B1", EDifficulty::Normal, true,
                                                 [&](bool, const FString& MapName) { Map = MapName; });
    // The answer comes later and by callback, and the map cannot be loaded before.
    RunUntil([&] { return Map.has_value(); });
    ASSERT_TRUE(GEngine->LoadMap(*Map));
    const TObjectPtr<ACombatGameMode> Fight = Engine->World().GetAuthGameMode<ACombatGameMode>();
    Engine->RunUntil([&] { return Fight->bCombatStarted; });

    // Force runs only while the fight is undecided. The comma then yields false, so the decision
    // is noticed at the next look.
    Engine->RunUntil([&] { return Fight->IsCombatOver() || (GetParam().Force(*Fight), false); }, 30);
    // The first report must be out before the second decision, or the two could not be told apart.
    RunUntil([&] { return CountReports() > 0; });

    // A second decision, as from a bolt that was still in flight.
    Fight->CheckForEndOfCombat(Fight->GetActivePlayerCharacter());
    Fight->EndCombat(true);
    Engine->Run(6);
    // A second report might still be under way after the 6, so the count waits until nothing is
    // outstanding.
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    EXPECT_EQ(CountReports(), 1);
}

INSTANTIATE_TEST_SUITE_P(EachEnding, FightReport, testing::ValuesIn(Endings), testing::PrintToStringParamName());

}  // namespace
