#pragma once

#include "World/Controller.h"
#include "World/Engine.h"

class APlayerCameraManager;
class UCheatManager;

/// One finger as this frame sees it, in viewport pixels with y growing downward.
struct FTouchState {
    FVector2D Position;
    bool bPressed = false;
    /// Let go because the widgets took the finger up, not lifted by the player: nothing is to come of its end.
    bool bCancelled = false;
};

/// The player's presence in a world: touches, camera, pause and console.
class APlayerController : public AController {
    DECLARE_CLASS(APlayerController, AController)
public:
    APlayerController();

    /// Also makes the pawn the view target.
    void Possess(APawn* NewPawn) override;
    void Tick(float DeltaSeconds) override;
    /// Called every frame, paused or not, when the touch slots are up to date.
    virtual void PostProcessInput(float DeltaTime, bool bGamePaused);

    void InputTouch(int32 Finger, const FVector2D& Position, bool bDown);
    /// Ends a finger that is down as cancelled (`FTouchState::bCancelled`).
    void CancelTouch(int32 Finger);
    /// A press and release within one frame shows as pressed for one frame. A lifted finger keeps its last position.
    FTouchState GetInputTouchState(int32 Finger) const;

    /// Returns whether the request was met.
    virtual bool SetPause(bool bPause);
    bool IsPaused() const;
    bool ConsoleCommand(const FString& Command);
    void ClientTravel(const FString& URL);

    /// Cuts to the target's view, or blends there over BlendTime seconds. Null means the pawn, or else the controller.
    virtual void SetViewTarget(AActor* NewViewTarget, float BlendTime = 0.0f);
    AActor* GetViewTarget() const;
    /// A matinee's director takes over the view, or gives it back.
    virtual void NotifyDirectorControl(bool bNowControlling);

    FVector2D GetViewportSize() const;
    /// Nothing for a point behind the camera.
    std::optional<FVector2D> ProjectWorldLocationToScreen(const FVector& WorldLocation) const;
    /// Gives the ray through a pixel.
    bool DeprojectScreenPositionToWorld(const FVector2D& ScreenPosition, FVector& WorldLocation,
                                        FVector& WorldDirection) const;

    TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;
    TSubclassOf<UCheatManager> CheatClass;
    TObjectPtr<APlayerCameraManager> PlayerCameraManager;
    TObjectPtr<UCheatManager> CheatManager;
    bool bShowMouseCursor = false;

protected:
    /// Makes the camera manager and the cheat manager.
    void PostInitializeComponents() override;

private:
    struct FTouchSlot {
        FTouchState Seen;
        /// What has happened since, with the moves between two changes of state merged.
        std::vector<FTouchState> Pending;
    };

    std::array<FTouchSlot, NumTouchSlots> m_Touches;
};
