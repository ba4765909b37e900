#pragma once

#include "Combat/Fighter/CombatCharacter.h"
#include "Effects/BuffComponent.h"

// Only the buffs that are on have a say in a fighter's numbers. They are asked in the order in which they were added.

template <class FVisit>
void ForEachActiveBuff(const ACombatCharacter& Fighter, FVisit&& Visit) {
    Fighter.ForEachComponent<UBuffComponent>([&](UBuffComponent& Buff) {
        if (Buff.IsActive()) Visit(Buff);
    });
}

template <class T, class... Params, class... Args>
float SumBuffs(const ACombatCharacter& Fighter, T (UBuffComponent::*Query)(Params...), const Args&... Arguments) {
    float Sum = 0.0f;
    ForEachActiveBuff(Fighter, [&](UBuffComponent& Buff) { Sum += (Buff.*Query)(Arguments...); });
    return Sum;
}

/// The buffs after the first that says yes are not asked.
template <class... Params, class... Args>
bool AnyBuff(const ACombatCharacter& Fighter, bool (UBuffComponent::*Query)(Params...), const Args&... Arguments) {
    bool bAny = false;
    ForEachActiveBuff(Fighter, [&](UBuffComponent& Buff) { bAny = bAny || (Buff.*Query)(Arguments...); });
    return bAny;
}

/// What the buffs add to a base value, by a pair of queries for a share of it and for a flat amount.
template <class T, class... Params, class... Args>
float SumBuffBonus(const ACombatCharacter& Fighter, float Base, float (UBuffComponent::*Percent)(Params...),
                   T (UBuffComponent::*Flat)(Params...), const Args&... Arguments) {
    const float Share = SumBuffs(Fighter, Percent, Arguments...);
    return SumBuffs(Fighter, Flat, Arguments...) + Share * Base;
}
