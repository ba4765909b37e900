#include "ControlFixture.h"
#include "GameCore/CharacterLibrary.h"

using enum ECombatAttackType;

TEST(MoveSet, EverySpecialOfEveryFighterHitsFromAfarAndEnds) {
    for (const FCharacterTypeDefinition& Character : GetDefault<UCharacterLibrary>()->Characters) {
        FPlayedFight Fight({.Players = MakeTeam({Character.CharacterType})});
        for (const ECombatAttackType Special : {SpecialAttack1, SpecialAttack2, SpecialAttack3}) {
            SCOPED_TRACE(fmt::format("{} {}", Character.CharacterType, EnumName(Special)));
            Fight.Foe().RemoveAllOverTimeEffects();
            Fight.Mode().SetCurrentPower(true, 10.0f);
            ASSERT_TRUE(Fight.RunUntil([&] { return Fight.Foe().IsIdle() && Fight.Hero().CanPerformSpecialMove(Special); }));
            Fight.Foe().MoveToDistanceFromEnemy(400.0f);

            ASSERT_TRUE(Fight.Hero().AttemptSpecialMove(Special));
            EXPECT_TRUE(Fight.TimeUntilHurt(Fight.Foe(), 1.1f));
            ASSERT_TRUE(Fight.RunUntilHeroIsFree());
        }
    }
}
