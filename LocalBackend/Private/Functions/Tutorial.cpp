// The first-time sequence: the player's place in it, its fights, and the tutorials that come after it. A fight's reward
// is paid for its first win, once whatever happens, a restart included, and the sequence moves past a fight only once
// it has been reported won: a lost one is fought again.

#include "Rules/Fighters.h"
#include "Rules/Loot.h"
#include "Rules/Player.h"
#include "Rules/Tutorials.h"
#include "ServerFunction.h"

namespace {

constexpr std::array TutorialTypes{"FirstFight",
                                   "SecondFight",
                                   "UnlockCharacterFromChest",
                                   "ViewStore",
                                   "SlotThirdCharacter",
                                   "StartCheckListFight",
                                   "ViewObjectivesMenu",
                                   "UnlockCharacterFromShards",
                                   "PromoteCharacterStarRating",
                                   "EquipGear",
                                   "ViewUpgradeMenu",
                                   "ViewDailyLoginMenu"};

FDocument Progress(FCall& Call) {
    return TutorialProgress(Call);
}

/// The ordered tutorial that the player is at; null once the sequence is over.
const FJsonValue& CurrentTutorial(FCall& Call) {
    static const FJsonValue None;
    if (Progress(Call)["bCompleted"].Bool()) return None;
    return ElementAt(OrderedTutorials(Call), Progress(Call)["tutorialIndex"].Int());
}

bool IsFight(const FJsonValue& Tutorial) {
    return !Tutorial["Battle"]["BattleData"]["MapName"].AsString().empty();
}

/// The reply of the calls that move the player along: the progress alone.
FJsonObject Answer(FCall& Call) {
    return Progress(Call).Get().AsObject();
}

}  // namespace

SERVER_FUNCTION(start_tutorial_battle) {
    const FJsonValue& Tutorial = CurrentTutorial(Call);
    Require(IsFight(Tutorial), "There is no tutorial fight to play.");

    Call.Document("tutorial_match") = FJsonObject{{"tutorial", Tutorial["Type"]}};
    return {{"PlayerCharacters", DefineLentTeam(Call, Call.Data("TutorialTeam"))},
            {"AICharacters", DefineOpponents(Call, Tutorial["Battle"], 0)},
            {"Battle", Tutorial["Battle"]}};
}

SERVER_FUNCTION(complete_tutorial_battle) {
    const FDocument Match = Call.Document("tutorial_match");
    Require(Match["tutorial"].Exists(), "That tutorial fight was not started.");

    if (!Match["result"].Exists()) {
        const bool bWon = Call.Args["matchSummary"]["bPlayerWon"].Bool();
        FLoot Loot(Call);
        FDocument Paid = Call.Document("tutorial")["paid"];
        if (bWon && !Paid.Contains(Match["tutorial"])) {
            const FJsonValue& Tutorial = FindRecord(OrderedTutorials(Call), "Type", Match["tutorial"].Text());
            Loot.GrantTable(
                ElementAt(Tutorial["Battle"]["BattleData"]["BattleDataPerDifficulty"], 0)["FirstTimeRewardTableID"]
                    .AsString());
            Paid.Add(Match["tutorial"]);
        }
        Match["won"] = bWon;
        Match["result"] = FJsonObject{{"rewardsReceipt", Loot.GetReceipt()}};
    }
    FJsonObject Reply = Match["result"].Get().AsObject();
    Reply.Set("playerProfile", Call.ProfileRecord());
    return Reply;
}

SERVER_FUNCTION(go_to_next_tutorial) {
    const FJsonValue& Tutorial = CurrentTutorial(Call);
    if (Tutorial.IsNull()) return Answer(Call);

    if (IsFight(Tutorial)) {
        const FDocument Match = Call.Document("tutorial_match");
        const bool bReported = Match["tutorial"].Get() == Tutorial["Type"] && Match["result"].Exists();
        // A request sent again after the sequence moved on finds the fight before this one, already used up.
        if (!bReported && Match["advanced"].Bool()) return Answer(Call);
        Require(bReported, "The tutorial fight has not been played.");
        // A fight reported before reports said who won was reported by a game that reported wins alone.
        Require(!Match["won"].Exists() || Match["won"].Bool(), "The tutorial fight was lost: it is fought again.");
        Match["advanced"] = true;
    }
    const int64 Next = Progress(Call)["tutorialIndex"].Int() + 1;
    Progress(Call)["tutorialIndex"] = Next;
    if (Next >= std::ssize(OrderedTutorials(Call).AsArray())) Progress(Call)["bCompleted"] = true;
    return Answer(Call);
}

// A developer's shortcut past the sequence. The reply is the whole profile record, which the game applies as it is.
CHEAT_FUNCTION(set_ftue_completed) {
    CompleteFirstTimeSequence(Call, Call.Args["bSetDynamicCompleted"].Bool());
    return Call.ProfileRecord();
}

SERVER_FUNCTION(restart_ftue) {
    Progress(Call)["tutorialIndex"] = 0;
    Progress(Call)["bCompleted"] = false;
    Call.Document("tutorial_match").Remove();
    return Answer(Call);
}

SERVER_FUNCTION(complete_dynamic_tutorial) {
    const FString Type = TutorialTypes.at(Call.Args["tutorialType"].Int(0, TutorialTypes.size() - 1));
    Require(Progress(Call)["bCompleted"].Bool(), "Finish the first-time sequence first.");
    FDocument Done = Progress(Call)["completedTutorials"];
    if (!Done.Contains(Type)) Done.Add(Type);
    return Answer(Call);
}
