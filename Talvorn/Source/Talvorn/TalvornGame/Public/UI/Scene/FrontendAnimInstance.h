#pragma once

#include "Animation/AnimInstance.h"
#include "UI/Scene/FrontendTypes.h"

/// Animates a character behind the menus. Its loops are named after EFrontendLoopingAnimType.
class UFrontendAnimInstance : public UAnimInstance {
    DECLARE_CLASS(UFrontendAnimInstance, UAnimInstance)
public:
    FName GetLoopName() const override;
    float GetLoopBlendTime() const override { return IdleLoopBlendRate; }
    bool IsMirrored() const override { return MirrorAnimations; }

    EFrontendLoopingAnimType IdleType = EFrontendLoopingAnimType::Idle;
    /// The seconds that a change of IdleType takes.
    float IdleLoopBlendRate = 0.2f;
    bool MirrorAnimations = false;
};
