/*
 * Sends hits from the foe to the hero and checks what each stage of the damage calculation makes
 * of them. Strike passes a hit through DamageCharacter and measures the health lost, while the
 * tests set attack, defense, class and chances beforehand and dial in further changes through
 * UDialBuff. Event, bCrit and bLethal are shared by the strikes of a test, so a change to Event
 * lasts until it is overwritten. Health, statistics and buffs carry over in the same way, which
 * makes the order of strikes part of the expected numbers.
 */
#include "Combat/DamageTypes.h"
#include "Core/Random.h"
#include "DialBuff.h"
#include "FighterControl/OverTimeComponent.h"
#include "Support/Game/TestFight.h"

#include <gtest/gtest.h>

// Stands in this source file and not in DialBuff.h, so that including the header elsewhere does
// not repeat it. The body is empty because tests set the dials directly in C++.
REFLECT(UDialBuff) {}

namespace {

using enum ECombatAttackType;

/// Agility, the first class, deals a quarter more to Magic and a quarter less to Ultrakin.
constexpr std::string_view Tuning = R"({'GlobalGameData': {'CharacterData': {
    'BlockReductionMinCap': 0, 'DefenseMaxCap': 0.75, 'CritMultiplierCap': 4,
    'ClassesBonusesAndPenalties': [{'BonusesAndPenalties': [0, 0.25, -0.25]}]}}})";

/// The foe strikes the hero, who has two teammates on the bench. An attack of 100 scales damage by 1.
class Damage : public testing::Test {
protected:
    /// Returns the health that the hero lost.
    int32 Strike(float Amount, int32 Mask = DamageMask::All, float TeamShare = 0.0f) {
        const int32 Before = Hero.Health;
        // Team damage is switched on by a share above zero. The call writes bCrit and bLethal
        // anew, so they describe the latest strike.
        Foe.DamageCharacter(&Hero, Amount, 0.0f, Event, TeamShare > 0.0f, TeamShare, bCrit, bLethal, Mask);
        // Health may fall below zero, so a blow that knocks out still returns its full damage and
        // not just the health that was left.
        return Before - Hero.Health;
    }

    void Block() {
        Hero.OnBlockButtonPressed();
        // The button alone is not enough: a strike in the same frame could still find the guard
        // down.
        Fight.RunUntil([&] { return Hero.IsBlocking(); });
    }

    FTestFight Fight{
        {.Players = {MakeTestFighter("Amarael_A"), MakeTestFighter("Pirouel_A"), MakeTestFighter("Tarnex_A")},
         .GameData = Tuning}};
    // Bound once, to the fighter who starts. After a swap Fight.Hero() is somebody else, while
    // Hero remains the one who was struck.
    ACombatCharacter& Hero = Fight.Hero();
    ACombatCharacter& Foe = Fight.Foe();
    FCombatDamageEvent Event{.DamageTypeClass = UDamageTypeMelee::StaticClass()};
    bool bCrit = false;
    bool bLethal = false;
};

TEST_F(Damage, APlainHitScalesWithAttackRoundsUpAndIsCounted) {
    EXPECT_EQ(Strike(10.0f), 10);
    EXPECT_EQ(Strike(10.2f), 11);
    EXPECT_EQ(Strike(-5.0f), 0);
    Foe.SetBaseAttack(250.0f);
    EXPECT_EQ(Strike(10.0f), 25);
    EXPECT_EQ(Strike(10.0f, DamageMask::All & ~DamageMask::AttackScale), 10);

    EXPECT_TRUE(Hero.IsInHitReaction());
    EXPECT_EQ(Foe.GetLastAttackResult(), EAttackResult::SolidHit);
    // 10 + 11 + 0 + 25 + 10 = 56. The hit of -5 adds no damage but still counts as one of the five
    // in the combo.
    EXPECT_EQ(Foe.MatchStats.TotalDamageInflicted, 56);
    EXPECT_EQ(Hero.MatchStats.TotalDamageTaken, 56);
    EXPECT_EQ(Fight.Mode().AIComboCount, 5);
}

