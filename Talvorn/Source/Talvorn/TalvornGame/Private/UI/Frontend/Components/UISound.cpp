/*
 * Plays a sound cue in 2D, loading it first if needed.
 */
#include "UI/Frontend/Components/UISound.h"

#include "World/GameplayStatics.h"

void PlayUISound(const TAssetPtr<USoundCue>& Sound) {
    if (USoundCue* Cue = Sound.LoadSynchronous()) UGameplayStatics::PlaySound2D(Cue);
}
