// Moves along the combat line, and throws, in which the thrower moves its victim like a puppet.

#include "Animation/AnimMontage.h"
#include "Animation/SkeletalMeshComponent.h"
#include "Combat/CombatLine.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "FighterControl/CombatComponent.h"

namespace {

/// The throw's first part for a victim of that size; null when it has none.
const FAnimDefinition* FindOpeningAnim(const std::vector<FThrowAnimDefinition>& Parts, ESkeletalMeshType VictimSize) {
    const FAnimDefinition* Anim = Parts.empty() ? nullptr : &Parts.front().ThrowAnims.Get(VictimSize);
    // An entry without a montage counts as missing, which makes AttemptThrow a miss.
    return Anim && Anim->AnimMontage ? Anim : nullptr;
}

}  // namespace

bool ACombatCharacter::IsMoveWithinLine(FVector2D Offset) const {
    return CurrentCombatLine && CurrentCombatLine->IsMoveWithinLine(this, Offset);
}

void ACombatCharacter::MoveToClosestLocation() {
    if (CurrentCombatLine && GetEnemyCharacter()) CurrentCombatLine->PlaceSwappedInFighter(this);
}

void ACombatCharacter::MoveToDistanceFromEnemy(float Distance) {
    const ACombatCharacter* Enemy = GetEnemyCharacter();
    if (!Enemy || !CurrentCombatLine) return;

    // The distance is measured from the enemy along the way it faces. The line has the last word,
    // so the fighter may end up elsewhere.
    SetActorLocation(Enemy->GetActorLocation() + Enemy->GetActorForwardVector() * Distance);
    ConstrainToCombatLine();
}

void ACombatCharacter::ConstrainToCombatLine() {
    if (!CurrentCombatLine) return;

    // Both fighters of a throw have bInPuppetMove set, so IsPuppetMoveVictim has to tell them
    // apart: the victim is constrained by itself, the thrower together with its victim.
    if (!bInPuppetMove) {
        CurrentCombatLine->ConstrainFighter(this);
    } else if (IsPuppetMoveVictim()) {
        CurrentCombatLine->ConstrainPuppetMoveVictim(this);
    } else {
        CurrentCombatLine->ConstrainPuppetMovePair(this);
    }
}

FVector ACombatCharacter::GetCameraFocusLocation(FName SocketName) const {
    // A fighter who leaps in or out would drag the camera along.
    const bool bFollowsBody =
        !SocketName.IsNone() && !IsPerformingTagAttack() && !GetActiveCombatComponent()->IsSwapping();
    // Without a body to follow, the camera takes a fixed height above the actor's location.
    return bFollowsBody ? GetMesh()->GetSocketLocation(SocketName)
                        : GetActorLocation() + FVector{.Z = DefaultCamZOffset};
}

// ---- Throws

bool ACombatCharacter::AttemptThrow(const FThrowDefinition& Throw) {
    ACombatCharacter* Enemy = GetEnemyCharacter();
    // The null test comes first, and the lines below touch Enemy only when this is true. The reach
    // is exclusive: at exactly MaximumDistance the throw misses. Blocking does not prevent it.
    const bool bInReach =
        Enemy && GetEnemyDistance() < Throw.MaximumDistance && Enemy->IsActiveInFight() && !Enemy->IsUnhittable();
    const FAnimDefinition* ThrowerAnim =
        bInReach ? FindOpeningAnim(Throw.InitiatorAnims, Enemy->GetMeshType()) : nullptr;
    const FAnimDefinition* VictimAnim =
        bInReach ? FindOpeningAnim(Throw.VictimAnimations, Enemy->GetMeshType()) : nullptr;
    // Both animations are needed before anything is changed, so a miss leaves the enemy untouched.
    if (!ThrowerAnim || !VictimAnim) {
        PlayAnimDefinition(Throw.ThrowMissAnimation);
        return false;
    }

    // The block is read before StartPuppetMove, which cancels the victim's current actions.
    if (Enemy->IsBlocking()) Enemy->ShowStatusMessage(&IFightHUD::ShowBlockBreakerMessage);
    StartPuppetMove(Throw.ThrowPuppetMoveData, *ThrowerAnim, *VictimAnim);
    GetActiveCombatComponent()->StartThrow(Throw);
    Enemy->GetActiveCombatComponent()->StartBeingThrown(Throw);
    return true;
}

