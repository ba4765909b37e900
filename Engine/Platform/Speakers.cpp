/*
 * Plays the game's sounds through SDL_mixer, synthesising each sound once per rounded pitch and
 * keeping the samples. Play takes a free channel and returns a voice number, by which SetVolume
 * and Stop find the channel again until another sound takes it. Update, called regularly, carries
 * pauses and volume changes to the mixer.
 */
#include "Platform/Speakers.h"

#include <algorithm>

#include "World/Audio/AudioMix.h"

namespace {

constexpr int SampleRate = 32000;
// 512 samples at 32000 a second are 16 ms of sound.
constexpr int BufferSamples = 512;
/// Pitches are rounded to this many steps, so that a sound with a random pitch is not synthesised each time.
constexpr float PitchSteps = 20;
/// Leaves room for several sounds at once.
constexpr float Headroom = 0.6f;

}  // namespace

FSpeakers::FSpeakers() {
    // Allowing no changes (the last 0) keeps the mixer at 16-bit mono, the format in which Record
    // stores samples.
    m_bOpen = m_Audio.IsRunning() && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) == 0;
    if (!m_bOpen) {
        LogInfo("There is no audio device, so the game is silent.");
        return;
    }
    Mix_AllocateChannels(static_cast<int>(m_Channels.size()));
    SetAudioDevice(this);
}

FSpeakers::~FSpeakers() {
    if (!m_bOpen) return;
    // Unregistered first, so that no sound is sent to a closed mixer. Closing it here also ends
    // playback before the members free the samples.
    SetAudioDevice(nullptr);
    Mix_CloseAudio();
}

IAudioDevice::FVoice FSpeakers::Play(USoundBase& Sound, float Volume, float Pitch, float StartTime) {
    const int Index = Mix_GroupAvailable(-1);
    const bool bLooping = Sound.LoopLength > 0;
    std::span<int16_t> Samples = Record(Sound, Pitch * GetAudioMix().GlobalPitch).Samples;
    // The start is a fraction of the length: 1 s into a 4 s sound skips a quarter of its samples.
    // A start at or past the end leaves nothing to play, and loops ignore it.
    const float Skipped = bLooping ? 0 : Clamp(StartTime / Sound.GetDuration(), 0, 1);
    Samples =
        Samples.subspan(std::min<size_t>(Samples.size(), TruncToInt(Skipped * static_cast<float>(Samples.size()))));
    if (Index < 0 || Samples.empty()) return 0;

    FChannel& Channel = m_Channels[Index];
    // The mixer plays from this chunk and these samples without copying them. Both stay put, in
    // the channel array and in a map entry that is not changed once filled. The leading 0 marks
    // the samples as not the mixer's to free.
    Channel = {
        ++m_LastVoice,
        &Sound,
        Volume,
        {0, reinterpret_cast<Uint8*>(Samples.data()), static_cast<Uint32>(Samples.size_bytes()), MIX_MAX_VOLUME}};
    ApplyVolume(Index);
    Mix_PlayChannel(Index, &Channel.Chunk, bLooping ? -1 : 0);
    return Channel.Voice;
}

void FSpeakers::SetVolume(FVoice Voice, float Volume) {
    // Stored here and heard from the next Update.
    if (const int Index = FindChannel(Voice); Index >= 0) m_Channels[Index].Volume = Volume;
}

void FSpeakers::Stop(FVoice Voice) {
    if (const int Index = FindChannel(Voice); Index >= 0) Mix_HaltChannel(Index);
}

void FSpeakers::Update() {
    if (!m_bOpen) return;
    // A pause holds what was playing when it began; the pause menu's own sounds are still heard.
    if (std::exchange(m_bPaused, GetAudioMix().bPaused) != GetAudioMix().bPaused)
        m_bPaused ? Mix_Pause(-1) : Mix_Resume(-1);
    for (int Index = 0; Index < std::ssize(m_Channels); ++Index)
        if (m_Channels[Index].Sound) ApplyVolume(Index);
}

FSpeakers::FRecording& FSpeakers::Record(USoundBase& Sound, float Pitch) {
    // A pitch of 1.03 gives 20.6, so step 21, and is synthesised at 1.05.
    const int32 PitchStep = RoundToInt(Pitch * PitchSteps);
    const auto [Entry, bNew] = m_Recordings.try_emplace({&Sound, PitchStep}, FRecording{&Sound});
    if (bNew)
        for (const float Sample : Sound.Synthesize(SampleRate, static_cast<float>(PitchStep) / PitchSteps))
            Entry->second.Samples.push_back(static_cast<int16_t>(Sample * Headroom * INT16_MAX));
    return Entry->second;
}

int FSpeakers::FindChannel(FVoice Voice) const {
    const auto Found = std::ranges::find(m_Channels, Voice, &FChannel::Voice);
    // Voice 0 means no voice, yet unused channels hold it too, so a match on it must not count.
    return Voice == 0 || Found == m_Channels.end() ? -1 : static_cast<int>(Found - m_Channels.begin());
}

void FSpeakers::ApplyVolume(int Channel) {
    // The channel must have a sound. Volumes of 0.5 and 0.5 multiply to 0.25, or 32 of the mixer's
    // 128.
    const float Volume = m_Channels[Channel].Volume * m_Channels[Channel].Sound->GetVolume();
    Mix_Volume(Channel, RoundToInt(Clamp(Volume, 0, 1) * MIX_MAX_VOLUME));
}
