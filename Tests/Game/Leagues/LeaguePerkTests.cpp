/*
 * Checks which of a member's spent perk points take effect, first in the league manager's list of
 * active perks and then as buffs on a fighter in a real battle. Spend writes the points into a
 * fresh one-member league, and the tests read the result either at once or after starting a
 * campaign fight. Points have to be spent before the battle starts for the fighter to carry them.
 */
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Effects/BuffComponent.h"
#include "Leagues/LeagueManager.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"

namespace {

/// A member of a league, who has put points into perks of the sample trees.
class FLeaguePerkTest : public FOnlineGamePastTutorialsFixture {
protected:
    FLeaguePerkTest() {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
    }

    static ULeagueManager& Leagues() { return *Profile().GetLeagueManager(); }

    // Replaces the whole league, so no points from an earlier call remain.
    static void Spend(std::vector<FLeaguePerkUpgradeRecord> Records) {
        FOrvexLeagueMember Me{.account_id = Profile().GetAccountId(), .role = "user", .status = "ACTIVE"};
        Me.server_data.PerkUpgradeRecords = std::move(Records);
        Leagues().PlayerLeague = {.Data = {.id = "L1"}, .Members = {Me}};
    }

    // Gives each perk as its id and level, such as LeagueSharpness:2, in the manager's order, so
    // that a comparison covers all three.
    static std::vector<FString> ActivePerks() {
        std::vector<std::shared_ptr<FPerkData>> Perks;
        Leagues().GetActivePerks(Perks);
        std::vector<FString> Keys;
        for (const auto& Perk : Perks) Keys.push_back(fmt::format("{}:{}", Perk->PerkID, Perk->CurrentLevel));
        return Keys;
    }
};

}  // namespace

// The tier of LeagueFury opens with three points in its own tree, its own points included: 1 + 1
// leaves it locked, 2 + 1 opens it. Three points in another tree do not help.
TEST_F(FLeaguePerkTest, OnlyPerksBeforeATreesFirstLockedTierAct) {
    const struct {
        const char* What;
        std::vector<FLeaguePerkUpgradeRecord> Records;
        std::vector<FString> Active;
    } Cases[] = {
        {"nothing spent", {}, {}},
        {"a first-tier perk", {{"LeagueSharpness", 2}}, {"LeagueSharpness:2"}},
        {"a final perk behind a locked tier", {{"LeagueSharpness", 1}, {"LeagueFury", 1}}, {"LeagueSharpness:1"}},
        {"a tier's own points count",
         {{"LeagueSharpness", 2}, {"LeagueFury", 1}},
         {"LeagueSharpness:2", "LeagueFury:1"}},
        {"a final perk once the tier opens",
         {{"LeagueSharpness", 2}, {"LeagueCritical", 1}, {"LeagueFury", 1}},
         {"LeagueSharpness:2", "LeagueCritical:1", "LeagueFury:1"}},
        {"points in another tree do not open this one",
         {{"LeagueToughness", 3}, {"LeagueFury", 1}},
         {"LeagueToughness:3"}},
        {"a perk of no tree", {{"Nonsense", 4}}, {}},
    };
    for (const auto& Case : Cases) {
        Spend(Case.Records);
        EXPECT_EQ(ActivePerks(), Case.Active) << Case.What;
    }

    std::vector<std::shared_ptr<FPerkTreeData>> Trees;
    Leagues().GetPerkTrees(Trees);
    ASSERT_EQ(Trees.size(), 3u);
    EXPECT_EQ(Trees[0]->TreeTitle, "Attack");
    ASSERT_EQ(Trees[0]->Tiers.size(), 2u);
    EXPECT_EQ(Trees[0]->Tiers[0]->Perks[0]->MaxLevel, 5);
    EXPECT_EQ(Trees[0]->Tiers[1]->Perks[0]->MaxLevel, 1);
    // The last case is still in place: its 4 points count as spent although their perk is in no
    // tree and does not act.
    EXPECT_EQ(Leagues().GetLocalMemberSpentPerkPoints(), 4);
}

TEST_F(FLeaguePerkTest, AMembersFightersCarryTheirSpentPerks) {
    Spend({{"LeagueSharpness", 2}});
    std::optional<FString> Map;
    Game().m_OnlineGameData->StartCampaignBattle("Campaign1", "C1_B1", EDifficulty::Normal, true,
                                                 [&](bool, const FString& MapName) { Map = MapName; });
    // The battle's map is known only once the request completes.
    RunUntil([&] { return Map.has_value(); });
    ASSERT_TRUE(GEngine->LoadMap(*Map));
    const TObjectPtr<ACombatGameMode> Fight = Engine->World().GetAuthGameMode<ACombatGameMode>();
    Engine->RunUntil([&] { return Fight->bCombatStarted; });

    const auto PerkBuffs = [](const ACombatCharacter& Fighter) {
        std::vector<FName> Sources;
        for (const UBuffComponent* Buff : Fighter.GetComponents<UBuffComponent>()) {
            // Fighters may carry buffs from other sources, which are left out here.
            if (Buff->GetSourceDescription().SourceType == EGameModifierSourceType::LeaguePerk) {
                Sources.push_back(Buff->GetSourceDescription().SourceName);
            }
        }
        return Sources;
    };
    // Two points in the perk give one buff, not two.
    EXPECT_EQ(PerkBuffs(*Fight->GetActivePlayerCharacter()), std::vector<FName>{"LeagueSharpness"});
    EXPECT_TRUE(PerkBuffs(*Fight->GetActiveAICharacter()).empty());
}
