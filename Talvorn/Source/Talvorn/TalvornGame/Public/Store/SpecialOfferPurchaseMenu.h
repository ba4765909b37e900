#pragma once

#include "Store/ChestPurchaseMenu.h"

class UStorePopup;

/// One special offer: its chest comes into the scene, a side panel shows its titles, what it may give and the time it
/// has left, and one button buys it.
class USpecialOfferPurchaseMenu : public UStoreScenePurchaseMenu {
    DECLARE_CLASS(USpecialOfferPurchaseMenu, UStoreScenePurchaseMenu)
public:
    void OnPurchaseClick(UMenuButton* btn);

    TObjectPtr<USpecialOfferData> mSpecialOfferData;
    TObjectPtr<UQuorlTextWidget> mTitleTxtLine1, mTitleTxtLine2, mDescTxt;
    TObjectPtr<UPanelWidget> mPreviewContainer;
    TObjectPtr<UCommonButtonWithPriceTag> mPurchaseBtn;
    TObjectPtr<UQuorlTextWidget> mExpirationTimerTxt;
    float mPaddingBetweenPreviewItems = 20.0f;

protected:
    void NativeConstruct() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }
    void InitMenu(EMenuType Type, UMenuCachedState* State) override { Super::InitMenu(Type, State); }

private:
    void Confirm();
    /// Whether the offer's end has come on the server's clock: it is then no longer for sale here.
    bool HasEnded() const;
    void EndOffer();
    void OnPurchaseComplete(bool bSuccess, const FStorePurchaseData& Purchase, bool bWasLastOne);

    TWeakObjectPtr<UStorePopup> mConfirmation;
    bool bEnded = false;
};

/// What the offer's countdown says: less than a day as a timespan, else the whole days and the word for one day or
/// for several.
FText FormatOfferTimeLeft(FTimespan Remaining, const FText& DayText, const FText& DaysText);
