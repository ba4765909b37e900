/*
 * Shows a currency pack that pays out over time: its title, picture, reward tag and days left.
 * FillOut copies everything from mData into whichever widgets the layout has, and NativeConstruct
 * calls it when the data is already there.
 */
#include "UI/Frontend/Components/TimeBasedCurrencyPackRewardItem.h"

#include "Catalogue/ItemData.h"
#include "UI/Frontend/Components/CurrencyRewardTag.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "UI/Frontend/Components/PanelData.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Texture.h"

REFLECT(UTimeBasedCurrencyPackRewardItem) {
    FIELDS(mTimeBasedCurrencyPackTitleTxt, mActiveDaysLeft, mCurrencyPackImg, mCurrencyRewardTag, mActiveCoolDownText,
           mData);
    FUNCTIONS(FillOut);
}

void UTimeBasedCurrencyPackRewardItem::NativeConstruct() {
    Super::NativeConstruct();
    if (mData) FillOut();
}

void UTimeBasedCurrencyPackRewardItem::FillOut() {
    if (!mData) return;
    const UTimeBasedCurrencyPackData* Pack = mData->CurrencyPackData;
    // The looks are loaded on the spot, so they are ready for the lines below. Without them the
    // title is emptied, but the image keeps its former picture.
    const UCurrencyPackDataAsset* Looks = Pack ? Pack->DataAssetRef.LoadSynchronous() : nullptr;
    if (mTimeBasedCurrencyPackTitleTxt) mTimeBasedCurrencyPackTitleTxt->SetText(Looks ? Looks->TitleLine1 : FText());
    if (mCurrencyPackImg && Looks) mCurrencyPackImg->SetBrushFromTexture(Looks->PackImg.LoadSynchronous());
    if (const auto* Reward = Cast<UCurrencyCardData>(mData->Reward.Get()); Reward && mCurrencyRewardTag) {
        mCurrencyRewardTag->SetData(Reward->CurrencyInfo);
    }
    // Without a pack the countdown text is filled with 0.
    const int32 DaysLeft = Pack ? Pack->TimeRemaining.GetDays() : 0;
    if (mActiveDaysLeft) mActiveDaysLeft->SetText(FText::Format(mActiveCoolDownText, DaysLeft));
}
