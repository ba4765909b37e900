#pragma once

#include "Object/Object.h"

#include <vector>

struct FSoundClassProperties {
    DECLARE_STRUCT(FSoundClassProperties)
    float Volume = 1;
};

/// A volume control shared by many sounds: music, effects, voices.
class USoundClass : public UObject {
    DECLARE_CLASS(USoundClass, UObject)
public:
    FSoundClassProperties Properties;
};

DECLARE_ENUM(EWaveform, Sine, Triangle, Square, Saw, Noise);

/// One note of a sound: it swells for Attack seconds and then dies away.
struct FTone {
    DECLARE_STRUCT(FTone)
    EWaveform Wave = EWaveform::Sine;
    float Start = 0;
    float Length = 0.2f;
    float Attack = 0.004f;
    /// In hertz. For noise, where its brightness ends.
    float Pitch = 440;
    /// The pitch slides to this; 0 holds it.
    float EndPitch = 0;
    float Volume = 0.5f;
};

/// A sound, synthesised from its tones.
class USoundBase : public UObject {
    DECLARE_CLASS(USoundBase, UObject)
public:
    /// One pass, in seconds.
    float GetDuration() const;
    /// With its class's volume.
    float GetVolume() const;
    /// Mono samples from -1 to 1, at the given pitch factor.
    std::vector<float> Synthesize(int32 SampleRate, float PitchFactor = 1) const;

    std::vector<FTone> Tones;
    TObjectPtr<USoundClass> SoundClass;
    float Volume = 1;
    /// Above 0, the sound repeats after this many seconds, and tones that are still ringing carry over.
    float LoopLength = 0;
};

class USoundCue : public USoundBase {
    DECLARE_CLASS(USoundCue, USoundBase)
};

/// Where sounds are heard. Without one the game is silent, and runs just the same.
class IAudioDevice {
public:
    /// Names a playing sound; 0 names none.
    using FVoice = uint32;

    virtual ~IAudioDevice() = default;
    /// The sound's own volume and its class's are followed for as long as it plays.
    virtual FVoice Play(USoundBase& Sound, float Volume, float Pitch, float StartTime) = 0;
    virtual void SetVolume(FVoice Voice, float Volume) = 0;
    virtual void Stop(FVoice Voice) = 0;
};

IAudioDevice* GetAudioDevice();
void SetAudioDevice(IAudioDevice* Device);
