/*
 * Passes a notify on to NotifyFighter, and drops it when the mesh has no fighter as owner.
 */
#include "FighterControl/Notifies/FighterNotify.h"

#include "FighterControl/Notifies/NotifyOwner.h"

REFLECT(UFighterNotify) {
    ABSTRACT();
}

void UFighterNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/) {
    if (ACombatCharacter* Fighter = GetNotifyOwner(MeshComp)) NotifyFighter(*Fighter);
}
