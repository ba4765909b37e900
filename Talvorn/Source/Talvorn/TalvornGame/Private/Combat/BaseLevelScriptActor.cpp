/*
 * Starts music for level scripts and returns the audio component, or null if none could be
 * created, so the caller can control it later.
 */
#include "Combat/BaseLevelScriptActor.h"

#include "World/Audio/AudioComponent.h"
#include "World/GameplayStatics.h"

REFLECT(ABaseLevelScriptActor) {
    FUNCTIONS(PlayMusic, PlayLoadingScreenMusic);
}

UAudioComponent* ABaseLevelScriptActor::PlayMusic(USoundBase* Music, float VolumeMultiplier, float PitchMultiplier) {
    UAudioComponent* Player = UGameplayStatics::CreateSound2D(this, Music, VolumeMultiplier, PitchMultiplier);
    if (Player) Player->Play();
    return Player;
}

UAudioComponent* ABaseLevelScriptActor::PlayLoadingScreenMusic(USoundBase* Music, float VolumeMultiplier,
                                                               float PitchMultiplier) {
    UAudioComponent* Player = PlayMusic(Music, VolumeMultiplier, PitchMultiplier);
    // Marks the component to be left playing when audio is flushed, as on a level change, which
    // would otherwise cut off the loading music.
    if (Player) Player->bIgnoreForFlushing = true;
    return Player;
}
