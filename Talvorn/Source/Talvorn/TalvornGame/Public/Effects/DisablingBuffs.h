/*
 * Each buff answers yes to one question that UBuffComponent lets a buff be asked, such as whether
 * it stops blocking or swapping. Three of them answer the same way at all times, so the ability is
 * lost for as long as the buff is consulted. Only the one for attacks holds state, and it must be
 * given its attack types after it is created.
 */
#pragma once

#include "Effects/BuffComponent.h"

// The buffs that take an ability away.

class UBuff_DisableAttacks : public UBuffComponent {
    DECLARE_CLASS(UBuff_DisableAttacks, UBuffComponent)
public:
    // Appends without looking for duplicates, so adding one type twice stores it twice.
    void AddAttackToDisable(ECombatAttackType AttackToDisable) { DisabledAttacks.push_back(AttackToDisable); }
    void AddAttacksToDisable(const std::vector<ECombatAttackType>& AttacksToDisable);
    bool DisablesAttackType(ECombatAttackType Type) override;

private:
    // Starts empty, and no method declared here takes a type out again.
    std::vector<ECombatAttackType> DisabledAttacks;
};

class UBuff_DisableBlock : public UBuffComponent {
    DECLARE_CLASS(UBuff_DisableBlock, UBuffComponent)
public:
    bool DisablesBlock() override { return true; }
};

class UBuff_DisableSwap : public UBuffComponent {
    DECLARE_CLASS(UBuff_DisableSwap, UBuffComponent)
public:
    bool DisablesSwap() override { return true; }
};

/// The fighter does not walk up to its enemy by itself.
class UBuff_DisableAutoMovement : public UBuffComponent {
    DECLARE_CLASS(UBuff_DisableAutoMovement, UBuffComponent)
public:
    bool StopsAutoMovement() override { return true; }
};
