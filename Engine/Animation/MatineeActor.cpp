/*
 * Runs a timeline by taking hold of each group's actors, updating their tracks and letting go
 * again. Start makes the holds through TakeHold and jumps to the first position; Tick then moves
 * m_Position and passes it to UpdateTracks until the end, where it loops or calls Finish. Stop and
 * RemoveActorFromGroup end holds through Release. Tracks can raise events whose listeners call
 * back into this actor in the middle of an update, so m_Run, bReleased and copies of the hold list
 * guard the loops.
 */
#include "Animation/MatineeActor.h"

#include "Animation/MatineeAnimInterface.h"
#include "World/Level.h"
#include "World/LevelScriptActor.h"

REFLECT(AMatineeActor) {
    FIELDS(MatineeData, PlayRate, bLooping, FinishedFunctionName, OnEvent, OnFinished);
    FUNCTIONS(Play, Reverse, Stop, Pause, Resume, SetPosition, IsPlaying, IsPaused, GetPosition, GetLength,
              AddActorToGroup, RemoveActorFromGroup, GetGroupActors);
}

float AMatineeActor::GetLength() const {
    return MatineeData ? MatineeData->GetLength() : 0.0f;
}

// ---- Playing

void AMatineeActor::Play() {
    Start(0, false);
}

void AMatineeActor::Reverse() {
    Start(GetLength(), true);
}

void AMatineeActor::Start(float StartPosition, bool bReverse) {
    Stop();
    m_bPlaying = true;
    m_bReverse = bReverse;
    m_Position = StartPosition;
    // Without data the length is 0, so the next unpaused tick reaches the end at once.
    if (!MatineeData) return;
    for (UInterpGroup* Group : MatineeData->InterpGroups) {
        const std::vector<AActor*> Actors = GetGroupActors(Group->GroupName);
        // A group without actors still gets one hold, with a null actor, so that tracks that need
        // none, such as events and camera cuts, run.
        if (Actors.empty()) TakeHold(*Group, nullptr);
        for (AActor* Actor : Actors) TakeHold(*Group, Actor);
    }
    UpdateTracks(StartPosition, true);
}

void AMatineeActor::Stop() {
    // Tells an update further up the call stack that its run is over.
    ++m_Run;
    m_bPlaying = false;
    m_bPaused = false;
    // The member list is emptied before the first Release, so code reached from there finds no
    // holds left.
    for (const auto& Instance : std::exchange(m_GroupInstances, {})) Release(*Instance);
}

void AMatineeActor::Pause() {
    m_bPaused = m_bPlaying;
}

void AMatineeActor::Resume() {
    m_bPaused = false;
}

void AMatineeActor::SetPosition(float NewPosition) {
    // While nothing is held this only stores the position, which Play and Reverse then overwrite.
    UpdateTracks(Clamp(NewPosition, 0, GetLength()), true);
}

void AMatineeActor::Tick(float DeltaSeconds) {
    Super::Tick(DeltaSeconds);
    if (!m_bPlaying || m_bPaused) return;

    const float Length = GetLength();
    const float End = m_bReverse ? 0.0f : Length;
    const float Wanted = m_Position + DeltaSeconds * PlayRate * (m_bReverse ? -1.0f : 1.0f);
    // Clamp returns the bound itself, so the exact comparison holds: at 9.9 of 10, a step of 0.25
    // wants 10.15 and gets 10. If an event pauses the matinee right at the end, finishing waits
    // for the first tick after Resume.
    if (!UpdateTracks(Clamp(Wanted, 0, Length), false) || m_bPaused || m_Position != End) return;
    // Length - End is the opposite end: 0 when playing forward, Length in reverse. Time beyond the
    // end is not carried into the next round.
    bLooping ? SetPosition(Length - End) : Finish();
}

bool AMatineeActor::UpdateTracks(float NewPosition, bool bJump) {
    m_Position = NewPosition;
    const uint32 Run = ++m_Run;
    // Listeners may add or remove actors during the loop. The copy keeps the iteration valid and
    // the shared holds alive, and bReleased ends the work on a hold that was let go.
    for (const auto& Group : std::vector(m_GroupInstances)) {
        for (const auto& [Track, Instance] : Group->Tracks) {
            if (Group->bReleased) break;
            Track->UpdateTrack(NewPosition, *Instance, bJump);
            // A listener has stopped, restarted or moved the matinee. Going on would write this
            // outdated position over what the nested call has set.
            if (Run != m_Run) return false;
            Instance->LastUpdatePosition = NewPosition;
            Instance->bIsFresh = bJump;
        }
    }
    return true;
}

