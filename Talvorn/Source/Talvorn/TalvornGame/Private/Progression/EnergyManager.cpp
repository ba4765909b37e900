/*
 * Works out the player's current energy from the last amount the server stored and the time since
 * then, so no request is needed as it recharges. Ticking announces changes in the whole number,
 * and refills go through the server, whose reply updates the profile first. Limits, charge rate
 * and refill costs come from the global game data.
 */
#include "Progression/EnergyManager.h"

#include <cmath>

#include "App/ServerTime.h"
#include "Core/Containers.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/GlobalGameData.h"
#include "Store/Price.h"

REFLECT(FEnergySystemRecord) {
    FIELDS(lastKnownAmount, lastChangeTime);
}

REFLECT(UEnergyManager) {
    FIELDS(m_lastIntergerEnergyAmount);
    FUNCTIONS(GetEnergy, GetMaxEnergy);
}

namespace {

/// For game data without a table.
constexpr int32 DefaultMaxEnergy = 10;

}  // namespace

const UEnergyManager::FStoredEnergy& UEnergyManager::GetStoredEnergy() const {
    return m_StoredEnergy.Get(GetPlayerProfile(), [this] {
        return FStoredEnergy{ConvertOrvexFieldToStruct<FEnergySystemRecord>(GetServerData(), "energyData"),
                             FOrvexValueUtils::GetInt(GetServerData(), "accountLevel")};
    });
}

float UEnergyManager::GetEnergyExact() const {
    const FEnergySystemRecord& Record = GetStoredEnergy().Record;
    // Never negative: with a maximum of 10 and a stored amount of 12, the room is 0, so the
    // surplus is kept but does not grow.
    const float Room = std::max(0.0f, float(GetMaxEnergy()) - Record.lastKnownAmount);
    // The server's clock is only estimated here, and may come out a moment before the change it stored: energy that
    // has not yet begun to come back is not taken away.
    const float Hours = std::max(0.0f, float((GetOrvexServerTime() - Record.lastChangeTime).GetTotalHours()));
    const float Gain = Hours * float(GetGlobalGameData().EnergyManagerData.AccountChargeRate);
    // From 4 with a maximum of 10 and 2 per hour, 1.5 hours add 3 and give 7. After 5 hours the
    // gain of 10 is cut to the room of 6.
    return Record.lastKnownAmount + std::min(Gain, Room);
}

int32 UEnergyManager::GetEnergy() const {
    return int32(std::floor(GetEnergyExact()));
}

int32 UEnergyManager::GetMaxEnergy() const {
    const std::vector<int32>& ByLevel = GetGlobalGameData().EnergyManagerData.MaxEnergyPerAccountLevel;
    if (ByLevel.empty()) return DefaultMaxEnergy;
    const int32 Level = GetPlayerProfile()->ClampAccountLevel(GetStoredEnergy().AccountLevel);
    // The level is used directly as an index; one beyond the table takes the last entry.
    return ByLevel[std::clamp(Level, 0, int32(ByLevel.size()) - 1)];
}

FTimespan UEnergyManager::GetTimeToNextEnergy() const {
    const int32 PerHour = GetGlobalGameData().EnergyManagerData.AccountChargeRate;
    // Without a charge rate nothing comes back, and the division below would be by zero.
    if (PerHour <= 0) return {};
    const float Energy = GetEnergyExact();
    // At 6.25 energy and 3 per hour, the missing 0.75 takes a quarter of an hour. At a full, whole
    // amount the result is zero.
    return FTimespan::FromHours(double(std::ceil(Energy) - Energy) / PerHour);
}

void UEnergyManager::Tick(float) {
    if (!IsOnlineReady()) return;
    bool bClockKnown = false;
    GetOrvexServerTime(&bClockKnown);
    // The amount depends on the server's time, so nothing is announced until that is known.
    if (!bClockKnown) return;

    const int32 Energy = GetEnergy();
    // The exchange stores the new amount and returns the old one. Going from 6.9 to 7.1 is
    // announced, from 7.1 to 7.8 is not.
    if (std::exchange(m_lastIntergerEnergyAmount, Energy) != Energy) OnEnergyChanged.Broadcast(Energy);
}

// ---- Refills

int32 UEnergyManager::GetNumRefillsToday() const {
    return GetPlayerProfile()->GetTodaysDailyRecord().numTimesEnergyRefilled;
}

int32 UEnergyManager::GetMaxRefillsPerDay() const {
    return int32(GetGlobalGameData().EnergyManagerData.RefillCosts.size());
}

int32 UEnergyManager::GetNumRefillsRemaining() const {
    return GetMaxRefillsPerDay() - GetNumRefillsToday();
}

UCurrencyPrice* UEnergyManager::GetNextRefillCost() const {
    // The number of refills already used is the index of the next cost: after two, the third entry
    // applies. Past the last entry the result is null.
    const auto* Cost = FindAt(GetGlobalGameData().EnergyManagerData.RefillCosts, GetNumRefillsToday());
    return Cost ? Cost->Get() : nullptr;
}

void UEnergyManager::RefillAccountEnergy(FOnOrvexResponse OnComplete) {
    ChangeEnergy("refill_account_energy", std::move(OnComplete));
}

void UEnergyManager::ClearAccountEnergyCheat() {
    ChangeEnergy("clear_account_energy_cheat", {});
}

void UEnergyManager::ChangeEnergy(const FString& Function, FOnOrvexResponse OnComplete) {
    CallPut(Function, {}, [this, OnComplete](const FOrvexResponse& Response) {
        if (Response.IsSuccess()) {
            ApplyProfile(Response, WholeReply);
            // Announced after the profile is applied, because GetEnergy calculates from the stored
            // record.
            OnEnergyChanged.Broadcast(GetEnergy());
        }
        OnComplete.Execute(Response);
    });
}
