#pragma once

#include "OrvexModels.h"
#include "Profile/ProfileRecords.h"

class UTexture2D;

/// What can be read from any player's profile. Nothing is cached, and what is missing reads as empty.
class UBaseProfile : public UOrvexProfile {
    DECLARE_CLASS(UBaseProfile, UOrvexProfile)
public:
    TAssetPtr<UTexture2D> GetAvatar() const;
    FString GetDisplayName() const;
    std::vector<FName> GetMultiplayerTeam() const;
    FString GetArenaSegmentID() const;

    FCharacterRecord GetCharacterRecord(FName CharacterId, bool* bFound = nullptr) const;
    std::vector<FGearRecord> GetGearCollection() const;
    /// In the order of EGearSlotType, with no entry for a free slot.
    std::vector<FGearRecord> GetEquippedGear(FName CharacterId) const;
    FGearRecord GetEquippedGearInSlot(FName CharacterId, EGearSlotType Slot, bool* bFound = nullptr) const;
    /// Letter case is ignored.
    FGearRecord FindGearRecord(const FString& GearGuid, bool* bFound = nullptr) const;
};

/// Another player's profile, as chat and leagues load it.
class UOnlineProfile : public UBaseProfile {
    DECLARE_CLASS(UOnlineProfile, UBaseProfile)
};

/// A player's entry in an arena season.
class UArenaSeasonParticipantObject : public UOrvexObject {
    DECLARE_CLASS(UArenaSeasonParticipantObject, UOrvexObject)
public:
    /// -1 when it has none.
    int32 GetArenaRating() const;
};
