#pragma once

#include "Core/Ticker.h"
#include "Progression/ProgressionManager.h"

class UCurrencyPrice;

/// The energy as the back end last stored it.
struct FEnergySystemRecord {
    DECLARE_STRUCT(FEnergySystemRecord)
    float lastKnownAmount = 0.0f;
    FDateTime lastChangeTime;
};

/// The energy that battles cost. It recharges on the server clock, so that moving the device's clock gains nothing.
class UEnergyManager : public UProgressionManager, public FTickableObject {
    DECLARE_CLASS(UEnergyManager, UProgressionManager)
public:
    /// Recharging stops at the maximum, but rewards may take it higher.
    float GetEnergyExact() const;
    int32 GetEnergy() const;
    int32 GetMaxEnergy() const;
    /// Zero while the energy is a whole number, as it is when full.
    FTimespan GetTimeToNextEnergy() const;

    int32 GetMaxRefillsPerDay() const;
    int32 GetNumRefillsRemaining() const;
    bool CanPurchaseRefill() const { return GetNumRefillsRemaining() > 0; }
    /// Null when today's refills are used up.
    UCurrencyPrice* GetNextRefillCost() const;

    void RefillAccountEnergy(FOnOrvexResponse OnComplete);
    void ClearAccountEnergyCheat();

    void Tick(float DeltaTime) override;

    /// Fires for every change of the whole number, and may repeat a value.
    TEvent<int32> OnEnergyChanged;

private:
    int32 GetNumRefillsToday() const;
    void ChangeEnergy(const FString& Function, FOnOrvexResponse OnComplete);

    /// What the energy is worked out from at every frame, as the profile stores it.
    struct FStoredEnergy {
        FEnergySystemRecord Record;
        int32 AccountLevel = 0;
    };
    const FStoredEnergy& GetStoredEnergy() const;

    int32 m_lastIntergerEnergyAmount = 0;
    mutable TProfileReading<FStoredEnergy> m_StoredEnergy;
};
