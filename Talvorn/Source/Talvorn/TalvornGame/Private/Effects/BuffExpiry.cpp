/*
 * Turns fight events into calls to Deactivate, which either stops a firing or destroys the buff.
 * Counted limits go through CountTowardsExpiry. Endings tied to the enemy's moves use a flag that
 * is armed at once or by a hit, and the end of the move takes effect only if that flag is set.
 */
#include "Effects/BuffComponent.h"

#include "Combat/Fighter/CombatCharacter.h"

// When a buff ends: after so many hits, attacks or applications, or at the end of a move, a combo or a swap.

void UBuffComponent::FEnemyEndExpiry::Set(bool bNeedsHit) {
    bMustTakeDamageFirst = bNeedsHit;
    // Without the need for a hit, the expiry is armed straight away. Asking for a hit leaves an
    // expiry that is already armed as it is.
    bArmed |= !bNeedsHit;
}

bool UBuffComponent::FEnemyEndExpiry::ArmByHit() {
    // The result tells ArmEnemyEndExpiry whether this expiry waits for hits at all, not whether it
    // has just become armed.
    bArmed |= bMustTakeDamageFirst;
    return bMustTakeDamageFirst;
}

void UBuffComponent::SetExpiresInXNumberOfHits(int32 InNumberOfHits) {
    // Changes the limit and keeps the count, whereas the special and super move setters replace
    // the whole counter and so start over.
    Hits.Limit = InNumberOfHits;
}

void UBuffComponent::SetExpiresInXNumberOfSpecialHits(int32 InNumberOfHits) {
    SpecialHits = {InNumberOfHits};
}

void UBuffComponent::SetExpiresInXNumberOfSupermoveHits(int32 InNumberOfHits) {
    SupermoveHits = {InNumberOfHits};
}

void UBuffComponent::SetExpiresInXNumberOfAttacks(int32 InNumberOfAttacks) {
    Attacks.Limit = InNumberOfAttacks;
}

void UBuffComponent::SetExpiresInXNumberOfApplications(int32 InNumberOfApplications) {
    Applications.Limit = InNumberOfApplications;
}

void UBuffComponent::SetExpiresOnEnemySpecialAttackEnd(bool MustTakeDamageFirst) {
    for (FEnemyEndExpiry* Expiry : {&EnemySpecial1End, &EnemySpecial2End, &EnemySpecial3End})
        Expiry->Set(MustTakeDamageFirst);
}

void UBuffComponent::CountTowardsExpiry(FCountedExpiry& Expiry) {
    // Without a limit nothing is counted. With a limit of 3, the first two events pass and the
    // third deactivates the buff.
    if (Expiry.Limit && ++Expiry.Count >= *Expiry.Limit) Deactivate();
}

UBuffComponent::FEnemyEndExpiry* UBuffComponent::FindEnemyEndExpiry(ECombatAttackType Type) {
    switch (Type) {
        case ECombatAttackType::SpecialAttack1: return &EnemySpecial1End;
        case ECombatAttackType::SpecialAttack2: return &EnemySpecial2End;
        case ECombatAttackType::SpecialAttack3: return &EnemySpecial3End;
        case ECombatAttackType::SuperMove: return &EnemySuperMoveEnd;
        default: return nullptr;
    }
}

void UBuffComponent::ArmEnemyEndExpiry(ECombatAttackType Type) {
    // A buff that counts hits is not armed by the first special.
    const bool bCountsInstead = Type == ECombatAttackType::SpecialAttack1 && Hits.Limit.value_or(0) != 0;
    FEnemyEndExpiry* OfSpecial = bCountsInstead ? nullptr : FindEnemyEndExpiry(Type);
    // The hit goes to the expiry of its own special if that one waits for hits; otherwise the
    // combo's expiry gets it. An ordinary attack has no expiry of its own, so it goes to the combo
    // as well.
    if (!OfSpecial || !OfSpecial->ArmByHit()) EnemyComboEnd.ArmByHit();
}

void UBuffComponent::OnSwapOut() {
    if (bExpiresOnAnimEnd || bExpiresOnSpecialAttackEnd || bExpiresOnSwapOut) {
        Deactivate();
    } else if (bDisplayInHUD) {
        // The buff lives on while its owner is benched, and just its icon is taken down.
        HideIcon();
    }
}

void UBuffComponent::OnComboEnded() {
    if (bExpiresOnComboEnd) Deactivate();
}

void UBuffComponent::OnEnemyComboEnded() {
    if (EnemyComboEnd.bArmed) Deactivate();
}

void UBuffComponent::OnEnemySpecialEnded(ECombatAttackType Type) {
    FEnemyEndExpiry* Expiry = FindEnemyEndExpiry(Type);
    // Super moves have their own event and counter in OnEnemySuperMoveEnded, so they are turned
    // away here.
    if (Type == ECombatAttackType::SuperMove || !Expiry || !Expiry->bArmed) return;

    // One counter serves all three specials. With a limit of 2, the first armed special to end
    // makes it 1 and the second ends the buff; with no limit, the first one does.
    if (!SpecialHits.Limit || ++SpecialHits.Count >= *SpecialHits.Limit) {
        Deactivate();
    } else if (Expiry->bMustTakeDamageFirst) {
        // The next special must land a hit of its own before its end counts.
        Expiry->bArmed = false;
    }
}

void UBuffComponent::OnEnemySuperMoveEnded() {
    if (!EnemySuperMoveEnd.bArmed) return;
    SupermoveHits.Limit ? CountTowardsExpiry(SupermoveHits) : Deactivate();
}

void UBuffComponent::OnHitApplied(const FCombatHit&) {
    CountTowardsExpiry(Hits);
}

void UBuffComponent::OnOwnerAnimEnded() {
    if (bExpiresOnAnimEnd) Deactivate();
}
