/*
 * Registers the montage's fields and wraps a plain animation in a montage, so that code built for
 * montages can play it.
 */
#include "Animation/AnimMontage.h"

REFLECT(UAnimMontage) {
    FIELDS(BlendIn, BlendOut, Sections);
}

UAnimMontage* UAnimMontage::From(UAnimSequenceBase& Animation) {
    if (auto* Montage = Cast<UAnimMontage>(&Animation)) return Montage;
    auto* Montage = NewObject<UAnimMontage>(nullptr, StaticClass(), Animation.GetFName());
    // The notify and metadata lists hold pointers, so both animations share those objects.
    Montage->Length = Animation.Length;
    Montage->RateScale = Animation.RateScale;
    Montage->Keys = Animation.Keys;
    Montage->RootMotion = Animation.RootMotion;
    Montage->Notifies = Animation.Notifies;
    Montage->MetaData = Animation.MetaData;
    return Montage;
}
