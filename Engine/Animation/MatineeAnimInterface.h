#pragma once

#include "Core/Name.h"

class UAnimSequenceBase;
class UInterpGroup;

/// An actor whose animation a matinee's animation tracks can drive.
class IMatineeAnimInterface {
public:
    virtual ~IMatineeAnimInterface() = default;

    virtual void BeginAnimControl(UInterpGroup* Group) = 0;
    /// UAnimInstance::ScrubAnimation does the work.
    virtual void SetAnimPosition(FName SlotName, int32 ChannelIndex, UAnimSequenceBase* Animation, float Position,
                                 bool bFireNotifies, bool bLooping) = 0;
    virtual void FinishAnimControl(UInterpGroup* Group) = 0;
};
