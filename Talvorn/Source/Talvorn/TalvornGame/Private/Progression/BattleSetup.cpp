/*
 * Turns a server reply into the game-wide data for the next fight and returns the name of the map
 * to open. The teams go in first, and that step also empties the modifier list, so the reply's
 * modifiers have to be added after it. Campaign and challenge battles both come through here when
 * they start.
 */
#include "Progression/BattleSetup.h"

#include "App/PerformanceSystem.h"
#include "App/PersistentGameData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Effects/FightModifierBase.h"
#include "OrvexResponse.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/Records/BattleRecords.h"

// Both lists are taken by value, so resolving skills works on this function's own copies. The old
// definitions are cleared before the new ones are added, or fighters of the previous battle would
// join this one.
void SetUpFightTeams(EGameModeType Mode, std::vector<FCharacterDefinition> Players,
                     std::vector<FCharacterDefinition> Opponents, const UCharacterLibrary& Characters) {
    Characters.ResolveCharacterSkills(Players);
    Characters.ResolveCharacterSkills(Opponents);

    UPersistentGameData& NextFight = UPersistentGameData::Get();
    NextFight.SetGameModeType(Mode);
    NextFight.ClearCharacterDefinitions();
    for (const FCharacterDefinition& Player : Players) NextFight.AddPlayerCharacterDefinition(Player);
    for (const FCharacterDefinition& Opponent : Opponents) NextFight.AddAICharacterDefinition(Opponent);
    NextFight.ClearFightModifiers();
}

FString GetFightMapName(const FString& MapName) {
    // With exported maps enabled, "Arena" becomes "Arena_GAME"; otherwise the name stays "Arena".
    return UPerformanceSystem::AreExportedMapsDisabled() ? MapName : MapName + "_GAME";
}

FString SetUpFightFromReply(EGameModeType Mode, const FOrvexResponse& Response, const UCharacterLibrary& Characters) {
    const orvex::ValueView Reply = Response.GetValueView();
    const auto ReadTeam = [&](std::string_view Member) {
        return ConvertOrvexListToStructs<FCharacterDefinition>(
            orvex::ValueView(FOrvexValueUtils::GetList(Reply, Member)));
    };
    SetUpFightTeams(Mode, ReadTeam("playerClientCharacters"), ReadTeam("aiPlayerClientCharacters"), Characters);

    FBattleData Battle = ConvertOrvexFieldToStruct<FBattleData>(Reply, "battleData");
    // Null entries are dropped here so that the fight data is handed real modifiers alone; the
    // battle still starts without them.
    if (std::erase_if(Battle.Modifiers, [](const UFightModifierBase* Modifier) { return !Modifier; }) > 0) {
        LogWarning("Battle {} has fight modifiers of an unknown type; they are left out", Battle.BattleName.ToString());
    }
    UPersistentGameData::Get().AddFightModifiers(Battle.Modifiers);
    return GetFightMapName(Battle.MapName);
}
