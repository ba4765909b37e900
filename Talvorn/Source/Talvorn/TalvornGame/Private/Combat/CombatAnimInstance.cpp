#include "Combat/CombatAnimInstance.h"

REFLECT(UCombatAnimInstance) {
    FIELDS(IdleType, IdleLoopBlendRate, MirrorAnimations);
}
REFLECT(UAnimMetaData_GetUpInfo) {
    FIELDS(GetUpType);
}
REFLECT(UAnimMetaData_SwitchStance) {}

FName UCombatAnimInstance::GetLoopName() const {
    return EnumName(IdleType);
}
