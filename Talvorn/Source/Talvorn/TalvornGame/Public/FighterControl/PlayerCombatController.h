#pragma once

#include "World/PlayerController.h"

class ACombatCharacter;
class UUMGHUD;

/// The player in a fight: it owns the HUD, and turns touches into gestures for the fighter in the ring.
class APlayerCombatController : public APlayerController {
    DECLARE_CLASS(APlayerCombatController, APlayerController)
public:
    /// Replaces the HUD by a new one of that class.
    void ClientSetUMGHUD(TSubclassOf<UUMGHUD> HUDClass);
    UUMGHUD* GetUMGHUD() const { return UMGHUD; }
    /// Possesses the fighter, and has the camera follow it.
    void SetControlledCharacter(ACombatCharacter* Fighter);

private:
    TObjectPtr<UUMGHUD> UMGHUD;
};
