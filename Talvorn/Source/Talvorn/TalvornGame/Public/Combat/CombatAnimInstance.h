#pragma once

#include "Animation/AnimInstance.h"
#include "Combat/CombatEnums.h"

/// Animates a fighter or an animated prop. Its Loops are named after ECombatLoopingAnimType.
class UCombatAnimInstance : public UAnimInstance {
    DECLARE_CLASS(UCombatAnimInstance, UAnimInstance)
public:
    FName GetLoopName() const override;
    float GetLoopBlendTime() const override { return IdleLoopBlendRate; }
    bool IsMirrored() const override { return MirrorAnimations; }

    ECombatLoopingAnimType IdleType = ECombatLoopingAnimType::Idle;
    float IdleLoopBlendRate = 0.2f;
    bool MirrorAnimations = false;
};

/// Marks a montage that leaves the fighter on the ground, and names the way back up.
class UAnimMetaData_GetUpInfo : public UAnimMetaData {
    DECLARE_CLASS(UAnimMetaData_GetUpInfo, UAnimMetaData)
public:
    ECombatGetUpType GetUpType = ECombatGetUpType::None;
};

/// Marks a montage that leaves the fighter in its other stance.
class UAnimMetaData_SwitchStance : public UAnimMetaData {
    DECLARE_CLASS(UAnimMetaData_SwitchStance, UAnimMetaData)
};
