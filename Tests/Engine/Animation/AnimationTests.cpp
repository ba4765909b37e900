/*
 * Runs a character, its montages and a matinee in a test engine that each test steps by a stated
 * number of seconds. Notifies, spans and delegates write into one list shared by the whole file; a
 * test steps the engine, takes the list and compares it, which checks order and number together.
 * Both fixtures clear the list as they start, since it outlives a test.
 */
#include "Animation/AnimInstance.h"
#include "Animation/AnimNotify.h"
#include "Animation/MatineeActor.h"
#include "Animation/SkeletalMeshActor.h"
#include "Animation/SkeletalMeshComponent.h"
#include "Animation/Skeleton.h"
#include "Support/Engine/TestEngine.h"
#include "World/CameraActor.h"
#include "World/Character.h"
#include "World/MovementComponent.h"
#include "World/PlayerController.h"
#include "World/Visual/SkeletalMesh.h"
#include "World/WorldSettings.h"

#include <gtest/gtest.h>

namespace {

using FHeard = std::vector<FString>;
FHeard Heard;

// Moves the list out and leaves an empty one, so each expectation sees only what was heard since
// the last call.
FHeard TakeHeard() {
    return std::exchange(Heard, {});
}

}  // namespace

class UNamedNotify : public UAnimNotify {
    DECLARE_CLASS(UNamedNotify, UAnimNotify)
public:
    void Notify(USkeletalMeshComponent*, UAnimSequenceBase*) override {
        Heard.push_back(GetName());
        // Runs after the name is recorded, so whatever it sets off is heard behind it.
        Then.Execute();
    }
    FSimpleDelegate Then;
};
REFLECT(UNamedNotify) {}

class UNamedSpan : public UAnimNotifyState {
    DECLARE_CLASS(UNamedSpan, UAnimNotifyState)
public:
    void NotifyBegin(USkeletalMeshComponent*, UAnimSequenceBase*, float) override { Heard.push_back(GetName() + "<"); }
    void NotifyTick(USkeletalMeshComponent*, UAnimSequenceBase*, float DeltaTime) override { Ticked += DeltaTime; }
    void NotifyEnd(USkeletalMeshComponent*, UAnimSequenceBase*) override { Heard.push_back(GetName() + ">"); }
    // Sums montage time, not world time: a span of 0.3 is expected to add up to 0.3 at rate 1000
    // too.
    float Ticked = 0;
};
REFLECT(UNamedSpan) {}

class UMirroredAnimInstance : public UAnimInstance {
    DECLARE_CLASS(UMirroredAnimInstance, UAnimInstance)
public:
    bool IsMirrored() const override { return true; }
};
REFLECT(UMirroredAnimInstance) {}

namespace {

class Animation : public testing::Test {
protected:
    Animation() {
        Heard.clear();
        Figure->GetMesh()->SetSkeletalMesh(LoadAsset<USkeletalMesh>("/Test/Animation/Figure"));
        Figure->GetMesh()->SetAnimInstanceClass(LoadClass("/Test/Animation/Mover"));
        Figure->SetActorHiddenInGame(true);
    }

    static TObjectPtr<UAnimMontage> MakeMontage(FName Name) {
        auto* Montage = NewObject<UAnimMontage>(nullptr, UAnimMontage::StaticClass(), Name);
        Montage->Length = 1;
        return Montage;
    }

    template <class T>
    T* Place(FName Name, float At) {
        T* Notify = NewObject<T>(nullptr, T::StaticClass(), Name);
        Notify->At = At;
        Jab->Notifies.push_back(Notify);
        return Notify;
    }

    // Fetched anew at each call, because a test may change the instance's class midway. After
    // PlayAnimation on the mesh there is no instance, so neither this nor Play can be used then.
    UAnimInstance& Animator() const { return *Figure->GetMesh()->GetAnimInstance(); }

    /// Plays as a fighter does.
    void Play(UAnimMontage* Montage, float Rate = 1) {
        // Starting a montage interrupts the running one, which would report to the delegate still
        // set. Clearing it first keeps that report out of the list.
        Animator().Montage_SetEndDelegate({});
        Figure->PlayAnimMontage(Montage, Rate);
        Animator().Montage_SetEndDelegate([](UAnimMontage* Ended, bool bInterrupted) {
            Heard.push_back(Ended->GetName() + (bInterrupted ? " interrupted" : " ended"));
        });
    }

