#pragma once

#include "FighterControl/MiniGameProperties.h"
#include "World/ActorComponent.h"

class ACombatCharacter;
class AMatineeActor;
class AWorldSettings;

DECLARE_ENUM(ECinemaMinigameType, Tap, Swipe, MAX);
DECLARE_ENUM(ECinemaMiniGameState, BLEND_IN, BLEND_OUT, WAITING_FOR_INPUT, MAX);

struct FCinemaMinigameProperties {
    DECLARE_STRUCT(FCinemaMinigameProperties)

    /// In real seconds.
    float BlendInDuration = 1.0f;
    float BlendOutDuration = 1.0f;
    float StartingTimeDilation = 0.1f;
    float StartingPitchShift = 1.0f;
    float EndingPitchShift = 0.0f;
    ECinemaMinigameType MiniGameType = ECinemaMinigameType::Tap;
    FSwipeMinigameInitProperties SwipeProperties;
};

/// One mini-game inside a super move: slows the world to a standstill, holds the cinematic until the player has
/// answered, brings time and sound back up, and destroys itself.
class UCinemaMiniGameEvent : public UActorComponent {
    DECLARE_CLASS(UCinemaMiniGameEvent, UActorComponent)
public:
    void Start(const FCinemaMinigameProperties& Settings, AMatineeActor* Matinee, ACombatCharacter* Owner);
    /// The HUD's mini-game calls it by name, with a score that the cinematic has no use for.
    void MiniGameFinished(float Value);
    void TickComponent(float DeltaTime) override;

    FCinemaMinigameProperties MiniGameSettings;
    ECinemaMiniGameState State = ECinemaMiniGameState::BLEND_IN;
    TObjectPtr<AMatineeActor> ActiveMatinee;
    TObjectPtr<ACombatCharacter> MiniGameOwner;
    /// Real seconds left of the running blend.
    float RemainingTime = 0.0f;

private:
    AWorldSettings* GetWorldSettings() const;
    void StartHUDMiniGame();
    /// Returns the share of the blend that was left before this step.
    float AdvanceBlend(float RealSeconds, float Duration);
    void TickBlendIn(AWorldSettings& Settings, float RealSeconds);
    void TickBlendOut(AWorldSettings& Settings, float RealSeconds);
};
