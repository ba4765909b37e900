/*
 * Checks how game data is cached, refreshed and turned into typed objects. The plain tests run the
 * static steps on containers made by hand: new records are merged, deleted ones removed, and typed
 * data rebuilt from a container. The refresh tests launch the game against a test back end and
 * look whether a mark left in the save slot survives, which tells a reuse of the slot from a full
 * download. The last tests check that the sample content fits the typed classes and that its
 * cross-references resolve.
 */
#include "Catalogue/CharacterLibrary.h"
#include "Core/Config.h"
#include "Core/Containers.h"
#include "Core/SaveSlots.h"
#include "Profile/OnlineGameDataManager.h"
#include "Support/Game/OnlineGame.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using FManager = UOnlineGameDataManager;

constexpr const char* RefreshPath = "/ssc/invoke/get_online_game_data";

/// Records written as "id:key", with spaces between them.
FOnlineDataList Records(std::string_view Text) {
    FOnlineDataList List;
    for (const FString& Word : Split(Text, " ")) {
        // Keep preserves the empty half of "1:" or ":a". Without it Halves could be one short, and
        // reading Halves[1] would run past its end.
        const std::vector<FString> Halves = Split(Word, ":", EEmptyParts::Keep);
        List.emplace_back().id = Halves[0];
        List.back().unique_key = Halves[1];
    }
    return List;
}

FString Show(const FOnlineDataList& List) {
    std::vector<FString> Words;
    for (const FOnlineData& Record : List) Words.push_back(Record.id + ":" + Record.unique_key);
    return Join(Words, " ");
}

/// A container as a reply brings it.
FOnlineDataContainer Received(std::string_view Members) {
    const FJsonObject Reply{
        {"m_OnlineDataContainerDiff", FJsonObject{{"m_NewOnlineDataContainer", QuotedJson(Members)}}}};
    return FGetOnlineDataContainerResponse::FromReply(Reply).m_OnlineDataContainerDiff.m_NewOnlineDataContainer;
}

TEST(CachedRecords, AreMergedAndRemovedByKeyOrId) {
    // Each case merges New into Cached and then removes Deleted, in that order, with the gear list
    // standing for the other kinds. When "2:a" is deleted, 1:a and 4:A go by key, whatever the
    // case of the letter, 2:b goes by id, and 3:c matches neither and stays.
    const struct {
        const char *What, *Cached, *New, *Deleted, *Expected;
    } Cases[] = {
        {"a key replaces in place, whatever the id and case", "1:a 2:b", "9:A", "", "9:A 2:b"},
        {"without keys the id decides", "x: y:", "Y: z:", "", "x: Y: z:"},
        {"one key is enough to tell equal ids apart", "1:", "1:a", "", "1: 1:a"},
        {"a record without an id is absent", "1:a", ":a :b", "", "1:a"},
        {"a record replaces one of the same reply", "", "1:a 2:a", "", "2:a"},
        {"a deletion takes both its key and its id", "1:a 2:b 3:c 4:A", "", "2:a", "3:c"},
        {"an empty key matches nothing", "1: 2: 3:c", "", "2:", "1: 3:c"},
    };
    for (const auto& Case : Cases) {
        FOnlineDataContainer Cached, New, Deleted;
        Cached.m_Gear = Records(Case.Cached);
        New.m_Gear = Records(Case.New);
        Deleted.m_Gear = Records(Case.Deleted);
        FManager::MergeNewRecords(Cached, New);
        FManager::RemoveDeletedRecords(Cached, Deleted);
        EXPECT_EQ(Show(Cached.m_Gear), Case.Expected) << Case.What;
    }
}

