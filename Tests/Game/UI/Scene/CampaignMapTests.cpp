/*
 * These tests open the campaign map by itself and feed it made-up battle lists to see how it lays
 * out ladders and moves its camera. The fixture loads the map and keeps its level script actor;
 * Build turns a number of won battles into seven nodes, rebuilds the ladders and steps the game
 * once before returning them. The first test reads nodes, ratings, lines and lookups, and the
 * second reads the camera's position after it is pushed or focused.
 */
#include "Support/Game/OfflineGame.h"
#include "UI/Scene/CampaignBattleLadder.h"
#include "UI/Scene/CampaignLevelScriptActor.h"
#include "World/CameraActor.h"
#include "World/Visual/Particles.h"

#include <gtest/gtest.h>

namespace {

/// The shipped map, opened by itself, with seven battles whose third is a boss.
class CampaignMap : public testing::Test {
protected:
    // The offline game is a member, so it is already up when this body loads the map and takes the
    // script actor from its world.
    CampaignMap() {
        GEngine->LoadMap("CampaignMap");
        Map = Cast<ACampaignLevelScriptActor>(Game.World().GetLevelScriptActor());
    }

    std::vector<ACampaignBattleLadder*> Build(int32 NumWon) {
        using enum ECampaignProgressionState;
        FCampaignNodeListData List;
        for (int32 Index = 0; Index < 7; ++Index) {
            FCampaignNodeData& Battle = List.battleList.emplace_back();
            Battle.battleID = "Battle" + std::to_string(Index);
            Battle.battleType = Index == 2 ? EBattleType::Boss : EBattleType::Normal;
            // Won battles come first, then one open battle, then locked ones. Build(4) makes
            // Battle0 to Battle3 completed, Battle4 unlocked, and Battle5 and Battle6 locked.
            Battle.progressionState = Index < NumWon ? Completed : Index == NumWon ? Unlocked : Locked;
        }
        Map->RebuildBattleLadders({List}, 0);
        Game.Step();
        return Map->GetBattleLadders();
    }

    FOfflineGame Game{"{}"};
    ACampaignLevelScriptActor* Map = nullptr;
};

TEST_F(CampaignMap, LaddersEndAtBossesAndShowTheProgress) {
    Build(0);
    // Builds over the first set, so the actor counts below would be too high, 14 nodes instead of
    // 7, if the old ladders stayed in the world.
    const auto Ladders = Build(4);
    ASSERT_EQ(Ladders.size(), 2u);
    EXPECT_EQ(Game.World().GetActors<ACampaignBattleNodeBase>().size(), 7u) << "the first build's nodes are gone";
    EXPECT_EQ(Game.World().GetActors<ACampaignBossBattleRatingIndicator>().size(), 2u);
    EXPECT_EQ(Ladders[1]->BattleNodes.size(), 4u);

    EXPECT_TRUE(Ladders[0]->IsCompleted());
    // A rating counts as shown only when its first and third pieces are both visible in the world;
    // a ladder without a rating counts as not shown.
    const auto IsRatingShown = [](const ACampaignBattleLadder* Ladder) {
        const ACampaignBossBattleRatingIndicator* Rating = Ladder->GetBossRating();
        return Rating && Rating->PieceOneComponent->IsVisibleInWorld() &&
               Rating->PieceThreeComponent->IsVisibleInWorld();
    };
    EXPECT_TRUE(IsRatingShown(Ladders[0]));
    EXPECT_FALSE(IsRatingShown(Ladders[1]));
    Map->SetLaddersAfterFirstHidden(true);
    EXPECT_TRUE(IsRatingShown(Ladders[0]));
    EXPECT_FALSE(Ladders[0]->BattleNodes[0]->IsHidden());
    EXPECT_TRUE(Ladders[1]->BattleNodes[3]->IsHidden());
    // Undone here so that the checks that follow look at ladders that are shown again.
    Map->SetLaddersAfterFirstHidden(false);
    EXPECT_EQ(Ladders[1]->BattleNodes.back()->OwningBattleLadder.Get(), Ladders[1]);
    EXPECT_TRUE(Ladders[1]->BattleNodes.back()->IsA<ACampaignBattleNodeBoss>()) << "the boss comes last";
    EXPECT_FALSE(Ladders[1]->LineParticleComponents[0]->IsVisible());
    EXPECT_TRUE(Ladders[1]->LineParticleComponents[1]->IsVisible());

    EXPECT_EQ(Map->GetBattleLadderWithBattleID("Battle2"), Ladders[0]);
    EXPECT_EQ(Map->GetBattleLadderWithBattleID("Battle0"), Ladders[1]);
    EXPECT_EQ(Map->GetAdjacentBattleLadder(Ladders[0], true), Ladders[1]);
    EXPECT_EQ(Map->GetAdjacentBattleLadder(Ladders[0], false), nullptr);

    // With no battles at all the map must answer null, not a ladder of the build before.
    Map->RebuildBattleLadders({}, 1);
    EXPECT_EQ(Map->GetMostRecentlyProgressedBattleLadder(), nullptr);
}

TEST_F(CampaignMap, TheCameraSlidesToRestOrStopsAtTheLastLadder) {
    const auto Ladders = Build(0);
    const auto GetX = [this] { return Map->MainCamera->GetActorLocation().X; };
    Map->SetCameraVelocity(-1.01f);
    Game.Run(1);
    const float Rest = GetX();
    // The push dies away within the second, leaving the camera between -11.2 and -10.2. The next
    // check is exact: once at rest, a further step must not move it at all.
    EXPECT_NEAR(Rest, -10.7f, 0.5f);
    Game.Step();
    EXPECT_EQ(GetX(), Rest);

    // A push this strong would carry the camera past the ladders, so it must stop exactly at the
    // last one's X.
    Map->SetCameraVelocity(-50);
    Game.Run(1);
    EXPECT_EQ(GetX(), Ladders.back()->GetActorLocation().X);
    Map->FocusBattleLadder(Ladders[0], false, true);
    Game.Run(1);
    // A focused ladder is viewed from 150 units lower in X, unlike the stop above, which is at the
    // ladder itself.
    EXPECT_EQ(GetX(), Ladders[0]->GetActorLocation().X - 150);
}

}  // namespace
