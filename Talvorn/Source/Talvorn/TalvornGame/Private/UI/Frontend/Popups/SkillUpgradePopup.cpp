/*
 * Shows a skill with its level, effects and price next to the player's balance, and buys the next
 * level on request. SetSkillData fills the widgets from mSkillData, and OnPurchaseClick reads the
 * same data again when it sends the purchase. From the click to the reply a loading screen is up
 * and input is blocked; OnPurchaseComplete undoes both, reports the result through OnResponse and
 * closes the popup.
 */
#include "UI/Frontend/Popups/SkillUpgradePopup.h"

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/UpgradeEntryData.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/EffectDescription.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/PriceTag.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Image.h"
#include "UI/Panels.h"

namespace {
// Blocking and unblocking must use the same name, so that the reply lifts the block the click has
// set.
constexpr const char* UpgradingGate = "Skill Upgrading";
constexpr const char* DefaultSkillIcon = "/Game/UI/Assets/Skills/Skills_default.Skills_default";
}  // namespace

void USkillUpgradePopup::NativeConstruct() {
    Super::NativeConstruct();
    PostAddedToViewport();
}

void USkillUpgradePopup::SetSkillData(USkillEntryData* data) {
    mSkillData = data;
    // Null data is stored all the same: the widgets keep what they showed, and OnPurchaseClick
    // refuses to buy.
    if (!mSkillData) return;
    ShowIcon();
    mTitleTxt->SetText(mSkillData->SkillName);
    mDescriptionTxt->SetText(mSkillData->SkillDescription);
    mCurLevelTxt->SetTextFromInt(mSkillData->SkillLevel);
    // Written even at the last level, where ShowEffects collapses the box around it.
    mNextLevelTxt->SetTextFromInt(mSkillData->SkillLevel + 1);
    mUpgradeDescTxt->SetVisibility(EVisibility::Collapsed);
    ShowEffects();
    ShowBalance();
}

void USkillUpgradePopup::ShowIcon() {
    UTexture2D* Icon = mSkillData->SkillTextureStringReference.LoadSynchronous();
    // A skill whose texture cannot be loaded gets the default icon. Both loads are synchronous and
    // hold up the caller until they are done.
    if (!Icon) Icon = TAssetPtr<UTexture2D>(DefaultSkillIcon).LoadSynchronous();
    mIcon->SetBrushFromTexture(Icon);
}

/// A level that can be bought is described as the change to it; otherwise only the level as it is.
void USkillUpgradePopup::ShowEffects() {
    const bool bCanUpgrade = mSkillData->bCanUpgrade;
    // Without a next level the level now stands alone, in the middle.
    mNextLevelBox->SetVisibility(bCanUpgrade ? EVisibility::SelfHitTestInvisible : EVisibility::Collapsed);
    if (bCanUpgrade) {
        mUpgradeBtn->SetPriceTagData(mSkillData->UpgradePrice);
        mUpgradeBtn->SetIsEnabled(true);
    } else if (Root) {
        Root->UseSingleButtonLayout();
    }
    EffectUpgradeDescBox->ClearChildren();
    // A next level of 0 and a null character stand for "no upgrade". At level 3 the call passes 3
    // and 4 when the skill can be upgraded, otherwise 3 and 0.
    UEffectDescription::FillBox(EffectUpgradeDescBox, EffectDescriptionBlueprint, mSkillData->Effects,
                                mSkillData->SkillLevel, bCanUpgrade ? mSkillData->SkillLevel + 1 : 0,
                                bCanUpgrade ? mSkillData->CharacterData.Get() : nullptr);
}

void USkillUpgradePopup::ShowBalance() {
    const auto* Price = Cast<UCurrencyPrice>(mSkillData->UpgradePrice);
    const UPlayerProfile* Profile = GetPlayerProfile();
    // The cast gives null for a missing price and also for one that is not in a currency; neither
    // has a balance to show.
    if (!Price || !Profile) return mPriceTag->SetVisibility(EVisibility::Collapsed);
    // This tag carries what the player owns, not the cost: with a price of 500 and 1200 in hand it
    // is given 1200. The cost itself is on the upgrade button.
    mPriceTag->SetData(UCurrencyPrice::Create(Price->CurrencyType, Profile->GetCurrencyAmount(Price->CurrencyType)));
    mPriceTag->SetVisibility(mSkillData->bCanUpgrade ? EVisibility::SelfHitTestInvisible : EVisibility::Collapsed);
}

void USkillUpgradePopup::OnPurchaseClick() {
    // Only a level that can be bought, and has a price, is sent.
    if (!mSkillData || !mSkillData->bCanUpgrade || !mSkillData->UpgradePrice) return;
    // A missing profile counts as being unable to pay.
    if (!GetPlayerProfile() || !GetPlayerProfile()->CanAfford(mSkillData->UpgradePrice)) {
        GetPopupManager()->ShowHighPriorityPopup(
            UNotEnoughCurrencyPopup::Create(*GetPopupManager(), mSkillData->UpgradePrice));
        return;
    }
    // Input is blocked before the request goes out, so a second click cannot send another
    // purchase, and even an immediate reply finds the block in place to lift.
    ShowLoadingScreen();
    SetInputEnabled(false, UpgradingGate);
    GetOnlineGameData()->PurchaseSkillUpgrade(
        mSkillData->CharacterID, static_cast<ESpecialAbilities>(mSkillData->SlotIndex),
        {this, [this](bool bSuccess, USkillEntryData*) { OnPurchaseComplete(bSuccess); }});
}

void USkillUpgradePopup::OnPurchaseComplete(bool bSuccess) {
    HideLoadingScreen();
    SetInputEnabled(true, UpgradingGate);
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (bSuccess && mSkillData && Game && Game->m_AnalyticsManager)
        Game->m_AnalyticsManager->RecordSkillUpgrade(*mSkillData);
    // The listener is told of failures too, and the popup closes either way, so a new attempt
    // means opening it again.
    OnResponse.ExecuteIfBound(bSuccess);
    CloseMenu();
}

REFLECT(USkillUpgradePopup) {
    FIELDS(EffectDescriptionBlueprint, mSkillData, mIcon, mUpgradeBtn, mTitleTxt, mDescriptionTxt, mUpgradeDescTxt,
           mCurLevelTxt, mNextLevelTxt, mNextLevelBox, EffectUpgradeDescBox, mPriceTag);
    FUNCTIONS(SetSkillData, OnPurchaseClick, OnCancelClick);
}
