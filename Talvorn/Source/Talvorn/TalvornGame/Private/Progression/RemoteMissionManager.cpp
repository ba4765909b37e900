/*
 * Keeps the player's remote mission slots, works out their state, remaining time and price, and
 * sends requests to start, end and upgrade to the server. The slots are a local copy that
 * RefreshMissionSlots takes from the profile's server data; the requests do not edit it, since
 * changes come with the profile in the reply. Tick announces a finished slot once by noting its
 * index, and a successful end clears that note. Bought upgrades add up to bonuses, one of which
 * shortens missions.
 */
#include "Progression/RemoteMissionManager.h"

#include "App/ServerTime.h"
#include "Core/Containers.h"
#include "Core/Strings.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"

namespace {

/// Completion speed bonuses count in ten-thousandths.
constexpr int64 SpeedBonusScale = 10'000;

}  // namespace

REFLECT(FRemoteMissionSlot) {
    FIELDS(CharacterID, EndTime, MissionID, Locked);
}
REFLECT(FEndRemoteMissionResponse) {
    FIELDS(CompletedMission, XPReward, SoftCurrencyReward, AdditionalRewards);
}

REFLECT(URemoteMissionManager) {
    CONFIG("UI");
    FIELDS(m_slotIndicesBroadcastedAsComplete, m_slots, DefaultUIDataPath);
    FUNCTIONS(GetNumCompletedMissionsPending);
}

// ---- Slots

void URemoteMissionManager::RefreshMissionSlots() {
    // Replaces the whole array, so references to old slots do not survive it. The notes on
    // announced slots are left alone, so a refresh does not announce a finished mission again.
    m_slots = ConvertOrvexFieldToStructArray<FRemoteMissionSlot>(GetServerData(), "remoteMissionData.MissionSlots");
}

ERemoteMissionState URemoteMissionManager::GetSlotState(const FRemoteMissionSlot& Slot) {
    // The order decides: a locked slot is Locked whatever else it holds, and time matters only
    // once a character is assigned. Exactly zero time left counts as Completed.
    if (Slot.Locked) return ERemoteMissionState::Locked;
    if (Slot.CharacterID.IsNone()) return ERemoteMissionState::Unassigned;
    return GetMissionTimeRemaining(Slot) > FTimespan::Zero() ? ERemoteMissionState::Started
                                                             : ERemoteMissionState::Completed;
}

int32 URemoteMissionManager::GetNumCompletedMissionsPending() const {
    // Each state is worked out against the server clock at the time of the call, so the count can
    // rise without a refresh.
    return int32(std::ranges::count(m_slots, ERemoteMissionState::Completed, &GetSlotState));
}

FDateTime URemoteMissionManager::GetMissionEndTime(const FRemoteMissionSlot& Slot) {
    return Slot.MissionID.IsNone() ? FDateTime() : Slot.EndTime;
}

FTimespan URemoteMissionManager::GetMissionTimeRemaining(const FRemoteMissionSlot& Slot) {
    // Negative once the end time has passed, so callers compare with zero.
    return Slot.MissionID.IsNone() ? FTimespan::Zero() : Slot.EndTime - GetOrvexServerTime();
}

FCurrencyAmount URemoteMissionManager::GetCostToEndMissionEarly(const FRemoteMissionSlot& Slot) const {
    FCurrencyAmount Cost = GetGlobalGameData().RemoteMissionData.EndEarlyPricePerMinute;
    // Every minute begun is paid. The back end, the judge, never charges more than the tap agreed to.
    const double Minutes = Slot.CharacterID.IsNone()
                               ? 0.0
                               : double(GetMissionTimeRemaining(Slot).GetTicks()) / double(FTimespan::TicksPerMinute);
    // With 2.25 minutes left at a price of 10, this gives 3 and the cost is 30. A mission already
    // over gives zero or less and costs nothing.
    const float Begun = std::ceil(static_cast<float>(Minutes));
    // Multiplied as double and clamped before the cast, so a long mission at a high price stops at
    // INT32_MAX instead of overflowing.
    Cost.Amount = Begun > 0.0f ? int32(std::clamp<double>(double(Cost.Amount) * Begun, 0, INT32_MAX)) : 0;
    return Cost;
}

