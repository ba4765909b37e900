/*
 * Drives the engine frame by frame and checks order and lifetime: ticking, pausing, destruction,
 * attachment, travel between maps, streamed levels, console lines, touches and the camera. The
 * reflected classes at the top are probes that append to the shared list Notes or add up time, and
 * the maps and scripts under /Test use some of them. A test sets up a situation, steps or runs the
 * engine, and then compares what TakeNotes returns. Taking the notes also empties the list, so
 * each comparison covers only what happened since the one before.
 */
#include "Core/Application.h"
#include "Core/Ticker.h"
#include "Core/TimerManager.h"
#include "Object/ObjectHeap.h"
#include "Support/Engine/TestEngine.h"
#include "UI/Button.h"
#include "UI/GameViewportClient.h"
#include "UI/Panels.h"
#include "World/CameraActor.h"
#include "World/ChildActorComponent.h"
#include "World/GameInstance.h"
#include "World/GameMode.h"
#include "World/LevelScriptActor.h"
#include "World/LevelStreaming.h"
#include "World/PlayerCameraManager.h"
#include "World/PlayerController.h"
#include "World/WorldSettings.h"

#include <gtest/gtest.h>

namespace {

using FNotes = std::vector<FString>;
// Global because the probe classes below write to it without knowing the fixture. It outlives each
// test, so the fixture has to clear it.
FNotes Notes;

FNotes TakeNotes() {
    return std::exchange(Notes, {});
}

}  // namespace

// Hands each tick to a delegate, so a test can decide per component what happens in it.
class UCallingComponent : public UActorComponent {
    DECLARE_CLASS(UCallingComponent, UActorComponent)
public:
    void TickComponent(float DeltaTime) override { OnTick.Execute(DeltaTime); }
    TDelegate<void(float)> OnTick;
};
REFLECT(UCallingComponent) {}

// Has no tick of its own: the one it inherits must still count as doing something.
class UInheritingComponent : public UCallingComponent {
    DECLARE_CLASS(UInheritingComponent, UCallingComponent)
};
REFLECT(UInheritingComponent) {}

// Its tick is empty and protected, yet it counts as ticking, because what matters is that the
// class overrides the function, not what the body does.
class UHiddenTickComponent : public UActorComponent {
    DECLARE_CLASS(UHiddenTickComponent, UActorComponent)
protected:
    void TickComponent(float) override {}
};
REFLECT(UHiddenTickComponent) {}

// Overrides something other than the tick, which must not make it count as ticking.
class UTicklessComponent : public UActorComponent {
    DECLARE_CLASS(UTicklessComponent, UActorComponent)
public:
    void Activate(bool) override {}
};
REFLECT(UTicklessComponent) {}

class ARecordingActor : public AActor {
    DECLARE_CLASS(ARecordingActor, AActor)
public:
    // The note comes after the base class has begun play. It carries the actor's name, so tests
    // can see the order in which several actors begin.
    void BeginPlay() override {
        Super::BeginPlay();
        Notes.push_back(GetName() + " begins");
    }
    void Tick(float DeltaSeconds) override { Time += DeltaSeconds; }
    float Time = 0;
};
REFLECT(ARecordingActor) {}

class AYardScript : public ALevelScriptActor {
    DECLARE_CLASS(AYardScript, ALevelScriptActor)
public:
    void Note(const FString& Text) { Notes.push_back(Text); }
    TObjectPtr<ACameraActor> Camera;
};
REFLECT(AYardScript) {
    FIELDS(Camera);
    FUNCTIONS(Note);
}

