#pragma once

#include "Object/Object.h"

/// A place for one character to be away on one mission. Both names are none while it is free.
struct FRemoteMissionSlot {
    DECLARE_STRUCT(FRemoteMissionSlot)
    FName CharacterID;
    /// On the server's clock.
    FDateTime EndTime;
    FName MissionID;
    bool Locked = false;
};

/// The missions that characters are sent away on. Its outer is the player's profile.
class URemoteMissionManager : public UObject {
    DECLARE_CLASS(URemoteMissionManager, UObject)
public:
    void RefreshMissionSlots();
    const std::vector<FRemoteMissionSlot>& GetSlots() const { return m_slots; }
    bool IsCharacterOnMission(FName CharacterId) const;
    /// The missions that are over, and whose rewards wait to be collected.
    int32 GetNumCompletedMissionsPending() const;

private:
    std::vector<FRemoteMissionSlot> m_slots;
};
