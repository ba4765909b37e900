#pragma once

#include "World/Audio/Sound.h"
#include "World/SceneComponent.h"

/// A sound that can be stopped and faded. It keeps its own time, so it behaves the same without an audio device.
class UAudioComponent : public USceneComponent {
    DECLARE_CLASS(UAudioComponent, USceneComponent)
public:
    void SetSound(USoundBase* NewSound);
    void SetVolumeMultiplier(float NewVolume);
    void SetPitchMultiplier(float NewPitch) { PitchMultiplier = NewPitch; }

    void Play(float StartTime = 0);
    void Stop();
    /// Stops once the volume has run down.
    void FadeOut(float Duration);
    bool IsPlaying() const { return m_bPlaying; }

    void TickComponent(float DeltaTime) override;

    TObjectPtr<USoundBase> Sound;
    float VolumeMultiplier = 1;
    float PitchMultiplier = 1;
    /// Destroys the component when the sound ends or is stopped.
    bool bAutoDestroy = false;
    /// Lets the sound play to its end after its world has gone. A looping one plays on until other music starts.
    bool bIgnoreForFlushing = false;

protected:
    void OnComponentDestroyed() override;

private:
    void Silence();

    IAudioDevice::FVoice m_Voice = 0;
    bool m_bPlaying = false;
    float m_Time = 0;
    float m_Fade = 1;
    float m_FadeRate = 0;
};
