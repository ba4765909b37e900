// Every effect definition and fight modifier: made from JSON, applied to real fighters, and measured.

#include "App/PersistentGameData.h"
#include "Catalogue/CharacterCardData.h"
#include "Combat/CombatCharacterPower.h"
#include "Core/Random.h"
#include "Effects/AccountEffectDefinition.h"
#include "Effects/BuffComponent.h"
#include "Effects/FightModifierBase.h"
#include "EffectsFight.h"
#include "FighterControl/OverTimeComponent.h"

#include <gmock/gmock.h>

namespace {

using enum ECombatAttackType;
using FFight = FEffectsFight;
using FFighter = ACombatCharacter;
using FProbe = std::function<float(FFight&)>;

/// What the probe reads goes up by Change once the effect is applied.
struct FCase {
    // The name without its prefix, which is put in front when the object is made: "DamageBoost" in
    // the first table becomes CharacterEffectDefinition_DamageBoost, and "Damage" in the second
    // becomes FightModifier_Damage.
    const char* Class;
    const char* Members;
    // Called twice on the same fight, before and after the effect is applied, so whatever it sets
    // up itself has to come out the same both times.
    FProbe Probe;
    // Zero is a real expectation: the row then shows that a condition keeps the effect from
    // working. A flag that turns on counts as 1, and one that turns off as -1.
    float Change;
};

// ---- Probes. Each reads the hero, and leaves the fight fit to be probed again.

FProbe Reads(auto Getter, auto... Arguments) {
    return [=](FFight& Fight) {
        // Buff stats are worked out again before the read, so that the getter sees what was
        // applied since the last probe.
        Fight.Hero().RecalculateBuffStats();
        return static_cast<float>(std::invoke(Getter, Fight.Hero(), Arguments...));
    };
}

/// A stat for one of the hero's hits, or for one on the hero.
FProbe OfHit(bool bHeroAttacks, ECombatAttackType Type, auto Getter, auto... Arguments) {
    return [=](FFight& Fight) {
        const FCombatDamageEvent Event{.AttackType = Type};
        FCombatHit Hit{Event, &Fight.Hero(), &Fight.Foe()};
        // The getter is still called on the hero, who is now the victim in the hit, so it answers
        // for the defending side.
        if (!bHeroAttacks) std::swap(Hit.Attacker, Hit.Victim);
        Fight.Hero().RecalculateBuffStats();
        return static_cast<float>(std::invoke(Getter, Fight.Hero(), Hit, Arguments...));
    };
}
FProbe Giving(auto Getter, ECombatAttackType Type = NormalAttack) {
    return OfHit(true, Type, Getter);
}
FProbe Taking(auto Getter, auto... Arguments) {
    return OfHit(false, NormalAttack, Getter, Arguments...);
}

/// By how much the action changes what is read, with everyone at half health.
FProbe After(std::function<void(FFight&)> Action, FProbe Read) {
    // The result is itself a difference, so Measure compares two differences. A plain strike takes
    // 100 from the foe; with a boost of a half it takes 150, and the row expects 50. What an
    // earlier probe left behind cancels out, as long as it does not alter what the action does.
    return [=](FFight& Fight) {
        for (const bool bPlayer : {true, false}) {
            // Half health leaves room both ways: a heal is not cut off at full health, and a
            // strike of 100, even doubled, knocks nobody out. It is set again for each probe, or
            // the second would start from what the first one left.
            for (FFighter* Fighter : Fight.Mode().GetTeamList(bPlayer)) Fighter->SetHealth(500);
            // These three points also bound the PowerSteal row, which asks for 8 but gains the 3
            // that the foes have.
            Fight.Mode().SetCurrentPower(bPlayer, 3.0f);
        }
        const float Before = Read(Fight);
        Action(Fight);
        return Read(Fight) - Before;
    };
}

void HeroStrikes(FFight& Fight) {
    Fight.Strike(Fight.Hero());
}
void FoeStrikes(FFight& Fight) {
    Fight.Strike(Fight.Foe());
}
void HeroStrikesStunned(FFight& Fight) {
    Fight.Foe().SetStunned(5.0f);
    HeroStrikes(Fight);
}
void TwoSecondsPass(FFight& Fight) {
    // A little over two seconds, so that what falls due at the two-second mark is included. At 1%
    // of 1000 health a second, the DOT row loses 20.
    Fight.Run(2.1f);
}
/// A critical hit, then a second in which what the hero deals is critical or not.
auto HeroCritsAndASecondPasses(bool bStillCritical) {
    return [=](FFight& Fight) {
        // Set on each call, because an earlier call may have left the chance at 0.
        Fight.Hero().CriticalHitChance = 1.0f;
        HeroStrikes(Fight);
        // Changed after the strike, so it decides about the burn that follows and not about the
        // hit that started it.
        Fight.Hero().CriticalHitChance = bStillCritical ? 1.0f : 0.0f;
        Fight.Run(1.1f);
    };
}
void HeroTagsIn(FFight& Fight) {
    // Calls the buffs' own handlers without a real swap, so the hero stays in the fight and can be
    // read again.
    Fight.Hero().ForEachComponent<UBuffComponent>(std::mem_fn(&UBuffComponent::OnSwapIn));
}
void HeroTagsOut(FFight& Fight) {
    Fight.Hero().ForEachComponent<UBuffComponent>(std::mem_fn(&UBuffComponent::OnSwapOut));
}
auto HeroStrikesWith(ECombatAttackType Type, UClass* DamageType = UDamageTypeMelee::StaticClass()) {
    return [=](FFight& Fight) { Fight.Strike(Fight.Hero(), Type, DamageType); };
}

const FProbe HeroHealth = [](FFight& Fight) { return float(Fight.Hero().Health); };
// Negated so that damage raises the reading: health falling from 500 to 400 moves it from -500 to
// -400, a change of 100.
const FProbe FoeLoss = [](FFight& Fight) { return -float(Fight.Foe().Health); };
const FProbe BenchLoss = [](FFight& Fight) { return -float(Fight.Foe().GetTeammates()[0]->Health); };
const FProbe Power = [](FFight& Fight) { return Fight.Mode().GetCurrentPower(true); };
const FProbe PowerRate = [](FFight& Fight) { return Fight.Mode().GetPower(true)->GetPowerGenMultiplier(); };
const FProbe FoeLacksSpecial = [](FFight& Fight) { return float(Fight.Foe().IsAttackTypeDisabled(SpecialAttack1)); };
const FProbe CanSwap = [](FFight& Fight) { return float(Fight.Mode().CanSwapCharacter(&Fight.Hero(), false)); };
const FProbe FoeDOT = [](FFight& Fight) {
    float Total = 0.0f;
    Fight.Foe().ForEachComponent<UDOTComponent>([&](UDOTComponent& Effect) { Total += Effect.GetTotalAmount(); });
    return Total;
};
// After copies the probe it is given, so FoeLoss and HeroHealth must be defined above these two
// lines. Objects at namespace scope are initialised from top to bottom within a file, and a copy
// taken earlier would be of one not yet constructed.
const FProbe Dealt = After(HeroStrikes, FoeLoss);
const FProbe Kept = After(FoeStrikes, HeroHealth);

// Percentages are of the strike's 100 points: 0.25 gives 25. Fractions of a point come out whole:
// 20.5 more attack reads as 21, and a shield of 10.5 returns 11. The health ranges are tested at
// their edge, since After puts everyone at exactly half: the exclusive bound of 0.5 shuts the foe
// out and its row expects 0, while the inclusive one lets the hero in and its row expects 7.
const std::vector<FCase> Effects{
    {"BasicStatBoost", "'StatToBoost':'Attack','BaseEffect':20.5", Reads(&FFighter::GetAttack), 21},
    {"BasicStatBoost", "'StatToBoost':'Defense','BaseEffect':0.2", Taking(&FFighter::GetDefense), 0.2f},
    {"StatBoostOnTagIn", "'StatToBoost':'Defense','BaseEffect':0.2,'BaseDuration':3",
     After(HeroTagsIn, Taking(&FFighter::GetDefense)), 0.2f},
    {"DamageBoost", "'bIsPercentBoost':true,'BaseEffect':0.5", Dealt, 50},
    {"DamageBoost", "'BaseEffect':7,'AttackTypes':['JumpAttack']", After(HeroStrikesWith(JumpAttack), FoeLoss), 7},
    {"DamageBoost", "'BaseEffect':7,'AttackTypes':['JumpAttack']", Dealt, 0},
    {"DamageBoost", "'BaseEffect':7,'GameModes':['Arena']", Dealt, 0},
    {"DamageBoost", "'BaseEffect':7,'OpponentDistance':900", Dealt, 0},
    {"DamageBoost", "'BaseEffect':7,'OpponentHealthRange':{'UpperBound':{'Type':'Exclusive','Value':0.5}}", Dealt, 0},
    {"AttackAdvanced", "'BaseEffect':7,'SelfHealthRange':{'UpperBound':{'Type':'Inclusive','Value':0.5}}", Dealt, 7},
    {"AttackAdvanced", "'BaseEffect':7,'bAgainstMaleCharacters':false", Dealt, 0},
    {"ClassVClassDamage", "'BaseEffect':0.25",
     [](FFight& Fight) {
         Fight.Foe().CharacterClass = ECharacterCardClasses::Magic;
         return Dealt(Fight);
     },
     25},
    {"DOTDamage", "'bIsPercentBoost':true,'BaseEffect':0.5",
     After(
         [](FFight& Fight) {
             // Each probe adds a further DOT of 40, and no time passes in which it could burn off.
             // After counts what this call added: 40 without the effect and 60 with it, a change
             // of 20.
             Fight.Foe().AddDOT({.Duration = 4, .CustomDamage = 40, .DoNotScaleDamage = true}, &Fight.Hero());
         },
         FoeDOT),
     20},
    {"ArmorPierceChance", "'BaseEffect':1",
     [](FFight& Fight) {
         // A defence of a half lets 50 of the 100 points through. The pierce, certain at a chance
         // of 1, brings back the other 50.
         Fight.Foe().Defense = 0.5f;
         return Dealt(Fight);
     },
     50},
    {"Unblockable", "'BaseEffect':1", Giving(&FFighter::CanMakeHitUnblockable), 1},
    {"CritChanceAdvanced", "'BaseEffect':0.2,'AttackTypes':['LowAttack']", Giving(&FFighter::GetCritChance, LowAttack),
     0.2f},
    {"CritDamage", "'BaseEffect':0.5", Giving(&FFighter::GetCritMultiplier), 0.5f},
    {"StunChance", "'BaseEffect':0.3", Giving(&FFighter::GetStunChance), 0.3f},
    {"DamageAllOnAttack", "'BaseEffect':1,'PercentageDamageToOthers':0.25", After(HeroStrikes, BenchLoss), 25},

    {"DamageMitigation", "'bIsPercentBoost':true,'BaseEffect':0.25", Kept, 25},
    {"AdditionalBlockMitigation", "'BaseEffect':0.1", Taking(&FFighter::GetBlockDamageReduction, false), 0.1f},
    {"BlockEffectivenessChance", "'BaseEffect':1,'BlockDamagePercentage':0.2",
     Taking(&FFighter::GetBlockDamageReduction, false), 0.2f},
    {"DamageShield", "'BaseEffect':10.5", After(FoeStrikes, FoeLoss), 11},
    {"DamageShield", "'bIsPercentBoost':true,'BaseEffect':0.25", After(FoeStrikes, FoeLoss), 25},
    {"ReflectOnHit", "'BaseEffect':1,'DamageReflectionPercent':0.25", After(FoeStrikes, FoeLoss), 25},
    {"Shielded", "'ShieldType':'AbsorbDamage','BaseEffect':30", Kept, 30},
    {"Shielded", "'ShieldType':'Timed','BaseEffect':3", Taking(&FFighter::IsShieldedAgainstHit), 1},
    {"UnhittableChance", "'BaseEffect':0.3", Taking(&FFighter::GetUnhittableChance), 0.3f},
    {"UnhittableOnFirstAttack", "'BaseEffect':1,'AttackTypes':['NormalAttack']",
     Taking(&FFighter::IsShieldedAgainstHit), 1},
    {"VictimCritMultiplier", "'BaseEffect':0.3", Taking(&FFighter::GetCritDamageReduction), 0.3f},
    {"CritResistance", "'BaseEffect':0.3", Taking(&FFighter::GetCritResistance), 0.3f},
    {"DOTResistance", "'BaseEffect':0.3", Taking(&FFighter::GetDOTResistance), 0.3f},
    {"PowerDrainResistance", "'BaseEffect':0.3", Taking(&FFighter::GetPowerDrainResistance), 0.3f},
    {"StunResistance", "'BaseEffect':0.3", Taking(&FFighter::GetStunResistance), 0.3f},
    {"CritImmunity", "", Taking(&FFighter::IsCritPreventedByBuff), 1},
    {"DOTImmunity", "", Reads(&FFighter::IsDOTImmune, FDOTDefinition(), nullptr), 1},
    {"PowerDrainImmunity", "", Reads(&FFighter::IsPowerDrainImmune), 1},
    {"StunImmunity", "", Reads(&FFighter::IsStunImmune, FCombatDamageEvent(), nullptr), 1},
    {"UnblockableImmunity", "", Taking(&FFighter::ResistsUnblockable), 1},

    {"DisableAttacks", "'BaseEffect':5,'AttacksDisabled':['LowAttack']",
     Reads(&FFighter::IsAttackTypeDisabled, LowAttack), 1},
    {"DisableBlock", "", Reads(&FFighter::IsBlockDisabled), 1},
    {"DisableSwap", "", Reads(&FFighter::IsSwapDisabledByBuff), 1},
    {"DisableSpecialsOnAttack", "'BaseEffect':1,'DisableDuration':3,'SpecialsDisabled':['SpecialAttack1']",
     After(HeroStrikes, FoeLacksSpecial), 1},

    {"DamageDoneToHealth", "'BaseEffect':1,'PercentageDamageToHealth':0.25", After(HeroStrikes, HeroHealth), 25},
    {"DamageTakenToHealth", "'BaseEffect':0.25,'ToHealthChance':1", Kept, 50},
    {"HealOnAttack", "'BaseEffect':15,'ChanceToHeal':1",
     After([](FFight& Fight) { HeroStrikes(Fight), HeroStrikes(Fight); }, HeroHealth), 30},
    {"HealOnTagOut", "'bIsPercentBoost':true,'BaseEffect':0.1,'ChanceToHeal':7", After(HeroTagsOut, HeroHealth), 100},
    {"HealingEffectivenessBoost", "'BaseEffect':0.5", Reads(&FFighter::GetHealAmount, HealMask::HealerBuffs, 10.0f), 5},
    {"HealthRegen", "'BaseEffect':0.02,'bActiveRegen':true", Reads(&FFighter::GetHealthRegenRate), 0.02f},

    {"PowerGenRate", "'BaseEffect':0.5", After(HeroTagsIn, PowerRate), 0.5f},
    {"PowerGenChanceOnAttack", "'BaseEffect':1,'PowerToAdd':2,'AttackTypes':['NormalAttack']",
     After(HeroStrikes, Power), 2},
    {"PowerDrainBoostChance", "'BaseEffect':1,'PowerDrainBoostPercentage':0.5",
     Giving(&FFighter::GetPowerDrainMultiplier), 0.5f},
    {"PowerSteal", "'BaseEffect':1,'SpecificPowerStolen':[8],'OnSwapIn':true", After(HeroTagsIn, Power), 3},
    {"SpecialCost", "'BaseEffect':2",
     [](FFight& Fight) {
         // The base cost is set anew for each reading, so the two read 3 and then 5.
         Fight.Hero().SetSpecialPowerCost(ESpecialAbilities::SPECIAL1, 3);
         return float(Fight.Hero().GetSpecialPowerCost(SpecialAttack1));
     },
     2},
};

// These act on the whole fight, so some rows check who is left out: a bonus for 'AI', 'Boss' or
// the class 'Magic' leaves the hero's number alone. The two thresholds mark an edge: a hit of 100
// is under 101 and costs 1 point where it had cost 100, but it is not under 100 and then costs the
// full 100. StartingPower asks for 99 and gains 10, read through floor so that a fraction of a
// point does not matter.
const std::vector<FCase> Modifiers{
    {"AttackBonus", "'AttackBonus':0.5", Reads(&FFighter::GetAttack), 50},
    {"AttackBonus", "'AttackBonus':0.5,'WhoIsAffected':'AI'", Reads(&FFighter::GetAttack), 0},
    {"AttackBonus", "'AttackBonus':0.5,'ClassesAffected':['Magic']", Reads(&FFighter::GetAttack), 0},
    {"DefenseBonus", "'DefenseBonus':0.2", Taking(&FFighter::GetDefense), 0.2f},
    {"CritChanceBonus", "'CritChanceBonus':0.2", Giving(&FFighter::GetCritChance), 0.2f},
    {"CritMultiplierBonus", "'CritMultiplierBonus':0.5", Giving(&FFighter::GetCritMultiplier), 0.5f},
    {"FastAttackChanceBonus", "'FastAttackChanceBonus':0.2", Giving(&FFighter::GetFastAttackChance), 0.2f},
    {"LethalAttackChanceBonus", "'LethalAttackChanceBonus':0.2", Giving(&FFighter::GetLethalChance, SpecialAttack1),
     0.2f},
    {"LethalAttackMultiplierBonus", "'LethalAttackMultiplierBonus':0.5",
     Giving(&FFighter::GetLethalMultiplier, SpecialAttack1), 0.5f},
    {"Damage", "'DamagePercentIncrease':0.25,'AttacksBuffed':['NormalAttack']", Dealt, 25},
    {"DamageReduction", "'DamageReductionPercent':0.25", Dealt, -25},
    {"ProjectileDamage", "'ProjectileDamagePercentIncrease':0.25",
     After(HeroStrikesWith(NormalAttack, UDamageTypeProjectile::StaticClass()), FoeLoss), 25},
    {"DOTDamage", "'DOTDamagePercentIncrease':0.25",
     After(HeroStrikesWith(None, UDamageTypeDOT::StaticClass()), FoeLoss), 25},
    {"SplashDamage", "", After(HeroStrikes, BenchLoss), 25},
    // Each burn lands whole at once. One that is critical itself lands doubled, and starts no other.
    {"ApplyDOTOnCrit", "'Damage':40,'Duration':4", After(HeroCritsAndASecondPasses(false), FoeLoss), 40},
    {"ApplyDOTOnCrit", "'Damage':40,'Duration':4", After(HeroCritsAndASecondPasses(true), FoeLoss), 80},
    // The modifier's time is the buff's: a crit after it burns nothing.
    {"ApplyDOTOnCrit", "'Damage':40,'Duration':4",
     After(
         [](FFight& Fight) {
             // The modifier is applied between the two probes, so its 4 seconds run from the start
             // of the second one, and 4.1 is just past them.
             Fight.Run(4.1f);
             HeroCritsAndASecondPasses(false)(Fight);
         },
         FoeLoss),
     0},
    {"LifeSteal", "'PercentDamageToHealth':0.25,'ChanceToTrigger':1", After(HeroStrikes, HeroHealth), 25},
    {"HealthRegen", "'AdditionalHealthRegenRate':{'Active':0.01}", Reads(&FFighter::GetHealthRegenRate), 0.01f},
    {"NegateUnderThreshold", "'DamageThreshold':101", Kept, 99},
    {"NegateUnderThreshold", "'DamageThreshold':100", Kept, 0},
    {"DOTResistance", "'DOTResistance':0.3", Taking(&FFighter::GetDOTResistance), 0.3f},
    {"LethalAttackResistance", "'LethalResistance':0.3", Taking(&FFighter::GetLethalResistance), 0.3f},
    {"CritResistance", "'CritResistance':0.3", Taking(&FFighter::GetCritResistance), 0.3f},
    {"StunChanceIncrease", "'StunChanceIncrease':0.3", Giving(&FFighter::GetStunChance), 0.3f},
    {"StunDurationIncrease", "'StunDurationIncrease':2", Giving(&FFighter::GetStunDurationBonus), 2},
    {"IncreasedDamageToStunnedEnemy", "'DamagePercentIncrease':0.5", After(HeroStrikesStunned, FoeLoss), 50},
    {"IncreasedDamageToStunnedEnemy", "'DamagePercentIncrease':0.5", Dealt, 0},
    {"CritStunnedEnemy", "", After(HeroStrikesStunned, FoeLoss), 100},
    {"AddDOTToStunnedEnemy", "'DOTDamage':40,'DOTDuration':4",
     After([](FFight& Fight) { HeroStrikesStunned(Fight), HeroStrikesStunned(Fight); }, FoeDOT), 40},
    {"DisableAttacksOnStunnedEnemy", "'Duration':3,'AttacksDisabled':['SpecialAttack1']",
     After(HeroStrikesStunned, FoeLacksSpecial), 1},
    {"DisableSpecials", "'SpecialsDisabled':['SpecialAttack1']", FoeLacksSpecial, 1},
    {"AutoSwap", "'MinTime':5,'MaxTime':9", CanSwap, -1},
    {"NoTagging", "'WhoIsAffected':'Player'", CanSwap, -1},
    {"CountDown", "'BattleLength':90", [](FFight& Fight) { return Fight.Mode().FightTimeRemaining; }, 90},
    {"PowerGen", "'PowerGenPercent':0.5", PowerRate, 0.5f},
    {"PowerGen", "'PowerGenPercent':0.5,'WhoIsAffected':'Boss'", PowerRate, 0},
    {"StartingPower", "'StartingPower':99", [](FFight& Fight) { return std::floor(Power(Fight)); }, 10},
    {"DisallowMisc", "'DisablePassives':true", Reads(&FFighter::GetPassivesEnabled), -1},
    {"DOT", "'PctPerSecond':0.01", After(TwoSecondsPass, HeroHealth), -20},
    {"HOT", "'PercentOfHealthPerSecond':0.05", After(TwoSecondsPass, HeroHealth), 20},
};

// A class that cannot be made throws in MakeFromJson, so the result can be used at once.
UFightModifierBase* MakeModifier(std::string_view Class, std::string_view Members) {
    return MakeFromJson<UFightModifierBase>("FightModifier_", Class, Members);
}

// Probes, applies, probes again, and compares the difference with the row's Change. A row that is
// off does not stop the rest, and its class and members are printed to tell it from others of the
// same class.
void Measure(const std::vector<FCase>& Cases, const std::function<void(FFight&, const FCase&)>& Apply) {
    for (const FCase& Case : Cases) {
        // A new fight for each row, so that no effect carries over into the next one.
        FFight Fight;
        const float Before = Case.Probe(Fight);
        Apply(Fight, Case);
        EXPECT_NEAR(Case.Probe(Fight) - Before, Case.Change, 0.001f) << Case.Class << " " << Case.Members;
    }
}

void ExpectComplete(const FText& Text, std::string_view Of) {
    // The pattern has to match the whole text: at least one lower-case letter and no brace
    // anywhere. An empty text fails, and so does one like "Deals {Amount} damage", whose value was
    // not filled in.
    EXPECT_THAT(Text.ToString(), testing::MatchesRegex("[^{}]*[a-z][^{}]*")) << Of;
}

}  // namespace

