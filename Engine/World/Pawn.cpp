/*
 * Tells who controls a pawn; the controller is held weakly, so the pawn never owns it.
 */
#include "World/Pawn.h"

#include "World/PlayerController.h"

REFLECT(APawn) {
    FUNCTIONS(GetController, IsPlayerControlled);
}

AController* APawn::GetController() const {
    return m_Controller;
}

bool APawn::IsPlayerControlled() const {
    return Cast<APlayerController>(m_Controller) != nullptr;
}
