// The console's commands for the campaign, missions, the arena, tutorials, the day and the fight map.

#include "App/TalvornGameInstance.h"
#include "Cheats/BaseCheatManager.h"
#include "Core/Strings.h"
#include "OnlineData/OnlineGameData.h"
#include "OrvexIntegration.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/BattleRecords.h"
#include "Progression/AchievementManager.h"
#include "Progression/ArenaManager.h"
#include "Progression/CampaignManager.h"
#include "Progression/RemoteMissionManager.h"
#include "Progression/ResourceMissionManager.h"
#include "Progression/TutorialManager.h"
#include "UI/Framework/MenuManager.h"

namespace {

/// One row for each stage of the content: the code that `ForceMap` takes, and the stage's fight map.
constexpr std::pair<std::string_view, std::string_view> ForcedMaps[] = {
    {"S", "Sunspire_GAME"},   {"M", "Moonwell_GAME"},  {"F", "Frostpeak_GAME"},
    {"E", "Emberforge_GAME"}, {"T", "Thornwood_GAME"},
};

// Turns a typed number into a difficulty that the campaign commands can use. MAX marks the end and
// is not a difficulty, so the highest result is one below it: if MAX were 3, then -2 would give 0
// and 9 would give 2.
EDifficulty ToDifficulty(int32 Difficulty) {
    return static_cast<EDifficulty>(std::clamp(Difficulty, 0, static_cast<int32>(EDifficulty::MAX) - 1));
}

}  // namespace

// Uses CallCheat with its own reply handler, because the arena's listeners have to be told after
// the profile has been updated.
void UBaseCheatManager::CheatRechargeAllPips() {
    UTalvornGameInstance* Game = GetTalvornGameInstance();
    // The profile is tested here though only the handler uses one: without a profile no request is
    // sent.
    if (!Game || !GetPlayerProfile()) return;
    CallCheat("recharge_all_arena_pips_cheat", {}, [Game](const FOrvexResponse& Response) {
        // The profile is fetched again when the reply arrives instead of being captured with Game,
        // since the one seen at the time of the request may have been replaced or dropped by then.
        UPlayerProfile* Profile = Game->m_PlayerAccountManager->GetPlayerProfile();
        if (!Response.IsSuccess() || !Profile) return;
        // Must come before the broadcasts, so that listeners which read the profile find the data
        // from the reply.
        UOrvexIntegration::ApplyProfileResponse(Profile, Response, {});
        UArenaManager& Arena = *Profile->GetArenaManager();
        const int32 MaxPips = Arena.GetMaxPips();
        // Each character gets its own broadcast, all with the same count, because a full recharge
        // leaves every one of them at the maximum.
        for (const FName Character : Profile->GetCharacterCollection())
            Arena.OnArenaPipsChanged.Broadcast(Character, MaxPips);
    });
}

// No arguments and no local change here: the effect depends on the server's handling of the
// request.
void UBaseCheatManager::CheatCompleteAllDailyMissions() {
    CallCheatForProfile("complete_all_daily_missions_cheat", {});
}

void UBaseCheatManager::CheatNewDay() {
    CallCheatForProfile("new_day_cheat", {});
}

// Goes to the campaign manager of the current profile, as do the other campaign commands below;
// without a profile they do nothing.
void UBaseCheatManager::UnlockAllCampaignProgression() {
    if (UPlayerProfile* Profile = GetPlayerProfile())
        Profile->GetCampaignManager()->UnlockAllCampaignProgressionCheat();
}

void UBaseCheatManager::ClearAllCampaignProgression() {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->GetCampaignManager()->ClearAllCampaignProgressionCheat();
}

// The difficulty is typed as a number and forced into range by ToDifficulty, so a wrong number
// selects the nearest difficulty instead of being refused. The star rating is passed on unchecked.
void UBaseCheatManager::UnlockCampaignProgressionToBattle(const FString& BattleName, int32 Difficulty,
                                                          int32 StarRating) {
    if (UPlayerProfile* Profile = GetPlayerProfile())
        Profile->GetCampaignManager()->UnlockCampaignProgressionToBattleCheat(BattleName, ToDifficulty(Difficulty),
                                                                              StarRating);
}

// Takes the same battle, difficulty and stars as the unlock command, plus a repeat count, which is
// also passed on as typed.
void UBaseCheatManager::SimulateCampaignProgressionToBattle(const FString& BattleName, int32 Difficulty,
                                                            int32 StarRating, int32 NumTimesToRepeat) {
    if (UPlayerProfile* Profile = GetPlayerProfile())
        Profile->GetCampaignManager()->SimulateCampaignProgressionToBattleCheat(BattleName, ToDifficulty(Difficulty),
                                                                                StarRating, NumTimesToRepeat);
}

void UBaseCheatManager::ResetCampaignBattleRetries() {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->GetCampaignManager()->ResetCampaignBattleRetriesCheat();
}

// The resource missions have a manager of their own, so the campaign commands above do not go
// through it, nor do these three go through the campaign's.
void UBaseCheatManager::UnlockAllResourceMissionProgression() {
    if (UPlayerProfile* Profile = GetPlayerProfile())
        Profile->GetResourceMissionManager()->UnlockAllResourceMissionProgressionCheat();
}

