/*
 * Turns raw touches into gestures and hands them to the fighter the player controls. Each frame
 * PostProcessInput works out whether a finger began, moved or ended and offers the touch to the
 * fight HUD, then to the gesture handler. The handler reports finished gestures to OnGesture,
 * which again asks the HUD first and then the pawn's combat component. TouchHeldTime carries each
 * finger's state from frame to frame.
 */
#include "FighterControl/PlayerCombatController.h"

#include "Cheats/CombatCheatManager.h"

#include "Combat/CombatCamera.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/CombatComponent.h"
#include "FighterControl/GestureHandler.h"
#include "UI/UserWidget.h"
#include "World/Engine.h"

REFLECT(APlayerCombatController) {
    FIELDS(MyUMGHUD, InputGestureHandler);
    FUNCTIONS(GetUMGHUD, ClientSetUMGHUD);
}

APlayerCombatController::APlayerCombatController() {
    PlayerCameraManagerClass = ACombatCamera::StaticClass();
    CheatClass = UCombatCheatManager::StaticClass();
}

void APlayerCombatController::PostInitializeComponents() {
    Super::PostInitializeComponents();
    InputGestureHandler = NewObject<UGestureHandler>(this);
    // Passes pixels per inch, so distances can be judged by their real size: 1920 pixels across 6
    // inches give 320.
    InputGestureHandler->Initialize(GetViewportSize().X / GEngine->ScreenWidthInches);
    InputGestureHandler->OnGesture = {this, &APlayerCombatController::OnGesture};
}

void APlayerCombatController::ClientSetUMGHUD(TSubclassOf<UUserWidget> HUDClass) {
    if (FightHUD) FightHUD->RemoveFromScreen();
    UUserWidget* Widget = CreateWidget<UUserWidget>(this, HUDClass);
    // A widget that is no IFightHUD is not kept or shown, so FightHUD and MyUMGHUD are either both
    // set or both null.
    FightHUD = dynamic_cast<IFightHUD*>(Widget);
    MyUMGHUD = FightHUD ? Widget : nullptr;
    if (MyUMGHUD) MyUMGHUD->AddToViewport();
}

void APlayerCombatController::SetControlledCharacter(ACombatCharacter* Fighter) {
    Possess(Fighter);
    if (ACombatCamera* Camera = Cast<ACombatCamera>(PlayerCameraManager)) Camera->SetFocusCharacter(Fighter);
}

bool APlayerCombatController::AreTwoFingersDown() const {
    return InputGestureHandler->GetInputState() == EInputState::IS_TwoTouches;
}

bool APlayerCombatController::SetPause(bool bPause) {
    // Touches are not passed on while the pause menu is open, so a finger lifted then would still
    // count as down afterwards.
    if (bPause) InputGestureHandler->Reset();
    return Super::SetPause(bPause);
}

void APlayerCombatController::NotifyDirectorControl(bool bNowControlling) {
    Super::NotifyDirectorControl(bNowControlling);
    if (ACombatCamera* Camera = Cast<ACombatCamera>(PlayerCameraManager)) Camera->bCutPending = true;
}

void APlayerCombatController::PostProcessInput(float DeltaTime, bool bGamePaused) {
    Super::PostProcessInput(DeltaTime, bGamePaused);
    const ACombatGameMode* GameMode = ACombatGameMode::Get(this);
    if (!GetPawn() || (GameMode && GameMode->bPauseMenuOpen)) return;

    for (int32 Finger = 0; Finger < NumTouchSlots; ++Finger) {
        const FTouchState Touch = GetInputTouchState(Finger);
        std::optional<float>& Held = TouchHeldTime[Finger];
        // An empty Held means the finger was up last frame. Past this line a finger is down or has
        // just been lifted.
        if (!Touch.bPressed && !Held) continue;
        if (Touch.bCancelled) {
            // A button has the finger now: it ends no gesture.
            Held.reset();
            InputGestureHandler->CancelTouch(Finger);
            continue;
        }

        // Pressed with no held time is Began, pressed with one is Moved, and released with one is
        // Ended.
        const ETouchType Type = !Held ? ETouchType::Began : Touch.bPressed ? ETouchType::Moved : ETouchType::Ended;
        const float Seconds = Held.value_or(0.0f) + DeltaTime;
        // Must follow the two lines above, which need the old value. Clearing it on release makes
        // the next press a Began.
        Held = Touch.bPressed ? std::optional(Seconds) : std::nullopt;
        if (IFightHUD* HUD = GetFightHUD(); !HUD || !HUD->HandleMiniGameTouch(Finger, Type, Touch.Position)) {
            InputGestureHandler->HandleTouch(Finger, Type, Touch.Position, Seconds);
        } else if (Type == ETouchType::Ended) {
            // The handler may have seen this finger go down, and would wait for ever for it to lift.
            InputGestureHandler->Reset();
        }
    }
}

void APlayerCombatController::OnGesture(EInputGestures Gesture, FVector2D Position, float) {
    // A mini-game that takes the gesture keeps it from the fighter, so one swipe cannot do both.
    if (IFightHUD* HUD = GetFightHUD(); HUD && HUD->HandleMiniGameGesture(Gesture, Position)) return;
    if (auto* Fighter = Cast<ACombatCharacter>(GetPawn()))
        Fighter->GetActiveCombatComponent()->HandleGesture(Gesture, Position);
}
