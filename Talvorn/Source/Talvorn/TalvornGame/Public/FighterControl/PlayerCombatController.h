#pragma once

#include "Combat/CombatEnums.h"
#include "World/PlayerController.h"

class ACombatCharacter;
class UGestureHandler;
class UUMGHUD;

/// The player in a fight: it owns the HUD, and turns touches into gestures for the fighter in the ring.
class APlayerCombatController : public APlayerController {
    DECLARE_CLASS(APlayerCombatController, APlayerController)
public:
    APlayerCombatController();

    /// Replaces the HUD by a new one of that class.
    void ClientSetUMGHUD(TSubclassOf<UUMGHUD> HUDClass);
    UUMGHUD* GetUMGHUD() const { return MyUMGHUD; }
    /// Possesses the fighter, and has the camera follow it.
    void SetControlledCharacter(ACombatCharacter* Fighter);
    bool AreTwoFingersDown() const;

    void PostProcessInput(float DeltaTime, bool bGamePaused) override;
    bool SetPause(bool bPause) override;
    void NotifyDirectorControl(bool bNowControlling) override;

protected:
    void PostInitializeComponents() override;

private:
    static constexpr int32 NumTouchSlots = 11;

    void OnGesture(EInputGestures Gesture, FVector2D Position, float Angle);

    TObjectPtr<UUMGHUD> MyUMGHUD;
    TObjectPtr<UGestureHandler> InputGestureHandler;
    /// In seconds, for each finger that is down.
    std::array<std::optional<float>, NumTouchSlots> TouchHeldTime;
};
