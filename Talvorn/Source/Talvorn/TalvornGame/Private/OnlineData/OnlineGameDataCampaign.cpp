/*
 * Turns the campaign definitions and the player's recorded progress into the tabs and battle nodes
 * of the campaign menu. GetCampaignProgression asks the campaign manager for the progress,
 * FillCampaigns makes a tab per campaign, and MakeTab builds the nodes and has FindCampaignBattle
 * open those the player has reached. One set of nodes is reused from difficulty to difficulty and
 * copied into the tab after each pass, so the passes must run from the lowest difficulty up.
 */
#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "Effects/FightModifierBase.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"

namespace {

constexpr int32 MaxDifficulties = 3;
constexpr int32 FullStars = 3;
/// Shown for a battle that the back end keeps no record of yet.
constexpr int32 DefaultRetries = 3;

// Sets what does not depend on progress. The index must be the battle's place in its campaign's
// list, since OpenNode compares it with currentBattleIndex.
FCampaignNodeData MakeLockedNode(const FBattleDefinition& Battle, int32 Index) {
    FCampaignNodeData Node;
    Node.battleType = Battle.BattleData.BattleType;
    Node.battleID = Battle.BattleName;
    Node.battleIndex = Index;
    Node.EnergyCost = Battle.EnergyCost;
    // Writes one slot per difficulty of the battle, so the node's array must have room for as
    // many.
    std::ranges::transform(Battle.BattleData.BattleDataPerDifficulty, Node.ModifiersPerDifficulty.begin(),
                           &FBattleDataPerDifficultyDefinition::Modifiers);
    const FBattleAIDefinition* Boss = FindBy(Battle.AI, &FBattleAIDefinition::IsBoss, true);
    if (Boss && Node.battleType == EBattleType::Boss) Node.bossName = Boss->AICharacterID;
    return Node;
}

/// Fills in a battle that the player has reached on that difficulty.
void OpenNode(FCampaignNodeData& Node, const FBattleDefinition& Battle, int32 Difficulty,
              const FCampaignProgressionDataPerDifficulty& Progress, const std::vector<int32>& RetryCosts) {
    const FCampaignRepeatableBattleProgression* Record = FindBy(
        Progress.repeatableBattleProgressionDatas, &FCampaignRepeatableBattleProgression::battleName, Node.battleID);
    // With a record, the completion count decides. Without one, the place does: FindCampaignBattle
    // passes no battle beyond the current one, so a different index means an earlier battle,
    // already won. With currentBattleIndex 4, battles 0 to 3 are won and 4 is not, unless the
    // difficulty is completed.
    const bool bWon =
        Record ? Record->completionCount > 0 : Progress.completed || Node.battleIndex != Progress.currentBattleIndex;

    Node.playerRating = Record ? Record->starRating : 0;
    Node.retriesRemaining = Record ? Record->retriesAvailable : DefaultRetries;
    Node.retriesPurchased = Record ? Record->retriesPurchased : 0;
    // Past the end of the cost table the value is -1: with costs of 50 and 100, one purchase made
    // gives 100 and two give -1.
    Node.nextRetryPurchaseCost = ValueAt(RetryCosts, Node.retriesPurchased, -1);
    Node.repeatable = Record && Battle.BattleData.Repeatable;
    Node.BattleCanBeSimulated = Record != nullptr;
    // Relies on the rating and the repeatable flag set above. Two stars are not enough, and a
    // battle without a record never qualifies.
    Node.BattleIsUnlockedForSimulation = bWon && Node.repeatable && Node.playerRating >= FullStars;

    const FBattleDataPerDifficultyDefinition& Loot = Battle.BattleData.BattleDataPerDifficulty[Difficulty];
    // Just this difficulty's slot is written, so the slots filled on lower difficulties stay.
    Node.LootTableIDsPerDifficulty[Difficulty] = bWon ? Loot.RepeatRewardTableID : Loot.FirstTimeRewardTableID;
    if (!bWon) {
        Node.progressionState = ECampaignProgressionState::Unlocked;
    } else {
        Node.progressionState =
            Node.repeatable ? FCampaignNodeData::CompletedRepeatable : ECampaignProgressionState::Completed;
    }
}

const FCampaignProgressionData* FindProgress(const FCampaignModeProgressionData& All, const FCampaign& Campaign) {
    return FindBy(All.campaignProgressionDatas, &FCampaignProgressionData::campaignName, Campaign.CampaignName);
}

/// What the back end has not recorded counts as not played.
FCampaignProgressionDataPerDifficulty ProgressOn(const FCampaignProgressionData* Progress, int32 Difficulty) {
    const bool bRecorded = Progress && IsValidIndex(Progress->perDifficultyProgressionDatas, Difficulty);
    // Returned by value, which lets FindCampaignBattle clamp the index in its copy without
    // touching the player's progress.
    return bRecorded ? Progress->perDifficultyProgressionDatas[Difficulty] : FCampaignProgressionDataPerDifficulty();
}

/// A campaign opens when the one before is done on Normal, and a difficulty when the one below is done.
FCampaignTabData MakeTab(const FCampaignModeData& Mode, int32 Index, const FCampaignModeProgressionData& All) {
    const FCampaign& Campaign = Mode.Campaigns[Index];
    const FCampaignProgressionData* Progress = FindProgress(All, Campaign);
    const FCampaignProgressionData* Previous = Index > 0 ? FindProgress(All, Mode.Campaigns[Index - 1]) : nullptr;

    FCampaignTabData Tab;
    Tab.titleText = GetGameText("Campaign", Campaign.CampaignName.ToString() + "_Title").ToUpper().ToString();
    Tab.campaignIndex = Index;
    Tab.numberOfDifficulties = std::min(Campaign.NumberOfDifficulties, MaxDifficulties);
    Tab.campaignID = Campaign.CampaignName;

    // All but a node's state carries over to the next difficulty, which is how it gathers its loot tables.
    std::vector<FCampaignNodeData> Nodes;
    for (const FBattleDefinition& Battle : Campaign.BattleList) {
        Nodes.push_back(MakeLockedNode(Battle, int32(Nodes.size())));
    }
    bool bOpen = !Previous || ProgressOn(Previous, 0).completed;
    for (int32 Difficulty = 0; Difficulty < Tab.numberOfDifficulties; ++Difficulty) {
        // Without this reset, a node opened on one difficulty would still look open on the next,
        // even when that one is locked.
        for (FCampaignNodeData& Node : Nodes) Node.progressionState = ECampaignProgressionState::Locked;
        if (bOpen) UOnlineGameData::FindCampaignBattle(Mode, Campaign, Progress, Nodes, Difficulty);
        // Stores a copy, so what the next pass changes does not reach this list.
        Tab.battleListByDifficulty.push_back({.battleList = Nodes});
        bOpen = ProgressOn(Progress, Difficulty).completed;
    }
    return Tab;
}

bool HasCompletedBattle(const FCampaignTabData& Tab) {
    return std::ranges::any_of(Tab.battleListByDifficulty, [](const FCampaignNodeListData& List) {
        return std::ranges::any_of(List.battleList, &FCampaignNodeData::IsCompleted);
    });
}

void FillCampaigns(FCampaignMenuData& Data, const UPlayerProfile& Profile, const FCampaignModeProgressionData& All) {
    const FCampaignModeData& Mode = Profile.GetOnlineGameDataManager()->GetCampaignModeData();
    Data.heroicRetriesMax = Mode.MaxNumRetries;
    Data.numPlayerSimTickets = Profile.GetSimKeys();
    Data.heroicRetriesReset = GetEndOfPlayersDay(&Profile);
    for (int32 Index = 0; Index < std::ssize(Mode.Campaigns); ++Index) {
        Data.campaignList.push_back(MakeTab(Mode, Index, All));
        // A later campaign overwrites an earlier one, so the last with a completed battle wins; if
        // there is none, the default stays.
        if (HasCompletedBattle(Data.campaignList.back())) Data.mostRecentlyProgressedChapter = Index;
    }
}

}  // namespace

