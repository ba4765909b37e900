#include "Progression/RemoteMissionManager.h"

REFLECT(URemoteMissionManager) {}

bool URemoteMissionManager::IsCharacterOnMission(FName) const {
    NOT_BUILT_YET("URemoteMissionManager");
    return {};
}
