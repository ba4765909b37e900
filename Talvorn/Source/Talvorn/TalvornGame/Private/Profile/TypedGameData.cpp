// From the cached JSON records to the typed ones that the game reads.

#include "App/PerformanceSystem.h"
#include "Profile/OnlineGameDataManager.h"
#include "Store/StoreItemData.h"

REFLECT(UOnlineGameDataManagerPrivateImp) {
    // The typed counterparts of the cached records, split over two lists. RebuildTypedData refills
    // them from an FOnlineDataContainer.
    FIELDS(OrvexEnvironment, GlobalGameData, StoryModeData, CampaignModeData, RemoteMissions, ResourceMissionsData,
           Challenges, ChallengeTemplates, LeagueRaidTemplates, LeagueRaidTactics, LeaguePerkTrees, LeaguePerks);
    FIELDS(ArenaSeasons, ArenaSeasonTemplates, Characters, CharacterSkills, Gear, AIGearSets, AIBehaviorDefinitions,
           Talents, StoreItems, LootTables, DailyBonusCalendars, Promotions, PromotionTemplates);
}

namespace {

/// Records that cannot be converted leave no entry, here and below.
template <class T>
void RebuildStructs(std::vector<T>& Structs, const FOnlineDataList& Records, EDataSource Source) {
    // Cleared first, so a rebuild replaces the old entries instead of adding duplicates to them.
    Structs.clear();
    for (const FOnlineData& Record : Records) {
        // A new Struct for each record keeps fields that one record lacks from inheriting the
        // values of the record before.
        if (T Struct; UOnlineGameDataManager::ConvertRecordToStruct(Record, Struct, Source))
            Structs.push_back(std::move(Struct));
    }
}

// The counterpart for records that become objects. A null result is dropped, so LinkSkills can
// follow the pointers in the list without checking them.
template <class T>
void RebuildObjects(std::vector<TObjectPtr<T>>& Objects, const FOnlineDataList& Records) {
    Objects.clear();
    for (const FOnlineData& Record : Records) {
        if (T* Object = UOnlineGameDataManager::ConvertRecordToObject<T>(Record)) Objects.push_back(Object);
    }
}

void PointAtExportedMaps(FCampaignModeData& CampaignMode) {
    for (FCampaign& Campaign : CampaignMode.Campaigns) {
        // Appending is not repeatable: "Arena" becomes "Arena_GAME", and a second pass would make
        // it "Arena_GAME_GAME". The function therefore counts on names that come fresh from the
        // record.
        for (FBattleDefinition& Battle : Campaign.BattleList) Battle.BattleData.MapName += "_GAME";
    }
}

/// Of several skills with one key, the last counts.
void LinkSkills(FCharacterBaseStats& Character, const std::vector<TObjectPtr<UCharacterSkill>>& Skills) {
    // The slot number indexes both arrays, so Skills needs at least as many slots as SkillNames.
    for (size_t Slot = 0; Slot < Character.SkillNames.size(); ++Slot) {
        // An unused slot is passed over before the search, so a skill with an empty key cannot
        // land in it.
        if (Character.SkillNames[Slot].IsNone()) continue;
        for (UCharacterSkill* Skill : Skills) {
            // No break here, which is what lets a later skill with the same key win. A name that
            // matches no skill leaves its slot as it was.
            if (Skill->uniqueKey == Character.SkillNames[Slot]) Character.Skills[Slot] = Skill;
        }
    }
}

}  // namespace

// Converts everything first and only then patches the results, since the last two steps work on
// converted data. The source given for each list has to fit its struct: root for types that
// declare the nested data or server_data level themselves, data for types that list the inner
// fields directly.
void UOnlineGameDataManager::RebuildTypedData(UOnlineGameDataManagerPrivateImp& Typed,
                                              const FOnlineDataContainer& Records) {
    using enum EDataSource;
    // Single records are converted straight into their existing struct, without the clearing that
    // the lists get.
    ConvertRecordToStruct(Records.m_GlobalGameData, Typed.GlobalGameData);
    ConvertRecordToStruct(Records.m_CampaignModeData, Typed.CampaignModeData);
    RebuildStructs(Typed.RemoteMissions, Records.m_RemoteMissions, data);
    ConvertRecordToStruct(Records.m_ResourceMissionsData, Typed.ResourceMissionsData);
    RebuildStructs(Typed.Challenges, Records.m_Challenges, root);
    RebuildStructs(Typed.ChallengeTemplates, Records.m_ChallengeTemplates, data);
    RebuildStructs(Typed.LeagueRaidTemplates, Records.m_LeagueRaidTemplates, root);
    RebuildStructs(Typed.LeagueRaidTactics, Records.m_LeagueRaidTactics, root);
    RebuildStructs(Typed.LeaguePerkTrees, Records.m_LeaguePerkTrees, root);
    RebuildStructs(Typed.LeaguePerks, Records.m_LeaguePerks, root);
    RebuildStructs(Typed.ArenaSeasons, Records.m_ArenaSeasons, root);
    RebuildStructs(Typed.ArenaSeasonTemplates, Records.m_ArenaSeasonTemplates, root);
    RebuildStructs(Typed.Characters, Records.m_Characters, data);
    // Makes new skill objects, so pointers from an earlier rebuild do not lead to the entries of
    // this list.
    RebuildObjects(Typed.CharacterSkills, Records.m_CharacterSkills);
    RebuildObjects(Typed.Gear, Records.m_Gear);
    RebuildStructs(Typed.AIGearSets, Records.m_AIGearSets, root);
    RebuildStructs(Typed.AIBehaviorDefinitions, Records.m_AIBehaviorDefinitions, data);
    RebuildObjects(Typed.Talents, Records.m_Talents);
    RebuildObjects(Typed.StoreItems, Records.m_StoreItems);
    RebuildStructs(Typed.LootTables, Records.m_LootTables, data);
    RebuildStructs(Typed.DailyBonusCalendars, Records.m_DailyBonusCalendar, data);
    RebuildStructs(Typed.PromotionTemplates, Records.m_PromotionTemplates, root);
    RebuildStructs(Typed.Promotions, Records.m_Promotions, root);

    // Has to follow the conversion of the campaign data above, which supplies the plain map names.
    if (!UPerformanceSystem::AreExportedMapsDisabled()) PointAtExportedMaps(Typed.CampaignModeData);
    // Needs both Characters and CharacterSkills complete. Linking before the skills were rebuilt
    // would leave the characters pointing at the previous objects.
    for (FCharacterBaseStats& Character : Typed.Characters) LinkSkills(Character, Typed.CharacterSkills);
}
