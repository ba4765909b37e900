#include "FighterControl/PlayerCombatController.h"

#include "Cheats/CombatCheatManager.h"

#include "Combat/CombatCamera.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/CombatComponent.h"
#include "FighterControl/GestureHandler.h"
#include "UI/HUD/UMGHUD.h"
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
    InputGestureHandler->Initialize(GetViewportSize().X / GEngine->ScreenWidthInches);
    InputGestureHandler->OnGesture = {this, &APlayerCombatController::OnGesture};
}

void APlayerCombatController::ClientSetUMGHUD(TSubclassOf<UUMGHUD> HUDClass) {
    if (MyUMGHUD) MyUMGHUD->RemoveFromScreen();
    MyUMGHUD = CreateWidget<UUMGHUD>(this, HUDClass);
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
        if (!Touch.bPressed && !Held) continue;

        const ETouchType Type = !Held ? ETouchType::Began : Touch.bPressed ? ETouchType::Moved : ETouchType::Ended;
        const float Seconds = Held.value_or(0.0f) + DeltaTime;
        Held = Touch.bPressed ? std::optional(Seconds) : std::nullopt;
        if (!MyUMGHUD || !MyUMGHUD->HandleMiniGameTouch(Finger, Type, Touch.Position)) {
            InputGestureHandler->HandleTouch(Finger, Type, Touch.Position, Seconds);
        } else if (Type == ETouchType::Ended) {
            // The handler may have seen this finger go down, and would wait for ever for it to lift.
            InputGestureHandler->Reset();
        }
    }
}

void APlayerCombatController::OnGesture(EInputGestures Gesture, FVector2D Position, float) {
    if (MyUMGHUD && MyUMGHUD->HandleMiniGameGesture(Gesture, Position)) return;
    if (auto* Fighter = Cast<ACombatCharacter>(GetPawn()))
        Fighter->GetActiveCombatComponent()->HandleGesture(Gesture, Position);
}