TEST(CachedRecords, OfEveryKindAreMergedAndTravelWithoutTheirContents) {
    const FJsonValue Record = QuotedJson("{'id':'1','data':{},'server_data':{}}");
    // A default container written as JSON names the kinds of record and shows which are lists and
    // which are single records. A new kind is thus covered without being named here, but the count
    // of 26 below has to change with it.
    const FJsonValue Kinds = ToJson(FOnlineDataContainer());
    FJsonObject Everything;
    for (const auto& [Kind, Empty] : Kinds.AsObject())
        Everything.Set(Kind, Empty.IsArray() ? FJsonValue(FJsonArray{Record}) : Record);

    FGetOnlineDataContainerRequest Request;
    FManager::MergeNewRecords(Request.m_OnlineDataContainer, Received(WriteJson(Everything)));
    // Merging an empty container must change nothing. The single records are the delicate ones:
    // one without an id has to count as absent, or it would overwrite the record just merged.
    FManager::MergeNewRecords(Request.m_OnlineDataContainer, {});

    const FJsonValue Body = Request.ToBody();
    ASSERT_EQ(Body["m_OnlineDataContainer"].AsObject().Num(), 26u);
    for (const auto& [Kind, Sent] : Body["m_OnlineDataContainer"].AsObject()) {
        EXPECT_EQ(Sent.IsArray() ? ValueAt(Sent.AsArray(), 0) : Sent,
                  QuotedJson("{'id':'1','unique_key':'','updated_at':'0001-01-01T00:00:00.000Z'}"))
            << Kind;
    }
}

TEST(TypedGameData, SkipsUnusableRecordsAndLinksTheRest) {
    // Two of the four characters are usable, as one has an array for its data and one is a bare 7;
    // the mistyped Attack does not cost 'A' its place. Three of the six skills remain, the later
    // Jab being the last of them.
    const FOnlineDataContainer Container = Received(R"({
        'm_Characters': [{'data':{'uniqueKey':'A', 'SkillNames':['jab','Jab','','Lost'], 'Attack':'much'}},
                         {'data':[]}, 7, {'data':{'uniqueKey':'C'}}],
        'm_CharacterSkills': [{'data':{'__type':'CharacterSkill', 'uniqueKey':'Jab', 'PowerCost':2}},
                              {'data':{'__type':'Talent'}}, {'data':{'__type':'Nothing'}}, {'data':{}},
                              {'data':{'__type':'CharacterSkill'}},
                              {'unique_key':'Jab', 'data':{'__type':'CharacterSkill', 'uniqueKey':'Jab'}}],
        'm_Challenges': [{'id':'c1', 'server_data':{'challenge_template_unique_key':'Trial'}}],
        'm_CampaignModeData': {'data':{'Campaigns':[{'BattleList':[{'BattleData':{'MapName':'Pit'}}]}]}}})");
    auto& Typed = *NewObject<UOnlineGameDataManagerPrivateImp>();
    const auto MapName = [&] { return Typed.CampaignModeData.Campaigns.at(0).BattleList.at(0).BattleData.MapName; };
    FManager::RebuildTypedData(Typed, Container);
    // The second rebuild has to replace what the first one made: lists must not double, and the
    // map name must not get its suffix twice.
    FManager::RebuildTypedData(Typed, Container);

    ASSERT_EQ(Typed.Characters.size(), 2u);
    EXPECT_EQ(Typed.Characters[1].uniqueKey, "C");
    ASSERT_EQ(Typed.CharacterSkills.size(), 3u);
    UCharacterSkill* LastJab = Typed.CharacterSkills[2];
    EXPECT_EQ(LastJab->GetName(), "Jab");
    // Names match without regard to case, and of two skills with one key the later wins, so both
    // 'jab' and 'Jab' lead to it. The empty and the unknown name give null, and so does the fifth
    // place, for which no name was given.
    EXPECT_THAT(Typed.Characters[0].Skills, ElementsAre(LastJab, LastJab, nullptr, nullptr, nullptr));
    EXPECT_EQ(Typed.Challenges.at(0).id, "c1");
    EXPECT_EQ(Typed.Challenges.at(0).server_data.challenge_template_unique_key, "Trial");
    EXPECT_EQ(Typed.CampaignModeData.MaxStarRating, 3);
    EXPECT_EQ(MapName(), "Pit_GAME");

    const FConfigOverride Off("Game", "/Script/TLVKEditorTools.EnvironmentPipelineSettings", "UseExportedMaps", false);
    FManager::RebuildTypedData(Typed, Container);
    EXPECT_EQ(MapName(), "Pit");
}

