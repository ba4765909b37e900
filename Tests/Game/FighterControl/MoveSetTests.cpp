#include "ControlFixture.h"
#include "GameCore/CharacterLibrary.h"

using enum ECombatAttackType;

TEST(MoveSet, EverySpecialOfEveryFighterHitsFromAfarAndEnds) {
    for (const FCharacterTypeDefinition& Character : GetDefault<UCharacterLibrary>()->Characters) {
        for (const ECombatAttackType Special : {SpecialAttack1, SpecialAttack2, SpecialAttack3}) {
            SCOPED_TRACE(fmt::format("{} {}", Character.CharacterType, EnumName(Special)));
            FPlayedFight Fight({.Players = MakeTeam({Character.CharacterType})});
            Fight.Mode().SetCurrentPower(true, 10.0f);
            Fight.Foe().MoveToDistanceFromEnemy(600.0f);

            ASSERT_TRUE(Fight.Hero().AttemptSpecialMove(Special));
            EXPECT_TRUE(Fight.TimeUntilHurt(Fight.Foe(), 1.1f));
            EXPECT_TRUE(Fight.RunUntilHeroIsFree());
        }
    }
}
