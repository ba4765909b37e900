/*
 * Plays one sound through the audio device while keeping a clock and a fade of its own, so that a
 * sound ends on time even without a device. Play resets this state, each tick advances it while
 * the sound plays, and a clock or fade that has run out leads to Stop. A component destroyed while
 * playing can hand its voice to a slot shared by all components, which holds one voice at a time.
 */
#include "World/Audio/AudioComponent.h"

#include <utility>

namespace {

/// The loop that outlived its world.
IAudioDevice::FVoice GCarriedOverVoice = 0;

void StopVoice(IAudioDevice::FVoice& Voice) {
    if (Voice != 0 && GetAudioDevice()) GetAudioDevice()->Stop(Voice);
    Voice = 0;
}

}  // namespace

REFLECT(UAudioComponent) {
    FIELDS(Sound, VolumeMultiplier, PitchMultiplier, bAutoDestroy, bIgnoreForFlushing);
    FUNCTIONS(SetSound, SetVolumeMultiplier, Play, Stop, FadeOut, IsPlaying);
}

void UAudioComponent::SetSound(USoundBase* NewSound) {
    Sound = NewSound;
    // Restarts from the beginning; with a null sound, Play only silences the old one.
    if (m_bPlaying) Play();
}

void UAudioComponent::SetVolumeMultiplier(float NewVolume) {
    VolumeMultiplier = NewVolume;
    if (GetAudioDevice()) GetAudioDevice()->SetVolume(m_Voice, VolumeMultiplier * m_Fade);
}

void UAudioComponent::Play(float StartTime) {
    Silence();
    if (!Sound) return;
    m_bPlaying = true;
    m_Time = StartTime;
    m_Fade = 1;
    m_FadeRate = 0;
    // Only a looping sound ends the carried-over voice; a one-shot leaves it running.
    if (Sound->LoopLength > 0) StopVoice(GCarriedOverVoice);
    if (GetAudioDevice()) m_Voice = GetAudioDevice()->Play(*Sound, VolumeMultiplier, PitchMultiplier, StartTime);
}

void UAudioComponent::Stop() {
    Silence();
    if (bAutoDestroy) DestroyComponent();
}

void UAudioComponent::FadeOut(float Duration) {
    // Counts from the present fade: at 0.5, a Duration of 2 gives a rate of 0.25 per second.
    if (Duration > 0)
        m_FadeRate = m_Fade / Duration;
    else
        Stop();
}

void UAudioComponent::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    if (!m_bPlaying) return;
    m_Time += DeltaTime * PitchMultiplier;
    if (m_FadeRate > 0) {
        m_Fade = std::max(0.f, m_Fade - m_FadeRate * DeltaTime);
        // The multiplier stays as it is; the call sends its product with the new fade to the
        // device.
        SetVolumeMultiplier(VolumeMultiplier);
    }
    // Stop may destroy the component, so it comes last. The clock never ends a loop.
    if (!Sound || m_Fade <= 0 || (Sound->LoopLength <= 0 && m_Time >= Sound->GetDuration())) Stop();
}

void UAudioComponent::OnComponentDestroyed() {
    if (bIgnoreForFlushing && m_bPlaying) {
        StopVoice(GCarriedOverVoice);
        // Emptying m_Voice keeps Silence below from stopping the voice just handed over.
        GCarriedOverVoice = std::exchange(m_Voice, 0);
    }
    Silence();
    Super::OnComponentDestroyed();
}

void UAudioComponent::Silence() {
    StopVoice(m_Voice);
    m_bPlaying = false;
}
