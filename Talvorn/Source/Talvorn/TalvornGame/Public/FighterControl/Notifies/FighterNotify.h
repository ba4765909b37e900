#pragma once

#include "Animation/AnimNotify.h"

class ACombatCharacter;

/// A point notify that acts on a fighter, and does nothing in the animation of anything else.
class UFighterNotify : public UAnimNotify {
    DECLARE_CLASS(UFighterNotify, UAnimNotify)
public:
    void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) final;

protected:
    virtual void NotifyFighter(ACombatCharacter& /*Fighter*/) {}
};