void AMatineeActor::Finish() {
    // Stopping comes first, so a listener to OnFinished can call Play without having its new run
    // stopped here.
    Stop();
    OnFinished.Broadcast();
    CallLevelScript(FinishedFunctionName);
}

void AMatineeActor::NotifyEventTriggered(FName EventName) {
    OnEvent.Broadcast(EventName);
    CallLevelScript(EventName);
}

void AMatineeActor::CallLevelScript(FName FunctionName) const {
    ALevelScriptActor* Script = GetLevel() ? GetLevel()->GetLevelScriptActor() : nullptr;
    if (Script && !FunctionName.IsNone()) Script->CallByName(FunctionName);
}

void AMatineeActor::EndPlay(EEndPlayReason Reason) {
    Stop();
    // The level's script binds its actors and listeners anew when the level is shown again.
    m_AddedActors.clear();
    OnEvent.Clear();
    OnFinished.Clear();
    Super::EndPlay(Reason);
}

// ---- Groups

UInterpGroup* AMatineeActor::FindGroup(FName GroupName) const {
    if (!MatineeData) return nullptr;
    for (UInterpGroup* Group : MatineeData->InterpGroups) {
        if (Group->GroupName == GroupName) return Group;
    }
    return nullptr;
}

std::vector<AActor*> AMatineeActor::GetGroupActors(FName GroupName) const {
    std::vector<AActor*> Actors;
    if (const auto Added = m_AddedActors.find(GroupName); Added != m_AddedActors.end()) {
        std::ranges::copy_if(Added->second, std::back_inserter(Actors), [](const AActor* Actor) { return Actor; });
    }
    // The namesake counts only while no added actor is alive; added actors that have been
    // destroyed read as null and were filtered out above.
    if (AActor* Namesake = Actors.empty() ? GetLevel()->FindActor(GroupName) : nullptr) Actors.push_back(Namesake);
    return Actors;
}

void AMatineeActor::AddActorToGroup(FName GroupName, AActor* Actor) {
    UInterpGroup* Group = FindGroup(GroupName);
    if (!Group || !Actor) return;
    auto& Added = m_AddedActors[GroupName];
    if (std::ranges::count(Added, Actor, &TWeakObjectPtr<AActor>::Get) > 0) return;
    Added.push_back(Actor);
    // An actor that joins during a run is held at once and follows from the next update on.
    if (m_bPlaying) TakeHold(*Group, Actor);
}

void AMatineeActor::RemoveActorFromGroup(FName GroupName, AActor* Actor) {
    if (!Actor) return;
    std::erase_if(m_AddedActors[GroupName], [Actor](const AActor* Added) { return Added == Actor; });
    // Release runs code of tracks and actors, so this walks a copy; the released holds are erased
    // from the list afterwards.
    for (const auto& Instance : std::vector(m_GroupInstances)) {
        if (Instance->Actor.Get() == Actor && Instance->Group->GroupName == GroupName) Release(*Instance);
    }
    std::erase_if(m_GroupInstances, [](const auto& Instance) { return Instance->bReleased; });
}

void AMatineeActor::TakeHold(UInterpGroup& Group, AActor* Actor) {
    const auto Held = std::make_shared<FGroupInstance>();
    Held->Group = &Group;
    Held->Actor = Actor;
    for (const UInterpTrack* Track : Group.InterpTracks) {
        if (Track->bDisabled) continue;
        auto* Instance = NewObject<UInterpTrackInst>(this, Track->TrackInstClass);
        Instance->m_Group = &Group;
        Instance->m_Actor = Actor;
        // Starting from the present position keeps a late joiner from raising the events that were
        // played before it came.
        Instance->LastUpdatePosition = m_Position;
        Track->InitTrack(*Instance);
        Held->Tracks.emplace_back(Track, Instance);
        Held->bControlsAnimation |= Track->bIsAnimControlTrack;
    }
    m_GroupInstances.push_back(Held);
    auto* Animated = dynamic_cast<IMatineeAnimInterface*>(Actor);
    if (Animated && Held->bControlsAnimation) Animated->BeginAnimControl(&Group);
}

void AMatineeActor::Release(FGroupInstance& Held) {
    // A second call does nothing, so TermTrack and FinishAnimControl run at most once for a hold.
    if (std::exchange(Held.bReleased, true)) return;
    for (const auto& [Track, Instance] : Held.Tracks) Track->TermTrack(*Instance);
    auto* Animated = dynamic_cast<IMatineeAnimInterface*>(Held.Actor.Get());
    if (Animated && Held.bControlsAnimation) Animated->FinishAnimControl(Held.Group);
}
