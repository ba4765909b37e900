/*
 * Links a controller and a pawn in both directions, so that neither side keeps a stale partner
 * when possession changes.
 */
#include "World/Controller.h"

REFLECT(AController) {
    FUNCTIONS(Possess, UnPossess, GetPawn);
}

void AController::Possess(APawn* NewPawn) {
    if (NewPawn == GetPawn()) return;
    UnPossess();
    if (!NewPawn) return;
    // Must precede the new link, since UnPossess clears the pawn's m_Controller.
    if (AController* Former = NewPawn->GetController()) Former->UnPossess();
    m_Pawn = NewPawn;
    NewPawn->m_Controller = this;
}

void AController::UnPossess() {
    if (m_Pawn) m_Pawn->m_Controller.Reset();
    m_Pawn.Reset();
}
