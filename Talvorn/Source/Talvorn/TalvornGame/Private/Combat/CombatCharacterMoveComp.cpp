/*
 * Moves a fighter over the ground by its velocity or by a puppet move and then has the combat line
 * constrain the result.
 */
#include "Combat/CombatCharacterMoveComp.h"

#include "Combat/Fighter/CombatCharacter.h"

REFLECT(UCombatCharacterMoveComp) {}

UCombatCharacterMoveComp::UCombatCharacterMoveComp() {
    // PhysCustom is the handler for this mode, so another mode would bypass the movement below.
    MovementMode = EMovementMode::Custom;
}

void UCombatCharacterMoveComp::PhysCustom(float DeltaTime) {
    ACombatCharacter* Fighter = GetOwner<ACombatCharacter>();
    if (!Fighter) return;

    Velocity.Z = 0.0f;
    FVector Step = Velocity * DeltaTime;
    if (Fighter->IsPuppetMoveVictim() && Fighter->PuppetMoveTimeLeft > 0.0f) {
        const FVector Pull = Fighter->PuppetMoveOffset * Fighter->PuppetMoveRate;
        if (DeltaTime <= Fighter->PuppetMoveTimeLeft) {
            Step = Pull * DeltaTime;
            Fighter->PuppetMoveTimeLeft -= DeltaTime;
        } else {
            // The move ends within this frame: with 0.01 of 0.03 seconds left, the pull counts for
            // 0.01 and the velocity for the full 0.03. In earlier frames the pull replaces the
            // velocity.
            Step += Pull * Fighter->PuppetMoveTimeLeft;
            Fighter->PuppetMoveTimeLeft = -1.0f;
        }
    }
    if (Step.IsZero()) return;

    Fighter->AddActorWorldOffset(Step);
    Fighter->ConstrainToCombatLine();
}
