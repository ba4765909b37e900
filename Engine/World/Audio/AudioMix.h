#pragma once

/// What the game does to all sound at once. It outlasts a map, and holds with or without an audio device.
struct FAudioMix {
    /// Multiplies the speed of every sound; at 0 they stand still.
    float GlobalPitch = 1.0f;
    bool bPaused = false;
};

inline FAudioMix& GetAudioMix() {
    static FAudioMix Mix;
    return Mix;
}
