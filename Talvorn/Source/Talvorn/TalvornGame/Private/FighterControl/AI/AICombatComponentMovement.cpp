// How the AI keeps to the fight distance.

#include "App/PersistentGameData.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "FighterControl/AI/AICombatComponent.h"

namespace {

/// Positive when the enemy is too far away.
float DistanceError(float EnemyDistance) {
    // Negative when the enemy is too close: with a FightDistance of 200, an enemy at 260 gives 60
    // and one at 150 gives -50.
    return EnemyDistance - UPersistentGameData::Get().FightDistance;
}

}  // namespace

bool UAICombatComponent::CanDash() const {
    // In the projectile lesson the fighter may still walk, but a dash would close the gap that the
    // lesson needs.
    return GetFighter().TutorialMode != ECombatTutorialMode::Projectile && Super::CanDash();
}

bool UAICombatComponent::TryMove() {
    if (!GetFighter().CanAutoMove() || CombatFlags.BlockLockedOut) return false;

    const float Error = DistanceError(EnemyDistance);
    // The slop is a dead zone that stops the fighter from correcting every small drift.
    if (std::abs(Error) <= UPersistentGameData::Get().FightDistanceSlop) return false;
    // During a special or a super move the fighter holds its ground in both directions. The test
    // below is narrower: against other attacks it may still close in, but not start to back away.
    if (IsEnemy(&ACombatCharacter::IsPerformingSpecialAttack) || IsEnemy(&ACombatCharacter::IsStartingSuperMove)) {
        return false;
    }
    if (Error <= 0.0f && IsEnemy(&ACombatCharacter::IsPerformingAnyAttack)) return false;
    if (!CanMoveBy(Error < 0.0f ? -StepLength : StepLength)) return false;

    if (!TryDashForward()) ChangeState(EAIState::Walking);
    return true;
}

bool UAICombatComponent::TryDashForward() {
    // The limit applies to the error and not to the full distance: with a FightDistance of 200 and
    // a DashDistance of 300, an enemy at 550 is dashed at (350 > 300), while one at 480 is
    // approached on foot.
    if (DistanceError(EnemyDistance) <= UPersistentGameData::Get().DashDistance || !CanDash()) return false;
    GetFighter().PlayDashForward(EnemyDistance);
    ChangeState(EAIState::Dashing);
    return true;
}

void UAICombatComponent::WalkForward() {
    GetFighter().PlayWalkForwardLoop(LoopBlendTime);
    // UpdateWalking reads this direction to notice when the walk would have to turn round.
    IdleMoveMode = EIdleMove::Forward;
}

void UAICombatComponent::UpdateWalking() {
    // Attacking comes before walking on. A failed try waits for a tenth of a normal delay, and the
    // walk continues in this same update.
    if (AttackDelayRemaining <= 0.0f && !CombatFlags.BlockLockedOut && !BlockRequested && TryAttackOrWait(0.1f)) return;

    // A walk ends where it would have to turn round, so that the fighter does not dither.
    if (DistanceError(EnemyDistance) < 0.0f) {
        // A walk that has not yet gone forward may back away freely. One that has overshot stops
        // instead, unless the enemy is attacking, when giving ground is worth the turn.
        const bool bMayRetreat =
            IdleMoveMode != EIdleMove::Forward || IsEnemy(&ACombatCharacter::IsPerformingAnyAttack);
        if (!bMayRetreat || !CanMoveBy(-StepLength)) return EndMove();
        GetFighter().PlayWalkBackLoop(LoopBlendTime);
        IdleMoveMode = EIdleMove::Back;
    } else if (IdleMoveMode == EIdleMove::Back || !CanMoveBy(StepLength)) {
        EndMove();
    } else if (!TryDashForward()) {
        WalkForward();
    }
}

void UAICombatComponent::UpdateDashing() {
    if (!GetFighter().IsPlayingCustomAnim()) return EndMove();
    // The result is not needed: if no attack starts, the dash simply runs on and the next try
    // waits for a quarter of a delay.
    if (AttackDelayRemaining <= 0.0f && !CombatFlags.BlockLockedOut && !BlockRequested) TryAttackOrWait(0.25f);
}

void UAICombatComponent::EndMove() {
    // A block asked for on the move is raised here, once the fighter has stopped.
    BlockRequested ? ChangeState(EAIState::Blocking) : ReturnToIdle();
}

void UAICombatComponent::SetTutorialMode(ECombatTutorialMode Mode) {
    // The lesson in blocking needs the opponent close.
    if (Mode == ECombatTutorialMode::Block && !TryDashForward()) WalkForward();
}
