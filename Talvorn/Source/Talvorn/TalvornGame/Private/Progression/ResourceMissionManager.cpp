/*
 * Caches the player's resource mission progression and runs resource battles through server calls.
 * The first request for the progression fetches it and sets CachedProgressionData; later requests
 * are answered from memory until that flag is cleared. Replies about a started, finished or
 * simulated battle, or about bought retries, can carry a newer copy that replaces the cached one,
 * along with profile changes. A started battle is remembered because the completion request has to
 * name it again, so the start must come before the completion.
 */
#include "Progression/ResourceMissionManager.h"

#include "Catalogue/CharacterLibrary.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerProfile.h"
#include "Progression/BattleSetup.h"

REFLECT(FResourceMissionBattleInfo) {
    FIELDS(DayOfTheWeek, Difficulty, ResourceMissionName, BattleName);
}
REFLECT(FResourceMissionProgressionData) {
    FIELDS(completedBitField, resourceMissionName, numRetries, numRetriesPurchased, lastRetryUpdateTime);
}
REFLECT(FResourceMissionsProgressionData) {
    FIELDS(resourceMissionProgressionDatas);
}
REFLECT(FCompleteResourceBattleResponse) {
    FIELDS(rewardsReceipt, resourceMissionsProgressionData);
}

REFLECT(UResourceMissionManager) {
    FIELDS(CachedProgressionData, ResourceMissionsProgressionData, CachedCurrentResourceMissionBattleInfo, IsDayForced,
           ForcedDayOfWeek);
}
REFLECT(UResourceMissionDataAsset) {
    FIELDS(Title, Description, RewardIcon, MainTileBackground, SubTileBackground);
}

namespace {

// Both enums travel as indexes, so the order of their values is part of the agreement with the
// server.
FJsonObject DescribeBattle(const FResourceMissionBattleInfo& Battle) {
    return {{"resourceMissionName", ToWireText(Battle.ResourceMissionName)},
            {"battleName", ToWireText(Battle.BattleName)},
            {"difficulty", EnumIndex(Battle.Difficulty)},
            {"dayOfTheWeek", EnumIndex(Battle.DayOfTheWeek)}};
}

}  // namespace

// ---- The progression

void UResourceMissionManager::GetResourceMissionsProgressionData(FOnResourceMissionsProgressionData OnComplete) {
    // With the flag set, the callback runs before this method returns; otherwise it runs when the
    // reply arrives. Its pointer leads to the member itself, so a later reply changes what it
    // shows. Copy the data to keep it.
    if (CachedProgressionData) return OnComplete.Execute(true, &ResourceMissionsProgressionData);
    CallGet("get_resource_missions_progression_data", [this, OnComplete](const FOrvexResponse& Response) {
        // A failed fetch leaves the flag off, so the next request asks the server again.
        if (!Response.IsSuccess()) return OnComplete.Execute(false, nullptr);
        ResourceMissionsProgressionData =
            ConvertOrvexValueToStruct<FResourceMissionsProgressionData>(Response.GetValueView());
        CachedProgressionData = true;
        OnComplete.Execute(true, &ResourceMissionsProgressionData);
    });
}

// Goes through the cached getter, so it reaches the server only when the cache flag is off. On
// failure the callback gets null for both pointers.
void UResourceMissionManager::RefreshProgressionData(FOnResourceMissionsProgressionAndData OnComplete) {
    GetResourceMissionsProgressionData(
        [this, OnComplete](bool bSuccess, const FResourceMissionsProgressionData* Progression) {
            OnComplete.Execute(bSuccess, Progression, bSuccess ? &GetGameData().ResourceMissionsData : nullptr);
        });
}

// Returns true only when the reply holds the field and the conversion reports success through
// CachedProgressionData. A reply without the field returns false but leaves the cached data and
// the flag as they were, so a caller that knows them to be stale must clear them itself.
bool UResourceMissionManager::ReadProgressionData(const FOrvexResponse& Response) {
    constexpr std::string_view Member = "resourceMissionsProgressionData";
    if (!FOrvexValueUtils::HasField(Response.GetValueView(), Member)) return false;
    ResourceMissionsProgressionData = ConvertOrvexFieldToStruct<FResourceMissionsProgressionData>(
        Response.GetValueView(), Member, &CachedProgressionData);
    return CachedProgressionData;
}

EWeekday UResourceMissionManager::GetCurrentDayOfWeek() const {
    // The cast needs EWeekday to number its days as GetDayOfWeek does.
    return static_cast<EWeekday>(GetPlayersToday(GetPlayerProfile()).GetDayOfWeek());
}

// ---- Battles

