/*
 * Checks the figures that the character library works out from game data written as JSON: attack,
 * health, threat, shard counts, prices and upgrade notices. One hero row and one owned record, at
 * level 8 with two stars, run through most tests, so that the numbers of one test explain those of
 * the next. A card starts from the row's level and star growth, adds gear, set and talent effects,
 * and gets its threat from the result. Several tests change the game data in place, and the
 * library sees the change at its next call.
 */
#include <gmock/gmock.h>

#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Core/Clock.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Profile/OnlineGameDataManager.h"
#include "Store/Price.h"
#include "Support/Game/OfflineGame.h"

using testing::ElementsAre;
using enum ESpecialAbilities;

/// Gives its amounts once for each level.
class UPerLevelEffect : public UCharacterEffectDefinition {
    DECLARE_CLASS(UPerLevelEffect, UCharacterEffectDefinition)
public:
    int32 GetFlatAttackBoost(int32 Level) const override { return Attack * Level; }
    float GetPercentAttackBoost(int32 Level) const override { return AttackShare * Level; }
    float GetPercentHealthBoost(int32 Level) const override { return HealthShare * Level; }
    float GetFlatDefenseBoost(int32 Level) const override { return Defense * Level; }

    // Zero by default, so that an effect in the JSON gives just the boosts it names.
    int32 Attack = 0;
    float AttackShare = 0, HealthShare = 0, Defense = 0;
};

REFLECT(UPerLevelEffect) {
    // The JSON below fills the effects through these names.
    FIELDS(Attack, AttackShare, HealthShare, Defense);
}

namespace {

// Every fraction is a power of two, so the figures below are exact.
constexpr std::string_view GameData = R"({
  'GlobalGameData': {
    'CharacterData': {
      'MaxCharacterCardStarRating': 4, 'DefenseMaxCap': 0.75, 'RequiredXpToNextCharacterLevel': [50, 70],
      'StarRatingStatTable': [
        {'baseAttackScalar': 1, 'baseHealthScalar': 1, 'critScalar': 1, 'lethalScalar': 1,
         'attackScalarScalar': 1, 'healthScalarScalar': 1},
        {'baseAttackScalar': 1.5, 'baseHealthScalar': 2, 'critScalar': 2, 'lethalScalar': 2,
         'attackScalarScalar': 1.25, 'healthScalarScalar': 1.5}],
      'ShardGrowthTables': {'Normal': [10, 20, 30, 40]},
      'PromotionPriceTables': {'GoldPromotionPrices': [null, null, {'__type': 'CurrencyPrice', 'Amount': 900}]},
      'ThreatCalculation': {'AttackWeight': 2, 'HealthWeight': 0.5, 'Special1Weight': 0.5, 'Special2Weight': 0.25,
                            'Special3Weight': 0.125, 'SuperMoveWeight': 2, 'PassiveWeight': 1}},
    'Talents': {'RerollPrice': [null, {'__type': 'CurrencyPrice', 'Amount': 75}]},
    'Gear': {'RandomGearEffects': {'Epic': [{'__type': 'PerLevelEffect', 'EffectName': 'Tough', 'Defense': 0.125}]}}},
  'Characters': [{
    'uniqueKey': 'Hero', 'BaseCharacterType': 'Solenne', 'CharacterTier': 'Gold', 'Class': 'Magic',
    'Attack': 100, 'Health': 1000, 'AttackScalar': 10, 'HealthScalar': 50, 'Defense': 0.25, 'StartingStarLevel': 2,
    'ShardGrowth': 'Normal', 'CriticalHitPct': 0.125, 'FastAttackPct': 0.25, 'NumFastAttackHits': 9,
    'LethalAttackPct': 0.0625, 'LethalAttackMultiplier': 4, 'ThreatValueTraitsMultiplier': 1.5,
    'AIDefNames': ['A0', 'A1', 'A2', 'A3', 'A4', 'A5'],
    'GearSet': {'TwoPieceEffect': {'__type': 'PerLevelEffect', 'AttackShare': 0.5},
                'ThreePieceEffect': {'__type': 'PerLevelEffect', 'Attack': 1000}}}],
  'Gear': [
    {'__type': 'GearBaseStats', 'uniqueKey': 'Helm', 'gearSlot': 'Head', 'coreEffects': [
      {'__type': 'PerLevelEffect', 'Attack': 5}, {'__type': 'PerLevelEffect', 'Attack': 77, 'WhoIsAffected': 'EnemyTeam'}]},
    {'__type': 'GearBaseStats', 'uniqueKey': 'Robe', 'gearSlot': 'Torso', 'coreEffects': [
      {'__type': 'PerLevelEffect', 'Attack': 3}]}],
  'Talents': [{'__type': 'Talent', 'uniqueKey': 'Hardy', 'RareEffects': [{'__type': 'PerLevelEffect', 'HealthShare': 0.25}]}],
  'AIGearSets': [{'unique_key': 'Armed', 'data': {'slots': [
    {'gearName': 'Helm', 'level': 2}, {'gearName': 'Robe', 'level': 1, 'randomEffectNames': ['None']}]}}]
})";

