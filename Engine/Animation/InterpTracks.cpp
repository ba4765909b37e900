/*
 * Turns a matinee time into visible effects: a place, a field of view, raised events or a camera
 * cut. The tracks hold only keys and settings, and their updates are const; what changes during a
 * run lives in the UInterpTrackInst handed in, which serves one track on one actor or on none.
 * AMatineeActor calls UpdateTrack on starts, ticks and jumps, and TermTrack on release. Key lists
 * are expected in ascending order of time.
 */
#include "Animation/InterpTracks.h"

#include "Animation/MatineeActor.h"
#include "World/CameraActor.h"
#include "World/PlayerController.h"
#include "World/World.h"

/// Remembers what the player was looking through.
class UInterpTrackInstDirector : public UInterpTrackInst {
    DECLARE_CLASS(UInterpTrackInstDirector, UInterpTrackInst)
public:
    TWeakObjectPtr<APlayerController> DirectedPlayer;
    TWeakObjectPtr<AActor> FormerViewTarget;
    TWeakObjectPtr<AActor> Shot;
};

namespace {

// Takes the last key's time without searching for the largest, so unsorted keys would give a wrong
// end. No keys give 0.
template <class FKey>
float GetLastKeyTime(const std::vector<FKey>& Keys) {
    return Keys.empty() ? 0.0f : Keys.back().Time;
}

}  // namespace

REFLECT(FMoveKey) {
    FIELDS(Time, Location, Rotation, Ease);
}
REFLECT(FNameKey) {
    FIELDS(Time, Name);
}
REFLECT(UInterpTrackMove) {
    FIELDS(Keys);
}
REFLECT(UInterpTrackFieldOfView) {
    FIELDS(Keys);
}
REFLECT(UInterpTrackEvent) {
    FIELDS(Keys);
}
REFLECT(UInterpTrackDirector) {
    FIELDS(Keys, bKeepViewAtEnd);
}
REFLECT(UInterpTrackInstDirector) {}
REFLECT(UInterpTrackVectorBase) {
    FIELDS(VectorTrack);
}

void UInterpTrackMove::UpdateTrack(float NewPosition, UInterpTrackInst& Instance, bool) const {
    AActor* Actor = Instance.GetGroupActor();
    if (!Actor || Keys.empty()) return;
    const FKeySpan Span = FindKeySpan(Keys, NewPosition);
    const FMoveKey& From = Keys[Span.From];
    const FMoveKey& To = Keys[Span.To];
    // The key's transform stands left of the matinee actor's, which carries it into the world: a
    // key at (100, 0, 0) lands at (600, 0, 0) if the matinee stands unrotated and unscaled at
    // (500, 0, 0).
    const FTransform Place =
        FTransform{Lerp(From.Location, To.Location, Span.Alpha), Lerp(From.Rotation, To.Rotation, Span.Alpha)} *
        Instance.GetMatinee()->GetActorTransform();
    Actor->SetActorLocationAndRotation(Place.Location, Place.Rotation);
}

float UInterpTrackMove::GetTrackEndTime() const {
    return GetLastKeyTime(Keys);
}

void UInterpTrackFieldOfView::UpdateTrack(float NewPosition, UInterpTrackInst& Instance, bool) const {
    const AActor* Actor = Instance.GetGroupActor();
    if (auto* Camera = Actor ? Actor->FindComponentByClass<UCameraComponent>() : nullptr) {
        Camera->SetFieldOfView(EvaluateCurve(Keys, NewPosition, Camera->FieldOfView));
    }
}

float UInterpTrackFieldOfView::GetTrackEndTime() const {
    return GetLastKeyTime(Keys);
}

void UInterpTrackEvent::UpdateTrack(float NewPosition, UInterpTrackInst& Instance, bool bJump) const {
    if (bJump) return;
    const float Last = Instance.LastUpdatePosition;
    std::vector<FName> Passed;
    for (const FNameKey& Key : Keys) {
        const bool bInRange = Key.Time >= std::min(Last, NewPosition) && Key.Time <= std::max(Last, NewPosition);
        // A key at Last was raised by the update that ended there, unless that was a jump, which
        // raises nothing and leaves bIsFresh set. Going from 1 to 2 with keys at 1, 1.5 and 2
        // raises 1.5 and 2; after a jump to 1 it raises all three.
        if (bInRange && (Key.Time != Last || Instance.bIsFresh)) Passed.push_back(Key.Name);
    }
    if (NewPosition < Last) std::ranges::reverse(Passed);

    AMatineeActor* Matinee = Instance.GetMatinee();
    for (const FName EventName : Passed) {
        // A listener may stop the matinee, which drops the names still waiting. A pause does not,
        // as IsPlaying stays true.
        if (Matinee->IsPlaying()) Matinee->NotifyEventTriggered(EventName);
    }
}

float UInterpTrackEvent::GetTrackEndTime() const {
    return GetLastKeyTime(Keys);
}

UInterpTrackDirector::UInterpTrackDirector() {
    // The static casts in UpdateTrack and TermTrack rely on this class.
    TrackInstClass = UInterpTrackInstDirector::StaticClass();
}

void UInterpTrackDirector::UpdateTrack(float NewPosition, UInterpTrackInst& Instance, bool) const {
    const auto Cut =
        std::find_if(Keys.rbegin(), Keys.rend(), [&](const FNameKey& Key) { return Key.Time <= NewPosition; });
    APlayerController* Player = Instance.GetWorld()->GetFirstPlayerController();
    if (Cut == Keys.rend() || !Player) return;
    const std::vector<AActor*> Cameras = Instance.GetMatinee()->GetGroupActors(Cut->Name);
    if (Cameras.empty()) return;

    auto& Direction = static_cast<UInterpTrackInstDirector&>(Instance);
    // Only the first cut gets here, so FormerViewTarget keeps the view from before the matinee and
    // not one of its own shots.
    if (!Direction.DirectedPlayer) {
        Direction.DirectedPlayer = Player;
        Direction.FormerViewTarget = Player->GetViewTarget();
        Player->NotifyDirectorControl(true);
    }
    Direction.Shot = Cameras.front();
    if (Player->GetViewTarget() != Cameras.front()) Player->SetViewTarget(Cameras.front());
}

void UInterpTrackDirector::TermTrack(UInterpTrackInst& Instance) const {
    const auto& Direction = static_cast<UInterpTrackInstDirector&>(Instance);
    APlayerController* Player = Direction.DirectedPlayer;
    if (!Player) return;
    // If something else has changed the view since the last cut, that choice stands.
    const bool bViewIsStillOurs = Player->GetViewTarget() == Direction.Shot.Get();
    if (bViewIsStillOurs && !bKeepViewAtEnd) Player->SetViewTarget(Direction.FormerViewTarget);
    Player->NotifyDirectorControl(false);
}

float UInterpTrackDirector::GetTrackEndTime() const {
    return GetLastKeyTime(Keys);
}
