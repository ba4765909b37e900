/*
 * Runs particle effects and sounds over simulated time and checks when they end. The fixture is
 * itself the audio device: it gives each started sound a new number and keeps that number in Heard
 * until the sound is stopped, so tests compare sets of numbers. Particles are counted through the
 * vertices of a scene built from the world.
 */
#include <gtest/gtest.h>

#include "Core/Random.h"
#include "Support/Engine/TestEngine.h"
#include "World/Audio/AudioComponent.h"
#include "World/GameplayStatics.h"
#include "World/Visual/Particles.h"
#include "World/Visual/SceneBuilder.h"

namespace {

class Effects : public testing::Test, public IAudioDevice {
protected:
    Effects() { SetAudioDevice(this); }
    // Detaches before the members go, so that no Stop reaches Heard while Engine, which outlives
    // it, is torn down.
    ~Effects() override { SetAudioDevice(nullptr); }

    // Voices count up from 1 in the order in which sounds start.
    FVoice Play(USoundBase&, float, float, float) override { return *Heard.insert(++m_LastVoice).first; }
    void SetVolume(FVoice, float) override {}
    void Stop(FVoice Voice) override { Heard.erase(Voice); }

    TWeakObjectPtr<UParticleSystemComponent> Spawn(const FParticleEmitter& Emitter) {
        auto* System = NewObject<UParticleSystem>();
        System->Emitters = {Emitter};
        return UGameplayStatics::SpawnEmitterAtLocation(&Engine.World(), System, {500, 0, 0});
    }

    size_t CountParticles() const {
        // Holds only while nothing but particles is drawn, so these tests place no sky or mesh.
        constexpr size_t VerticesPerParticle = 6;
        FSceneBuilder Scene({}, {1280, 720});
        Scene.AddWorld(Engine.World());
        return Scene.Finish().Vertices.size() / VerticesPerParticle;
    }

    TWeakObjectPtr<UAudioComponent> StartSound(float LoopLength) {
        auto* Sound = NewObject<USoundCue>();
        Sound->Tones = {{.Length = 0.5f}};
        Sound->LoopLength = LoopLength;
        return UGameplayStatics::SpawnSoundAttached(Sound, Engine.Spawn<AActor>()->GetRootComponent());
    }

    FTestEngine Engine;
    std::set<FVoice> Heard;

private:
    FVoice m_LastVoice = 0;
};

TEST_F(Effects, ABurstRemovesItselfAndLeavesTheGamesDiceAlone) {
    const FLoadedDice Dice({0.5f});
    const auto Burst = Spawn({.Count = 5, .Lifetime = 0.5f, .Speed = 100});
    Engine.Run(0.4f);
    EXPECT_EQ(CountParticles(), 5u);
    Engine.Run(0.2f);
    EXPECT_FALSE(Burst.IsValid());
    EXPECT_EQ(Dice.GetRollCount(), 0);
}

// The counts fit one birth every 0.25 s. At 5.1 s those from 4.25 to 5.0 are alive; at 5.6 s only
// 4.75 and 5.0 remain, and 1.1 s after the stop none do.
TEST_F(Effects, AStreamRunsUntilItIsStoppedAndThenDiesOut) {
    const auto Stream = Spawn({.Count = 4, .Lifetime = 1, .bLooping = true});
    Engine.Run(5.1f);
    EXPECT_EQ(CountParticles(), 4u);
    Stream->Deactivate();
    Engine.Run(0.5f);
    EXPECT_EQ(CountParticles(), 2u);
    Engine.Run(0.6f);
    EXPECT_FALSE(Stream.IsValid());
}

TEST_F(Effects, SoundsEndWithTheirLengthTheirFadeOrTheirWorld) {
    // Voices 1, 2 and 3. The first has no loop and ends with its 0.5 s tone.
    const auto Once = StartSound(0), Faded = StartSound(1), Loop = StartSound(1);
    Faded->FadeOut(1);
    Engine.Run(0.6f);
    EXPECT_FALSE(Once.IsValid());
    EXPECT_EQ(Heard, (std::set<FVoice>{2, 3}));
    Engine.Run(2);
    EXPECT_EQ(Heard, std::set<FVoice>{3});
    Engine.OpenEmptyMap();
    EXPECT_TRUE(Heard.empty());
}

TEST_F(Effects, LoadingMusicOutlivesItsWorldUntilOtherMusicStarts) {
    StartSound(1)->bIgnoreForFlushing = true;
    Engine.OpenEmptyMap();
    EXPECT_EQ(Heard, std::set<FVoice>{1});
    StartSound(1);
    EXPECT_EQ(Heard, std::set<FVoice>{2});
}

TEST(Sound, APitchFactorPlaysTheSameWavesFaster) {
    auto* Sound = NewObject<USoundCue>();
    Sound->Tones = {{.Length = 1, .Pitch = 100}};
    for (const float Factor : {1.f, 2.f}) {
        const std::vector<float> Samples = Sound->Synthesize(8000, Factor);
        int32 Waves = 0;
        // Counts falls through zero, one per wave. The last may be cut off, hence the tolerance of
        // 1.
        for (size_t Index = 1; Index < Samples.size(); ++Index) Waves += Samples[Index - 1] > 0 && Samples[Index] <= 0;
        EXPECT_EQ(std::ssize(Samples), RoundToInt(8000 / Factor));
        EXPECT_NEAR(Waves, 100, 1);
    }
}

}  // namespace