TEST(Effects, EachDefinitionChangesItsNumber) {
    Measure(Effects, [](FFight& Fight, const FCase& Case) { Fight.Give(Case.Class, Case.Members); });
}

TEST(Effects, EachFightModifierChangesItsNumber) {
    Measure(Modifiers, [](FFight& Fight, const FCase& Case) {
        MakeModifier(Case.Class, Case.Members)->ApplyToGameMode(&Fight.Mode());
    });
}

TEST(Effects, AChanceOfAHitsEffectPassesADrawEqualToIt) {
    FFight Fight;
    Fight.Give("Unblockable", "'BaseEffect':0.5");
    // Loaded after the effect is given, so that the set-up uses up none of the three draws. Each
    // reading below takes one: 0.5 against a chance of 0.5 passes, twice, and 0.51 does not.
    const FLoadedDice Dice({0.5f, 0.5f, 0.51f});
    EXPECT_EQ(Giving(&FFighter::CanMakeHitUnblockable)(Fight), 1);
    EXPECT_EQ(Giving(&FFighter::CanMakeHitUnblockable)(Fight), 1);
    EXPECT_EQ(Giving(&FFighter::CanMakeHitUnblockable)(Fight), 0);
}

TEST(Effects, AccountEffectsAndFightModifiersBelongToTheWorldBeingPlayed) {
    FFight Fight;
    // No world or owner is handed over here, so the new object has to find the running fight's
    // world by itself.
    EXPECT_EQ(MakeFromJson<UAccountEffectDefinition>("AccountEffectDefinition_", "Shards", "")->GetWorld(),
              &Fight.World());
    EXPECT_EQ(MakeModifier("DOT", "")->GetWorld(), &Fight.World());
}

