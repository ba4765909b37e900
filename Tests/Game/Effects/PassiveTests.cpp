/*
 * Checks which team-mates keep a passive when the same character appears more than once. KeepersOf
 * gives each fighter the same skill, starts the fight, and looks for the buff that this skill puts
 * on its owner.
 */
#include "Effects/Buffs/OffenseBuffs.h"
#include "EffectsFight.h"
#include "Profile/Records/CharacterData.h"

#include <gtest/gtest.h>

namespace {

constexpr int32 PassiveSlot = EnumIndex(ESpecialAbilities::PASSIVE);

/// Which of the player's fighters end up with their passive, for a team of these sample characters.
std::vector<bool> KeepersOf(const std::vector<FName>& Team) {
    const TObjectPtr<UCharacterSkill> Passive = NewObject<UCharacterSkill>();
    Passive->Effects = {MakeEffect("CritDamage", "'BaseEffect':0.5")};
    FTestFightSetup Setup;
    Setup.Players.clear();
    for (const FName& Character : Team) {
        Setup.Players.push_back(MakeTestFighter(Character));
        // All get the same skill object, and {A, B} still both keep it: it is the repeated
        // character that costs a passive.
        Setup.Players.back().Skills[PassiveSlot] = Passive.Get();
    }
    const FTestFight Fight(Setup);
    std::vector<bool> Keepers;
    for (ACombatCharacter* Fighter : Fight.Mode().GetTeamList(true)) {
        Keepers.push_back(Fighter->HasPassiveBuffOfType(UBuff_CritDamageMultiplier::StaticClass(), Fighter));
    }
    return Keepers;
}

TEST(Passives, OfTeammatesWhoShareOneOnlyThoseBehindALoneFirstKeepIt) {
    const FName A = "Amarael_A", B = "Pirouel_A";
    const struct {
        std::vector<FName> Team;
        // In the order of Team: {B, A, A} leaves the passive to B at the front and to neither A.
        std::vector<bool> Keepers;
    } Cases[] = {
        {{A, B}, {true, true}},
        {{A, A, B}, {false, true, true}},
        {{A, B, A}, {false, true, true}},
        {{B, A, A}, {true, false, false}},
        {{A, A, A}, {false, false, false}},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(KeepersOf(Case.Team), Case.Keepers) << "case " << &Case - Cases;
    }
}

}  // namespace
