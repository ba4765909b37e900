/*
 * Checks what the level script does to the stage, the fighters and the HUD around a cinematic.
 * MakeMatinee supplies a matinee whose groups have names but no actors, the script binds fighters
 * to them, and GetBound reads the result. For a super the order is to pause combat, bind the
 * actors, perhaps swap matinees, and report the end, which undoes the rest.
 */
#include "Animation/MatineeActor.h"
#include "Combat/TalvornLevelScriptActor.h"
#include "GameConstants.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/TestFight.h"
#include "UI/HUD/UMGHUD.h"
#include "World/LevelStreaming.h"

#include <gtest/gtest.h>

namespace {

class LevelScript : public testing::Test {
protected:
    AMatineeActor* MakeMatinee() {
        auto* Matinee = Fight.Spawn<AMatineeActor>();
        Matinee->MatineeData = NewObject<UInterpData>();
        for (const FName Name :
             {MatineeGroup::AttackingCharacter, MatineeGroup::VictimCharacter, MatineeGroup::Character}) {
            Matinee->MatineeData->InterpGroups.emplace_back(NewObject<UInterpGroup>())->GroupName = Name;
        }
        return Matinee;
    }

    // Null means either no actor or more than one, so a group bound twice fails a test as well.
    static AActor* GetBound(const AMatineeActor* Matinee, FName Group) {
        const std::vector<AActor*> Actors = Matinee->GetGroupActors(Group);
        return Actors.size() == 1 ? Actors[0] : nullptr;
    }

    FTestFight Fight;
    ATalvornLevelScriptActor& Script = *ATalvornLevelScriptActor::Get(&Fight.Mode());
};

TEST_F(LevelScript, ASuperHidesTheStagesSceneryButNotItsAudio) {
    // Called before any level names exist, this must do nothing harmful.
    Script.HideLevelsDuringSuperMove();
    ASSERT_TRUE(Script.isAuxillaryLevel && Script.LevelNames.empty());

    Script.isAuxillaryLevel = false;
    Script.isExported = true;
    Script.EnvironmentName = "Quay";
    Script.EnvironmentPrefix = "Q";
    Script.LoadStreamingLevels();
    EXPECT_EQ(Script.LevelNames.front(), "Q_Art_GAME");
    EXPECT_EQ(Script.LevelNames.back(), "Q_Audio_GAME");

    const ULevelStreaming* Art = Fight.World().StreamLevel("/Test/EXPORTED/Maps/Quay/Q_Art_GAME", true);
    const ULevelStreaming* Audio = Fight.World().StreamLevel("/Test/EXPORTED/Maps/Quay/Q_Audio_GAME", true);
    // A second script actor makes the call, so hiding has to reach levels that another script
    // named.
    Fight.Spawn<ATalvornLevelScriptActor>()->SetLevelsVisibleDuringSuperMove(false);
    EXPECT_FALSE(Art->bShouldBeVisible);
    EXPECT_TRUE(Audio->bShouldBeVisible);
}

TEST_F(LevelScript, ASuperTakesTheFightersAndTheHUDAndGivesThemBack) {
    AMatineeActor* First = MakeMatinee();
    AMatineeActor* Second = MakeMatinee();
    // With this flag off the opponent is the attacker and the hero the victim. Combat is paused by
    // hand because the end of the super is expected to resume it.
    Fight.Mode().bPlayerSuperMove = false;
    Fight.Mode().PauseCombat(true);

    Script.SetMatineeActorsForSuper(First, true);
    EXPECT_FALSE(Fight.HUD().IsInViewport());
    Script.SwapMatineeActorsForSuper(Second, First);
    EXPECT_EQ(GetBound(First, MatineeGroup::AttackingCharacter), nullptr);
    EXPECT_EQ(GetBound(Second, MatineeGroup::AttackingCharacter), &Fight.Foe());
    EXPECT_EQ(GetBound(Second, MatineeGroup::VictimCharacter), &Fight.Hero());

    // The end of a matinee that is not the current one must leave the super running.
    Script.OnSuperMatineeFinished(nullptr);
    EXPECT_TRUE(Fight.Mode().bSuperCinematicPlaying);
    Script.OnSuperMatineeFinished(Second);
    EXPECT_EQ(GetBound(Second, MatineeGroup::VictimCharacter), nullptr);
    EXPECT_FALSE(Fight.Mode().bSuperCinematicPlaying || Fight.Mode().GetIsCombatPaused());
    EXPECT_TRUE(Fight.HUD().IsOnScreen());
}

TEST_F(LevelScript, AFingerHeldOnTheBlockButtonThroughASuperBlocksAgainAfterIt) {
    AMatineeActor* Matinee = MakeMatinee();
    const FVector2D Block = CenterOf("mBlockButton");
    UGameViewportClient::Get()->InputTouch(1, Block, true);
    Fight.RunUntil([&] { return Fight.Hero().IsBlocking(); }, 1);

    Fight.Mode().bPlayerSuperMove = false;
    Fight.Mode().PauseCombat(true);
    Script.SetMatineeActorsForSuper(Matinee, false);
    // The finger stays down from here on. Blocking has to stop for the super and resume after it
    // without a new touch event.
    Fight.Run(0.2f);
    EXPECT_FALSE(Fight.Hero().IsBlocking());
    Script.OnSuperMatineeFinished(Matinee);
    Fight.RunUntil([&] { return Fight.Hero().IsBlocking(); }, 1);
    // The viewport client is reached through a static getter, so the touch is lifted here and not
    // left pressed.
    UGameViewportClient::Get()->InputTouch(1, Block, false);
}

TEST_F(LevelScript, AVictoryShowsTheWinnerAlone) {
    AMatineeActor* Matinee = MakeMatinee();
    // The flag decides who is bound to the Character group and who is hidden.
    Fight.Mode().bPlayerWon = true;
    Script.SetMatineeActorsForVictory(Matinee);
    EXPECT_EQ(GetBound(Matinee, MatineeGroup::Character), &Fight.Hero());
    EXPECT_TRUE(Fight.Foe().IsHidden());
    EXPECT_FALSE(Fight.Hero().IsHidden());
}

}  // namespace
