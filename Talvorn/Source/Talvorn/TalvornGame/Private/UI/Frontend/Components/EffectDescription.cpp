#include "UI/Frontend/Components/EffectDescription.h"

#include "Effects/CharacterEffectDefinition.h"
#include "GameCore/TalvornGameInstance.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"

void UEffectDescription::SetData(const UCharacterEffectDefinition& Effect, int32 Level, UCharacterCardData* Card) {
    if (!mDescription) return;
    const FText Description = Effect.GetDescriptionText(std::max(Level, 1), Card);
    mDescription->SetText(Level > 0 ? Description : FText::Format(GetGameText("Battle", "LockedEffect"), Description));
}

REFLECT(UEffectDescription) {
    FIELDS(mDescription);
}
