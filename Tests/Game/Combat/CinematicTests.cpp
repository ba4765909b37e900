/*
 * Plays a matinee over one fighter and checks what its grunt and animation tracks make that
 * fighter do. The fixture links the matinee, its group and the fighter; a test adds a track, fills
 * in its keys and then moves time by playing, jumping or reversing. Sounds are observed through
 * the fighter's audio component and animations through the position of its anim instance. Times in
 * the keys are seconds on the matinee's own clock, so the expected values follow from the
 * matinee's position.
 */
#include "Animation/AnimInstance.h"
#include "Animation/MatineeActor.h"
#include "Animation/SkeletalMeshComponent.h"
#include "Combat/Cinematics/InterpTrackGrunt.h"
#include "Combat/Cinematics/InterpTrackMiscAnimControl.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Support/Engine/TestEngine.h"
#include "World/Audio/AudioComponent.h"

#include <gtest/gtest.h>

namespace {

/// A matinee of ten seconds with one group, which a fighter is in.
class Cinematic : public testing::Test {
protected:
    Cinematic() {
        Fighter->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
        Matinee->MatineeData = NewObject<UInterpData>();
        Matinee->MatineeData->InterpLength = 10;
        Matinee->MatineeData->InterpGroups = {Group};
        // The name has to be set before the call below, which refers to the group by it.
        Group->GroupName = "Character";
        Matinee->AddActorToGroup("Character", Fighter);
    }

    // The track joins the group at once; the caller fills in its keys through the returned
    // pointer.
    template <class T>
    T* AddTrack() {
        T* Track = NewObject<T>();
        Group->InterpTracks.push_back(Track);
        return Track;
    }

    /// One second long.
    USoundCue* GiveGrunt(ECharacterGruntTypes Type) const {
        auto* Sound = NewObject<USoundCue>();
        Sound->Tones.emplace_back().Length = 1;
        Fighter->CharacterGruntTable[Type].Asset = Sound;
        return Sound;
    }

    // Null means silence, whether the fighter has no audio component or has one that is not
    // playing.
    USoundBase* GetHeardGrunt() const {
        const auto* Voice = Fighter->FindComponentByClass<UAudioComponent>();
        return Voice && Voice->IsPlaying() ? Voice->Sound.Get() : nullptr;
    }

    // Declared first because members are initialised in this order and the spawns below need the
    // engine.
    FTestEngine Engine{{.GameSingleton = "PersistentGameData"}};
    ACombatCharacter* Fighter = Engine.Spawn<ACombatCharacter>();
    AMatineeActor* Matinee = Engine.Spawn<AMatineeActor>();
    UInterpGroup* Group = NewObject<UInterpGroup>();
};

TEST_F(Cinematic, GruntsSoundOnlyWhenPlayedOverInTheTracksDirection) {
    using enum ECharacterGruntTypes;
    const USoundCue* Jump = GiveGrunt(Exert_jump);
    const USoundCue* Grab = GiveGrunt(Exert_grab);
    // The first two keys lie a thousandth of a second apart, so that one frame passes both. The
    // key at 2 names a grunt for which the fighter was given no sound. The last one starts 0.1
    // before the end of the matinee.
    AddTrack<UInterpTrackGrunt>()->Grunts = {
        {0.101f, 1, 1, Exert_grab}, {0.102f, 1, 1, Exert_jump}, {2, 1, 1, Quip_success}, {9.9f, 1, 1, Exert_grab}};

    Matinee->Play();
    Engine.Run(0.2f);
    EXPECT_EQ(GetHeardGrunt(), Jump) << "the later of two keys in one frame";
    // Now at about 2.1 seconds. The jump grunt lasts one second and ended at about 1.1, so
    // anything heard here would come from the key at 2.
    Engine.Run(1.9f);
    EXPECT_EQ(GetHeardGrunt(), nullptr) << "the fighter has no such grunt";

    // Lands 0.05 past the last key. The jump itself makes no sound, but the next played frame is
    // still within that grunt's second and starts it.
    Matinee->SetPosition(9.95f);
    EXPECT_EQ(GetHeardGrunt(), nullptr) << "a jump";
    Engine.Step();
    EXPECT_EQ(GetHeardGrunt(), Grab) << "playing on inside the grunt";
    Engine.Run(0.1f);
    EXPECT_EQ(Fighter->FindComponentByClass<UAudioComponent>(), nullptr) << "the matinee is over";

    // Going back from 10 for 0.2 seconds passes the key at 9.9 again, this time against the
    // track's direction.
    Matinee->Reverse();
    Engine.Run(0.2f);
    EXPECT_EQ(GetHeardGrunt(), nullptr) << "backward";
}

TEST_F(Cinematic, TheMiscAnimTrackKeepsTheFightersOwnAnimationInStep) {
    using enum ECombatMiscAnimType;
    auto* Montage = NewObject<UAnimMontage>();
    auto* Sequence = NewObject<UAnimSequence>();
    Montage->Length = Sequence->Length = 1.2f;
    Fighter->MiscAnims.MiscAnims[Intro].Asset = Montage;
    Fighter->MiscAnims.MiscAnims[Victory].Asset = Sequence;
    // Start, cuts at both ends, rate, looping, reverse.
    AddTrack<UInterpTrackMiscAnimControl>()->MiscAnimSeqs = {{{0.5f, 0.1f, 0.1f, 0, true, false}, Intro},
                                                             {{3, 0, 0.2f, 2, false, true}, Victory},
                                                             {{4, 0, 0, 1, false, false}, Clash}};
    // The first animation plays between its cuts, from 0.1 to 1.1. At 1 it has run for 0.5, giving
    // 0.6; at 2.75 it has run for 2.25, which is two loops and 0.25, giving 0.35. The second has
    // 1.0 left after its cut and runs backward at rate 2: at 3.25 it has covered 0.5 and stands at
    // 0.5, and by 3.9 it has reached 0 and stays there.
    const struct {
        const char* What;
        float Time, Position;
    } Cases[] = {
        {"waiting for the first key", 0.25f, 0.1f},
        {"a stored rate of 0 plays at 1", 1, 0.6f},
        {"looping between the cuts", 2.75f, 0.35f},
        {"a plain sequence, reversed at double speed", 3.25f, 0.5f},
        {"holding at its end", 3.9f, 0},
        {"the fighter has no such animation", 4.5f, 0},
    };
    Matinee->Play();
    for (const auto& Case : Cases) {
        // Runs only the time still missing from the matinee's position, so rounding to frames does
        // not add up from case to case.
        Engine.Run(Case.Time - Matinee->GetPosition());
        EXPECT_NEAR(Fighter->GetAnimInstance()->Montage_GetPosition(nullptr), Case.Position, 0.01f) << Case.What;
        // Holds even before the first key and for the missing animation: the track keeps control
        // of the fighter until the matinee stops.
        EXPECT_TRUE(Fighter->IsPlayingCustomAnim()) << Case.What;
    }
    Matinee->Stop();
    EXPECT_FALSE(Fighter->IsPlayingCustomAnim());
}

}  // namespace