void URemoteMissionManager::Tick(float) {
    // A mission that ends while this is false is not lost: its slot is found by the first tick
    // after.
    if (!IsOnlineReady()) return;
    // By index and by copy, since a listener may update the profile.
    for (int32 Index = 0; Index < std::ssize(m_slots); ++Index) {
        const FRemoteMissionSlot Slot = m_slots[Index];
        if (GetSlotState(Slot) != ERemoteMissionState::Completed) continue;
        if (HasElement(m_slotIndicesBroadcastedAsComplete, Index)) continue;
        // Noted before the broadcast, so that a listener that leads back here does not get the
        // same slot again.
        m_slotIndicesBroadcastedAsComplete.push_back(Index);
        OnRemoteMissionCompleted.Broadcast(Slot);
    }
}

// ---- Upgrades

int32 URemoteMissionManager::GetSlotUnlockLevel(int32 SlotIndex) const {
    return ValueAt(GetGlobalGameData().RemoteMissionData.SlotUnlockLevels, SlotIndex);
}

int32 URemoteMissionManager::GetUpgradeLevel() const {
    return FOrvexValueUtils::GetInt(GetServerData(), "remoteMissionData.UpgradeLevel");
}

const FRemoteMissionUpgrade& URemoteMissionManager::GetUpgrade(int32 Level) const {
    static const FRemoteMissionUpgrade None;
    // Levels count from 1, so level 1 is entry 0. The subtraction is in 64 bits, so that even the
    // lowest int32 cannot overflow. A level without an entry gets the static empty upgrade, which
    // stays valid as a reference.
    const FRemoteMissionUpgrade* Upgrade = FindAt(GetGlobalGameData().RemoteMissionData.Upgrades, int64(Level) - 1);
    return Upgrade ? *Upgrade : None;
}

float URemoteMissionManager::GetTotalUpgradeBonus(ERemoteMissionUpgradeType Type) const {
    const auto& Upgrades = GetGlobalGameData().RemoteMissionData.Upgrades;
    // Taking more than the list holds would be undefined, so a level of 5 with three upgrades
    // counts three, and a negative level none.
    const int32 NumBought = std::clamp(GetUpgradeLevel(), 0, int32(Upgrades.size()));
    float Bonus = 0.0f;
    for (const FRemoteMissionUpgrade& Upgrade : std::span(Upgrades).first(NumBought)) {
        // With bonuses of 0.1 for speed, 0.2 for another type and 0.15 for speed, level 2 gives a
        // speed bonus of 0.1 and level 3 gives 0.25.
        if (Upgrade.Type == Type) Bonus += Upgrade.Bonus;
    }
    return Bonus;
}

// ---- Missions, and who can go on them

const std::vector<FRemoteMission>& URemoteMissionManager::GetAllMissions() const {
    return GetGameData().RemoteMissions;
}

const FRemoteMission& URemoteMissionManager::FindMissionDefinition(const FString& MissionID) const {
    static const FRemoteMission Default;
    for (const FRemoteMission& Mission : GetAllMissions()) {
        if (EqualsIgnoreCase(Mission.uniqueKey, MissionID)) return Mission;
    }
    // An unknown id gives a default mission, not an error, so callers cannot tell the two apart by
    // the reference alone.
    return Default;
}

FTimespan URemoteMissionManager::GetMissionDuration(FName MissionID) const {
    if (MissionID.IsNone()) return FTimespan::Zero();
    const FTimespan Base = FTimespan::FromMinutes(FindMissionDefinition(MissionID.ToString()).DurationMinutes);
    // The bonus in whole ten-thousandths, and the division in whole ticks, truncated: the back end works out the end
    // with the same integers, so that both agree to the tick.
    const int64 Bonus =
        std::llround(double(GetTotalUpgradeBonus(ERemoteMissionUpgradeType::CompletionSpeed)) * SpeedBonusScale);
    // A bonus of -1 or less would make the divisor zero or negative, so the base duration stands.
    if (Bonus == 0 || SpeedBonusScale + Bonus <= 0) return Base;
    // A bonus of 0.25 is 2500, so 60 minutes become 60 * 10000 / 12500 = 48. The product is formed
    // in 128 bits so that a long duration cannot overflow before the division.
    return FTimespan(int64(__int128(Base.GetTicks()) * SpeedBonusScale / (SpeedBonusScale + Bonus)));
}

