#pragma once

#include "Object/Object.h"

class AActor;
class UAudioComponent;
class UParticleSystem;
class UParticleSystemComponent;
class USceneComponent;
class USoundBase;

/// Starts effects and sounds. Each does nothing, and gives null, without its asset or its place.
class UGameplayStatics : public UObject {
    DECLARE_CLASS(UGameplayStatics, UObject)
public:
    static UParticleSystemComponent* SpawnEmitterAtLocation(UObject* WorldContext, UParticleSystem* Template,
                                                            FVector Location, FRotator Rotation = {},
                                                            bool bAutoDestroy = true);
    /// Location and Rotation are relative to the socket. The effect belongs to the parent's owner.
    static UParticleSystemComponent* SpawnEmitterAttached(UParticleSystem* Template, USceneComponent* Parent,
                                                          FName Socket = {}, FVector Location = {},
                                                          FRotator Rotation = {}, bool bAutoDestroy = true);

    /// Plays a sound that nobody needs to stop.
    static void PlaySound2D(USoundBase* Sound, float Volume = 1, float Pitch = 1, float StartTime = 0);
    /// A component of Owner that has not started yet, and destroys itself when done.
    static UAudioComponent* CreateSound2D(AActor* Owner, USoundBase* Sound, float Volume = 1, float Pitch = 1);
    /// The same, attached to Parent and playing.
    static UAudioComponent* SpawnSoundAttached(USoundBase* Sound, USceneComponent* Parent, float Volume = 1,
                                               float Pitch = 1);
};
