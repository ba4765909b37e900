#pragma once

#include "Animation/AnimInstance.h"
#include "Combat/CombatEnums.h"

/// Animates a fighter or an animated prop. Its Loops are named after ECombatLoopingAnimType.
class UCombatAnimInstance : public UAnimInstance {
    DECLARE_CLASS(UCombatAnimInstance, UAnimInstance)
public:
    FName GetLoopName() const override;
    float GetLoopBlendTime() const override { return IdleLoopBlendRate; }
    /// The opponent faces the other way, and is mirrored to begin with so that it does not turn its back on the camera.
    bool IsMirrored() const override;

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