// Opens the nodes from the first up to the current battle and leaves the rest as they are, which
// is why MakeTab locks them beforehand.
void UOnlineGameData::FindCampaignBattle(const FCampaignModeData& Mode, const FCampaign& Campaign,
                                         const FCampaignProgressionData* Progress,
                                         std::vector<FCampaignNodeData>& Nodes, int32 Difficulty) {
    FCampaignProgressionDataPerDifficulty Played = ProgressOn(Progress, Difficulty);
    // A battle past the end of the list stands for the last one.
    const int32 LastBattle = std::min<int32>(std::ssize(Nodes), std::ssize(Campaign.BattleList)) - 1;
    // With five battles, a stored index of 5 becomes 4. An empty list gives -1, so the loop below
    // does not run.
    Played.currentBattleIndex = std::min(Played.currentBattleIndex, LastBattle);
    for (int32 Index = 0; Index <= Played.currentBattleIndex; ++Index) {
        OpenNode(Nodes[Index], Campaign.BattleList[Index], Difficulty, Played, Mode.RetryCost);
    }
}

void UOnlineGameData::GetCampaignProgression(TCompletion<const FCampaignMenuData&> OnComplete) {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return OnComplete.Execute(false, {});

    Profile->GetCampaignManager()->GetCampaignModeProgressionData(
        {Profile, [Profile, OnComplete](bool bSuccess, const FCampaignModeProgressionData* Progression) {
             FCampaignMenuData Data;
             // Set ahead of the success check, so the caller gets the cached battle even when the
             // progress did not load.
             Data.LastBattleInfo = Profile->GetCampaignManager()->CachedCurrentCampaignBattleInfo;
             if (bSuccess) FillCampaigns(Data, *Profile, *Progression);
             OnComplete.ExecuteIfBound(bSuccess, Data);
         }});
}
