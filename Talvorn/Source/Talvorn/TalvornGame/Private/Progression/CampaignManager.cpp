/*
 * Keeps the player's campaign progression and the campaign battle in hand, and exchanges both with
 * the server. Progression is fetched once and then answered from memory until a failed action, a
 * cheat or a reply lacking expected data drops the cache flag. Replies to player actions go
 * through one shared step that updates the profile and progression before the caller's callback
 * runs. A battle is remembered when the server accepts its start, and completing it relies on that
 * memory, so a start has to come first.
 */
#include "Progression/CampaignManager.h"

#include "Catalogue/CharacterLibrary.h"
#include "Core/Containers.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/OrvexStructConversion.h"
#include "Progression/BattleSetup.h"

REFLECT(FCampaignRepeatableBattleProgression) {
    FIELDS(battleName, completionCount, lastCompletionTime, starRating, lastRetryUpdateTime, retriesAvailable,
           retriesPurchased);
}
REFLECT(FCampaignProgressionDataPerDifficulty) {
    FIELDS(currentBattleIndex, completed, completionRewardsGiven, completionTime, repeatableBattleProgressionDatas);
}
REFLECT(FCampaignProgressionData) {
    FIELDS(campaignName, perDifficultyProgressionDatas);
}
REFLECT(FCampaignModeProgressionData) {
    FIELDS(campaignProgressionDatas);
}
REFLECT(FCampaignBattleInfo) {
    FIELDS(CampaignName, BattleName, Difficulty, MatchID, Repeatable, Completed, PlayerVictory, CausedProgression);
}
REFLECT(FSimulateCampaignBattleResponse) {
    FIELDS(rewardsReceipt);
}
REFLECT(FCompleteCompaignBattleResponse) {
    FIELDS(rewardsReceipt, campaignModeProgressionData, causedProgression);
}

REFLECT(UCampaignManager) {
    FIELDS(CachedProgressionData, CampaignModeProgressionData, CachedCurrentCampaignBattleInfo);
    FUNCTIONS(IsHeroicModeUnlocked, IsCurrentBattleRepeatable);
}

namespace {

constexpr int32 FullStars = 3;

// Shared by the calls that name a battle. The difficulty goes out as a number here; the simulate
// call overwrites it with text.
FJsonObject DescribeBattle(FName CampaignName, FName BattleName, EDifficulty Difficulty) {
    return {{"campaignName", ToWireText(CampaignName)},
            {"battleName", ToWireText(BattleName)},
            {"difficulty", EnumIndex(Difficulty)}};
}

FJsonObject DescribeCheatTarget(const FString& BattleName, EDifficulty Difficulty, int32 StarRating) {
    return {{"battleName", BattleName}, {"difficulty", EnumIndex(Difficulty)}, {"starRating", StarRating}};
}

/// The match token travels under a misleading name. Its four bytes, lowest first, are the number itself.
int32 ReadMatchID(const FOrvexResponse& Response) {
    return FOrvexValueUtils::GetInt(Response.GetValueView(), "sslVersion");
}

// A campaign counts when it is completed on Normal and each of its repeatable battles has at least
// three stars. Ratings of 3, 3 and 2 fail, while an empty list of repeatable battles passes on
// completion alone.
bool IsMasteredOnNormal(const FCampaignProgressionData& Campaign) {
    const auto* Normal = FindAt(Campaign.perDifficultyProgressionDatas, EDifficulty::Normal);
    return Normal && Normal->completed &&
           std::ranges::all_of(Normal->repeatableBattleProgressionDatas,
                               [](const auto& Battle) { return Battle.starRating >= FullStars; });
}

}  // namespace

// ---- The progression

void UCampaignManager::GetCampaignModeProgressionData(FOnCampaignProgressionData OnComplete) {
    // With the flag set, the callback runs before this method returns; otherwise it runs when the
    // reply arrives. Callers must cope with both. The pointer leads to the manager's own member,
    // whose contents later replies overwrite, so copy what has to stay unchanged.
    if (CachedProgressionData) return OnComplete.Execute(true, &CampaignModeProgressionData);
    CallGet("get_campaignmode_progression_data", [this, OnComplete](const FOrvexResponse& Response) {
        if (!Response.IsSuccess()) return OnComplete.Execute(false, nullptr);
        StoreProgressionData(Response);
        OnComplete.Execute(true, &CampaignModeProgressionData);
    });
}

