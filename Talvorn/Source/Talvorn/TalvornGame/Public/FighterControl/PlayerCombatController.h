#pragma once

#include "Combat/CombatEnums.h"
#include "World/PlayerController.h"

class ACombatCharacter;
class UGestureHandler;
class IFightHUD;
class UUserWidget;

/// The player in a fight: it owns the HUD, and turns touches into gestures for the fighter in the ring.
class APlayerCombatController : public APlayerController {
    DECLARE_CLASS(APlayerCombatController, APlayerController)
public:
    APlayerCombatController();

    /// Replaces the HUD by a new one of that class. A class that is no fight HUD leaves none.
    void ClientSetUMGHUD(TSubclassOf<UUserWidget> HUDClass);
    /// The HUD's widget, for menus and scripts; the fight speaks to GetFightHUD.
    UUserWidget* GetUMGHUD() const { return MyUMGHUD; }
    /// Null before the first HUD is made.
    IFightHUD* GetFightHUD() const { return ReplacementHUD ? ReplacementHUD : FightHUD; }
    /// For a test: the fight speaks to this one instead, until it is given null. The HUD's widget stays on screen.
    void ReplaceFightHUD(IFightHUD* HUD) { ReplacementHUD = HUD; }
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

    TObjectPtr<UUserWidget> MyUMGHUD;
    /// The same object as MyUMGHUD, seen as what the fight tells it.
    IFightHUD* FightHUD = nullptr;
    IFightHUD* ReplacementHUD = nullptr;
    TObjectPtr<UGestureHandler> InputGestureHandler;
    /// In seconds, for each finger that is down.
    std::array<std::optional<float>, NumTouchSlots> TouchHeldTime;
};