// Notes the stages of a match in the order in which the engine asks for them. The match is held
// back until Countdown is 0, and it starts at 1, so nothing begins by itself.
class ARecordingGameMode : public AGameMode {
    DECLARE_CLASS(ARecordingGameMode, AGameMode)
public:
    // The level's script must exist by the time the game mode is initialised; the other text would
    // make a wrong order show up in a test's notes.
    void InitGame() override { Notes.push_back(GetWorld()->GetLevelScriptActor() ? "init" : "init without script"); }
    void HandleStartingNewPlayer(APlayerController* Player) override {
        Notes.push_back("join");
        Super::HandleStartingNewPlayer(Player);
    }
    bool ReadyToStartMatch() override { return Countdown == 0; }
    // Only notes the call and leaves out the base class, so no player is really restarted.
    void RestartPlayer(AController*) override { Notes.push_back("restart"); }
    void StartToLeaveMap() override { Notes.push_back("leave"); }
    void SetCountdown(int32 Value) { Countdown = Value; }
    int32 Countdown = 1;
};
REFLECT(ARecordingGameMode) {
    // Listing the function makes it reachable by name, which is how the console line SetCountdown
    // finds it.
    FUNCTIONS(SetCountdown);
}

class UTickingThing : public UObject, public FTickableObject {
    DECLARE_CLASS(UTickingThing, UObject)
public:
    void Tick(float) override { Notes.push_back("tickable"); }
};
REFLECT(UTickingThing) {}

namespace {

class World : public testing::Test {
protected:
    // Engine is already constructed when this runs, so notes made while it started go too, along
    // with those left by an earlier test.
    World() { Notes.clear(); }

    // Everything is set before the component is registered. Registering does not activate it, but
    // it is ticked all the same.
    UCallingComponent* AddComponent(AActor* Actor, TDelegate<void(float)> OnTick, ETickGroup Group = {}) {
        auto* Component = NewObject<UCallingComponent>(Actor);
        Component->OnTick = std::move(OnTick);
        Component->TickGroup = Group;
        Component->RegisterComponent();
        return Component;
    }

    // Returns void because ASSERT_TRUE demands it. The notes of the load itself are dropped, so a
    // test sees only what comes after.
    void OpenYard() {
        ASSERT_TRUE(GEngine->LoadMap("Yard"));
        Notes.clear();
    }

    // Takes any arguments and ignores them, so one helper fits ticks, timers and map events alike.
    // The text is captured by value and lives as long as the delegate.
    static auto Noting(FString Text) {
        return [Text](auto...) { Notes.push_back(Text); };
    }