    FTestEngine Engine;
    // A yaw of 90 makes world +Y the figure's forward and world -X its right; the expected places
    // below follow from that.
    ACharacter* Figure = Engine.Spawn<ACharacter>({}, {0, 90, 0});
    TObjectPtr<UAnimMontage> Jab = MakeMontage("Jab");
    TObjectPtr<UAnimMontage> Hook = MakeMontage("Hook");
};

// At rate 1000 the montage lasts a millisecond, yet the list must be the same as at rate 1.
// Notifies at 0 and at the full length still fire, and at 0.5, where one span ends as the next
// begins, the end comes first.
TEST_F(Animation, NotifiesFireInTimeOrderOnceEachHoweverLongTheFrame) {
    Place<UNamedNotify>("last", 1);
    Place<UNamedSpan>("second", 0.5f)->Until = 0.501f;
    auto* Span = Place<UNamedSpan>("first", 0.2f);
    Span->Until = 0.5f;
    Place<UNamedNotify>("inside", 0.3f);
    Place<UNamedNotify>("start", 0);

    for (const float Rate : {1.0f, 7.0f, 1000.0f}) {
        Span->Ticked = 0;
        Play(Jab, Rate);
        Engine.Run(1.5f);
        EXPECT_EQ(TakeHeard(),
                  (FHeard{"start", "first<", "inside", "first>", "second<", "second>", "last", "Jab ended"}))
            << Rate;
        EXPECT_NEAR(Span->Ticked, 0.3f, 0.001f) << Rate;
    }
}

// The notify at 0.3 replaces the montage from within its own call: the open guard span is still
// closed, but the notify at 0.31 stays silent. At rate 100 the two are only 0.0001 s apart.
TEST_F(Animation, AChainedHitHearsNothingOfTheMontageItReplaced) {
    Place<UNamedSpan>("guard", 0.1f)->Until = 0.9f;
    Place<UNamedNotify>("chain", 0.3f)->Then = [this] { Play(Hook); };
    Place<UNamedNotify>("too late", 0.31f);

    Play(Jab, 100);
    Engine.Run(0.5f);
    EXPECT_EQ(TakeHeard(), (FHeard{"guard<", "chain", "guard>"}));
    EXPECT_EQ(Animator().GetCurrentActiveMontage(), Hook.Get());
    Engine.Run(1);
    EXPECT_EQ(TakeHeard(), FHeard{"Hook ended"});
}

TEST_F(Animation, AnInterruptedMontageSaysSoOnce) {
    Place<UNamedNotify>("too late", 0.15f);
    Play(Jab);
    // Called on the figure, not through Play, so Jab's delegate is still set and hears the
    // interruption.
    Figure->PlayAnimMontage(Hook);
    EXPECT_EQ(TakeHeard(), FHeard{"Jab interrupted"});

    Play(Jab);
    Engine.Run(0.12f);
    // Stopped at 0.12 with a blend-out of 0.2: the montage counts as not playing at once, but its
    // end is reported only after the blend. The notify at 0.15 falls within the blend and stays
    // silent.
    Animator().Montage_Stop(0.2f);
    EXPECT_FALSE(Animator().Montage_IsPlaying());
    EXPECT_EQ(TakeHeard(), FHeard{});
    Engine.Run(2);
    EXPECT_EQ(TakeHeard(), FHeard{"Jab interrupted"});
}

// The section starts at 0.5 and the blend-out at 1 - 0.3 = 0.7, which is 0.2 s into play: hence
// playing after 0.15 s and no longer after 0.25 s. The notify at 0.2 lies before the section and
// is passed over.
TEST_F(Animation, AMontagePlaysUntilItsBlendOutAndEndsAfterIt) {
    Jab->BlendOut = 0.3f;
    Jab->Sections["Late"] = 0.5f;
    Place<UNamedNotify>("skipped", 0.2f);
    EXPECT_EQ(Figure->PlayAnimMontage(Jab, 1, "Late"), 1);
    EXPECT_EQ(Figure->PlayAnimMontage(nullptr), 0);
    // Play replaces the very delegate that is running here. Jab's own end is not recorded, so only
    // Hook's is heard.
    Animator().Montage_SetEndDelegate([this](UAnimMontage*, bool) { Play(Hook); });

    Engine.Run(0.15f);
    EXPECT_TRUE(Animator().Montage_IsPlaying(Jab));
    Engine.Run(0.1f);
    EXPECT_FALSE(Animator().Montage_IsPlaying());
    Engine.Run(1.5f);
    EXPECT_EQ(TakeHeard(), FHeard{"Hook ended"});
}

TEST_F(Animation, DestroyingTheFigureInANotifyEndsItsSpansAndNothingMore) {
    Place<UNamedSpan>("guard", 0)->Until = 1;
    Place<UNamedNotify>("fatal", 0.3f)->Then = [this] { Figure->Destroy(); };
    Place<UNamedNotify>("too late", 0.31f);
    Play(Jab, 100);
    Engine.Run(0.1f);
    EXPECT_EQ(TakeHeard(), (FHeard{"guard<", "fatal", "guard>"}));
}

// The loop carries the figure 100 along +Y in a second. While the montage plays, its root motion
// takes the loop's place: -30, doubled by the scale, is -60, and 100 - 60 = 40.
TEST_F(Animation, RootMotionComesFromTheMontageOrElseTheLoop) {
    Animator().LoopName = "Walk";
    Engine.Run(1);
    EXPECT_TRUE(Figure->GetActorLocation().Equals({0, 100, 0}, 0.01f));

    Jab->RootMotion = {{0.2f, 0}, {1, -30}};
    Play(Jab);
    Animator().GetActiveInstanceForMontage(Jab)->RootMotionScale = 2;
    // Jab has no notifies here, so the first thing heard is its end; stopping then keeps the loop
    // from walking on before the check.
    Engine.RunUntil([] { return !Heard.empty(); });
    EXPECT_NEAR(Figure->GetActorLocation().Y, 40, 0.01f);

    Figure->GetCharacterMovement()->SetMovementMode(EMovementMode::None);
    Engine.Run(1);
    EXPECT_NEAR(Figure->GetActorLocation().Y, 40, 0.01f);
}

// With the yaw of 90, a local point (x, y, z) stands at (-y, x, z). HandR rests at local (0, 20,
// 50), hence (-20, 0, 50), and rises to (50, 20, 100), hence (-20, 50, 100). Mirroring negates the
// local y, which gives (20, 50, 100).
TEST_F(Animation, SocketsFollowThePoseAndItsMirrorImage) {
    USkeletalMeshComponent& Mesh = *Figure->GetMesh();
    AActor* Held = Engine.Spawn<AActor>();
    Held->AttachToComponent(&Mesh, "HandR");
    EXPECT_TRUE(Held->GetActorLocation().Equals({-20, 0, 50}, 0.01f));

    Play(LoadAsset<UAnimMontage>("/Test/Animation/Raise"));
    Engine.Run(0.6f);
    EXPECT_TRUE(Held->GetActorLocation().Equals({-20, 50, 100}, 0.01f));

    Mesh.SetAnimInstanceClass(UMirroredAnimInstance::StaticClass());
    Play(LoadAsset<UAnimMontage>("/Test/Animation/Raise"));
    Engine.Run(0.6f);
    EXPECT_TRUE(Held->GetActorLocation().Equals({20, 50, 100}, 0.01f)) << "it goes with the arm that is raised";
    EXPECT_TRUE(Mesh.GetSocketLocation("HandL").Equals({-20, 0, 50}, 0.01f));
    EXPECT_EQ(Mesh.GetSocketLocation("Tail"), Figure->GetActorLocation());
}

TEST_F(Animation, EachBoneStandsWhereTheWholeSkeletonPutsItInWhateverOrderItIsAskedFor) {
    // A chain with turned rest poses, a bone listed before its parent, and a pose that moves the middle of the chain.
    auto* Skeleton = NewObject<USkeleton>();
    Skeleton->Bones = {{.Name = "Root"},
                       {.Name = "Early", .Parent = "Lower", .Location = {5, 0, 0}},
                       {.Name = "Upper", .Parent = "Root", .Location = {0, 10, 90}, .Rotation = {0, 30, 0}},
                       {.Name = "Lower", .Parent = "Upper", .Location = {0, 0, -40}, .Rotation = {20, 0, 10}},
                       {.Name = "Tip", .Parent = "Lower", .Location = {0, 0, -30}}};
    auto* Mesh = NewObject<USkeletalMesh>();
    Mesh->Skeleton = Skeleton;
    const TObjectPtr<UAnimMontage> Bend = MakeMontage("Bend");
    Bend->Keys = {{.Time = 0, .Rotations = {{"Upper", {45, 0, 0}}}, .Offsets = {{"Lower", {0, 3, 0}}}}};

    USkeletalMeshComponent& Component = *Figure->GetMesh();
    Component.SetSkeletalMesh(Mesh);
    Figure->SetActorLocation({100, 200, 0});
    Play(Bend);
    Engine.Run(0.1f);

    const std::vector<FTransform> Whole = Skeleton->ComputeBoneTransforms(Animator().EvaluatePose(*Skeleton));
    // Tip is asked for before the bones it hangs from, and Early before its parent Lower.
    for (const FName Bone : {"Tip", "Root", "Early", "Upper", "Lower"}) {
        const FVector Expected = (Whole[size_t(Skeleton->FindBone(Bone))] * Component.GetComponentTransform()).Location;
        EXPECT_TRUE(Component.GetSocketLocation(Bone).Equals(Expected, 1e-4f)) << Bone.ToString();
    }
}

// At rate 2, 0.6 s covers 1.2 s of the animation, past its end. The hand stays at the raised
// height of 100 instead of returning to its rest at 50.
TEST_F(Animation, ASingleAnimationKeepsItsLastPose) {
    USkeletalMeshComponent& Mesh = *Figure->GetMesh();
    Mesh.PlayAnimation(LoadAsset<UAnimMontage>("/Test/Animation/Raise"), false);
    Mesh.SetPlayRate(2);
    EXPECT_EQ(Mesh.GetAnimInstance(), nullptr);
    EXPECT_TRUE(Mesh.IsPlaying());
    Engine.Run(0.6f);
    EXPECT_FALSE(Mesh.IsPlaying());
    EXPECT_NEAR(Mesh.GetSocketLocation("HandR").Z, 100, 0.01f);
}

class Matinee : public testing::Test {
protected:
    Matinee() {
        Heard.clear();
        // The show is looked up in the world that this load brings, so the load must come first.
        GEngine->LoadMap("Theatre");
        Show = Engine.World().FindFirstActor<AMatineeActor>();
        Show->OnEvent.Add([](FName Event) { Heard.push_back(Event.ToString()); });
        Show->OnFinished.Add([] { Heard.push_back("finished"); });
    }