void UCampaignManager::RefreshProgressionData(FOnCampaignProgressionAndCampaigns OnComplete) {
    // The campaign list comes from local game data, yet it is withheld when progression fails, so
    // the callback gets either both pointers or neither.
    GetCampaignModeProgressionData([this, OnComplete](bool bSuccess, const FCampaignModeProgressionData* Progression) {
        OnComplete.Execute(bSuccess, Progression, bSuccess ? &GetGameData().CampaignModeData.Campaigns : nullptr);
    });
}

void UCampaignManager::GetCampaignModeData(const FOnCampaigns& OnComplete) const {
    OnComplete.Execute(true, &GetGameData().CampaignModeData.Campaigns);
}

// One mastered campaign is enough. This looks at whatever progression is in memory and never asks
// the server, so with no campaigns loaded the answer is false.
bool UCampaignManager::IsHeroicModeUnlocked() const {
    return std::ranges::any_of(CampaignModeProgressionData.campaignProgressionDatas, IsMasteredOnNormal);
}

void UCampaignManager::StoreProgressionData(const FOrvexResponse& Response) {
    CampaignModeProgressionData = ConvertOrvexValueToStruct<FCampaignModeProgressionData>(Response.GetValueView());
    CachedProgressionData = true;
}

void UCampaignManager::ReadProgressionData(const FOrvexResponse& Response, std::string_view Member) {
    bool bFound = false;
    CampaignModeProgressionData =
        ConvertOrvexFieldToStruct<FCampaignModeProgressionData>(Response.GetValueView(), Member, &bFound);
    // A missing member leaves nothing trustworthy in memory, so the flag is dropped and the next
    // GetCampaignModeProgressionData fetches again.
    if (!bFound) CachedProgressionData = false;
}

// Gives back whether the action succeeded, so callers can branch on it directly. After a failure
// the local copy may no longer match the server, hence the dropped flag; the copy itself is left
// in place.
bool UCampaignManager::ApplyActionReply(const FOrvexResponse& Response) {
    if (!Response.IsSuccess()) {
        CachedProgressionData = false;
        return false;
    }
    ApplyProfile(Response);
    constexpr std::string_view Member = "campaignProgressionData";
    // The member is optional in these replies. Without this check, ReadProgressionData would take
    // its absence as a reason to drop a cache that is still good.
    if (FOrvexValueUtils::HasField(Response.GetValueView(), Member)) ReadProgressionData(Response, Member);
    return true;
}

// ---- Battles

void UCampaignManager::StartCampaignBattle(FName CampaignName, FName BattleName, EDifficulty Difficulty,
                                           bool bRepeatable, UCharacterLibrary* Characters,
                                           FOnBattleStarted OnComplete) {
    // Built before the request and copied into the reply handler, because the stored current
    // battle must not change until the server agrees to the start.
    const FCampaignBattleInfo Battle{
        .CampaignName = CampaignName, .BattleName = BattleName, .Difficulty = Difficulty, .Repeatable = bRepeatable};
    CallPut("start_campaign_battle", DescribeBattle(CampaignName, BattleName, Difficulty),
            [=, this, Characters = TObjectPtr<UCharacterLibrary>(Characters)](const FOrvexResponse& Response) {
                if (!ApplyActionReply(Response)) return OnComplete.Execute(false, &Response, {});
                // Characters is dereferenced here, so it must not be null when the battle is
                // started. The callback receives the map name as its last argument, after the
                // fight data has been filled in.
                OnComplete.Execute(true, &Response, ApplyBattleStartReply(Response, Battle, *Characters));
            });
}

FString UCampaignManager::ApplyBattleStartReply(const FOrvexResponse& Response, const FCampaignBattleInfo& Battle,
                                                const UCharacterLibrary& Characters) {
    CachedCurrentCampaignBattleInfo = Battle;
    // The number is known only from the reply, so it is added after the copy above.
    // CompleteCampaignBattle sends it back with the result.
    CachedCurrentCampaignBattleInfo.MatchID = ReadMatchID(Response);
    return SetUpFightFromReply(EGameModeType::Campaign, Response, Characters);
}

void UCampaignManager::SimulateCampaignBattle(FName CampaignName, FName BattleName, EDifficulty Difficulty,
                                              bool bRepeatable, FOnSimulateCampaignBattle OnComplete) {
    FJsonObject Body = DescribeBattle(CampaignName, BattleName, Difficulty);
    // This one function takes the difficulty as text.
    Body.Set("difficulty", std::to_string(EnumIndex(Difficulty)));
    CallPut("simulate_campaign_battle", Body, [=, this](const FOrvexResponse& Response) {
        FSimulateCampaignBattleResponse Reply;
        if (ApplyActionReply(Response)) {
            Reply = ConvertOrvexValueToStruct<FSimulateCampaignBattleResponse>(Response.GetValueView());
            // A simulated battle is never played, so it is recorded at once as completed and won.
            // A failed call leaves the earlier battle's info untouched.
            CachedCurrentCampaignBattleInfo = {.CampaignName = CampaignName,
                                               .BattleName = BattleName,
                                               .Difficulty = Difficulty,
                                               .Repeatable = bRepeatable,
                                               .Completed = true,
                                               .PlayerVictory = true};
        }
        // Set after the conversion, which replaces the whole of Reply and would wipe an earlier
        // value. Standing outside the branch, it also gives the callback the result of a failed
        // call.
        Reply.Result = Response.Result;
        OnComplete.Execute(Reply);
    });
}

