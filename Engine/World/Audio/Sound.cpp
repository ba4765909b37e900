/*
 * Turns lists of tones into sample buffers and holds the pointer to the current audio device.
 * Synthesize sizes a buffer from GetDuration, lets MixTone add each tone to it, and then limits
 * the sum. MixTone takes its waveform from Oscillate, or from filtered random numbers for noise,
 * and shapes it with Envelope.
 */
#include "World/Audio/Sound.h"

#include "Core/Random.h"

#include <algorithm>

namespace {

IAudioDevice* GAudioDevice = nullptr;

/// Phase runs from 0 to 1.
float Oscillate(EWaveform Wave, float Phase) {
    const float Sine = std::sin(2 * Pi * Phase);
    switch (Wave) {
        case EWaveform::Triangle: return 1 - 4 * std::abs(Phase - 0.5f);
        case EWaveform::Square:
            // With sloping flanks, as with the saw below: upright ones would hiss at this sample rate.
            return Clamp(Sine * 4, -1, 1) * 0.7f;
        // Rises from -1 to 1 over 92% of the cycle and falls back over the rest: phases 0.46 and
        // 0.96 both give 0.
        case EWaveform::Saw: return (Phase < 0.92f ? Phase / 0.92f : (1 - Phase) / 0.08f) * 2 - 1;
        default: return Sine;
    }
}

float Envelope(const FTone& Tone, float Time) {
    // With an Attack of 0 this branch is not taken at time 0, so nothing is divided by zero.
    if (Time < Tone.Attack) return Time / Tone.Attack;
    // The fall is squared: halfway between Attack and Length the level is 0.25.
    return Square(1 - InverseLerp(Tone.Attack, Tone.Length, Time));
}

/// What runs past the end comes round to the start, which only happens to a loop.
void MixTone(const FTone& Tone, float Rate, std::vector<float>& Samples) {
    // Seeding from the pitch gives a noise tone the same samples each time it is synthesised.
    FRandomStream Dice(RoundToInt(Tone.Pitch));
    const int32 First = std::max(0, TruncToInt(Tone.Start * Rate));
    const int32 Count = TruncToInt(Tone.Length * Rate);
    const bool bSlides = Tone.EndPitch > 0 && Tone.Pitch > 0;
    // The factor per sample is the Count-th root of the whole ratio, so a slide from 440 to 880
    // doubles the step over Count samples.
    const float Slide = bSlides ? std::pow(Tone.EndPitch / Tone.Pitch, 1.f / static_cast<float>(Count)) : 1;
    float Step = Tone.Pitch / Rate;
    float Phase = 0;
    float Hiss = 0;
    for (int32 Index = 0; Index < Count; ++Index, Step *= Slide) {
        Phase = std::fmod(Phase + Step, 1.f);
        // A one-pole low-pass filter over random values around 0: the higher the pitch, the closer
        // Hiss follows them. The cap at 1 keeps it from overshooting.
        if (Tone.Wave == EWaveform::Noise) Hiss += (Dice.NextFraction() * 4 - 2 - Hiss) * std::min(1.f, 2 * Pi * Step);
        const float Value = Tone.Wave == EWaveform::Noise ? Hiss : Oscillate(Tone.Wave, Phase);
        Samples[(First + Index) % Samples.size()] +=
            Value * Tone.Volume * Envelope(Tone, static_cast<float>(Index) / Rate);
    }
}

}  // namespace

REFLECT(FSoundClassProperties) {
    FIELD(Volume);
}

REFLECT(USoundClass) {
    FIELD(Properties);
}

REFLECT(FTone) {
    FIELDS(Wave, Start, Length, Attack, Pitch, EndPitch, Volume);
}

REFLECT(USoundBase) {
    FIELDS(Tones, SoundClass, Volume, LoopLength);
    FUNCTION(GetDuration);
}

REFLECT(USoundCue) {}

float USoundBase::GetDuration() const {
    // A loop's length wins even when its tones ring longer; MixTone wraps the rest.
    if (LoopLength > 0) return LoopLength;
    float Duration = 0;
    for (const FTone& Tone : Tones) Duration = std::max(Duration, Tone.Start + Tone.Length);
    return Duration;
}

float USoundBase::GetVolume() const {
    return Volume * (SoundClass ? SoundClass->Properties.Volume : 1);
}

std::vector<float> USoundBase::Synthesize(int32 SampleRate, float PitchFactor) const {
    // A higher pitch means fewer samples per second of sound: 48000 at factor 2 gives a rate of
    // 24000, so a 0.2 second tone fills 4800 samples and lasts 0.1 seconds at 48000.
    const float Rate = static_cast<float>(SampleRate) / Clamp(PitchFactor, 0.25f, 4);
    std::vector<float> Samples(CeilToInt(GetDuration() * Rate));
    // MixTone takes a remainder by the buffer's size, which must not be 0.
    if (Samples.empty()) return Samples;
    for (const FTone& Tone : Tones) MixTone(Tone, Rate, Samples);
    // Overlapping tones can add up beyond 1; tanh bends the sum back into range without a hard
    // edge.
    for (float& Sample : Samples) Sample = std::tanh(Sample);
    return Samples;
}

IAudioDevice* GetAudioDevice() {
    return GAudioDevice;
}

void SetAudioDevice(IAudioDevice* Device) {
    GAudioDevice = Device;
}
