/*
 * Finds the owning player controller through the chain of outers, and passes the slow-motion
 * command to the world's settings.
 */
#include "World/CheatManager.h"

#include "World/PlayerController.h"
#include "World/World.h"
#include "World/WorldSettings.h"

REFLECT(UCheatManager) {
    FUNCTIONS(Slomo);
}

APlayerController* UCheatManager::GetPlayerController() const {
    return GetTypedOuter<APlayerController>();
}

void UCheatManager::Slomo(float TimeDilation) {
    GetWorld()->GetWorldSettings()->SetTimeDilation(TimeDilation);
}
