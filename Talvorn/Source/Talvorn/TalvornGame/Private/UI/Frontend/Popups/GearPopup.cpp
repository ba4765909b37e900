/*
 * Shows one piece of gear in detail: its card, core and random effects, the name of the character
 * it belongs to and its set effects. SetGearData does all the filling in one pass, while
 * construction only wires the close button.
 */
#include "UI/Frontend/Popups/GearPopup.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/ItemData.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/EffectDescription.h"
#include "UI/Frontend/Components/GearCard.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Panels.h"

void UGearPopup::NativeConstruct() {
    if (mCloseBtn) mCloseBtn->OnClicked.Add(this, &UGearPopup::OnCloseClick);
    Super::NativeConstruct();
    PostAddedToViewport();
}

void UGearPopup::SetGearData(UGearCardData* Gear) {
    // Null is stored as well, but the widgets then keep whatever they showed before.
    mGearData = Gear;
    if (!Gear) return;
    if (mGearCard) mGearCard->SetData(Gear);
    UEffectDescription::FillBox(mCoreEffectsBox, EffectDescriptionBlueprint, Gear->coreEffects, Gear->Level, 0,
                                nullptr);
    UEffectDescription::FillBox(mRandomEffectsBox, EffectDescriptionBlueprint, Gear->randomEffects, Gear->Level, 0,
                                nullptr);
    if (mRandomEffectsTxt) {
        // The heading collapses when there are no random effects, so it takes up no space above an
        // empty box.
        mRandomEffectsTxt->SetVisibility(Gear->randomEffects.empty() ? EVisibility::Collapsed
                                                                     : EVisibility::SelfHitTestInvisible);
    }
    if (mSetNameTxt) {
        // The set is labelled with the display name of the character the gear names.
        mSetNameTxt->SetText(
            UTalvornGameInstance::Get()->m_CharacterLibrary->GetCharacterDisplayName(Gear->CharacterName));
    }
    UGearSetEffectEntry::FillSetBox(mSetEffectsBox, SetEffectEntryBlueprint, *Gear);
}

REFLECT(UGearPopup) {
    FIELDS(EffectDescriptionBlueprint, SetEffectEntryBlueprint, mGearData, mGearCard, mCoreEffectsBox,
           mRandomEffectsTxt, mRandomEffectsBox, mSetNameTxt, mSetEffectsBox, mCloseBtn);
    FUNCTIONS(OnCloseClick, PostAddedToViewport, SetGearData);
}
