#pragma once

#include "UI/Frontend/Components/ComponentBase.h"

class UCharacterCardData;
class UCharacterEffectDefinition;
class UQuorlTextWidget;

/// One line that says what an effect does.
class UEffectDescription : public UComponentBase {
    DECLARE_CLASS(UEffectDescription, UComponentBase)
public:
    /// At level 0 it tells what unlocking would bring. The card may be null.
    void SetData(const UCharacterEffectDefinition& Effect, int32 Level, UCharacterCardData* Card);

private:
    TObjectPtr<UQuorlTextWidget> mDescription;
};
