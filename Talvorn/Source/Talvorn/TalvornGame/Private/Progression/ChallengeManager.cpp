/*
 * Looks up challenges and their templates in the game data, keeps the player's progression records
 * for them, and starts and completes their battles. Starting one is a chain: find the template,
 * load or create the record, pick the battle that the record has reached, ask the server, then set
 * up the fight. The accepted battle is remembered, and its completion is reported from that
 * memory. Records are identified by challenge and template together, and the pointers handed out
 * lead into the stored list.
 */
#include "Progression/ChallengeManager.h"

#include "Catalogue/CharacterLibrary.h"
#include "Core/Containers.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/OrvexStructConversion.h"
#include "Progression/BattleSetup.h"

REFLECT(FChallengeProgressionDataPerDifficulty) {
    FIELDS(completionCount, completionsAvailable, resetsPurchased, currentBattleIndex, lastCompletionTime);
}
REFLECT(FChallengeProgressionData) {
    FIELDS(challengeID, challengeTemplateID, lastRetryUpdateTime, perDifficultyProgressionDatas);
}
REFLECT(FChallengeBattleInfo) {
    FIELDS(ChallengeID, ChallengeTemplateID, Difficulty, BattleName, BattleIndex);
}
REFLECT(FPurchaseChallengeResetRequest) {
    FIELDS(ChallengeID, Difficulty);
}

REFLECT(UChallengeManager) {
    FIELDS(CachedActiveChallengeProgressionData, ActiveChallengeProgressionDatas, CachedCurrentChallengeBattleInfo);
}

namespace {

// Start and completion both build their request here, so the server sees the same identity for a
// battle at both ends.
FJsonObject DescribeBattle(const FChallengeBattleInfo& Battle) {
    return {{"challengeID", Battle.ChallengeID.ToString()},
            {"difficulty", EnumIndex(Battle.Difficulty)},
            {"battleName", Battle.BattleName.ToString()},
            {"battleIndex", Battle.BattleIndex}};
}

// Both names must match. A record made for the same challenge under another template does not
// count, so a challenge that changes its template needs a new record.
auto IsRecordOf(FName ChallengeID, FName TemplateID) {
    return [=](const FChallengeProgressionData& Record) {
        return Record.challengeID == ChallengeID && Record.challengeTemplateID == TemplateID;
    };
}

}  // namespace

// ---- The game data

void UChallengeManager::GetChallenges(const FOnChallengesRead& OnComplete) const {
    OnComplete.ExecuteIfBound(true, &GetGameData().Challenges);
}

void UChallengeManager::GetChallengeTemplates(const FOnChallengeTemplatesRead& OnComplete) const {
    OnComplete.ExecuteIfBound(true, &GetGameData().ChallengeTemplates);
}

void UChallengeManager::FindChallengeAndTemplate(FName ChallengeID, const FOnChallengeFound& OnComplete) const {
    const FChallengeTemplate* Template = FindTemplateOf(ChallengeID);
    // Success depends on the template alone, which is enough: it can only be reached through the
    // challenge, so success means both pointers are set. On failure the challenge may still be
    // non-null, when it exists but its template does not.
    OnComplete.ExecuteIfBound(Template != nullptr, FindChallenge(ChallengeID), Template);
}

const FChallenge* UChallengeManager::FindChallenge(FName ChallengeID) const {
    return FindBy(GetGameData().Challenges, &FChallenge::id, ChallengeID);
}

const FChallengeTemplate* UChallengeManager::FindTemplateOf(FName ChallengeID) const {
    const FChallenge* Challenge = FindChallenge(ChallengeID);
    if (!Challenge) return nullptr;
    // A challenge does not hold its template; it names it by key in its server data, and a second
    // search resolves that key.
    return FindBy(GetGameData().ChallengeTemplates, &FChallengeTemplate::uniqueKey,
                  Challenge->server_data.challenge_template_unique_key);
}

int32 UChallengeManager::GetCompletionResetsPerDay() const {
    return GetGlobalGameData().ChallengeData.CompletionResetsPerDay;
}

FCurrencyAmount UChallengeManager::GetCompletionResetCost(int32 Index) const {
    return ValueAt(GetGlobalGameData().ChallengeData.CompletionResetCosts, Index);
}

// ---- The player's records

