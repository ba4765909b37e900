/*
 * Slows time and shifts the global pitch around a mini game inside a cinematic. Start begins the
 * blend in and opens the mini game; when the blend ends the matinee is paused and the component
 * waits. MiniGameFinished resumes the matinee and starts the blend out, after which the component
 * destroys itself. Both blends count RemainingTime down in real seconds.
 */
#include "Combat/Cinematics/CinemaMiniGameEvent.h"

#include "Animation/MatineeActor.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "FighterControl/CombatComponent.h"
#include "World/Audio/AudioMix.h"
#include "World/World.h"
#include "World/WorldSettings.h"

namespace {

// This is the pitch of the whole mix. The clamp means a cinematic can lower it but not raise it
// above normal.
void SetPitch(float Pitch) {
    GetAudioMix().GlobalPitch = Clamp(Pitch, 0, 1);
}

}  // namespace

REFLECT(FCinemaMinigameProperties) {
    FIELDS(BlendInDuration, BlendOutDuration, StartingTimeDilation, StartingPitchShift, EndingPitchShift, MiniGameType,
           SwipeProperties);
}

REFLECT(UCinemaMiniGameEvent) {
    FIELDS(MiniGameSettings, State, ActiveMatinee, MiniGameOwner, RemainingTime);
    FUNCTIONS(MiniGameFinished);
}

AWorldSettings* UCinemaMiniGameEvent::GetWorldSettings() const {
    return GetWorld() ? GetWorld()->GetWorldSettings() : nullptr;
}

void UCinemaMiniGameEvent::Start(const FCinemaMinigameProperties& Settings, AMatineeActor* Matinee,
                                 ACombatCharacter* Owner) {
    MiniGameSettings = Settings;
    // AdvanceBlend divides by these durations, so a duration of zero is raised to a tiny positive
    // one.
    MiniGameSettings.BlendInDuration = std::max(Settings.BlendInDuration, SmallNumber);
    MiniGameSettings.BlendOutDuration = std::max(Settings.BlendOutDuration, SmallNumber);
    // Without world settings the state stays as it was, so no blend begins and no mini game opens.
    if (!GetWorldSettings()) return;

    RemainingTime = MiniGameSettings.BlendInDuration;
    State = ECinemaMiniGameState::BLEND_IN;
    ActiveMatinee = Matinee;
    MiniGameOwner = Owner;
    if (Owner) StartHUDMiniGame();
}

void UCinemaMiniGameEvent::StartHUDMiniGame() {
    FMinigameInitProperties Request;
    // Must match the name registered with FUNCTIONS above, since the callback is given as text.
    Request.OnFinishFunctionName = "MiniGameFinished";
    Request.OnFinishTarget = EMiniGameDelegateTarget::CUSTOM;
    Request.OnUpdateTarget = EMiniGameDelegateTarget::ATTACK;
    Request.DelegateOverrideObject = this;
    Request.IsInfiniteLifetime = true;

    UCombatComponent* Control = MiniGameOwner->GetActiveCombatComponent();
    if (MiniGameSettings.MiniGameType == ECinemaMinigameType::Tap) {
        Control->StartMashMiniGame(Request);
    } else if (MiniGameSettings.MiniGameType == ECinemaMinigameType::Swipe) {
        Control->StartSwipeMiniGame(Request, MiniGameSettings.SwipeProperties);
    }
}

void UCinemaMiniGameEvent::MiniGameFinished(float) {
    if (ActiveMatinee) ActiveMatinee->Resume();
    State = ECinemaMiniGameState::BLEND_OUT;
    RemainingTime = MiniGameSettings.BlendOutDuration;
}

void UCinemaMiniGameEvent::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    AWorldSettings* Settings = GetWorldSettings();
    if (!Settings) return;
    // DeltaTime is scaled by the dilation this component changes itself. Dividing it out keeps
    // blends at their set length: 0.005 s at a dilation of 0.25 is 0.02 s of real time.
    const float RealSeconds = DeltaTime / Settings->TimeDilation;
    if (State == ECinemaMiniGameState::BLEND_IN) {
        TickBlendIn(*Settings, RealSeconds);
    } else if (State == ECinemaMiniGameState::BLEND_OUT) {
        TickBlendOut(*Settings, RealSeconds);
    }
}

// Returns the fraction left before this step, while RemainingTime already holds the value after
// it. With 0.5 s left of 0.5 s and a step of 0.1 s it returns 1.0 and leaves 0.4 s.
float UCinemaMiniGameEvent::AdvanceBlend(float RealSeconds, float Duration) {
    return std::exchange(RemainingTime, Clamp(RemainingTime - RealSeconds, 0, Duration)) / Duration;
}

void UCinemaMiniGameEvent::TickBlendIn(AWorldSettings& Settings, float RealSeconds) {
    float Left = AdvanceBlend(RealSeconds, MiniGameSettings.BlendInDuration);
    if (RemainingTime <= 0) {
        // The returned fraction is one step old, so without this the final frame would stop short
        // of the end values.
        Left = 0;
        State = ECinemaMiniGameState::WAITING_FOR_INPUT;
        if (ActiveMatinee) ActiveMatinee->Pause();
    }
    Settings.SetTimeDilation(
        Clamp(Lerp(Settings.MinGlobalTimeDilation, MiniGameSettings.StartingTimeDilation, Left), 0, 1));
    SetPitch(Lerp(MiniGameSettings.EndingPitchShift, MiniGameSettings.StartingPitchShift, Left));
}

void UCinemaMiniGameEvent::TickBlendOut(AWorldSettings& Settings, float RealSeconds) {
    float Left = AdvanceBlend(RealSeconds, MiniGameSettings.BlendOutDuration);
    if (RemainingTime <= 0) Left = 0;
    // Blends from the current dilation, not a stored start value, so the steps build on each
    // other. At 0.2 with 0.8 left the result is 0.36.
    Settings.SetTimeDilation(Clamp(Lerp(1.0f, Settings.TimeDilation, Left), 0, 1));
    SetPitch(Lerp(1.0f, MiniGameSettings.EndingPitchShift, Left));
    // Comes last, so normal time and pitch are already restored when the component goes away.
    if (RemainingTime <= 0) DestroyComponent();
}
