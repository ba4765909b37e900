#pragma once

#include "Core/TimerManager.h"
#include "World/Visual/Lights.h"

class ABaseGameCharacter;
struct FCombatLightSettings;

/// The fight's one light, which flashes on hits. A new flash takes it over.
class ACombatPointLight : public APointLight {
    DECLARE_CLASS(ACombatPointLight, APointLight)
public:
    ACombatPointLight();

    /// Opponent may be null.
    void Flash(const FCombatLightSettings& Settings, const ABaseGameCharacter& Character, FName SocketName,
               const ABaseGameCharacter* Opponent);
    void Tick(float DeltaSeconds) override;

    float OriginalIntensity = 0.0f;
    float FadeTime = 0.0f;

private:
    void Place(const FCombatLightSettings& Settings, const ABaseGameCharacter& Character, FName SocketName,
               const ABaseGameCharacter* Opponent);
    void SetLit(bool bLit);

    FTimerHandle DurationTimer;
};
