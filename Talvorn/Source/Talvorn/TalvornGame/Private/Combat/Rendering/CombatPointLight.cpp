/*
 * Flashes a single movable light at or near a character and lets it fade. Flash places the light,
 * copies the settings and starts a timer; Tick dims it over the last part of that time, and the
 * timer puts it out. Between flashes the light is hidden and does not tick, so it can be used
 * again and again.
 */
#include "Combat/Rendering/CombatPointLight.h"

#include "Animation/SkeletalMeshComponent.h"
#include "Combat/Fighter/BaseGameCharacter.h"

REFLECT(ACombatPointLight) {
    FIELDS(OriginalIntensity, FadeTime);
}

ACombatPointLight::ACombatPointLight() {
    PointLightComponent->SetMobility(EComponentMobility::Movable);
    PointLightComponent->SetIntensity(100.0f);
    PointLightComponent->SetCastShadows(false);
    PointLightComponent->bUseInverseSquaredFalloff = false;
    // Starts dark, and so without ticking, until the first Flash.
    SetLit(false);
}

void ACombatPointLight::Flash(const FCombatLightSettings& Settings, const ABaseGameCharacter& Character,
                              FName SocketName, const ABaseGameCharacter* Opponent) {
    Place(Settings, Character, SocketName, Opponent);
    PointLightComponent->SetLightColor(Settings.LightColor);
    PointLightComponent->SetIntensity(Settings.Intensity);
    PointLightComponent->SetAttenuationRadius(Settings.AttenuationRadius);
    PointLightComponent->SetLightFalloffExponent(Settings.LightFalloffExponent);
    OriginalIntensity = Settings.Intensity;
    FadeTime = Settings.FadeTime;

    // A timer of no length never fires, and would leave the light on.
    const float Length = Settings.Duration + Settings.FadeTime;
    SetLit(Length > 0.0f);
    GetWorldTimerManager().SetTimer(
        DurationTimer, this, [this] { SetLit(false); }, Length);
}

void ACombatPointLight::Place(const FCombatLightSettings& Settings, const ABaseGameCharacter& Character,
                              FName SocketName, const ABaseGameCharacter* Opponent) {
    // An earlier flash may have left the light attached to a character, and it would keep
    // following that one.
    DetachFromActor();
    if (Settings.AttachLight) {
        AttachToComponent(Character.GetMesh(), SocketName);
        RootComponent->SetRelativeLocation(Settings.Offset);
    } else if (Opponent && Settings.CenterBetween) {
        // Between two fighters only the height of the offset is used. Without an opponent the
        // light falls back to the socket below.
        SetActorLocation((Character.GetActorLocation() + Opponent->GetActorLocation()) * 0.5f +
                         FVector{0.0f, 0.0f, Settings.Offset.Z});
    } else {
        // The offset is turned with the character, so it points the same way relative to the body
        // whichever way it faces. The light then stays put.
        SetActorLocation(Character.GetMesh()->GetSocketLocation(SocketName) +
                         Character.GetActorRotation().RotateVector(Settings.Offset));
    }
}

void ACombatPointLight::Tick(float DeltaSeconds) {
    Super::Tick(DeltaSeconds);
    const float Remaining = GetWorldTimerManager().GetTimerRemaining(DurationTimer);
    // A negative remainder means no timer is running. Being below FadeTime also rules out a
    // division by zero. With a FadeTime of 0.5, 0.2 left and an intensity of 1000, the light is
    // set to 400.
    if (Remaining >= 0.0f && Remaining < FadeTime)
        PointLightComponent->SetIntensity(Remaining / FadeTime * OriginalIntensity);
}

void ACombatPointLight::SetLit(bool bLit) {
    PointLightComponent->SetVisibility(bLit);
    SetActorHiddenInGame(!bLit);
    SetActorTickEnabled(bLit);
}