class GameDataRefresh : public FOnlineGameFixture {
protected:
    /// Changes a saved record behind the back end's back: a start that downloads it again loses the change.
    static void MarkSlot(int32 Version = FManager::CurrentVersion) {
        // An hour of 7 is the mark. It works as long as the back end sends another value, because
        // a full download then writes over it.
        GameData().m_OnlineDataContainer.m_GlobalGameData.data.EditObject().Set("ServerResetHourUTC", 7);
        GameData().Version = Version;
        GameData().USaveGame::SaveToSlot(FManager::SlotName);
    }
    static bool IsMarked() { return GameData().GetGlobalGameData().ServerResetHourUTC == 7; }
};

TEST_F(GameDataRefresh, KeepsWhatIsCurrentAndFollowsTheBackEndsChanges) {
    Launch();
    EXPECT_EQ(Game().GetEnvironmentBuildNumber(), 1);
    const size_t Talents = GameData().GetTalents().size();
    MarkSlot();

    // One record is deleted and one changed, so the refresh has to apply both kinds of difference
    // while the marked record, unchanged at the back end, stays as the slot had it.
    Backend.EditData("GameData.Talents", [](FJsonValue& List) {
        List.EditArray().pop_back();
        List.EditArray()[0].EditObject().Set("MinSlotIndex", 4);
    });
    Launch();
    EXPECT_TRUE(IsMarked());
    EXPECT_EQ(GameData().GetTalents().size(), Talents - 1);
    EXPECT_EQ(GameData().GetTalents()[0]->MinSlotIndex, 4);

    // Sending back the cache that the launch has just brought up to date must give an empty
    // difference.
    const FGetOnlineDataContainerRequest UpToDate{{}, GameData().m_OnlineDataContainer};
    EXPECT_EQ(FTestPlayer(Backend.GetUrl()).Invoke("get_online_game_data", UpToDate.ToBody().AsObject()).Body,
              QuotedJson("{'m_OnlineDataContainerDiff':{'m_NewOnlineDataContainer':{},"
                         "'m_DeletedOnlineDataContainer':{}}}"));
}

TEST_F(GameDataRefresh, FetchesEverythingWhenTheSlotIsOfNoUse) {
    // Each case spoils a slot that has just been marked. The command line case has to stay last:
    // nothing here takes the flag off again, and it would clear the slot of a later case whatever
    // else was wrong with it.
    const std::pair<const char*, std::function<void()>> Cases[] = {
        {"an old version", [] { MarkSlot(1); }},
        {"cut off", [] { SaveDataToSlot(FManager::SlotName, LoadDataFromSlot(FManager::SlotName)->substr(0, 999)); }},
        {"another kind of object", [] { SaveDataToSlot(FManager::SlotName, R"({"__type":"Talent","Version":2})"); }},
        {"to be cleared", [] { FCommandLine::Set(FCommandLine::Get() + " OrvexClearCachedOnlineData=true"); }},
    };
    Launch();
    for (const auto& [What, Spoil] : Cases) {
        MarkSlot();
        Spoil();
        Launch();
        EXPECT_FALSE(IsMarked()) << What;
        EXPECT_THAT(GameData().GetCharacters(), testing::Not(IsEmpty())) << What;
    }
}

TEST_F(GameDataRefresh, OffersOneRetryForEachFailureAndLeavesTheSlotAlone) {
    Launch();
    std::optional<FString> Slot;
    // The slot is compared while the alert is up, before a successful retry can write it. Slot is
    // captured by reference, so each round compares against its own fresh copy.
    Platform.OnAlert = [&] { EXPECT_TRUE(LoadDataFromSlot(FManager::SlotName) == Slot); };

    for (const FFault& Fault : {FFault{.Path = RefreshPath, .Status = 400}, FFault{.Path = RefreshPath, .Status = 503},
                                FFault{.Path = RefreshPath, .Status = 200, .Body = "nonsense"}}) {
        Slot = LoadDataFromSlot(FManager::SlotName);
        Platform.Alerts.clear();
        Backend.InjectFault(Fault);
        Launch();
        ASSERT_EQ(Platform.Alerts.size(), 1u) << Fault.Status;
        EXPECT_EQ(Platform.Alerts[0].Title, "Server Error");
    }
}

