/*
 * Writes finished tutorials straight into the profile, taking the lists from the game data, and
 * for a new player adds the chest's loot and the teams.
 */
#include "Rules/Tutorials.h"

#include "Rules/Loot.h"

namespace {

constexpr const char* TutorialChestLoot = "TutorialChest";
constexpr const char* TutorialCharacter = "Amarael_A";

}  // namespace

FDocument TutorialProgress(FCall& Call) {
    return Call.Profile()["playerFTUEProgress"];
}

const FJsonValue& OrderedTutorials(FCall& Call) {
    return Call.Data("GameData.Global")["TutorialData"]["OrderedTutorials"];
}

void CompleteFirstTimeSequence(FCall& Call, bool bDynamicToo) {
    const FDocument Progress = TutorialProgress(Call);
    // One past the last position: with 8 tutorials, at 0 to 7, the index becomes 8.
    Progress["tutorialIndex"] = int64(OrderedTutorials(Call).AsArray().size());
    Progress["bCompleted"] = true;
    if (!bDynamicToo) return;

    FDocument Done = Progress["completedTutorials"];
    for (const FJsonValue& Tutorial : Call.Data("GameData.Global")["TutorialData"]["DynamicTutorials"].AsArray()) {
        // Checked against the growing list, so a type already recorded is not added twice.
        if (!Done.Contains(Tutorial["Type"])) Done.Add(Tutorial["Type"]);
    }
}

void SkipTutorialsOfNewPlayer(FCall& Call) {
    CompleteFirstTimeSequence(Call, true);
    // The sequence's chest brings the third fighter, whom the slot lesson puts in every team.
    FLoot(Call).GrantTable(TutorialChestLoot);
    const FDocument Teams = Call.Profile()["teamSets"];
    // A copy, so the insertion leaves the profile alone until the loop stores it: {B, C} becomes
    // {Amarael_A, B, C}.
    FJsonArray Team = Teams["Singleplayer"].Get().AsArray();
    Team.insert(Team.begin(), FJsonValue(TutorialCharacter));
    for (const char* Each : {"Singleplayer", "Multiplayer", "LeagueRaid"}) Teams[Each] = Team;
}