TEST_F(Damage, EveryStageAppliesInItsOrder) {
    Foe.SetBaseAttack(200.0f);
    Foe.CriticalHitChance = 1.0f;
    Foe.SpecialAbilityDamageScales[ESpecialAbilities::SPECIAL2] = 0.5f;
    Foe.SpecialEscalationScale = 1.5f;
    // The foe keeps the first class, so this choice brings in the quarter more from the tuning.
    Hero.CharacterClass = ECharacterCardClasses::Magic;
    Hero.Defense = 0.25f;
    UDialBuff& Offense = UDialBuff::AddTo(Foe);
    Offense.OutShare = 0.25f;
    Offense.OutFlat = 8.0f;
    UDialBuff& Guard = UDialBuff::AddTo(Hero);
    Guard.InShare = 0.25f;
    // The fraction is dropped, so 3.9 takes off 3 points.
    Guard.InFlat = 3.9f;
    Event.AttackType = SpecialAttack2;

    // 20 x 2 attack = 40; x (1 + 0.5 skill + 0.25 buff + 0.25 class) + 8 = 88; x 0.75 - 3 = 63;
    // x 1.5 combo x 2 critical x 0.75 defense = 141.75.
    EXPECT_EQ(Strike(20.0f), 142);
    // The victim's side alone: (20 x 0.75 - 3) x 0.75.
    EXPECT_EQ(Strike(20.0f, DamageMask::VictimSide), 9);
    // The attacker's side alone: 88 x 1.5 x 2.
    Event.Unadjustable = true;
    // Unadjustable leaves out the victim's side even though the mask asks for all stages.
    EXPECT_EQ(Strike(20.0f), 264);
}

TEST_F(Damage, ModifiersKeepToTheirFloorsAndWholePoints) {
    // Each buff is cut to whole points by itself, 0 + 0. Adding first would give 1.2 and cost the
    // hit a point.
    UDialBuff::AddTo(Hero).InFlat = 0.6f;
    UDialBuff::AddTo(Hero).InFlat = 0.6f;
    EXPECT_EQ(Strike(40.0f), 40) << "fractions of a point never add up";

    Hero.CharacterClass = ECharacterCardClasses::Ultrakin;
    EXPECT_EQ(Strike(40.0f), 30);
    UDialBuff::AddTo(Foe).OutShare = -5.0f;
    // 1 - 0.25 for the class - 5 for the buff is far below zero, so the factor stops at 0.1 and 40
    // becomes 4.
    EXPECT_EQ(Strike(40.0f), 4) << "a tenth always remains";

    Foe.SetPassivesEnabled(false);
    // The class penalty is no buff and stays: 40 x 0.75 = 30.
    EXPECT_EQ(Strike(40.0f), 30) << "a buff that is off has no say";
}

TEST_F(Damage, DefenseCountsInCloseCombatOnly) {
    Hero.Defense = 0.875f;
    EXPECT_EQ(Strike(40.0f), 10) << "capped at 0.75";
    Event.ArmorPiercing = true;
    EXPECT_EQ(Strike(40.0f), 40);
    // A new event also clears ArmorPiercing, so it is the projectile that gets past the defense
    // here.
    Event = {.DamageTypeClass = UDamageTypeProjectile::StaticClass(), .AttackType = ProjDashBackAttack};
    EXPECT_EQ(Strike(40.0f), 40);
}

TEST_F(Damage, ABlockTakesItsShareAndPreventsCriticalHits) {
    Foe.CriticalHitChance = 1.0f;
    Block();
    // A block takes a quarter, 40 x 0.75 = 30. With a critical hit it would have been 60.
    EXPECT_EQ(Strike(40.0f), 30);
    EXPECT_EQ(Foe.GetLastAttackResult(), EAttackResult::Blocked);
    EXPECT_EQ(Hero.MatchStats.TotalIncomingAttacksBlocked, 1);
    EXPECT_EQ(Fight.Mode().AIComboCount, 0);

    Event.Unblockable = true;
    // The certain critical hit is back, 40 x 2 = 80, and the blow breaks the guard.
    EXPECT_EQ(Strike(40.0f), 80);
    EXPECT_FALSE(Hero.IsBlocking());
}

