#pragma once

#include "UI/Framework/PopupBase.h"

class UButton;
class UEffectDescription;
class UGearCard;
class UGearCardData;
class UGearSetEffectEntry;
class UQuorlTextWidget;
class UVerticalBox;

/// One piece of gear with its effects and its set. The widget scripts that open it also fill it.
class UGearPopup : public UPopupBase {
    DECLARE_CLASS(UGearPopup, UPopupBase)
public:
    void OnCloseClick() { CloseMenu(); }
    void CancelPopup() override { OnCloseClick(); }
    void PostAddedToViewport() override { Super::PostAddedToViewport(); }
    /// For the scripts that open it: the piece's card, its effects at its level, and its owner's set.
    void SetGearData(UGearCardData* Gear);

    TSubclassOf<UEffectDescription> EffectDescriptionBlueprint;
    TSubclassOf<UGearSetEffectEntry> SetEffectEntryBlueprint;
    TObjectPtr<UGearCardData> mGearData;
    TObjectPtr<UGearCard> mGearCard;
    TObjectPtr<UVerticalBox> mCoreEffectsBox;
    TObjectPtr<UQuorlTextWidget> mRandomEffectsTxt;
    TObjectPtr<UVerticalBox> mRandomEffectsBox;
    TObjectPtr<UQuorlTextWidget> mSetNameTxt;
    TObjectPtr<UVerticalBox> mSetEffectsBox;
    TObjectPtr<UButton> mCloseBtn;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override { OnMenuDataReady(true); }
};