void UChallengeManager::GetActiveChallengeProgressionDatas(FOnChallengeProgressionDatas OnComplete) {
    // A loaded list is answered at once, before this method returns. An empty list counts as
    // loaded too, since the flag decides and not the size.
    if (CachedActiveChallengeProgressionData) return OnComplete.Execute(true, &ActiveChallengeProgressionDatas);
    CallGet("get_active_challenge_progression_datas", [this, OnComplete](const FOrvexResponse& Response) {
        if (!Response.IsSuccess()) return OnComplete.Execute(false, nullptr);
        StoreProgressionDatas(Response);
        OnComplete.Execute(true, &ActiveChallengeProgressionDatas);
    });
}

void UChallengeManager::CreateChallengeProgressionData(FName ChallengeID, FName TemplateID,
                                                       FOnChallengeProgressionData OnComplete) {
    // The reply to a creation is read as a full list of records, just like the reply to the fetch.
    // It replaces the whole stored list instead of adding one entry.
    CallGet("create_challenge_progression_data",
            {{"challengeID", ChallengeID.ToString()}, {"challengeTemplateID", TemplateID.ToString()}},
            [=, this](const FOrvexResponse& Response) {
                if (!Response.IsSuccess()) return OnComplete.Execute(false, nullptr);
                StoreProgressionDatas(Response);
                // A successful reply is not enough: the new record must be present in the returned
                // list, otherwise the caller is told of failure with a null pointer.
                const FChallengeProgressionData* Created = FindProgression(ChallengeID, TemplateID);
                OnComplete.Execute(Created != nullptr, Created);
            });
}

void UChallengeManager::GetOrCreateChallengeProgressionData(FName ChallengeID, FName TemplateID,
                                                            FOnChallengeProgressionData OnComplete) {
    // The list is loaded first because a record can be called missing only once the player's
    // records are known. Creating without that check could ask for a record that already exists. A
    // failed load therefore ends here and creates nothing.
    GetActiveChallengeProgressionDatas([=, this](bool bSuccess, const std::vector<FChallengeProgressionData>*) {
        if (!bSuccess) return OnComplete.Execute(false, nullptr);
        if (const auto* Record = FindProgression(ChallengeID, TemplateID)) return OnComplete.Execute(true, Record);
        CreateChallengeProgressionData(ChallengeID, TemplateID, OnComplete);
    });
}

// Returns null when there is no match. The pointer leads into the stored vector and dangles once
// StoreProgressionDatas replaces the list, so do not keep it beyond the callback that received it.
const FChallengeProgressionData* UChallengeManager::FindProgression(FName ChallengeID, FName TemplateID) const {
    const auto Found = std::ranges::find_if(ActiveChallengeProgressionDatas, IsRecordOf(ChallengeID, TemplateID));
    return Found == ActiveChallengeProgressionDatas.end() ? nullptr : &*Found;
}

void UChallengeManager::StoreProgressionDatas(const FOrvexResponse& Response) {
    ActiveChallengeProgressionDatas =
        ConvertOrvexFieldToStructArray<FChallengeProgressionData>(Response.GetValueView(), "challengeProgressionDatas");
    CachedActiveChallengeProgressionData = true;
}

void UChallengeManager::ReadProgressionData(const FOrvexResponse& Response, FName ChallengeID, FName TemplateID) {
    constexpr std::string_view Member = "challengeProgressionData";
    if (!FOrvexValueUtils::HasField(Response.GetValueView(), Member)) return;
    // Overwrites the matching record in its place. If none matches, nothing is added, and the
    // other records stay as they are.
    std::ranges::replace_if(ActiveChallengeProgressionDatas, IsRecordOf(ChallengeID, TemplateID),
                            ConvertOrvexFieldToStruct<FChallengeProgressionData>(Response.GetValueView(), Member));
}

// ---- Battles

void UChallengeManager::StartChallengeBattle(FName ChallengeID, EDifficulty Difficulty, UCharacterLibrary* Characters,
                                             FOnBattleStarted OnComplete) {
    const FChallengeTemplate* Template = FindTemplateOf(ChallengeID);
    // No request is sent in this case. A null response tells the callback that the start failed
    // before the server was asked to begin the battle.
    if (!Template) return OnComplete.Execute(false, nullptr, {});

    GetOrCreateChallengeProgressionData(ChallengeID, Template->uniqueKey,
                                        [=, this, Characters = TObjectPtr<UCharacterLibrary>(Characters)](
                                            bool bSuccess, const FChallengeProgressionData* Record) {
                                            // The record is dereferenced only on success, because
                                            // a failed lookup passes null. The battle is worked
                                            // out here since the record may have been created just
                                            // now.
                                            const auto Battle =
                                                bSuccess ? FindNextBattle(*Record, Difficulty) : std::nullopt;
                                            if (!Battle) return OnComplete.Execute(false, nullptr, {});
                                            RequestBattle(*Battle, Characters, OnComplete);
                                        });
}