TEST_F(Damage, CriticalAndLethalHitsFollowTheDice) {
    // Resistance is subtracted from the chance, 0.5 - 0.25 = 0.25, and a roll must lie below the
    // result to succeed. A critical hit doubles the 10 points and a lethal one triples them. A
    // special rolls for lethal first and for critical only when that fails, which is why one row
    // loads two rolls.
    Foe.CriticalHitChance = Foe.LethalAttackChance = 0.5f;
    Hero.CritResistance = Hero.LethalAttackResistance = 0.25f;
    const struct {
        const char* What;
        ECombatAttackType Type;
        std::vector<float> Rolls;
        int32 Lost;
    } Cases[] = {
        {"below the chance that resistance leaves", NormalAttack, {0.24f}, 20},
        {"at that chance", NormalAttack, {0.25f}, 10},
        {"a lethal special is not critical too", SpecialAttack1, {0.0f}, 30},
        {"a special that is not lethal may be critical", SpecialAttack1, {0.9f, 0.0f}, 20},
        {"a super move is neither", SuperMove, {0.0f}, 10},
    };
    for (const auto& Case : Cases) {
        // Made anew for each row, so that no roll left over from one row reaches the next.
        const FLoadedDice Dice(Case.Rolls);
        Event.AttackType = Case.Type;
        EXPECT_EQ(Strike(10.0f), Case.Lost) << Case.What;
        EXPECT_EQ(bCrit, Case.Lost == 20) << Case.What;
        EXPECT_EQ(bLethal, Case.Lost == 30) << Case.What;
    }
}

TEST_F(Damage, ShieldsNegationAndEvasionStopAHit) {
    UDialBuff& Guard = UDialBuff::AddTo(Hero);
    Guard.bShields = true;
    EXPECT_EQ(Strike(500.0f), 0);
    EXPECT_EQ(Foe.GetLastAttackResult(), EAttackResult::Scratch);
    EXPECT_FALSE(Hero.IsInHitReaction());
    Guard.bNegates = true;
    EXPECT_EQ(Strike(500.0f), 1) << "a negated hit deals 1 even through a shield";

    Guard.bShields = Guard.bNegates = false;
    // A roll of 0 is the strictest probe: it is not below a chance of 0, but it is below 0.1.
    const FLoadedDice Lowest({0.0f});
    EXPECT_EQ(Strike(10.0f), 10) << "no roll evades without a chance";
    Guard.EvadeChance = 0.1f;
    EXPECT_EQ(Strike(10.0f), 0);
}

TEST_F(Damage, AFastAttackRepeatsTheHit) {
    Foe.FastAttackChance = 1.0f;
    UDialBuff::AddTo(Foe).ExtraHits = 0.5f;
    // The hit, its repeat and the buff's half hit make 10 x 2.5 = 25. A tag attack gets no
    // repeats, however certain the chance.
    EXPECT_EQ(Strike(10.0f), 25);
    Event.AttackType = TagAttack;
    EXPECT_EQ(Strike(10.0f), 10);
}

TEST_F(Damage, TeamDamageIsAShareOfWhatWasDealtAndKnocksNobodyOut) {
    ACombatCharacter& Second = *Fight.Mode().AllPlayers[1];
    ACombatCharacter& Third = *Fight.Mode().AllPlayers[2];
    Foe.SetBaseAttack(200.0f);
    // Fewer than the 12 points coming its way, so this teammate shows that team damage stops at 1
    // health.
    Third.SetHealth(5);

    Block();
    // 64 x 2 x 0.75 reaches the blocker. Behind a block the team gets the blocked quarter of that, and half of it.
    EXPECT_EQ(Strike(64.0f, DamageMask::All, 0.5f), 96);
    EXPECT_EQ(Second.Health, 1000 - 12);
    EXPECT_EQ(Third.Health, 1);

    Event.Unblockable = true;
    EXPECT_EQ(Strike(64.0f, DamageMask::All, 0.5f), 128);
    // Without the block the team's half is taken from the full 128.
    EXPECT_EQ(Second.Health, 1000 - 12 - 64);
}

TEST_F(Damage, AKnockOutStripsTheFighterAndBringsInATeammate) {
    Hero.SetHealth(120);
    // Without MayKnockOut the blow stops at 1 health: 120 - 119.
    EXPECT_EQ(Strike(500.0f, DamageMask::All & ~DamageMask::MayKnockOut), 119);

    UDialBuff::AddTo(Hero);
    Hero.AddDOT({.Duration = 9}, &Foe);
    Hero.AddDOT({.Duration = 9}, &Foe);
    Hero.AddHOT({}, nullptr);
    Hero.SetStunned(5.0f);
    // From 1 health down to -499, which together with the 119 before makes the 619 that the foe
    // has inflicted.
    EXPECT_EQ(Strike(500.0f), 500);

    EXPECT_EQ(Foe.GetLastAttackResult(), EAttackResult::Death);
    EXPECT_EQ(Foe.MatchStats.TotalDamageInflicted, 619);
    EXPECT_EQ(Foe.MatchStats.TotalKnockOuts, 1);
    EXPECT_EQ(Hero.MatchStats.TotalKnockedOut, 1);
    EXPECT_FALSE(Hero.IsStunned());
    EXPECT_EQ(Hero.CountBuffsOfType({}), 0);
    EXPECT_TRUE(Hero.GetComponents<UOverTimeComponent>().empty());
    // No frame has run since the blow, so the teammate takes the ring within the strike itself.
    EXPECT_NE(&Fight.Hero(), &Hero);
    EXPECT_EQ(Foe.GetEnemyCharacter(), &Fight.Hero());

    // A fighter who is down takes no more damage and accepts neither healing nor buffs.
    EXPECT_EQ(Strike(500.0f), 0);
    EXPECT_FALSE(Hero.HealCharacter({}, nullptr, HealMask::None, 900.0f));
    EXPECT_EQ(Hero.AddBuffOfClass(UDialBuff::StaticClass()), nullptr);
}