void UCampaignManager::CompleteCampaignBattle(const FMatchSummary& Summary, int32 StarRating,
                                              FOnCompleteCampaignBattle OnComplete) {
    // A reference to the stored battle, not a copy: the victory flag is kept as soon as this is
    // called, whatever the server later answers.
    FCampaignBattleInfo& Battle = CachedCurrentCampaignBattleInfo;
    Battle.PlayerVictory = Summary.bPlayerWon;

    FJsonObject Body = DescribeBattle(Battle.CampaignName, Battle.BattleName, Battle.Difficulty);
    Body.Set("starRating", StarRating);
    Body.Set("matchSummary", ToJson(Summary));
    // This is the MatchID read from the start reply, sent under another name. It is no clock
    // reading.
    Body.Set("timeStamp", Battle.MatchID);
    CallPut("complete_campaign_battle", Body, [this, OnComplete](const FOrvexResponse& Response) {
        if (!ApplyActionReply(Response)) return OnComplete.Execute(false, {});
        // The completion reply carries progression under a different member than the one
        // ApplyActionReply looks for. Here it is expected, so its absence forces a new fetch
        // later.
        ReadProgressionData(Response, "campaignModeProgressionData");
        const auto Reply = ConvertOrvexValueToStruct<FCompleteCompaignBattleResponse>(Response.GetValueView());
        // Completed means that the server took the result, even for a lost battle; whether the
        // player won is held in PlayerVictory.
        CachedCurrentCampaignBattleInfo.Completed = true;
        CachedCurrentCampaignBattleInfo.CausedProgression = Reply.causedProgression;
        OnComplete.Execute(true, Reply);
    });
}

void UCampaignManager::PurchaseCampaignBattleRetries(FName CampaignName, FName BattleName, EDifficulty Difficulty,
                                                     FOnServerCallComplete OnComplete) {
    CallPut("purchase_campaign_battle_retries", DescribeBattle(CampaignName, BattleName, Difficulty),
            [this, OnComplete](const FOrvexResponse& Response) {
                // ApplyActionReply runs while the arguments are evaluated, so profile and
                // progression are already updated when the callback starts.
                OnComplete.Execute(ApplyActionReply(Response), Response);
            });
}

// ---- Cheats

void UCampaignManager::SendCheat(const FString& Function, FJsonObject Body) {
    // The reply is not read, so the effect of the cheat is unknown locally. Dropping the flag
    // makes the next progression request go to the server.
    CallPut(Function, std::move(Body));
    CachedProgressionData = false;
}

void UCampaignManager::UnlockAllCampaignProgressionCheat() {
    SendCheat("unlock_all_campaign_progression_cheat");
}

void UCampaignManager::ClearAllCampaignProgressionCheat() {
    SendCheat("clear_all_campaign_progression_cheat");
}

void UCampaignManager::ResetCampaignBattleRetriesCheat() {
    SendCheat("reset_campaign_battle_retries_cheat");
}

void UCampaignManager::UnlockCampaignProgressionToBattleCheat(const FString& BattleName, EDifficulty Difficulty,
                                                              int32 StarRating) {
    SendCheat("unlock_campaign_progression_to_battle_cheat", DescribeCheatTarget(BattleName, Difficulty, StarRating));
}

void UCampaignManager::SimulateCampaignProgressionToBattleCheat(const FString& BattleName, EDifficulty Difficulty,
                                                                int32 StarRating, int32 NumTimesToRepeat) {
    FJsonObject Body = DescribeCheatTarget(BattleName, Difficulty, StarRating);
    // At least one run is sent: 0 or -5 becomes 1, and 4 stays 4.
    Body.Set("numTimesToRepeat", std::max(NumTimesToRepeat, 1));
    // Sent directly instead of through SendCheat because this reply is used: it may bring a
    // changed profile and new progression.
    CallPut("simulate_campaign_progression_to_battle_cheat", Body,
            [this](const FOrvexResponse& Response) { ApplyActionReply(Response); });
}