TEST(Effects, TheLastBareHandsRuleDecidesForItsSides) {
    FOfflineGame Game;
    UPersistentGameData& Next = UPersistentGameData::Get();
    // Each rule writes all the switches of the sides it covers, off as well as on. The first takes
    // the player's gear away; the second names no side and so covers both, and since it does not
    // disable gear, it gives it back.
    Next.AddFightModifiers({MakeModifier("DisallowMisc", "'DisableGear':true,'WhoIsAffected':'Player'"),
                            MakeModifier("DisallowMisc", "'DisableHealing':true")});
    EXPECT_FALSE(Next.GlobalFightModifiers.PlayerGearDisabled) << "the second rule, for both sides, allows gear";
    EXPECT_TRUE(Next.GlobalFightModifiers.PlayerHealingDisabled);
    EXPECT_TRUE(Next.GlobalFightModifiers.AIHealingDisabled);
    EXPECT_FALSE(Next.GlobalFightModifiers.AIGearDisabled);

    // A later batch runs every stored rule again, in order, so the last one still decides.
    Next.AddFightModifiers({MakeModifier("DisallowMisc", "'DisableGear':true,'WhoIsAffected':'AI'")});
    EXPECT_TRUE(Next.GlobalFightModifiers.AIGearDisabled);
    // The new rule covers the AI alone and speaks only of gear, so the AI's healing is allowed
    // again, while the player's stays as the second rule left it.
    EXPECT_FALSE(Next.GlobalFightModifiers.AIHealingDisabled);
    EXPECT_TRUE(Next.GlobalFightModifiers.PlayerHealingDisabled);
}

