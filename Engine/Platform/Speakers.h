#pragma once

#include "Platform/Sdl.h"
#include "World/Audio/Sound.h"

#include <SDL_mixer.h>

#include <array>
#include <map>

/// Is the game's audio device while it lives, if the machine has sound at all.
class FSpeakers : public IAudioDevice {
public:
    FSpeakers();
    ~FSpeakers() override;

    FVoice Play(USoundBase& Sound, float Volume, float Pitch, float StartTime) override;
    void SetVolume(FVoice Voice, float Volume) override;
    void Stop(FVoice Voice) override;

    /// Follows changes of the sound classes' volumes and of the mix.
    void Update();

private:
    struct FRecording {
        /// Keeps the key of m_Recordings from being reused.
        TObjectPtr<USoundBase> Sound;
        std::vector<int16_t> Samples;
    };
    struct FChannel {
        FVoice Voice = 0;
        const USoundBase* Sound = nullptr;
        float Volume = 1;
        Mix_Chunk Chunk{};
    };

    FRecording& Record(USoundBase& Sound, float Pitch);
    /// -1 when the voice has given way to another.
    int FindChannel(FVoice Voice) const;
    void ApplyVolume(int Channel);

    FSdlSubsystem m_Audio{SDL_INIT_AUDIO};
    bool m_bOpen = false;
    bool m_bPaused = false;
    std::map<std::pair<const USoundBase*, int32>, FRecording> m_Recordings;
    std::array<FChannel, 24> m_Channels;
    FVoice m_LastVoice = 0;
};