TEST_F(Damage, ScriptsChangeAHitAndMayTakeTheKnockOutOver) {
    ACombatCharacter& Scripted = *Hero.CreateReplacementCharacter(LoadClass("/Test/Combat/Phoenix"), "Amarael_A");
    // The replacement loads its assets over several frames, and the swap has to wait for them.
    Fight.RunUntil([&] { return Scripted.AreAssetsLoaded(); });
    ASSERT_TRUE(Hero.PerformSwapToReplacement(&Scripted));
    // An attack of 100 scales by 1, so the 15 and the 6 below come from the script alone.
    Scripted.SetBaseAttack(100.0f);
    Scripted.SetHealth(50);

    EXPECT_EQ(Foe.TakeCombatDamage(10.0f, Event, &Scripted, DamageMask::All), 15.0f);
    EXPECT_EQ(Scripted.TakeCombatDamage(10.0f, Event, &Foe, DamageMask::All), 6.0f);
    Fight.KnockOut(Scripted);
    // The script answers the knock-out by setting the health, so the fighter stays in the ring and
    // the foe is credited with nothing.
    EXPECT_EQ(Scripted.Health, 77);
    EXPECT_EQ(&Fight.Hero(), &Scripted);
    EXPECT_EQ(Foe.MatchStats.TotalKnockOuts, 0);
}

TEST_F(Damage, AHealthFloorTakesTheHitsButNotTheHealthBelowIt) {
    // The floor is a share of the maximum, here 500 of 1000. The strikes lead to 700, then 500,
    // and then take nothing, though the hero still reacts to them.
    Hero.SetHealthFloor(0.5f);
    EXPECT_EQ(Strike(300.0f), 300);
    EXPECT_EQ(Strike(300.0f), 200);
    EXPECT_EQ(Strike(300.0f), 0);
    EXPECT_TRUE(Hero.IsInHitReaction());
    EXPECT_EQ(Foe.MatchStats.TotalDamageInflicted, 900) << "every hit counts for the attacker";

    Hero.SetHealthFloor(0.0f);
    EXPECT_EQ(Strike(600.0f), 600);
    EXPECT_EQ(Hero.MatchStats.TotalKnockedOut, 1);
}

TEST_F(Damage, TheTutorialKeepsTheFightersThatItsLessonNeeds) {
    using enum ECombatTutorialMode;
    // The hero has teammates left and the foe has none, which is why the two answers can differ.
    // In the projectile lesson the last foe may fall, but only to the projectile attack.
    const struct {
        ECombatTutorialMode Mode;
        ECombatAttackType Type;
        bool bHeroSafe;
        bool bLastFoeSafe;
    } Cases[] = {
        {ECombatTutorialMode::None, NormalAttack, false, false},
        {PostBlock, NormalAttack, true, true},
        {PostSwap, NormalAttack, true, true},
        {Projectile, NormalAttack, false, true},
        {Projectile, ProjDashBackAttack, false, false},
        {DefeatBrutes, NormalAttack, false, false},
    };
    for (const auto& Case : Cases) {
        Hero.TutorialMode = Foe.TutorialMode = Case.Mode;
        Event.AttackType = Case.Type;
        EXPECT_EQ(Hero.CanNotBeKnockedOut(Event), Case.bHeroSafe) << EnumName(Case.Mode);
        EXPECT_EQ(Foe.CanNotBeKnockedOut(Event), Case.bLastFoeSafe) << EnumName(Case.Mode);
    }
}

}  // namespace