class CharacterLibrary : public testing::Test {
protected:
    FOfflineGame Game{GameData};
    // Library and Hero refer into Game, so they must stay below it. Hero is the row itself and not
    // a copy: writing to it changes what the library reads.
    UCharacterLibrary& Library = *Game->m_CharacterLibrary;
    FCharacterBaseStats& Hero = Game.Data().Characters[0];
    // The levels belong to the three specials, then the passive (3), then the super move (1), as
    // the threat figures below show.
    FCharacterRecord Record{.ID = "Hero", .level = 8, .starRating = 2, .specialLevels = {4, 2, 8, 3, 1}};
};

// Attack is base times its star scalar, plus level times growth times the growth's scalar. At two
// stars that is 100 * 1.5 + 8 * 10 * 1.25 = 250, and health is 1000 * 2 + 8 * 50 * 1.5 = 2600. The
// star table has two rows, so three stars already lie past its end.
TEST_F(CharacterLibrary, GrowsAttackAndHealthWithLevelAndStars) {
    const struct {
        const char* What;
        int32 Stars, Attack, Health;
    } Cases[] = {
        {"one star", 1, 100 + 8 * 10, 1000 + 8 * 50},      {"two stars", 2, 150 + 100, 2000 + 600},
        {"locked means the starting stars", 0, 250, 2600}, {"past the table means its first row", 3, 180, 1400},
        {"so does a negative rating", -7, 180, 1400},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Library.CalculateAttack(Hero, 8, Case.Stars), Case.Attack) << Case.What;
        EXPECT_EQ(Library.CalculateHealth(Hero, 8, Case.Stars), Case.Health) << Case.What;
    }
    EXPECT_EQ(Library.CalculateAttack(Hero, 1, 2), 162) << "162.5 is cut off";

    // The hero now uses its own star table, which is empty, so attack is the plain 100 + 80.
    Hero.OverrideGlobalStarRatingStats = true;
    EXPECT_EQ(Library.CalculateAttack(Hero, 8, 2), 180) << "an empty table scales nothing";
}

TEST_F(CharacterLibrary, BareCardIgnoresTheRowsDefenseAndFastHits) {
    const UCharacterCardData* Card = Library.BuildCharacterCardData(Record, {});
    EXPECT_EQ(Card->BaseCharacterName, "Solenne");
    // The row has 0.25, but a player's card counts defense from effects alone.
    EXPECT_EQ(Card->Defense, 0);
    // The row's 0.125 doubled by the second star's scalar.
    EXPECT_EQ(Card->CritChance, 0.25f);
    // The growth table is read at the current star count: entry 2 of 10, 20, 30, 40.
    EXPECT_EQ(Card->ShardsToNextStar, 30);
    // Offense 500 * (0.5 + 1 + 0.25 + 0.25), skills 500 * (2 + 0.5 + 1 + 2 + 3), survival 1300; times 1.5.
    EXPECT_EQ(Card->ThreatValue, 9825);
    const std::vector<FGearRecord> NoGear;
    // The route from a record and an empty inventory must agree with the card built directly.
    EXPECT_EQ(Library.CalculateCharacterThreatValue(Record, &NoGear), 9825);
}

TEST_F(CharacterLibrary, CardSumsGearSetAndTalentEffects) {
    // GUIDs match without regard to case: GUID-1 finds guid-1. The spare robe is in no slot and
    // must add nothing.
    Record.gearSlots = {.Head = "GUID-1", .Legs = "guid-3", .Torso = "guid-2"};
    // Just the first talent counts: the second is not switched on, and the third names a talent
    // that does not exist.
    Record.talentSlots = {
        {{true, "Hardy", ETalentRarity::Rare}, {false, "Hardy", ETalentRarity::Rare}, {true, "Gone"}}};
    const std::vector<FGearRecord> Inventory = {
        {.GUID = "guid-1", .ID = "Helm", .level = 4, .randomEffectNames = {"Gone", "Tough"}, .New = true},
        {.GUID = "guid-2", .ID = "Robe", .level = 0},
        {.GUID = "guid-3", .ID = "Undefined", .level = 9},
        {.GUID = "spare", .ID = "Robe", .level = 9},
    };
    const TObjectPtr<UCharacterCardData> Card = Library.GetCharacterCardDataFromRecordsAndGear({Record}, Inventory)[0];

    // The level 0 robe adds nothing of its own, but completes the two-piece set; the undefined piece is no third.
    EXPECT_EQ(Card->Attack, 20 + 375);
    // One rare talent: 2600 * 1.25.
    EXPECT_EQ(Card->Health, 3250);
    // The random effect Tough gives 0.125 for each of the helm's four levels; the unknown name
    // beside it is passed over.
    EXPECT_EQ(Card->Defense, 0.5f);
    EXPECT_EQ(Card->NewGearCount, 1);
    EXPECT_EQ(Card->gearItems[0]->GUID, "guid-1");
    EXPECT_EQ(Card->gearItems[1]->GUID, "guid-2");
    // Offense 790 * 2, skills 790 * 8.5, survival 1625 / 0.5; times 1.5 is 17317.5.
    EXPECT_EQ(Card->ThreatValue, 17317);

    // The list is taken as worn, without a look at the record's GUIDs. 60 * 0.125 = 7.5 goes far
    // past the cap of 0.75, which also keeps the threat's division by 1 - defense away from zero.
    const std::vector<FGearRecord> Heavy = {{.ID = "Helm", .level = 60, .randomEffectNames = {"Tough"}}};
    EXPECT_EQ(Library.BuildCharacterCardData(Record, Heavy)->Defense, 0.75f) << "capped";
}

