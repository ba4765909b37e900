#include "Profile/PlayerProfile.h"

REFLECT(UPlayerProfile) {}

FCharacterRecord UPlayerProfile::GetCharacterRecord(FName, bool*) const {
    NOT_BUILT_YET("UPlayerProfile");
    return {};
}

std::vector<FCharacterRecord> UPlayerProfile::GetCharacterRecords() const {
    NOT_BUILT_YET("UPlayerProfile");
    return {};
}

std::vector<FGearRecord> UPlayerProfile::GetGearCollection() const {
    NOT_BUILT_YET("UPlayerProfile");
    return {};
}

std::vector<FGearRecord> UPlayerProfile::GetEquippedGear(FName) const {
    NOT_BUILT_YET("UPlayerProfile");
    return {};
}

std::vector<FName> UPlayerProfile::GetTeam(ETeamType) const {
    NOT_BUILT_YET("UPlayerProfile");
    return {};
}

UArenaManager* UPlayerProfile::GetArenaManager() const {
    NOT_BUILT_YET("UPlayerProfile");
    return {};
}

URemoteMissionManager* UPlayerProfile::GetRemoteMissionManager() const {
    NOT_BUILT_YET("UPlayerProfile");
    return {};
}
