#include "UI/Frontend/Popups/GearPopup.h"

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

REFLECT(UGearPopup) {
    FIELDS(EffectDescriptionBlueprint, SetEffectEntryBlueprint, mGearData, mGearCard, mCoreEffectsBox,
           mRandomEffectsTxt, mRandomEffectsBox, mSetNameTxt, mSetEffectsBox, mCloseBtn);
    FUNCTIONS(OnCloseClick, PostAddedToViewport);
}