void UResourceMissionManager::StartResourceMissionBattle(EWeekday Day, EResourceMissionDifficulty Difficulty,
                                                         FName MissionName, FName BattleName,
                                                         UCharacterLibrary* Characters, FOnBattleStarted OnComplete) {
    const FResourceMissionBattleInfo Battle{Day, Difficulty, MissionName, BattleName};
    // The lambda keeps its own copies of the battle and the callback, since it runs after this
    // method's locals are gone.
    CallPut("start_resource_mission_battle", DescribeBattle(Battle),
            [=, this, Characters = TObjectPtr<UCharacterLibrary>(Characters)](const FOrvexResponse& Response) {
                if (!Response.IsSuccess()) return OnComplete.Execute(false, &Response, {});
                ReadProgressionData(Response);
                ApplyProfile(Response);
                // The fight is set up while the arguments are evaluated, so that work is done
                // before the callback starts.
                OnComplete.Execute(true, &Response, ApplyBattleStartReply(Response, Battle, *Characters));
            });
}

FString UResourceMissionManager::ApplyBattleStartReply(const FOrvexResponse& Response,
                                                       const FResourceMissionBattleInfo& Battle,
                                                       const UCharacterLibrary& Characters) {
    // Stored only once the server has accepted the start, so a refused start leaves the earlier
    // battle remembered. CompleteResourceMissionBattle reads it back.
    CachedCurrentResourceMissionBattleInfo = Battle;
    return SetUpFightFromReply(EGameModeType::Resource, Response, Characters);
}

void UResourceMissionManager::SimulateResourceMissionBattle(EWeekday Day, EResourceMissionDifficulty Difficulty,
                                                            FName MissionName, FName BattleName,
                                                            FOnCompleteResourceBattle OnComplete) {
    // The request names its battle directly and the remembered one is left alone, since no fight
    // is set up here.
    CallPut("simulate_resource_mission_battle", DescribeBattle({Day, Difficulty, MissionName, BattleName}),
            [this, OnComplete](const FOrvexResponse& Response) { OnBattleOver(Response, OnComplete); });
}

void UResourceMissionManager::CompleteResourceMissionBattle(const FMatchSummary& Summary,
                                                            FOnCompleteResourceBattle OnComplete) {
    FJsonObject Body = DescribeBattle(CachedCurrentResourceMissionBattleInfo);
    Body.Set("matchSummary", ToJson(Summary));
    CallPut("complete_resource_mission_battle", Body, [this, OnComplete](const FOrvexResponse& Response) {
        OnBattleOver(Response, OnComplete);
        // Comes after the callback, so the battle is still remembered while that runs, and happens
        // on a failed reply too.
        ForgetCurrentBattle();
    });
}

void UResourceMissionManager::OnBattleOver(const FOrvexResponse& Response,
                                           const FOnCompleteResourceBattle& OnComplete) {
    // On failure the callback gets an empty reply, and the profile and progression stay untouched.
    if (!Response.IsSuccess()) return OnComplete.Execute(false, {});
    const auto Reply = ConvertOrvexValueToStruct<FCompleteResourceBattleResponse>(Response.GetValueView());
    ApplyProfile(Response);
    if (!ReadProgressionData(Response)) {
        // The battle has changed the progression, so the old one must not be served.
        ResourceMissionsProgressionData = {};
        CachedProgressionData = false;
    }
    OnComplete.Execute(true, Reply);
}

void UResourceMissionManager::PurchaseResourceMissionRetries(EWeekday Day, FOnServerCallComplete OnComplete) {
    // Retries are requested for a whole day, so neither mission nor battle is named.
    CallPut("purchase_resource_mission_retries", FJsonObject{{"dayOfTheWeek", EnumIndex(Day)}},
            [this, OnComplete](const FOrvexResponse& Response) {
                if (Response.IsSuccess()) {
                    ApplyProfile(Response);
                    ReadProgressionData(Response);
                }
                OnComplete.Execute(Response.IsSuccess(), Response);
                ForgetCurrentBattle();
            });
}

void UResourceMissionManager::ForgetCurrentBattle() {
    FResourceMissionBattleInfo& Battle = CachedCurrentResourceMissionBattleInfo;
    // Only the day survives: {D, some difficulty, M, B} becomes {D, VeryEasy, empty name, empty
    // name}. The right side is built before the assignment, so it can still read the old day.
    Battle = {Battle.DayOfTheWeek, EResourceMissionDifficulty::VeryEasy, FName(), FName()};
}

// ---- Cheats

void UResourceMissionManager::UnlockAllResourceMissionProgressionCheat() {
    SendCheat("unlock_all_resource_mission_progression_cheat");
}

void UResourceMissionManager::ClearAllResourceMissionProgressionCheat() {
    SendCheat("clear_all_resource_mission_progression_cheat");
}

void UResourceMissionManager::ResetResourceMissionRetriesCheat() {
    SendCheat("reset_resource_mission_retries_cheat");
}

// The cached copy predates the cheat, so the flag is cleared to make the next
// GetResourceMissionsProgressionData fetch again. No reply is handled here.
void UResourceMissionManager::SendCheat(const FString& Function) {
    CallPut(Function, FJsonObject());
    CachedProgressionData = false;
}
