/*
 * Creates effect and sound components on an actor that owns them, or plays a sound straight on the
 * audio device. AddEffect and CreateSound2D do the shared work: they check the input, create the
 * component, set it up and register it. The attaching functions take the owner from the parent,
 * then attach the result. A missing owner or asset ends in null instead of a component.
 */
#include "World/GameplayStatics.h"

#include "World/Audio/AudioComponent.h"
#include "World/Visual/Particles.h"
#include "World/World.h"
#include "World/WorldSettings.h"

namespace {

UParticleSystemComponent* AddEffect(AActor* Owner, UParticleSystem* Template, bool bAutoDestroy) {
    if (!Owner || !Template) return nullptr;
    auto* Effect = NewObject<UParticleSystemComponent>(Owner);
    Effect->Template = Template;
    Effect->bAutoDestroy = bAutoDestroy;
    // Registered last, so that the component already has its template and its auto-destroy setting
    // when it joins the actor.
    Effect->RegisterComponent();
    return Effect;
}

}  // namespace

// Scripts leave trailing arguments out, which read as zero; so theirs are the forms with the usual values.
REFLECT(UGameplayStatics) {
    FUNCTION_AS("SpawnEmitterAtLocation",
                [](UGameplayStatics&, UObject* Context, UParticleSystem* Template, FVector Location,
                   FRotator Rotation) { return SpawnEmitterAtLocation(Context, Template, Location, Rotation); });
    FUNCTION_AS("SpawnEmitterAttached", [](UGameplayStatics&, UParticleSystem* Template, USceneComponent* Parent,
                                           FName Socket) { return SpawnEmitterAttached(Template, Parent, Socket); });
    // Passing all four arguments through would give a script that names only the sound a volume
    // and pitch of 0; here the C++ defaults of 1 apply.
    FUNCTION_AS("PlaySound2D", [](UGameplayStatics&, USoundBase* Sound) { PlaySound2D(Sound); });
    FUNCTION_AS("SpawnSoundAttached", [](UGameplayStatics&, USoundBase* Sound, USceneComponent* Parent) {
        return SpawnSoundAttached(Sound, Parent);
    });
}

UParticleSystemComponent* UGameplayStatics::SpawnEmitterAtLocation(UObject* WorldContext, UParticleSystem* Template,
                                                                   FVector Location, FRotator Rotation,
                                                                   bool bAutoDestroy) {
    const UWorld* World = WorldContext ? WorldContext->GetWorld() : nullptr;
    // An effect at a bare location has no actor of its own, so the world's settings actor owns it.
    // Without a context or a world the owner is null, and AddEffect gives up.
    UParticleSystemComponent* Effect = AddEffect(World ? World->GetWorldSettings() : nullptr, Template, bAutoDestroy);
    if (Effect) Effect->SetWorldTransform({Location, Rotation});
    return Effect;
}

UParticleSystemComponent* UGameplayStatics::SpawnEmitterAttached(UParticleSystem* Template, USceneComponent* Parent,
                                                                 FName Socket, FVector Location, FRotator Rotation,
                                                                 bool bAutoDestroy) {
    UParticleSystemComponent* Effect = AddEffect(Parent ? Parent->GetOwner() : nullptr, Template, bAutoDestroy);
    if (!Effect) return nullptr;
    // Attached before the offsets are set, so that they count from the socket and replace whatever
    // relative place attaching has left.
    Effect->AttachToComponent(Parent, Socket);
    Effect->SetRelativeLocation(Location);
    Effect->SetRelativeRotation(Rotation);
    return Effect;
}

void UGameplayStatics::PlaySound2D(USoundBase* Sound, float Volume, float Pitch, float StartTime) {
    // Without an audio device the call does nothing.
    if (Sound && GetAudioDevice()) GetAudioDevice()->Play(*Sound, Volume, Pitch, StartTime);
}

UAudioComponent* UGameplayStatics::CreateSound2D(AActor* Owner, USoundBase* Sound, float Volume, float Pitch) {
    if (!Owner || !Sound) return nullptr;
    auto* Audio = NewObject<UAudioComponent>(Owner);
    Audio->Sound = Sound;
    Audio->VolumeMultiplier = Volume;
    Audio->PitchMultiplier = Pitch;
    Audio->bAutoDestroy = true;
    Audio->RegisterComponent();
    return Audio;
}

UAudioComponent* UGameplayStatics::SpawnSoundAttached(USoundBase* Sound, USceneComponent* Parent, float Volume,
                                                      float Pitch) {
    // A parent without an owner is treated like no parent at all: CreateSound2D gets a null owner
    // and returns null.
    UAudioComponent* Audio = CreateSound2D(Parent ? Parent->GetOwner() : nullptr, Sound, Volume, Pitch);
    if (!Audio) return nullptr;
    Audio->AttachToComponent(Parent);
    // CreateSound2D leaves the start to its caller, so the sound can be attached first.
    Audio->Play();
    return Audio;
}