TEST(EffectTexts, NoneIsMissingOrKeepsAPlaceholder) {
    FOfflineGame Game;
    std::vector<FCase> Described = Effects;
    for (const char* Class :
         {"XP", "GearRewardChance", "RemoteCreditRewards", "PowerDrain", "StunDuration", "VeyricBPassive",
          "TarnexBPassive", "QuessaBPassive", "BrakkusBPassive", "PirouelAPassive", "PirouelBPassive",
          "PirouelSurprise", "GaunwickAPassive", "AmaraelBPassive", "Shielded"}) {
        // These rows serve the texts alone: their probe is empty, and calling it, as Measure does,
        // would throw. That is why they go into a copy and not into Effects.
        Described.push_back({Class, "", {}, 0});
    }
    Described.push_back({"DisableAttacksHazard", "'AttacksDisabled':['SuperMove']", {}, 0});
    Described.push_back({"Shielded", "'ShieldType':'AbsorbDamage','bIsPercentBoost':true", {}, 0});

    for (const FCase& Case : Described) {
        UCharacterEffectDefinition* Effect = MakeEffect(Case.Class, Case.Members);
        // Makes level 2 differ from level 1, so that the level-up text has a change to show.
        // Without one it can fall back to a single value, as CritDamage does in the next test.
        Effect->PerLevelChange = 1.0f;
        ExpectComplete(Effect->GetDescriptionText(1, nullptr), Case.Class);
        ExpectComplete(Effect->GetLevelUpDescriptionText(1, 2, nullptr), Case.Class);
    }
    for (const FCase& Case : Modifiers) {
        // Built without the row's members, so the name and description must be complete from the
        // defaults too.
        ExpectComplete(MakeModifier(Case.Class, "")->GetModifierName(), Case.Class);
        ExpectComplete(MakeModifier(Case.Class, "")->GetModifierDescription(), Case.Class);
    }
}

