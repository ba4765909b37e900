#pragma once

#include "World/Audio/Sound.h"

/// Loads the cue if need be. A missing one is silent.
void PlayUISound(const TAssetPtr<USoundCue>& Sound);
