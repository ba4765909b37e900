/*
 * Checks how records are filled from JSON: what a field holds when its value is missing, unknown
 * or of the wrong kind, and how the conversions treat maps, lists and broken text. Each test
 * builds its own input and shares no state with the others.
 */
#include <gmock/gmock.h>

#include "Catalogue/Rewards.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/ProfileRecords.h"
#include "Profile/Records/GlobalGameData.h"
#include "Support/Client/Values.h"
#include "Support/Game/OfflineGame.h"

namespace {

TEST(GameDataRecords, KeepTheirDefaultsWhereTheDataIsSilentOrWrong) {
    // Keys match whatever their case, as 'maxaccountlevel' shows, and a list where a number
    // belongs leaves MaxGearLevel at its default.
    const auto Data = FromJson<FGlobalGameData>(QuotedJson(R"({
      'maxaccountlevel': 30, 'Gear': {'MaxGearLevel': []}, 'CharacterData': {'MaxSkillLevel': [7, 8, 9]},
      'AchievementData': {'AchievementArr': [{'Achievement': 'BuyChest'}, {'Achievement': 999}]},
      'DailyMissionData': {'DailyMissions': [{'Rewards': [{'__type': 'Reward_AccountXP'}, {'__type': 'Reward'}]}]}})"));

    EXPECT_EQ(Data.MaxAccountLevel, 30);
    EXPECT_EQ(Data.Gear.MaxGearLevel, 60);
    // The list overwrites from the front: three values replace the first three of five, and the
    // defaults 5 and 1 stay behind them.
    EXPECT_THAT(Data.CharacterData.MaxSkillLevel, testing::ElementsAre(7, 8, 9, 5, 1));
    EXPECT_EQ(Data.AchievementData.AchievementArr[0].Achievement, EAchievement::BuyChest);
    // 999 names no achievement, so the entry stays in the list with the default value.
    EXPECT_EQ(Data.AchievementData.AchievementArr[1].Achievement, EAchievement::CompleteArenaBattle);

    const FDailyMission& Mission = Data.DailyMissionData.DailyMissions[0];
    EXPECT_TRUE(Mission.Enabled);
    ASSERT_EQ(Mission.Rewards.size(), 2u);
    EXPECT_TRUE(Mission.Rewards[0]->IsA<UReward_AccountXP>());
    // A reward that cannot be made leaves a null in its place, so the list still has two entries
    // and later indices do not shift.
    EXPECT_FALSE(Mission.Rewards[1]) << "abstract";
}

TEST(StructConversion, ReadsMapsAndListsOfAReply) {
    const auto Reply = Tree("{'a': {'one': {'ID': 'Cap', 'level': 3}, 'many': [{'level': 1}, 7, {'level': 2}]}}");
    const orvex::ValueView View(Reply.get());
    const auto Levels = [](const std::vector<FGearRecord>& Records) {
        std::vector<int32> Result;
        for (const FGearRecord& Record : Records) Result.push_back(Record.level);
        return Result;
    };

    bool bFound = false;
    EXPECT_EQ(ConvertOrvexFieldToStruct<FGearRecord>(View, "a.one", &bFound).ID, "Cap");
    EXPECT_TRUE(bFound);
    // A list is no struct: the result is a default record, and the flag left true by the call
    // before is set back to false.
    EXPECT_EQ(ConvertOrvexFieldToStruct<FGearRecord>(View, "a.many", &bFound).level, 0);
    EXPECT_FALSE(bFound);

    const orvex::ValueView List(FOrvexValueUtils::GetList(View, "a.many"));
    // For [{1}, 7, {2}] the field version drops the 7, while the list version below keeps a
    // default record for it, so its indices match those of the JSON.
    EXPECT_EQ(Levels(ConvertOrvexFieldToStructArray<FGearRecord>(View, "a.many")), (std::vector{1, 2}));
    EXPECT_EQ(Levels(ConvertOrvexListToStructs<FGearRecord>(List)), (std::vector{1, 0, 2}));
    EXPECT_TRUE(ConvertOrvexListToStructs<FGearRecord>(View).empty());
    EXPECT_TRUE(ConvertOrvexValueToStruct<FGearRecord>(List).GUID.IsNone());
}

TEST(StructConversion, TextThatIsNoObjectChangesNothing) {
    FGearRecord Record{.level = 5};
    // One record goes through all four texts. The truncated one must not leave its level 1 behind,
    // and the last sets points without resetting level.
    for (const char* Text : {"", "{\"level\": 1", "[\"a\", \"b\", 1]", "{\"points\": 2}"})
        ParseJsonToStruct(Text, Record);
    EXPECT_EQ(Record.level, 5);
    EXPECT_EQ(Record.points, 2);
}

}  // namespace
