// How the AI answers the enemy's attacks: by evading, countering, blocking, or being hit.

#include "App/PersistentGameData.h"
#include "Combat/CombatDamageCalculation.h"
#include "Combat/DamageTypes.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Core/Random.h"
#include "FighterControl/AI/AICombatComponent.h"
#include "FighterControl/CombatProjectile.h"

using enum ECombatAttackType;

namespace {

/// How long a block reaction plays before the AI may act again.
constexpr float MinBlockReactionTime = 0.1f;

}  // namespace

bool UAICombatComponent::CanInterruptEnemy() const {
    // A default event stands for a hit in general, so the answer does not depend on which attack
    // the AI would choose. Without an enemy the answer is false.
    const FCombatDamageEvent AnyHit;
    ACombatCharacter* Enemy = GetFighter().GetEnemyCharacter();
    return Enemy && Enemy->CanBeInterrupted({AnyHit, &GetFighter(), Enemy});
}

// An attack that can still be interrupted does not count as committed, which leaves the AI free to
// strike into it; TryBlock guards against the others.
bool UAICombatComponent::IsEnemyCommitted() const {
    return IsEnemy(&ACombatCharacter::IsPerformingAnyAttack) && !CanInterruptEnemy();
}

// ---- Seeing an attack start

void UAICombatComponent::ReactToEnemyAttack(ECombatAttackType Type) {
    if (IsGatedByTutorial()) return;
    // Evading is tried before any guard, and a successful choice ends the reaction, so the fighter
    // does not also roll to block.
    if (MyBehavior->TryDashBackEvade(Type)) {
        AttemptAttack(ProjDashBackAttack);
        return;
    }

    // A ward answers a special from whatever the fighter is doing, reeling too, but never from a special of its own (a
    // ward already raised stays as it is), nor while stunned: a stunned fighter performs no special and raises no
    // guard, and the stun is what opens it to the special that follows.
    if ((Type == SpecialAttack1 || Type == SpecialAttack2) && !IsPerformingSpecialAttack() &&
        !GetFighter().IsStunned() && FRand() <= BehaviorDefinition.AIBlockChanceSpecialAttack) {
        const ECombatAttackType Guard = PickDefensiveSpecial();
        if (Guard != None) return AttemptSpecial(Guard, EAIState::DefensiveSpecial);
    }
    // Also reached when the ward roll fails or no ward is ready, which gives a special two chances
    // to be stopped. With AIBlockChanceSpecialAttack at 0.4, the ward roll fails 60% of the time,
    // and a fighter able to block then guards in 0.4 of those cases, or 24% overall.
    RollToBlock();
}

void UAICombatComponent::OnEnemyLowAttack() {
    // The jump is an extra answer to low attacks; if it is not taken, the usual order of evade,
    // ward and block applies.
    if (!MyBehavior->TryJumpCounter()) return ReactToEnemyAttack(LowAttack);
    AttemptAttack(JumpAttack);
}

void UAICombatComponent::OnEnemyDashBack() {
    Super::OnEnemyDashBack();
    if (MyBehavior->TryDashAttackCounter()) AttemptAttack(DashForwardAttack);
}

void UAICombatComponent::OnEnemyProjectileFired(ACombatProjectile* Projectile) {
    if (GetFighter().CanJumpAttackCounterProjectiles() && MyBehavior->TryProjectileCounter(Projectile)) {
        AttemptAttack(JumpAttack);
        return;
    }
    RollToBlock();
    // A block that was already up, or is waiting for a move to end, counts as well as one just
    // rolled. The entry stays until OnEnemyProjectileDestroyed removes it.
    if (IsBlocking() || BlockRequested) BlockingProjectiles.emplace_back(Projectile);
}

void UAICombatComponent::OnEnemyProjectileDestroyed(ACombatProjectile* Projectile) {
    // Null entries are cleared out along with the destroyed projectile, so the list does not fill
    // up with dead ones.
    std::erase_if(BlockingProjectiles,
                  [Projectile](const ACombatProjectile* Each) { return !Each || Each == Projectile; });
}

// ---- Blocking

bool UAICombatComponent::CanBlock() const {
    const ACombatCharacter& Fighter = GetFighter();
    // A fighter reeling on its feet may guard, but one with a get-up pending is on its way down
    // and may not. BlockLockedOut comes from PlayHitReaction, where the attacker decides whether
    // its hit allows a guard.
    const bool bOnItsFeet = IsInHitReaction() && Fighter.PendingGetUpType == ECombatGetUpType::None;
    return (IsIdle() || IsMoving() || bOnItsFeet) && !CombatFlags.BlockLockedOut && !Fighter.IsBlockDisabled() &&
           !Fighter.IsStunned();
}