void UBaseCheatManager::ClearAllResourceMissionProgression() {
    if (UPlayerProfile* Profile = GetPlayerProfile())
        Profile->GetResourceMissionManager()->ClearAllResourceMissionProgressionCheat();
}

void UBaseCheatManager::ResetAllResourceMissionRetries() {
    if (UPlayerProfile* Profile = GetPlayerProfile())
        Profile->GetResourceMissionManager()->ResetResourceMissionRetriesCheat();
}

void UBaseCheatManager::ForceResourceMissionDay(EWeekday) {}

// The console hands over both IDs as text. Only the character's is turned into a name here; the
// mission's stays text, as StartMission takes it.
void UBaseCheatManager::StartRemoteMission(int32 _slotIndex, const FString& _missionID, const FString& _characterID) {
    if (UPlayerProfile* Profile = GetPlayerProfile())
        Profile->GetRemoteMissionManager()->StartMission(_slotIndex, _missionID, FName(_characterID), {});
}

// Ends the mission in a slot in whichever of the two ways fits its remaining time, so the person
// typing need not know whether it has run out.
void UBaseCheatManager::EndRemoteMission(int32 _slotIndex) {
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    URemoteMissionManager& Missions = *Profile->GetRemoteMissionManager();
    // Has to come before the slot is read, as the index is used directly on the list. With three
    // slots, 0 to 2 pass, and -1 or 3 end the command quietly.
    if (_slotIndex < 0 || _slotIndex >= std::ssize(Missions.GetSlots())) return;
    const FRemoteMissionSlot Slot = Missions.GetSlots()[_slotIndex];
    // Time is measured against the server's clock, not the device's, which may be set differently.
    // A slot without a mission counts as having no time left, so its end time is never looked at.
    const double SecondsLeft =
        Slot.MissionID.IsNone() ? 0.0 : (Slot.EndTime - UOrvexIntegration::Get().GetServerTime()).GetTotalSeconds();
    // Less than one second counts as finished, and so does a negative rest when the end has
    // passed. A rest of 0.4 or -30 seconds takes EndMission; 1.0 or 90 seconds takes
    // EndMissionEarly.
    if (SecondsLeft < 1)
        Missions.EndMission(_slotIndex, {});
    else
        Missions.EndMissionEarly(_slotIndex, {});
}

void UBaseCheatManager::PurchaseRemoteMissionUpgrade() {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->GetRemoteMissionManager()->PurchaseUpgrade({});
}

// Recharges one character through the online game data, whereas CheatRechargeAllPips sends a cheat
// request for the whole roster.
void UBaseCheatManager::RechargeArenaPips(FName characterID) {
    if (UOnlineGameData* Data = GetOnlineGameData()) Data->RechargeArenaPips(characterID, {});
}

void UBaseCheatManager::ClaimDailyMissionReward() {}

void UBaseCheatManager::CheatGoToNextTutorial() {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->GetTutorialManager()->GoToNextTutorial();
}

// The flag is handed to the tutorial manager, where it decides about the dynamic tutorials as
// well.
void UBaseCheatManager::CheatSetFTUECompleted(bool bSetDynamicCompleted) {
    if (UPlayerProfile* Profile = GetPlayerProfile())
        Profile->GetTutorialManager()->SetFTUECompleted(bSetDynamicCompleted);
}

// A second name for CheatSetFTUECompleted, with the same flag and effect.
void UBaseCheatManager::SkipFTUE(bool bSetDynamicCompleted) {
    CheatSetFTUECompleted(bSetDynamicCompleted);
}

void UBaseCheatManager::CheatRestartFTUE() {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->GetTutorialManager()->RestartFTUE();
}

void UBaseCheatManager::CheatCompleteDynamicTutorial(ETutorialType TutorialType) {
    if (UPlayerProfile* Profile = GetPlayerProfile())
        Profile->GetTutorialManager()->CompleteDynamicTutorial(TutorialType);
}

void UBaseCheatManager::ResetAchievements() {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->GetAchievementManager()->ResetAchievements();
}

void UBaseCheatManager::ShowAchievementsUI() {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->GetAchievementManager()->ShowPlatformAchievementsUI();
}

// Sets or clears the menu manager's forced map. There is no separate command for clearing: a code
// that is not in the table does it.
void UBaseCheatManager::ForceMap(FName mapCode) {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    if (!Game || !Game->GetMenuMgr()) return;
    // A none name becomes empty text, which equals none of the one-letter codes and so leads to
    // the clearing case below.
    const FString Code = mapCode.IsNone() ? FString() : mapCode.ToString();
    // Letter case is ignored, so "m" and "M" find the same row. The result is a pointer into the
    // table, or its end when nothing matches, and must be compared with the end before it is read.
    const auto* Row = std::ranges::find_if(ForcedMaps, [&](const std::pair<std::string_view, std::string_view>& Entry) {
        return EqualsIgnoreCase(Entry.first, Code);
    });
    // Typing "f" stores "Frostpeak_GAME"; typing "X" stores empty text, which replaces any map
    // forced earlier.
    Game->GetMenuMgr()->ForcedMapName = Row == std::end(ForcedMaps) ? FString() : FString(Row->second);
}

void UBaseCheatManager::ForceLowMaps(int32) {}
