#pragma once

#include "Effects/EffectTypes.h"

/// One effect of a passive, a talent, a piece of gear or a gear set. It holds no state, so all fighters share it.
class UCharacterEffectDefinition : public UObject {
    DECLARE_CLASS(UCharacterEffectDefinition, UObject)
public:
    // What the effect adds to a card's stats at a level. A percent boost is a fraction.
    virtual int32 GetFlatAttackBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPercentAttackBoost(int32 /*Level*/) const { return 0; }
    virtual int32 GetFlatHealthBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPercentHealthBoost(int32 /*Level*/) const { return 0; }
    virtual float GetFlatCritChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPercentCritChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetCritDamageBoost(int32 /*Level*/) const { return 0; }
    virtual float GetFlatFastAttackChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPercentFastAttackChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetFlatLethalChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPercentLethalChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetFlatDefenseBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPercentDefenseBoost(int32 /*Level*/) const { return 0; }
    virtual float GetStunChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetStunResistanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPowerGenRateBoost(int32 /*Level*/) const { return 0; }

    FName EffectName;
    ECharacterEffectAffects WhoIsAffected = ECharacterEffectAffects::Self;
};
