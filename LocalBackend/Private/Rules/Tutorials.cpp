#include "Rules/Tutorials.h"

FDocument TutorialProgress(FCall& Call) {
    return Call.Profile()["playerFTUEProgress"];
}

const FJsonValue& OrderedTutorials(FCall& Call) {
    return Call.Data("GameData.Global")["TutorialData"]["OrderedTutorials"];
}

void CompleteFirstTimeSequence(FCall& Call, bool bDynamicToo) {
    const FDocument Progress = TutorialProgress(Call);
    Progress["tutorialIndex"] = int64(OrderedTutorials(Call).AsArray().size());
    Progress["bCompleted"] = true;
    if (!bDynamicToo) return;

    FDocument Done = Progress["completedTutorials"];
    for (const FJsonValue& Tutorial : Call.Data("GameData.Global")["TutorialData"]["DynamicTutorials"].AsArray()) {
        if (!Done.Contains(Tutorial["Type"])) Done.Add(Tutorial["Type"]);
    }
}

void SkipTutorialsOfNewPlayer(FCall& Call) {
    CompleteFirstTimeSequence(Call, true);
    // The sequence lends its fights a team and teaches the third slot; the other sets have their three already.
    const FDocument Teams = Call.Profile()["teamSets"];
    Teams["Singleplayer"] = Teams["Multiplayer"];
}
