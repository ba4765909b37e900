#pragma once

#include "Profile/ProfileRecords.h"

class UArenaManager;
class URemoteMissionManager;

/// The signed-in player's profile.
class UPlayerProfile : public UObject {
    DECLARE_CLASS(UPlayerProfile, UObject)
public:
    FCharacterRecord GetCharacterRecord(FName CharacterId, bool* bFound = nullptr) const;
    std::vector<FCharacterRecord> GetCharacterRecords() const;
    std::vector<FGearRecord> GetGearCollection() const;
    std::vector<FGearRecord> GetEquippedGear(FName CharacterId) const;
    std::vector<FName> GetTeam(ETeamType Team) const;
    UArenaManager* GetArenaManager() const;
    URemoteMissionManager* GetRemoteMissionManager() const;
};