// Follows template, difficulty and battle index in turn, and gives nothing if one of them is
// missing. With three battles in the list, an index of 2 picks the last one, while 3 finds no
// battle and the start is refused.
std::optional<FChallengeBattleInfo> UChallengeManager::FindNextBattle(const FChallengeProgressionData& Progression,
                                                                      EDifficulty Difficulty) const {
    const FChallengeTemplate* Template = FindTemplateOf(Progression.challengeID);
    const auto* Reached = FindAt(Progression.perDifficultyProgressionDatas, Difficulty);
    const auto* Battle = Template && Reached ? FindAt(Template->BattleList, Reached->currentBattleIndex) : nullptr;
    if (!Battle) return std::nullopt;
    return FChallengeBattleInfo{.ChallengeID = Progression.challengeID,
                                .ChallengeTemplateID = Template->uniqueKey,
                                .Difficulty = Difficulty,
                                .BattleName = Battle->BattleName,
                                .BattleIndex = Reached->currentBattleIndex};
}

void UChallengeManager::RequestBattle(const FChallengeBattleInfo& Battle, UCharacterLibrary* Characters,
                                      FOnBattleStarted OnComplete) {
    CallPut("start_challenge_battle", DescribeBattle(Battle),
            [=, this, Characters = TObjectPtr<UCharacterLibrary>(Characters)](const FOrvexResponse& Response) {
                // Unlike the earlier failures of a start, this one has a server reply, so it is
                // passed on for the caller to inspect.
                if (!Response.IsSuccess()) return OnComplete.Execute(false, &Response, {});
                OnComplete.Execute(true, &Response, ApplyBattleStartReply(Response, Battle, *Characters));
            });
}

FString UChallengeManager::ApplyBattleStartReply(const FOrvexResponse& Response, const FChallengeBattleInfo& Battle,
                                                 const UCharacterLibrary& Characters) {
    // Stored only after the server has accepted the start. CompleteChallengeBattle takes its
    // identity and its template from here, so a refused start leaves the previous value alone.
    CachedCurrentChallengeBattleInfo = Battle;
    return SetUpFightFromReply(EGameModeType::Challenge, Response, Characters);
}

void UChallengeManager::CompleteChallengeBattle(const FMatchSummary& Summary, FOnServerCallComplete OnComplete) {
    // The body is built at once from the remembered battle, so a battle must have been started
    // through this manager before.
    FJsonObject Body = DescribeBattle(CachedCurrentChallengeBattleInfo);
    Body.Set("matchSummary", ToJson(Summary));
    CallPut("complete_challenge_battle", Body, [this, OnComplete](const FOrvexResponse& Response) {
        FChallengeBattleInfo& Battle = CachedCurrentChallengeBattleInfo;
        if (Response.IsSuccess()) ReadProgressionData(Response, Battle.ChallengeID, Battle.ChallengeTemplateID);
        // The callback runs before the battle is forgotten, so it can still see which one just
        // ended. The record has been updated by then as well.
        OnComplete.Execute(Response.IsSuccess(), Response);
        Battle = {};
        // The battle is cleared after a failed call too. An index of -1 cannot be a position in a
        // battle list, so it marks that none is in progress.
        Battle.BattleIndex = -1;
    });
}

void UChallengeManager::PurchaseChallengeReset(FName ChallengeID, EDifficulty Difficulty,
                                               FOnServerCallComplete OnComplete) {
    const FPurchaseChallengeResetRequest Request{.ChallengeID = ChallengeID, .Difficulty = Difficulty};
    CallPut("purchase_challenge_reset", ToJson(Request), [=, this](const FOrvexResponse& Response) {
        if (!Response.IsSuccess()) return OnComplete.Execute(false, Response);
        ApplyProfile(Response);
        // The challenge is looked up again when the reply arrives, to learn the template that
        // identifies the record. If the challenge is gone from the game data, the record stays as
        // it was, but the purchase is still reported as successful.
        if (const FChallenge* Challenge = FindChallenge(ChallengeID)) {
            ReadProgressionData(Response, ChallengeID, Challenge->server_data.challenge_template_unique_key);
        }
        OnComplete.Execute(true, Response);
    });
}
