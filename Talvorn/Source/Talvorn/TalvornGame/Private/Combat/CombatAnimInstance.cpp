#include "Combat/CombatAnimInstance.h"

#include "Combat/Fighter/BaseGameCharacter.h"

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
    return MirrorAnimations != bOpponent;
}

FName UCombatAnimInstance::GetLoopName() const {
    // Asked every tick, so each value's name is made once.
    static std::unordered_map<ECombatLoopingAnimType, FName> Names;
    const auto [Known, bNew] = Names.try_emplace(IdleType);
    if (bNew) Known->second = EnumName(IdleType);
    return Known->second;
}
