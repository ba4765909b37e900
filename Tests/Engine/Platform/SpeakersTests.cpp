#include <gtest/gtest.h>

#include "Object/Object.h"
#include "Platform/Speakers.h"

#include <cstdlib>

namespace {

// SDL's silent driver opens a real mixer, whose channel levels show what would be heard.
class Speakers : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    /// The level that the mixer plays a voice's channel at, from 0 to 128.
    static int LevelOfOnlyVoice() { return Mix_Volume(0, -1); }
};

TEST_F(Speakers, WhatIsPlayedFollowsItsSoundClassesVolume) {
    FSpeakers Device;
    ASSERT_TRUE(Mix_QuerySpec(nullptr, nullptr, nullptr)) << "the silent driver did not open";
    auto* Music = NewObject<USoundClass>();
    auto* Song = NewObject<USoundBase>();
    Song->Tones = {FTone{.Length = 2}};
    Song->LoopLength = 2;
    Song->SoundClass = Music;

    Music->Properties.Volume = 0.5f;
    ASSERT_NE(Device.Play(*Song, 1, 1, 0), 0);
    EXPECT_EQ(LevelOfOnlyVoice(), MIX_MAX_VOLUME / 2);

    const struct {
        float ClassVolume;
        int Level;
    } Cases[] = {{0.25f, MIX_MAX_VOLUME / 4}, {0, 0}, {1, MIX_MAX_VOLUME}, {1.5f, MIX_MAX_VOLUME}};
    for (const auto& Case : Cases) {
        Music->Properties.Volume = Case.ClassVolume;
        Device.Update();
        EXPECT_EQ(LevelOfOnlyVoice(), Case.Level) << "at a class volume of " << Case.ClassVolume;
    }
}

}  // namespace