bool URemoteMissionManager::IsCharacterOnMission(FName CharacterId) const {
    return std::ranges::any_of(m_slots, [&](const FRemoteMissionSlot& Slot) {
        // A character whose mission has finished is free again, even if the slot has not been
        // ended yet.
        return Slot.CharacterID == CharacterId && GetSlotState(Slot) != ERemoteMissionState::Completed;
    });
}

std::vector<FRemoteMission> URemoteMissionManager::GetAvailableMissions(FName CharacterId, int32 ThreatLevel) const {
    if (IsCharacterOnMission(CharacterId)) return {};
    std::vector<FRemoteMission> Missions = GetAllMissions();
    // The minimum itself is enough: at threat level 5 a mission asking for 5 stays and one asking
    // for 6 goes.
    std::erase_if(Missions, [&](const FRemoteMission& Mission) { return Mission.MinThreatLevel > ThreatLevel; });
    return Missions;
}

std::vector<FCharacterRecord> URemoteMissionManager::GetAvailableCharacters() const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return {};
    std::vector<FName> InTeams;
    for (const ETeamType Team : {ETeamType::Singleplayer, ETeamType::Multiplayer, ETeamType::LeagueRaid}) {
        std::ranges::copy(Profile->GetTeam(Team), std::back_inserter(InTeams));
    }
    std::vector<FCharacterRecord> Characters = Profile->GetCharacterRecords();
    std::erase_if(Characters, [&](const FCharacterRecord& Character) {
        // Leaves out characters without a star, those in any of the three teams above, and those
        // whose mission is still running.
        return Character.starRating <= 0 || HasElement(InTeams, Character.ID) || IsCharacterOnMission(Character.ID);
    });
    return Characters;
}

// ---- Server calls. The refusal of a start or an upgrade may bring a profile too.

void URemoteMissionManager::StartMission(int32 SlotIndex, const FString& MissionID, FName CharacterId,
                                         FOnRemoteMissionStarted OnComplete) {
    CallGet(
        "start_remote_mission",
        {{"slotIndex", std::to_string(SlotIndex)}, {"missionID", MissionID}, {"characterID", CharacterId.ToString()}},
        [this, OnComplete](const FOrvexResponse& Response) {
            // Applied before the callback, so that it already sees the new profile.
            ApplyProfile(Response, WholeReply);
            OnComplete.Execute(Response.Result);
        });
}

void URemoteMissionManager::PurchaseUpgrade(FOnOrvexResponse OnComplete) {
    CallPut("purchase_remote_mission_upgrade", nullptr, [this, OnComplete](const FOrvexResponse& Response) {
        ApplyProfile(Response, WholeReply);
        OnComplete.Execute(Response);
    });
}

void URemoteMissionManager::EndMission(int32 SlotIndex, FOnRemoteMissionEnded OnComplete) {
    RequestEnd("end_remote_mission", SlotIndex, std::nullopt, std::move(OnComplete));
}

void URemoteMissionManager::EndMissionEarly(int32 SlotIndex, FOnRemoteMissionEnded OnComplete,
                                            std::optional<int32> AgreedPrice) {
    RequestEnd("end_remote_mission_early", SlotIndex, AgreedPrice, std::move(OnComplete));
}

void URemoteMissionManager::RequestEnd(const FString& Function, int32 SlotIndex, std::optional<int32> AgreedPrice,
                                       FOnRemoteMissionEnded OnComplete) {
    std::vector<std::pair<FString, FString>> Arguments{{"slotIndex", std::to_string(SlotIndex)}};
    // The price is sent only when the caller passes one; EndMission passes none.
    if (AgreedPrice) Arguments.emplace_back("price", std::to_string(*AgreedPrice));
    // The slot index and callback are captured by copy, because the reply may come after this
    // function has returned.
    CallGet(Function, Arguments, [=, this](const FOrvexResponse& Response) {
        FEndRemoteMissionResponse Results;
        if (Response.IsSuccess()) {
            // Forgetting the slot lets its next mission be announced. After a failed call the note
            // stays, so the same completion is not announced twice.
            std::erase(m_slotIndicesBroadcastedAsComplete, SlotIndex);
            ApplyProfile(Response);
            Results = ConvertOrvexFieldToStruct<FEndRemoteMissionResponse>(Response.GetValueView(), "missionResults");
        }
        // Set in both cases: after a failure the callback gets the error with default, empty
        // rewards.
        Results.Result = Response.Result;
        OnComplete.Execute(Results);
    });
}
