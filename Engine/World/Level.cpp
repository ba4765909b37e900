/*
 * Builds the actors of a level from a map and takes them through play. Populate spawns the placed
 * actors, then the script, then binds the script's fields to the actors by name. Show and Hide
 * begin and end play but keep the actors, while TearDown also destroys them. The script begins
 * play last, when the others are ready for it.
 */
#include "World/Level.h"

#include "Object/ObjectHeap.h"
#include "World/LevelScriptActor.h"
#include "World/Map.h"
#include "World/World.h"

REFLECT(ULevel) {
    FIELDS(m_Actors, m_Script);
}

UWorld* ULevel::GetWorld() const {
    return GetTypedOuter<UWorld>();
}

ALevelScriptActor* ULevel::GetLevelScriptActor() const {
    return m_Script;
}

AActor* ULevel::FindActor(FName ActorName) const {
    for (AActor* Actor : m_Actors) {
        if (Actor->GetFName() == ActorName) return Actor;
    }
    return nullptr;
}

void ULevel::Populate(const UMap& Map) {
    UWorld& World = *GetWorld();
    for (const FPlacedActor& Placed : Map.Actors) {
        // Multiplies, so that a scale the actor already has still counts: 2 placed at 1.5 becomes
        // 3.
        const auto Scale = [&Placed](AActor& Actor) { Actor.SetActorScale3D(Actor.GetActorScale3D() * Placed.Scale); };
        World.SpawnActor(Placed.Actor, Placed.Location, Placed.Rotation,
                         {.Name = Placed.Name, .Level = this, .Prepare = Scale});
    }
    const UClass* ScriptClass = Map.LevelScript ? Map.LevelScript.Get() : ALevelScriptActor::StaticClass();
    m_Script = World.SpawnActor<ALevelScriptActor>(ScriptClass, {}, {}, {.Level = this});
    if (m_Script) BindActorsToScript(Map);
}

void ULevel::BindActorsToScript(const UMap& Map) {
    FFillContext Context(EFillSource::Script, m_Script);
    for (const FPlacedActor& Placed : Map.Actors) {
        // Placed actors without a field of the same name in the script are skipped. FindActor
        // gives null for one that could not be spawned.
        if (const FField* Field = m_Script->GetClass()->FindField(Placed.Name.ToString())) {
            const FFillContext::FStep Step(Context, Field->Name);
            Field->Type().Fill(Field->In(m_Script.Get()), MakeHandle(FindActor(Placed.Name)), Context);
        }
    }
    Context.LogProblems(Map.GetName());
}

std::vector<AActor*> ULevel::CopyActors() const {
    // Play events run actor code that may spawn or destroy actors. Looping over a copy keeps a
    // change to m_Actors from invalidating the loop.
    return {m_Actors.begin(), m_Actors.end()};
}

void ULevel::Show() {
    m_bVisible = true;
    // In a world that has not begun play, only the flag is set.
    if (GetWorld()->HasBegunPlay()) BeginPlay();
}

void ULevel::BeginPlay() {
    for (AActor* Actor : CopyActors()) {
        if (Actor != m_Script.Get()) Actor->DispatchBeginPlay();
    }
    if (m_Script) m_Script->DispatchBeginPlay();
}

void ULevel::Hide() {
    m_bVisible = false;
    for (AActor* Actor : CopyActors()) Actor->DispatchEndPlay(EEndPlayReason::RemovedFromWorld);
}

void ULevel::TearDown(EEndPlayReason Reason) {
    // All end play before any is destroyed, so that each still finds the others.
    for (AActor* Actor : CopyActors()) Actor->DispatchEndPlay(Reason);
    // Copied afresh, so that actors spawned while the others ended play are torn down too.
    for (AActor* Actor : CopyActors()) Actor->TearDown(Reason);
    m_bVisible = false;
    MarkDestroyed();
    FObjectHeap::RequestCyclePass();
}
