#pragma once

#include "World/LevelScriptActor.h"

class UAudioComponent;
class USoundBase;

/// The base of the game's level scripts: each map plays its own music.
class ABaseLevelScriptActor : public ALevelScriptActor {
    DECLARE_CLASS(ABaseLevelScriptActor, ALevelScriptActor)
public:
    UAudioComponent* PlayMusic(USoundBase* Music, float VolumeMultiplier, float PitchMultiplier);
    /// The music plays on while the next map loads.
    UAudioComponent* PlayLoadingScreenMusic(USoundBase* Music, float VolumeMultiplier, float PitchMultiplier);

    SCRIPT_EVENT(StartLevelMusic, void());
    SCRIPT_EVENT(StopLevelMusic, void());
    SCRIPT_EVENT(StartLoadingScreenMusic, void());
    SCRIPT_EVENT(ShowRosterLevel, void(bool bShowLevel));
};
