#pragma once

#include "World/Pawn.h"

/// The will behind a pawn.
class AController : public AActor {
    DECLARE_CLASS(AController, AActor)
public:
    /// Lets go of the present pawn, and takes the new one from any other controller.
    virtual void Possess(APawn* NewPawn);
    virtual void UnPossess();
    APawn* GetPawn() const { return m_Pawn.Get(); }

private:
    TWeakObjectPtr<APawn> m_Pawn;
};
