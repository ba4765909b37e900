/*
 * Exposes the idle settings and names the loop after the enum value of IdleType.
 */
#include "UI/Scene/FrontendAnimInstance.h"

REFLECT(UFrontendAnimInstance) {
    FIELDS(IdleType, IdleLoopBlendRate, MirrorAnimations);
}

FName UFrontendAnimInstance::GetLoopName() const {
    return FName(EnumName(IdleType));
}