TEST_F(CharacterLibrary, OpponentCardTakesItsDifficultysLevelsAndGearSet) {
    // The set is asked for as ARMED and defined as Armed, so this lookup disregards case too.
    const auto Battle = FromJson<FBattleDefinition>(QuotedJson(R"({'EnergyCost': [3, 6, 9], 'AI': [{
      'AICharacterID': 'Hero', 'GearSetID': 'ARMED', 'AILevelsPerDifficulty': [{}, {}, {
        'CharacterLevel': 8, 'StarRating': 2, 'AdditionalAttack': 50, 'AdditionalHealth': 400, 'PassiveLevel': 3,
        'AIDifficulty': 'MAX'}]}]})"));
    // Difficulties count from 0, so 2 is the third entry of each list. The MAX difficulty picks
    // the last of the hero's six AI names.
    const FBattleData Hardest = MakeBattleData(Battle, 2, &Library);
    EXPECT_EQ(Hardest.EnergyCost, 9);
    EXPECT_TRUE(Hardest.Repeatable);
    EXPECT_EQ(Hardest.AI[0].AIDefName, "A5");
    // An index outside the lists, on either side, falls back to defaults instead of reading past
    // them.
    EXPECT_EQ(MakeBattleData(Battle, 3, &Library).EnergyCost, 0);
    EXPECT_EQ(MakeBattleData(Battle, -1, &Library).AI[0].CharacterLevel, 1);

    const UCharacterCardData* Card = Library.CreateAICharacterCardData(Hardest.AI[0]);
    // The helm gives 5 * 2 and the robe 3 * 1. The additional 50 counts as the character's own and
    // gets the set's share: (250 + 50) * 1.5 = 450.
    EXPECT_EQ(Card->Attack, 13 + 450) << "the three empty slots are no set pieces";
    EXPECT_EQ(Card->Health, 3000);
    // Unlike a player's card, an opponent's takes the row's defense.
    EXPECT_EQ(Card->Defense, 0.25f) << "shown, although the threat does without it";
    // Offense 926 * 2, skills 926 * (0.875 + 2 + 3), survival 1500; times 1.5 is 13188.375.
    EXPECT_EQ(Card->ThreatValue, 13188);
    EXPECT_EQ(Card->ShardsToNextStar, Library.GetShardsRequired(Hero, 2));
    EXPECT_FALSE(Library.CanPromoteCharacter(Card)) << "an opponent has no shards to spend";
}

// The strongest member weighs most, whatever the order given, and each share is cut off before
// adding. The pair fits weights of 1.25 and 0.75: 203 gives 253.75, counted as 253, and 101 gives
// 75.75, counted as 75. A member alone counts in full.
TEST_F(CharacterLibrary, WeighsATeamByRank) {
    const struct {
        std::vector<int32> Threats;
        int32 Total;
    } Cases[] = {
        {{}, 0},
        {{101}, 101},
        {{101, 203}, 253 + 75},
        {{101, 301, 201, 51}, 451 + 170 + 65 + 33},
    };
    for (auto Case : Cases) EXPECT_EQ(Library.CalculateTeamThreatValue(Case.Threats), Case.Total);
}

