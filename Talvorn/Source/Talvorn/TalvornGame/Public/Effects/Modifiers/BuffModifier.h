#pragma once

#include "Combat/Fighter/CombatCharacter.h"
#include "Effects/FightModifierBase.h"

/// A fight modifier that gives each affected fighter one buff, for the whole fight unless the modifier times it.
template <EFightModifierType Type, class TBuff>
class TBuffModifier : public UFightModifierBase {
public:
    TBuffModifier() { FightModifierType = Type; }

    void ApplyToCharacter(ACombatCharacter* Fighter) final {
        if (auto* Buff = Cast<TBuff>(Fighter->AddBuffFromSource(TBuff::StaticClass(), GetClass()->GetFName())))
            Configure(*Buff);
    }

protected:
    virtual void Configure(TBuff& Buff) const = 0;
};