TEST_F(GameDataRefresh, OffersNoRetryOnceARestartHasTakenOver) {
    constexpr int32 RestartRequired = 475;
    Platform.OnAlert = [] {};
    Backend.InjectFault({.Path = RefreshPath, .Status = RestartRequired});
    Launch();
    EXPECT_EQ(Platform.Alerts.size(), 1u);
    // One request gets the 475 and one follows the restart. A second alert would mean that the
    // refresh had offered a retry of its own as well.
    EXPECT_EQ(Backend.CountRequests(RefreshPath), 2);
}

using SampleGameData = FOnlineGameFixture;

/// Replies are filled leniently, so a misspelt key or class would pass unnoticed. Content is filled strictly.
TEST_F(SampleGameData, HasNoKeyOrClassThatTheGameLacks) {
    Launch();
    const FOnlineDataContainer& Cached = GameData().m_OnlineDataContainer;
    const auto DataOf = [](const FOnlineDataList& List) {
        FJsonArray Data;
        for (const FOnlineData& Record : List) Data.push_back(Record.data);
        return Data;
    };
    // The keys are the member names of the typed object filled below. A kind missing from this
    // list goes unchecked, so a new one has to be added here.
    const FJsonObject Everything{
        {"OrvexEnvironment", Cached.m_OrvexEnvironment.data},
        {"GlobalGameData", Cached.m_GlobalGameData.data},
        {"CampaignModeData", Cached.m_CampaignModeData.data},
        {"Characters", DataOf(Cached.m_Characters)},
        {"CharacterSkills", DataOf(Cached.m_CharacterSkills)},
        {"Gear", DataOf(Cached.m_Gear)},
        {"Talents", DataOf(Cached.m_Talents)},
        {"LootTables", DataOf(Cached.m_LootTables)},
        {"AIBehaviorDefinitions", DataOf(Cached.m_AIBehaviorDefinitions)},
    };
    FFillContext Strict(EFillSource::Content);
    FillObject(*NewObject<UOnlineGameDataManagerPrivateImp>(), Everything, Strict);
    EXPECT_THAT(Strict.Problems, IsEmpty());
}

TEST_F(SampleGameData, NamesOnlyWhatExists) {
    Launch();
    const UOnlineGameDataManagerPrivateImp& Data = *GameData().m_PrivateImp;
    for (const FCharacterBaseStats& Character : Data.Characters) {
        SCOPED_TRACE(Character.uniqueKey.ToString());
        EXPECT_TRUE(Game().m_CharacterLibrary->FindCharacterTypeDefinition(Character.uniqueKey));
        for (const UCharacterSkill* Skill : Character.Skills)
            EXPECT_TRUE(UCharacterLibrary::GetSkillAssetLegend(Skill));
        for (FName AI : Character.AIDefNames)
            EXPECT_TRUE(FindBy(Data.AIBehaviorDefinitions, &FAIBehaviorDefinition::uniqueKey, AI.ToString()));
    }
    for (const UGearBaseStats* Gear : Data.Gear) EXPECT_TRUE(Gear->UIData.LoadObject()) << Gear->GetName();
    // Looks at the first campaign alone; at() throws if there is none.
    for (const FBattleDefinition& Battle : Data.CampaignModeData.Campaigns.at(0).BattleList) {
        SCOPED_TRACE(Battle.BattleName.ToString());
        for (const FBattleAIDefinition& Foe : Battle.AI)
            EXPECT_TRUE(Game().m_CharacterLibrary->FindCharacterBaseStats(Foe.AICharacterID));
        for (const FBattleDataPerDifficultyDefinition& Prizes : Battle.BattleData.BattleDataPerDifficulty) {
            for (FName Table : {Prizes.FirstTimeRewardTableID, Prizes.RepeatRewardTableID})
                EXPECT_TRUE(FindBy(Data.LootTables, &FLootTable::uniqueKey, Table));
        }
    }
}

}  // namespace