TEST_F(CharacterLibrary, LooksUpShardsExperienceAndPromotionsWithinTheirTables) {
    // The hero starts with two stars, so unlocking costs the first two entries of the growth table
    // together.
    EXPECT_EQ(Library.GetShardsToUnlock("Hero"), 10 + 20);
    EXPECT_EQ(Library.GetStarShardAmount("Hero"), 10) << "a second copy is worth the table's first entry";
    EXPECT_EQ(Library.GetShardsRequired(Hero, 3), 40);
    // -1 says that there is no such step, and callers must not take it for a price.
    EXPECT_EQ(Library.GetShardsRequired(Hero, 4), -1);
    EXPECT_EQ(Library.GetShardsRequired(Hero, -1), -1);
    EXPECT_EQ(Library.GetRequiredXPForLevel(2), 70);
    // Level 1 reads the first entry, so levels 1 and 2 are covered and others get 100. INT32_MIN
    // is there because subtracting one from it before the range check would overflow.
    for (const int32 Level : {INT32_MIN, 0, 3}) EXPECT_EQ(Library.GetRequiredXPForLevel(Level), 100);
    EXPECT_EQ(Library.GetPromotionPrice(Hero, 1)->Amount, 900);
    EXPECT_EQ(Library.GetPromotionPrice(Hero, 2), nullptr);

    // The data has no table for this growth, so both counts become -1. Compared plainly with the
    // shards owned, -1 would make the character free to unlock.
    Hero.ShardGrowth = EShardGrowth::Extreme;
    EXPECT_EQ(Library.GetShardsToUnlock("Hero"), -1);
    EXPECT_EQ(Library.GetStarShardAmount("Hero"), -1);
    EXPECT_FALSE(Library.CanUnlockCharacter(Library.GetDefaultCharacterCardData("Hero"))) << "no price is not free";
    EXPECT_EQ(Library.GetCharacterCardData("Stranger", nullptr), nullptr);
}

TEST_F(CharacterLibrary, KeepsSkillLookupsWithinTheirTables) {
    FGlobalGameData& Global = Game.Data().GlobalGameData;
    Global.Skills.Special2UpgradeData.front().DamageScale = 1;
    Global.Skills.Special2UpgradeData.back().DamageScale = 7;
    Global.Skills.SuperUpgradeData[0].DamageScale = 3;
    // The passive row gets a price and a 9, so the 0 expected below cannot come from an empty row.
    Global.Skills.PassiveUpgradeData[4] = {UCurrencyPrice::Create(ECurrencyType::SoftCurrency, 5), 9};

    EXPECT_EQ(Library.GetSkillDamageScale(SPECIAL2, 0), 1);
    EXPECT_EQ(Library.GetSkillDamageScale(SPECIAL2, 75), 7);
    EXPECT_EQ(Library.GetSkillDamageScale(SUPER, 4), 3);
    EXPECT_EQ(Library.GetSkillDamageScale(PASSIVE, 5), 0);
    EXPECT_EQ(Library.GetSkillLevelData(PASSIVE, 4)->Amount, 5);

    // The table still holds row 4, but a highest level of 4 makes it unreachable. The super move
    // has a row 0 and no row 1.
    Global.CharacterData.MaxSkillLevel.fill(4);
    EXPECT_EQ(Library.GetSkillLevelData(PASSIVE, 4), nullptr);
    for (const int32 Row : {-1, 1}) EXPECT_EQ(Library.GetSkillLevelData(SUPER, Row), nullptr);
}

TEST_F(CharacterLibrary, FirstTalentRerollOfTheLocalDayIsFree) {
    // 23:00 UTC with two hours added is 01:00 on 10 March, so the local day is already the 10th.
    FManualClock Clock(FDateTime(2024, 3, 9, 23), FTimespan::FromHours(2));
    const TServiceOverride<IClock> Override(Clock);

    // Stored days are read as they stand. Shifted by two hours, 22:00 on the 9th would fall on the
    // 10th, and this reroll would no longer be free.
    Record.lastTwoTalentRerollUTCDays = {FDateTime(2024, 3, 9), FDateTime(2024, 3, 9, 22)};
    EXPECT_EQ(Library.GetTalentRerollPrice(Record)->Amount, 0);
    // One reroll on the local day moves the price on to the table's second entry, 75.
    Record.lastTwoTalentRerollUTCDays[1] = FDateTime(2024, 3, 10);
    EXPECT_EQ(Library.GetTalentRerollPrice(Record)->Amount, 75);
}

TEST_F(CharacterLibrary, AnnouncesOnlyWhatHasJustBecomeReady) {
    std::vector<int32> Announced;
    Library.OnCharacterUpgradeAvailable.Add(
        [&](const FCharacterBaseStats&, const FCharacterRecord& Ready) { Announced.push_back(Ready.shards); });

    // Ready from the start; spent; ready to unlock; still ready; unlocked and ready to promote; at the last star.
    const std::pair<int32, int32> StarsAndShards[] = {{0, 99}, {0, 29}, {0, 30}, {0, 31}, {2, 32}, {4, 500}};
    for (const auto& [Stars, Shards] : StarsAndShards) {
        Library.AnnounceUpgrades({{.ID = "Hero", .starRating = Stars, .shards = Shards}});
    }
    EXPECT_THAT(Announced, ElementsAre(30, 32));
}

}  // namespace
