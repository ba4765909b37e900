/*
 * Supplies a fighter's animation state: whether his animations are mirrored, and the name of the
 * idle loop to play.
 */
#include "Combat/CombatAnimInstance.h"

#include "Combat/Fighter/BaseGameCharacter.h"
#include "Core/Containers.h"

REFLECT(UCombatAnimInstance) {
    FIELDS(IdleType, IdleLoopBlendRate, MirrorAnimations);
}
REFLECT(UAnimMetaData_GetUpInfo) {
    FIELDS(GetUpType);
}
REFLECT(UAnimMetaData_SwitchStance) {}

bool UCombatAnimInstance::IsMirrored() const {
    const auto* Character = Cast<ABaseGameCharacter>(GetOwningActor());
    const bool bOpponent = Character && Character->GetCombatGameMode() && !Character->IsPlayerCharacter();
    // The opponent is mirrored by default and MirrorAnimations flips that, so an opponent with the
    // flag set plays unmirrored. Without a combat game mode the flag alone decides.
    return MirrorAnimations != bOpponent;
}

FName UCombatAnimInstance::GetLoopName() const {
    // Asked every tick, so each value's name is made once.
    static const std::vector<FName> Names = [] {
        std::vector<FName> Made;
        for (const ECombatLoopingAnimType Value : EnumValues<ECombatLoopingAnimType>()) {
            if (EnumIndex(Value) < 0) continue;
            // Grows to fit the index: values with indexes 0, 1 and 3 need four slots.
            if (EnumIndex(Value) >= std::ssize(Made)) Made.resize(size_t(EnumIndex(Value)) + 1);
            Made[size_t(EnumIndex(Value))] = EnumName(Value);
        }
        return Made;
    }();
    const FName* Known = FindAt(Names, EnumIndex(IdleType));
    // Values for which the table has no entry get their name built on the spot.
    return Known ? *Known : FName(EnumName(IdleType));
}