void ACombatCharacter::StartPuppetMove(const FPuppetMoveDefinition& Puppet, const FAnimDefinition& ThrowerAnim,
                                       const FAnimDefinition& VictimAnim) {
    ACombatCharacter* Victim = GetEnemyCharacter();
    if (!Victim) return;

    for (ACombatCharacter* Fighter : {this, Victim}) {
        // Both fighters point to the same victim, so the victim's own pointer leads to itself.
        Fighter->PuppetMoveVictim = Victim;
        Fighter->bInPuppetMove = true;
        Fighter->bPuppetMoveInstant = Puppet.Teleport;
        Fighter->PuppetMoveDistance = Puppet.CharacterOffsetDistance;
    }
    const float VictimAnimLength = VictimAnim.AnimMontage ? VictimAnim.AnimMontage->GetPlayLength() : 0.0f;
    // The old actions are cancelled before the new animation starts, so that the cancelling cannot
    // cut it off.
    Victim->CancelCurrentActions(VictimAnimLength);
    Victim->PlayAnimDefinition(VictimAnim);
    PlayAnimDefinition(ThrowerAnim);

    PlacePuppetVictim(*Victim, VictimAnimLength);
    // PlacePuppetVictim works out the slide on the thrower; the victim needs the same values and
    // gets them only afterwards.
    Victim->PuppetMoveTimeLeft = PuppetMoveTimeLeft;
    Victim->PuppetMoveOffset = PuppetMoveOffset;
    Victim->PuppetMoveRate = PuppetMoveRate;
}

void ACombatCharacter::PlacePuppetVictim(ACombatCharacter& Victim, float SlideTime) {
    const FVector ToThrower = GetActorLocation() - Victim.GetActorLocation();
    // The slide closes the gap to PuppetMoveDistance. From 300 apart with a distance of 100 the
    // victim moves 200 towards the thrower; from 60 apart the result is -40 and pushes it away.
    const FVector Slide = ToThrower.GetSafeNormal() * (ToThrower.Size() - PuppetMoveDistance);
    // A negative time stands for no slide, and the reset keeps values from an earlier throw out of
    // this one.
    PuppetMoveTimeLeft = -1.0f;
    PuppetMoveOffset = {};

    if (!bPuppetMoveInstant && SlideTime > 0.0f) {
        PuppetMoveTimeLeft = SlideTime;
        // The rate is the share of the slide per second: 0.5 for a slide of 2 seconds. The test
        // for a positive SlideTime also guards this division.
        PuppetMoveRate = 1.0f / SlideTime;
        PuppetMoveOffset = Slide;
    } else if (bPuppetMoveInstant && CurrentCombatLine) {
        // An instant throw is staged at the thrower's starting place.
        const FVector Start = bIsPlayerCharacter ? CurrentCombatLine->GetPlayerStartLocation()
                                                 : CurrentCombatLine->GetEnemyStartLocation(nullptr, 0.0f);
        const FVector Ahead = bIsPlayerCharacter ? CurrentCombatLine->LineDirection : -CurrentCombatLine->LineDirection;
        SetActorLocation(Start);
        Victim.SetActorLocation(Start + Ahead * PuppetMoveDistance);
    } else {
        // The whole slide is made at once when the victim's animation has no length, or when an
        // instant throw has no combat line.
        Victim.AddActorWorldOffset(Slide);
    }
}

void ACombatCharacter::AttemptNextPartOfThrow() {
    GetActiveCombatComponent()->PlayNextThrowAnim();
    // The victim's pointer leads to itself, so without the second test a call on the victim would
    // advance its animation twice.
    if (PuppetMoveVictim && !IsPuppetMoveVictim()) PuppetMoveVictim->GetActiveCombatComponent()->PlayNextThrowAnim();
}

void ACombatCharacter::ReleaseThrow() {
    // A second call does nothing, so a throw that has already been released can be released again.
    if (!bInPuppetMove) return;

    // The pointers are copied into the list before the loop starts, so clearing PuppetMoveVictim
    // on the way does not lose a fighter.
    for (ACombatCharacter* Fighter : {PuppetMoveVictim.Get(), this}) {
        if (!Fighter) continue;
        Fighter->bInPuppetMove = false;
        Fighter->PuppetMoveVictim = nullptr;
    }
}

void ACombatCharacter::EndPuppetMove() {
    // The component is interrupted first, while the flag and the victim pointer that ReleaseThrow
    // clears are still set.
    GetActiveCombatComponent()->InterruptThrow();
    ReleaseThrow();
}