    FTestEngine Engine;
};

TEST_F(World, AFrameRunsInOrderAndAPauseStopsOnlyTheWorld) {
    // Creates the class's default object first. The notes below hold a single "tickable" per
    // frame, so the default object must not be ticked like a real one.
    GetDefault<UTickingThing>();
    const TObjectPtr<UTickingThing> Tickable = NewObject<UTickingThing>();
    // Added before the ordinary component on purpose: the tick group has to decide the order, not
    // the order of creation.
    AddComponent(Engine.Spawn<AActor>(), Noting("late"), ETickGroup::Late);
    AddComponent(Engine.Spawn<AActor>(), Noting("component"));
    FTimerHandle WorldTimer, GameTimer;
    // Both timers repeat after 0.015 s, which makes each due once in every step here. Only the one
    // of the world may stop with the pause.
    Engine.World().GetTimerManager().SetTimer(WorldTimer, Noting("world timer"), 0.015f, true);
    GEngine->GetGameInstance()->GetTimerManager().SetTimer(GameTimer, Noting("game timer"), 0.015f, true);
    GEngine->OnDraw.Add(Noting("draw"));

    Engine.Step();
    EXPECT_EQ(TakeNotes(), (FNotes{"tickable", "component", "late", "world timer", "game timer", "draw"}));
    Engine.Player().SetPause(true);
    Engine.Step();
    EXPECT_EQ(TakeNotes(), (FNotes{"tickable", "game timer", "draw"}));
}

TEST_F(World, OnlyComponentsWhoseClassDoesSomethingInItsTickAreTicked) {
    AActor* Owner = Engine.Spawn<AActor>();
    // Pairs of near misses: native and scripted classes, with a tick of their own, an inherited
    // one, an empty one or none.
    const struct {
        UClass* Class;
        bool bTicks;
    } Cases[] = {
        {UActorComponent::StaticClass(), false},      {UTicklessComponent::StaticClass(), false},
        {UCallingComponent::StaticClass(), true},     {UInheritingComponent::StaticClass(), true},
        {UHiddenTickComponent::StaticClass(), true},  {LoadClass("/Test/Objects/TickingPart"), true},
        {LoadClass("/Test/Objects/IdlePart"), false},
    };
    for (const auto& Case : Cases) {
        ASSERT_TRUE(Case.Class);
        auto* Component = NewObject<UActorComponent>(Owner, Case.Class);
        Component->RegisterComponent();
        EXPECT_EQ(Component->HasTick(), Case.bTicks) << Case.Class->GetName();
    }

    // A script's tick still runs, and a component that joins later is ticked from its first frame.
    auto* Scripted = NewObject<UActorComponent>(Owner, LoadClass("/Test/Objects/TickingPart"));
    Scripted->RegisterComponent();
    Engine.Step();
    AddComponent(Owner, Noting("joined"));
    Engine.Step();
    // Two steps have passed since this component was registered, while the one that joined between
    // them has a single note.
    EXPECT_EQ(Scripted->CallFunction("GetTicks")->AsInteger(), 2);
    EXPECT_EQ(TakeNotes(), FNotes{"joined"});

    // The same holds for actors: a native tick, or a script's.
    AActor* Marker = Engine.World().SpawnActor<AActor>(LoadClass("/Test/Objects/TickingMarker"), {}, {});
    auto* Recording = Engine.Spawn<ARecordingActor>();
    Engine.Step();
    EXPECT_EQ(Marker->CallFunction("GetTicks")->AsInteger(), 1);
    EXPECT_GT(Recording->Time, 0);
}

TEST_F(World, DilationsApplyOnceToACappedStep) {
    auto* Actor = Engine.Spawn<ARecordingActor>();
    float ComponentTime = 0;
    AddComponent(
        Actor, [&](float DeltaTime) { ComponentTime += DeltaTime; }, ETickGroup::Late);
    Actor->CustomTimeDilation = 0.5f;
    Engine.World().GetWorldSettings()->SetTimeDilation(0.2f);

    Engine.Step(30);
    EXPECT_FLOAT_EQ(Actor->Time, UEngine::MaxFrameTime * 0.1f);
    EXPECT_FLOAT_EQ(ComponentTime, Actor->Time);
    EXPECT_FLOAT_EQ(FApp::GetDeltaTime(), UEngine::MaxFrameTime);
}

TEST_F(World, WhatIsDestroyedInAFrameIsGoneAtOnceButFreedAtItsEnd) {
    AActor* First = Engine.Spawn<AActor>();
    const TWeakObjectPtr<AActor> Second = Engine.Spawn<AActor>();
    TObjectPtr<UActorComponent> Sibling;
    AddComponent(First, [&](float) {
        // Taken inside the tick, so that the count below shows whether destroying freed anything
        // during the frame.
        const int32 Live = FObjectHeap::GetLiveObjectCount();
        // Second reads as null once its actor is destroyed, so the plain pointer is kept to search
        // the actor list for it. It is only compared, never followed, after that.
        AActor* Plain = Second;
        Sibling->DestroyComponent();
        Plain->Destroy();
        EXPECT_FALSE(Sibling || Second);
        EXPECT_EQ(First->GetComponents<UCallingComponent>().size(), 1u);
        EXPECT_EQ(std::ranges::count(Engine.World().GetActors(), Plain), 0);
        EXPECT_EQ(FObjectHeap::GetLiveObjectCount(), Live);
        Notes.push_back("destroyer");
    });
    Sibling = AddComponent(First, Noting("sibling"));
    AddComponent(Second, Noting("other actor"));
    EXPECT_FALSE(Sibling->IsActive());

    Engine.Step();
    // The sibling and the other actor were added later and would have ticked after the destroyer,
    // but they were destroyed first and must not run even in this frame.
    EXPECT_EQ(TakeNotes(), FNotes{"destroyer"});
}

TEST_F(World, AnActorDiesWhenItsLifeSpanRunsOut) {
    const TWeakObjectPtr<AActor> Actor = Engine.Spawn<AActor>();
    Actor->SetLifeSpan(0.5f);
    Engine.Run(0.45f);
    EXPECT_TRUE(Actor);
    Engine.Run(0.1f);
    EXPECT_FALSE(Actor);
}

TEST_F(World, AttachedActorsFollowTheirParentAndStayWhereItLeftThem) {
    AActor* Parent = Engine.Spawn<AActor>({100, 0, 0});
    AActor* Child = Engine.Spawn<AActor>({110, 0, 0});
    Child->AttachToActor(Parent, {}, EAttachmentRule::KeepWorld);
    // Would close a circle, since Child already hangs on Parent. The request is refused and Parent
    // keeps no parent.
    Parent->AttachToActor(Child);
    EXPECT_EQ(Parent->GetRootComponent()->GetAttachParent(), nullptr);

    // The child sits 10 ahead of its parent in X. A yaw of 90 degrees turns that offset into Y, so
    // the child moves to {100, 10, 0} and faces along Y. It keeps both when the parent goes.
    Parent->SetActorRotation({0, 90, 0});
    EXPECT_TRUE(Child->GetActorLocation().Equals({100, 10, 0}));
    Parent->Destroy();
    EXPECT_TRUE(Child->GetActorLocation().Equals({100, 10, 0}));
    EXPECT_TRUE(Child->GetActorForwardVector().Equals({0, 1, 0}));
}

TEST_F(World, AChildActorHangsOnItsComponentAndGoesWithIt) {
    AActor* Parent = Engine.Spawn<AActor>({100, 0, 0});
    auto* Holder = NewObject<UChildActorComponent>(Parent);
    Holder->ChildActorClass = ARecordingActor::StaticClass();
    Holder->RelativeLocation = {0, 0, 50};
    Holder->AttachToComponent(Parent->GetRootComponent());
    // Registering spawns the child, so its class, its offset and the parent to hang on must all be
    // set before.
    Holder->RegisterComponent();
    const TWeakObjectPtr<AActor> Child = Holder->GetChildActor();
    ASSERT_TRUE(Child);
    EXPECT_TRUE(Child->GetActorLocation().Equals({100, 0, 50}));

    Parent->SetActorLocation({0, 0, 0});
    EXPECT_TRUE(Child->GetActorLocation().Equals({0, 0, 50}));
    Holder->SetHiddenInGame(true, true);
    EXPECT_FALSE(Child->GetRootComponent()->IsVisible());

    // Clearing the class destroys the child at once, and setting one again spawns a new child,
    // which in turn goes with the parent.
    Holder->SetChildActorClass(nullptr);
    EXPECT_FALSE(Child);
    Holder->SetChildActorClass(ARecordingActor::StaticClass());
    const TWeakObjectPtr<AActor> Second = Holder->GetChildActor();
    Parent->Destroy();
    EXPECT_FALSE(Second);
}

// The zero delay runs the command inside the first step. Travelling there would destroy the world
// in the middle of its own frame, so the old actor must still live after that step and the map may
// change only in the second.
TEST_F(World, TravelWaitsForTheNextFrameAndStartsTheMapInOrder) {
    const TWeakObjectPtr<UGameInstance> Instance = GEngine->GetGameInstance();
    const TWeakObjectPtr<AActor> Old = Engine.Spawn<AActor>();
    UWidget* OfTheGame = NewObject<UButton>(Instance.Get());
    OfTheGame->AddToViewport();
    UWidget* OfTheWorld = NewObject<UBorder>(Old.Get());
    OfTheWorld->AddToViewport();
    // Owned by the border, and through it by the old world, so it has to go although no actor owns
    // it directly.
    NewObject<UButton>(OfTheWorld)->AddToViewport();
    GEngine->OnPreLoadMap.Add(Noting("before"));
    GEngine->OnPostLoadMap.Add(Noting("loaded"));
    Old->Delay(0, [] { GEngine->Exec("open yard?Practice?Rounds=3"); });

    Engine.Step();
    EXPECT_TRUE(Old);
    Engine.Step();
    EXPECT_EQ(TakeNotes(), (FNotes{"before", "init", "join", "Guard begins", "script begins", "loaded"}));
    EXPECT_FALSE(Old);
    EXPECT_TRUE(Instance);
    EXPECT_EQ(GEngine->GetGameViewport()->GetViewportWidgets(), std::vector{OfTheGame}) << "the old world's goes";
    // Option names ignore case but must match in full: "rounds" finds Rounds=3, while "Prac" does
    // not find Practice.
    EXPECT_TRUE(Engine.World().URL.HasOption("rounds"));
    EXPECT_FALSE(Engine.World().URL.HasOption("Prac"));
}

TEST_F(World, TheMatchStartsOnceWhenItIsReady) {
    OpenYard();
    Engine.Run(0.1f);
    EXPECT_EQ(TakeNotes(), FNotes{});
    EXPECT_TRUE(GEngine->Exec("setcountdown 0"));
    Engine.Run(0.1f);
    // The match is already running, so this second start must not restart the player again: a
    // single note is expected.
    Engine.World().GetAuthGameMode()->StartMatch();
    EXPECT_EQ(TakeNotes(), FNotes{"restart"});
    EXPECT_FALSE(GEngine->Exec("NoSuchCommand 1"));
}

TEST_F(World, AConsoleLineThatDoesNotFitRunsNothingAndSaysWhy) {
    OpenYard();
    const auto* GameMode = static_cast<ARecordingGameMode*>(Engine.World().GetAuthGameMode());
    // Each line fails for a different reason: an unknown name, a word where a number is needed, a
    // list where a number is needed, and nothing at all. The problem text must name the culprit,
    // and Countdown must still be 1.
    const struct {
        const char* Line;
        const char* Named;
    } Cases[] = {
        {"NoSuchCommand 1", "NoSuchCommand"},
        {"SetCountdown many", "\"many\""},
        {"SetCountdown [1]", "[1]"},
        {"", "no command"},
    };
    for (const auto& [Line, Named] : Cases) {
        FString Problem;
        EXPECT_FALSE(GEngine->Exec(Line, &Problem)) << Line;
        EXPECT_THAT(Problem, testing::HasSubstr(Named)) << Line;
        EXPECT_EQ(GameMode->Countdown, 1) << Line;
    }
    // Quotes alone do not make an argument wrong: "7" still converts to a number.
    EXPECT_TRUE(GEngine->Exec("SetCountdown \"7\""));
    EXPECT_EQ(GameMode->Countdown, 7);
}

TEST_F(World, OnScreenMessagesAreNewestFirstReplacedByKeyAndGoInTime) {
    // The key is just an address that identifies the message. The second message with the same key
    // replaces the first and moves to the front, while one with a null key stands alone.
    const UObject* Key = &Engine.World();
    const auto Texts = [] {
        std::vector<FString> Shown;
        for (const FOnScreenMessage& Message : GEngine->GetOnScreenMessages()) Shown.push_back(Message.Text);
        return Shown;
    };
    GEngine->AddOnScreenDebugMessage(Key, 20, FLinearColor::White, "first");
    GEngine->AddOnScreenDebugMessage(nullptr, 1, FLinearColor::White, "unkeyed");
    GEngine->AddOnScreenDebugMessage(Key, 20, FLinearColor::White, "second");
    EXPECT_EQ(Texts(), (std::vector<FString>{"second", "unkeyed"}));
    // After 1.5 s the unkeyed message, with its 1 s, is gone. After 20.5 s the keyed one has used
    // up its 20 s as well.
    Engine.Run(1.5f);
    EXPECT_EQ(Texts(), std::vector<FString>{"second"});
    Engine.Run(19.0f);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(World, AnUnknownMapChangesNothingAndTravelLeaksNothing) {
    OpenYard();
    const UWorld* Yard = &Engine.World();
    EXPECT_FALSE(GEngine->LoadMap("Nowhere"));
    EXPECT_EQ(&Engine.World(), Yard);

    // What is destroyed is freed only at the end of a frame, so a step before each count lets both
    // compare settled states.
    Engine.Step();
    const int32 Live = FObjectHeap::GetLiveObjectCount();
    GEngine->LoadMap("/Test/Maps/Yard");
    Engine.Step();
    // The old world's game mode is told before anything of the new map starts.
    EXPECT_EQ(Notes.front(), "leave");
    EXPECT_EQ(FObjectHeap::GetLiveObjectCount(), Live);
}

TEST_F(World, ASubLevelsScriptStartsEachTimeItBecomesVisible) {
    OpenYard();
    // The level is found by the end of its path, in any case of letters. It is loaded from the
    // start but not yet visible.
    const TWeakObjectPtr<ULevelStreaming> Shed = Engine.World().FindStreamingLevel("maps/SHED");
    ASSERT_TRUE(Shed && Shed->IsLevelLoaded());
    const auto* Tenant = Cast<ARecordingActor>(Shed->GetLevelScriptActor()->FindActor("Tenant"));

    // Goes round twice because actors and script must begin anew at each showing, not just the
    // first.
    for (int32 Showing = 0; Showing < 2; ++Showing) {
        const float TimeWhenHidden = Tenant->Time;
        Engine.Run(0.1f);
        // A loaded level that is hidden neither ticks its actors nor lets the world find them.
        EXPECT_EQ(Tenant->Time, TimeWhenHidden);
        EXPECT_EQ(Engine.World().FindActor("Tenant"), nullptr);

        // Showing a level that is already listed returns the existing entry and adds no second
        // one.
        EXPECT_EQ(Engine.World().StreamLevel("/Test/Maps/Shed", true), Shed.Get());
        Engine.Run(0.1f);
        EXPECT_EQ(TakeNotes(), (FNotes{"Tenant begins", "shed begins"}));
        EXPECT_GT(Tenant->Time, TimeWhenHidden);
        Shed->bShouldBeVisible = false;
        Engine.Step();
    }

    Shed->bShouldBeLoaded = false;
    Shed->bIsRequestingUnloadAndRemoval = true;
    // An unknown map must not leave an entry behind, or the list below would not be empty.
    EXPECT_EQ(Engine.World().StreamLevel("/Test/Maps/Nowhere", true), nullptr);
    Engine.Step();
    EXPECT_TRUE(Engine.World().GetStreamingLevels().empty());
}

TEST_F(World, AScriptAnimatesItsActorsAndWaits) {
    OpenYard();
    Engine.World().GetLevelScriptActor()->CallByName("Drift");
    Engine.Run(0.5f);
    // Half of the way, 50 of 100, after half a second. By 1.4 s the marker stands exactly at 100,
    // but the script is still waiting, so its note comes only in the last run.
    EXPECT_NEAR(Engine.World().FindActor("Marker")->GetActorLocation().X, 50, 0.1f);
    Engine.Run(0.9f);
    EXPECT_EQ(Engine.World().FindActor("Marker")->GetActorLocation().X, 100);
    EXPECT_EQ(TakeNotes(), FNotes{});
    Engine.Run(1);
    EXPECT_EQ(TakeNotes(), FNotes{"drifted"});
}

// Press, move and release all arrive before a single step. The controller must see the press at 10
// in one frame and the release at 90 in the next; were they merged, the touch would never appear
// pressed. The move to 50 falls between the two and is not seen.
TEST_F(World, ASwipeWithinOneFrameKeepsBothOfItsEnds) {
    GEngine->InputTouch(3, {10, 10}, true);
    GEngine->InputTouch(3, {50, 10}, true);
    GEngine->InputTouch(3, {90, 10}, false);
    // One past the last slot. It must be ignored and leave slot 3 as it is.
    GEngine->InputTouch(NumTouchSlots, {1, 1}, true);

    Engine.Step();
    EXPECT_TRUE(Engine.Player().GetInputTouchState(3).bPressed);
    EXPECT_EQ(Engine.Player().GetInputTouchState(3).Position.X, 10);
    Engine.Step();
    EXPECT_FALSE(Engine.Player().GetInputTouchState(3).bPressed);
    EXPECT_EQ(Engine.Player().GetInputTouchState(3).Position.X, 90);
}

TEST_F(World, ATouchThatAWidgetTakesNeverReachesTheController) {
    // The button covers the point in the middle of the screen that is touched next.
    GEngine->GetGameViewport()->AddViewportWidgetContent(*NewObject<UButton>(), 0);
    GEngine->InputTouch(0, {640, 360}, true);
    Engine.Step();
    EXPECT_FALSE(Engine.Player().GetInputTouchState(0).bPressed);
}

TEST_F(World, TheCameraProjectsAndDeprojects) {
    OpenYard();
    const FViewInfo View = GEngine->GetView();
    ASSERT_EQ(View.FOV, 60);
    const FVector Ahead = View.Location + View.Rotation.Vector() * 100;
    // The field of view is horizontal: half of 60 degrees is Pi / 6, so 100 ahead the screen's
    // right edge, column 1280, lies 100 * tan(Pi / 6), about 57.7, to the side.
    const FVector RightEdge = Ahead + View.Rotation.GetRightVector() * 100 * std::tan(Pi / 6);
    EXPECT_LT(Distance(*Engine.Player().ProjectWorldLocationToScreen(RightEdge), {1280, 360}), 0.1f);
    // Rows count downward, so a point above the line of sight has a smaller Y than the middle row,
    // 360.
    EXPECT_LT(Engine.Player().ProjectWorldLocationToScreen(Ahead + FVector{0, 0, 10})->Y, 360);
    EXPECT_FALSE(Engine.Player().ProjectWorldLocationToScreen(View.Location - View.Rotation.Vector()));

    FVector Origin, Direction;
    ASSERT_TRUE(Engine.Player().DeprojectScreenPositionToWorld({200, 600}, Origin, Direction));
    // A round trip: any distance along the ray must project back to the same pixel, and 700 stands
    // for them all.
    EXPECT_LT(Distance(*Engine.Player().ProjectWorldLocationToScreen(Origin + Direction * 700), {200, 600}), 0.1f);
}

// The blend takes 1 s from X = 0 to 100, so half a second in, the view is at 50. It is finished at
// 1.1 s, before the shake starts, so that any offset in Z comes from the shake alone.
TEST_F(World, TheViewBlendsToANewTargetAndAShakeLeavesNoTrace) {
    Engine.Player().SetViewTarget(Engine.Spawn<ACameraActor>({100, 0, 0}), 1);
    Engine.Run(0.5f);
    EXPECT_NEAR(GEngine->GetView().Location.X, 50, 0.1f);
    Engine.Run(0.6f);

    Engine.Player().PlayerCameraManager->PlayCameraShake(LoadClass("/Test/Animation/Jolt"));
    Engine.Step();
    EXPECT_NE(GEngine->GetView().Location.Z, 0);
    Engine.Run(0.3f);
    // Compared exactly, not nearly: the shake may shift the view while it lasts but must not add
    // up in the camera's position.
    EXPECT_EQ(GEngine->GetView().Location, (FVector{100, 0, 0}));
}

}  // namespace