TEST(EffectTexts, ShowTheValuesOfTheirLevels) {
    FOfflineGame Game;
    const auto Describe = [](const char* Class, const char* Members, int32 Level, UCharacterCardData* Card = nullptr) {
        return MakeEffect(Class, Members)->GetDescriptionText(Level, Card).ToString();
    };
    const auto LevelUp = [](const char* Class, const char* Members) {
        return MakeEffect(Class, Members)->GetLevelUpDescriptionText(1, 2, nullptr).ToString();
    };
    auto* Card = NewObject<UCharacterCardData>(nullptr);
    // Three quarters of 1990 is 1492.5, which the bonus damage text below shows as 1,492.
    Card->Attack = 1990;

    // Level 9 lies beyond the list's two entries, so the last one, 0.155, still holds and reads as
    // 15.5%.
    EXPECT_EQ(Describe("BasicStatBoost",
                       "'StatToBoost':'Defense','WhoIsAffected':'MyTeam','SpecificPerLevelChange':[0.1,0.155]", 9),
              "Team: +15.5% Defense");
    EXPECT_EQ(Describe("DamageBoost",
                       "'bIsPercentBoost':true,'BaseEffect':0.75,'GameModes':['Arena','Raid'],'AttackTypes':['"
                       "NormalAttack','TagAttack']",
                       1, Card),
              "1,492 bonus damage for Basic & Tag attacks in Arena & Raid");
    EXPECT_EQ(Describe("SpecialCost", "'BaseEffect':-1", 1), "-1 power cost of specials");
    // With no attacks listed there is nothing to describe, so the text is empty.
    EXPECT_EQ(Describe("DisableAttacks", "'BaseEffect':5", 1), "");
    // The chance is the same at both levels and is shown once. The reflection goes from 0.2 to 0.2
    // + 0.05, so it gets an arrow from 20% to 25%.
    EXPECT_EQ(LevelUp("ReflectOnHit", "'BaseEffect':0.1,'DamageReflectionPercent':0.2,'ReflectionPerLevelChange':0.05"),
              "10% chance\nDamage reflected 20% → 25%");
    EXPECT_EQ(LevelUp("CritDamage", "'BaseEffect':0.5"), "+50% critical hit damage");
}