bool UAICombatComponent::TryBlock() {
    // The order matters: no roll is made, and no block started, unless the enemy is committed.
    return IsEnemyCommitted() && RollToBlock();
}

bool UAICombatComponent::RollToBlock() {
    const float Chance = IsEnemy(&ACombatCharacter::IsPerformingSpecialAttack)
                             ? BehaviorDefinition.AIBlockChanceSpecialAttack
                             : BehaviorDefinition.AIBlockChance;
    // Being unable to block is settled before the roll. The comparison lets a chance of 1.0
    // succeed on every roll.
    if (!CanBlock() || FRand() > Chance) return false;
    StartBlocking();
    return true;
}

void UAICombatComponent::StartBlocking() {
    const UPersistentGameData& Tuning = UPersistentGameData::Get();
    // With a FightDistance of 200 and a slop of 20, an enemy at 185 is blocked at once, since 15 <
    // 20. At 250 the block is merely requested, and EndMove raises it when the current move is
    // over. Specials and super moves are guarded against at any distance.
    if (std::abs(EnemyDistance - Tuning.FightDistance) < Tuning.FightDistanceSlop ||
        IsEnemy(&ACombatCharacter::IsPerformingSpecialAttack) || IsEnemy(&ACombatCharacter::IsStartingSuperMove)) {
        ChangeState(EAIState::Blocking);
    }
    BlockRequested = true;
}

void UAICombatComponent::EndBlock() {
    // A successful counter has already chosen its own state, so idle must not be set after it.
    // Otherwise the shortest delay applies, and the AI is soon ready to attack again.
    if (FRand() < BehaviorDefinition.AIBlockedEnemyCounterAttackChance && TryAttack()) return;
    AttackDelayRemaining = BehaviorDefinition.AIMinAttackDelay;
    ReturnToIdle();
}

void UAICombatComponent::UpdateBlocking() {
    if (!IsUnderThreat()) return EndBlock();
    // The guard still corrects its distance. If a move starts, the state leaves Blocking, and
    // EndMove restores it while BlockRequested is set.
    TryMove();
}

void UAICombatComponent::UpdateBlockHitReact(float DeltaTime) {
    BlockHitReactTime += DeltaTime;
    // The minimum time keeps a reaction from being cut off in the very update it began. If the
    // threat lasts longer than the animation, the fighter goes back to its guard.
    if (BlockHitReactTime > MinBlockReactionTime && !IsUnderThreat()) return EndBlock();
    if (!GetFighter().IsPlayingCustomAnim()) ChangeState(EAIState::Blocking);
}

void UAICombatComponent::UpdateDefensiveSpecial() {
    if (IsUnderThreat()) return;
    // With a chance of 0.3, seven times in ten the delay is set to the minimum; otherwise the
    // remaining delay is kept as it stands. Unlike EndBlock, no attack is started from here.
    if (FRand() >= BehaviorDefinition.AIBlockedEnemyCounterAttackChance) {
        AttackDelayRemaining = BehaviorDefinition.AIMinAttackDelay;
    }
    ReturnToIdle();
}

// ---- Being hit

bool UAICombatComponent::PlayHitReaction(const FCombatHit& Hit) {
    // A result of zero or less from PlayHitReact means that nothing is playing, so the state is
    // kept; entering HitReact without an animation would leave nothing to time it by.
    if (!CanPlayHitReaction(Hit) || GetFighter().PlayHitReact(Hit.Event.ReactionType, 1.0f) <= 0.0f) return false;
    // A hit without an attacker leaves the previous lock in place.
    if (Hit.Attacker) CombatFlags.BlockLockedOut = Hit.Attacker->AllowsHitLock(Hit);
    ChangeState(EAIState::HitReact);
    return true;
}

bool UAICombatComponent::PlayBlockReaction(const FCombatHit& Hit) {
    // UpdateBlockHitReact watches for the end of the animation, so the state is entered once one
    // is really playing.
    if (GetFighter().PlayBlockHitReact(Hit.Event) <= 0.0f) return false;
    ChangeState(EAIState::BlockHitReact);
    return true;
}

bool UAICombatComponent::PlayGetUp(ECombatGetUpType Type) {
    // AttemptToPlayGetUp takes no argument, so the type has to be stored on the fighter first.
    GetFighter().SetPendingGetUpType(Type);
    if (GetFighter().AttemptToPlayGetUp() <= 0.0f) return false;
    ChangeState(EAIState::GettingUp);
    return true;
}
