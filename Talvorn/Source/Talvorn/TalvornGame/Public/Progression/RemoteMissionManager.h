#pragma once

#include "Core/Ticker.h"
#include "Profile/ProfileRecords.h"
#include "Profile/Records/ModeRecords.h"
#include "Profile/Records/ProgressionRecords.h"
#include "Progression/ProgressionManager.h"

/// Assigned is the menus' own, for a slot whose character is chosen but not yet sent.
DECLARE_ENUM(ERemoteMissionState, Locked, Unassigned, Assigned, Started, Completed);

/// A place for one character to be away on one mission. Both names are none while it is free.
struct FRemoteMissionSlot {
    DECLARE_STRUCT(FRemoteMissionSlot)
    FName CharacterID;
    /// On the server's clock.
    FDateTime EndTime;
    FName MissionID;
    bool Locked = false;
};

struct FEndRemoteMissionResponse {
    DECLARE_STRUCT(FEndRemoteMissionResponse)
    EOrvexResult Result = EOrvexResult::Unspecified;
    bool CompletedMission = false;
    int32 XPReward = 0;
    int32 SoftCurrencyReward = 0;
    FResolvedRewards AdditionalRewards;
};

using FOnRemoteMissionStarted = TDelegate<void(EOrvexResult)>;
using FOnRemoteMissionEnded = TDelegate<void(const FEndRemoteMissionResponse&)>;

/// The missions that characters are sent away on. A slot's state follows from its record and the server clock alone.
class URemoteMissionManager : public UProgressionManager, public FTickableObject {
    DECLARE_CLASS(URemoteMissionManager, UProgressionManager)
public:
    /// For after every profile update.
    void RefreshMissionSlots();
    const std::vector<FRemoteMissionSlot>& GetSlots() const { return m_slots; }
    static ERemoteMissionState GetSlotState(const FRemoteMissionSlot& Slot);
    /// The account level at which the slot opens, by the game data; 0 for one that is open from the start.
    int32 GetSlotUnlockLevel(int32 SlotIndex) const;
    /// The missions that are over, and whose rewards wait to be collected.
    int32 GetNumCompletedMissionsPending() const;
    /// Both are zero for a slot without a mission. The time remaining is negative once the mission is over.
    static FDateTime GetMissionEndTime(const FRemoteMissionSlot& Slot);
    static FTimespan GetMissionTimeRemaining(const FRemoteMissionSlot& Slot);
    FCurrencyAmount GetCostToEndMissionEarly(const FRemoteMissionSlot& Slot) const;

    /// How many upgrades the player has bought.
    int32 GetUpgradeLevel() const;
    /// Levels count from 1. One that does not exist has no bonus and no price.
    const FRemoteMissionUpgrade& GetUpgrade(int32 Level) const;
    float GetTotalUpgradeBonus(ERemoteMissionUpgradeType Type) const;

    const std::vector<FRemoteMission>& GetAllMissions() const;
    /// Letter case is ignored. The default mission when there is none.
    const FRemoteMission& FindMissionDefinition(const FString& MissionID) const;
    /// With the player's upgrades.
    FTimespan GetMissionDuration(FName MissionID) const;

    bool IsCharacterOnMission(FName CharacterId) const;
    std::vector<FRemoteMission> GetAvailableMissions(FName CharacterId, int32 ThreatLevel) const;
    /// The unlocked characters that are neither away nor in a team.
    std::vector<FCharacterRecord> GetAvailableCharacters() const;

    void StartMission(int32 SlotIndex, const FString& MissionID, FName CharacterId, FOnRemoteMissionStarted OnComplete);
    void EndMission(int32 SlotIndex, FOnRemoteMissionEnded OnComplete);
    /// With the price that the player agreed to, the back end refuses rather than charge more.
    void EndMissionEarly(int32 SlotIndex, FOnRemoteMissionEnded OnComplete,
                         std::optional<int32> AgreedPrice = std::nullopt);
    void PurchaseUpgrade(FOnOrvexResponse OnComplete);

    void Tick(float DeltaTime) override;

    /// Fires once for each mission that is over.
    TEvent<const FRemoteMissionSlot&> OnRemoteMissionCompleted;
    FString DefaultUIDataPath;

private:
    void RequestEnd(const FString& Function, int32 SlotIndex, std::optional<int32> AgreedPrice,
                    FOnRemoteMissionEnded OnComplete);

    std::vector<int32> m_slotIndicesBroadcastedAsComplete;
    std::vector<FRemoteMissionSlot> m_slots;
};