    FTestEngine Engine;
    AMatineeActor* Show = nullptr;
};

// With time halved, 1.5 s brings the show to 0.75 and the next second to 1.25, past its end.
// HandR's height is the actor's 10 plus the pose: 110 with the arm raised, 60 once the actor has
// left the group and the arm is at rest.
TEST_F(Matinee, DrivesItsGroupsOnWorldTimeAndGivesTheViewBack) {
    auto* Star = Engine.Spawn<ASkeletalMeshActor>();
    Star->SkeletalMeshComponent->SetSkeletalMesh(LoadAsset<USkeletalMesh>("/Test/Animation/Figure"));
    AActor* Seat = Engine.Spawn<AActor>();
    Engine.Player().SetViewTarget(Seat);
    Engine.World().GetWorldSettings()->SetTimeDilation(0.5f);

    Show->AddActorToGroup("Star", Star);
    Show->Play();
    EXPECT_EQ(Engine.Player().GetViewTarget()->GetName(), "Wide");
    Engine.Run(1.5f);
    EXPECT_TRUE(Star->GetActorLocation().Equals({0, 75, 10}, 0.01f));
    EXPECT_NEAR(Star->SkeletalMeshComponent->GetSocketLocation("HandR").Z, 110, 0.01f);
    EXPECT_NEAR(GEngine->GetView().FOV, 45, 0.01f);
    EXPECT_TRUE(Engine.World().FindActor("Wide")->IsHidden());

    Show->RemoveActorFromGroup("Star", Star);
    Engine.Run(1);
    EXPECT_NEAR(Star->GetActorLocation().Y, 75, 0.01f);
    EXPECT_NEAR(Star->SkeletalMeshComponent->GetSocketLocation("HandR").Z, 60, 0.01f);
    EXPECT_EQ(TakeHeard(), (FHeard{"Opened", "Halfway", "Closed", "finished"}));
    EXPECT_TRUE(Engine.World().FindActor("Close")->IsHidden());
    EXPECT_EQ(Engine.Player().GetViewTarget(), Seat);
}

TEST_F(Matinee, AnEventMayPauseOrStopIt) {
    const FDelegateHandle Pauser = Show->OnEvent.Add([this](FName) { Show->Pause(); });
    Show->Play();
    // Each event pauses the show, so a run of 2 s still brings just one entry. A paused show
    // counts as playing, and after Closed it takes one more Resume to finish.
    for (const FHeard& Expected : {FHeard{"Opened"}, FHeard{"Halfway"}, FHeard{"Closed"}, FHeard{"finished"}}) {
        EXPECT_TRUE(Show->IsPlaying());
        Show->Resume();
        Engine.Run(2);
        EXPECT_EQ(TakeHeard(), Expected);
    }

    Show->OnEvent.Remove(Pauser);
    Show->OnEvent.Add([this](FName) { Show->Stop(); });
    // At this rate 0.1 s would cover 100 s of the show. Stopping at Closed, the first event met
    // from the end, leaves the others and the finish unheard.
    Show->PlayRate = 1000;
    Show->Reverse();
    Engine.Run(0.1f);
    EXPECT_EQ(TakeHeard(), FHeard{"Closed"});
}

}  // namespace
