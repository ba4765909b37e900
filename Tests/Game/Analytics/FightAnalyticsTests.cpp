#include <gtest/gtest.h>

#include "App/PerformanceSystem.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Random.h"
#include "OnlineData/OnlineGameData.h"
#include "Support/Engine/RecordingAnalytics.h"
#include "Support/Game/OnlineGame.h"
#include "Support/Game/TestFight.h"

namespace {

using FEvent = FRecordingAnalyticsProvider::FEvent;

int32 IntValue(const FEvent& Event, std::string_view Name) {
    return std::stoi(FRecordingAnalyticsProvider::Find(Event, Name).value_or("-1"));
}

class FightAnalytics : public FOnlineGameFixture {
protected:
    // What the game reports as it goes, a fight's frame times among it, goes to the recording, which must therefore
    // outlive the game: to the settings' own provider it would make the one that the analytics module keeps for the
    // rest of the program.
    ~FightAnalytics() override { Engine.reset(); }

    const FEvent* FindEvent(std::string_view Name) {
        for (const FEvent& Event : Recorded.Provider().Events) {
            if (Event.Name == Name) return &Event;
        }
        return nullptr;
    }

    /// Travels into the first campaign battle as the menus do, with the load timer running.
    TObjectPtr<ACombatGameMode> StartCampaignFight() {
        LogIn();
        std::optional<FString> Map;
        Game().m_OnlineGameData->StartCampaignBattle("Campaign1", "C1_B1", EDifficulty::Normal, true,
                                                     [&](bool, const FString& MapName) { Map = MapName; });
        RunUntil([&] { return Map.has_value(); });
        UPerformanceSystem::StartLoadTimer(LoadTimer::Combat);
        EXPECT_TRUE(GEngine->LoadMap(*Map));
        TObjectPtr<ACombatGameMode> Fight = Engine->World().GetAuthGameMode<ACombatGameMode>();
        Engine->RunUntil([&] { return Fight->bCombatStarted; });
        // From here the fight plays the same way every time. Left to the dice, auto-play now and then wins with plain
        // blows alone, which count as no move.
        SeedRandom(FightSeed);
        return Fight;
    }

    static constexpr uint64 FightSeed = 1;
    FRecordedAnalytics Recorded;
};

TEST_F(FightAnalytics, AutoPlayedWinRecordsLoadTimeMovesAndResult) {
    const TObjectPtr<ACombatGameMode> Fight = StartCampaignFight();
    const FEvent* Load = FindEvent("dev.timespan");
    ASSERT_NE(Load, nullptr);
    EXPECT_EQ(FRecordingAnalyticsProvider::Find(*Load, "timespan_type"), "combat_load");
    EXPECT_GT(std::stof(FRecordingAnalyticsProvider::Find(*Load, "timespan_length").value_or("0")), 0.0f);
    EXPECT_LT(UPerformanceSystem::GetLoadTimerSeconds(LoadTimer::Combat), 0.0) << "the timer stops once reported";

    Engine->Run(2);
    ASSERT_TRUE(Fight->ToggleAutoPlay());
    Engine->Run(20);
    Engine->RunUntil(
        [&] { return Fight->IsCombatOver() || (FTestFight::KnockOut(*Fight->GetActiveAICharacter()), false); }, 30);
    RunUntil([&] { return FindEvent("gm.sp.campaign.campaign_battle_end") != nullptr; });

    const FEvent& End = *FindEvent("gm.sp.campaign.campaign_battle_end");
    EXPECT_EQ(FRecordingAnalyticsProvider::Find(End, "won"), "true");
    EXPECT_GE(IntValue(End, "auto_on"), 1900) << "auto-play came on two seconds into the fight";
    EXPECT_GT(IntValue(End, "match_duration"), 0);
    int32 Moves = 0;
    for (const char* Count : {"count_special1", "count_special2", "count_supermove", "count_block", "count_attack_low",
                              "count_attack_jump", "count_attack_dash", "count_dash_back", "count_attack_projectile"}) {
        EXPECT_GE(IntValue(End, Count), 0) << Count;
        Moves += IntValue(End, Count);
    }
    EXPECT_GT(Moves, 0) << "twenty seconds of auto-play make some counted move";
}

}  // namespace
