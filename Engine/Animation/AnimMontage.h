#pragma once

#include "Animation/AnimSequence.h"

/// An animation that plays once, over the loop.
class UAnimMontage : public UAnimSequenceBase {
    DECLARE_CLASS(UAnimMontage, UAnimSequenceBase)
public:
    /// The animation itself when it is a montage, and otherwise a new montage that plays it.
    static UAnimMontage* From(UAnimSequenceBase& Animation);

    bool HasSection(FName SectionName) const { return Sections.contains(SectionName); }

    float BlendIn = 0.1f;
    /// The last that many seconds fade back into the loop.
    float BlendOut = 0.1f;
    /// Named times to start from.
    std::map<FName, float> Sections;
};
