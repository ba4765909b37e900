/*
 * Fills the entries for skills and talents and the button for star promotion, and passes clicks on
 * to their owners through callbacks. A skill entry chooses between an upgrade price, a maxed note,
 * a star requirement and a level cap. A talent entry chooses between unlocked, waiting for stars
 * and ready to buy, and checks that the player can afford a price before it reports the click. The
 * entries change no progress themselves: the owner acts on the callback and can hand in new data,
 * which redraws the entry.
 */
#include "UI/Frontend/Components/SkillEntries.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "OnlineData/UpgradeEntryData.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "UI/Button.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/Badges.h"
#include "UI/Frontend/Components/EffectDescription.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/PriceTag.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/Texture.h"

namespace {

// Used when a skill's own icon is unset or cannot be loaded.
constexpr const char* DefaultSkillIcon = "/Game/UI/Assets/Skills/Skills_default.Skills_default";
/// The passive, whose level is capped by the stars rather than bought.
constexpr int32 StarCappedSlot = EnumIndex(ESpecialAbilities::PASSIVE);

}  // namespace

// ---- Skill

void USkillEntry::NativeConstruct() {
    Super::NativeConstruct();
    // The price button and the star button share one handler, as just one of them is shown at a
    // time by mBtnSwitcher.
    for (UMenuButton* Button :
         {static_cast<UMenuButton*>(mUpgradePriceBtn.Get()), static_cast<UMenuButton*>(mUpgradeStarBtn.Get())}) {
        if (Button) Button->OnClickedCallback = {this, [this](UMenuButton*) { OnUpgradeClicked(); }};
    }
    FillOut();
}

// Redraws at once, without waiting for a container, so the child widgets are checked for null
// along the way.
void USkillEntry::SetData(USkillEntryData* data) {
    mData = data;
    FillOut();
}

void USkillEntry::OnUpgradeClicked() {
    // The entry passes itself, which tells an owner with several skills which one was clicked.
    OnUpgradeClickedCallback.ExecuteIfBound(this);
}

// Draws the icon, cost, texts and effects first, then settles the button. The order of the button
// cases matters: a possible upgrade wins, then maxed, then the star cap of the passive, and what
// remains is a level cap.
void USkillEntry::FillOut() {
    if (!mData) return;
    const int32 Slot = mData->SlotIndex;
    if (mIcon) {
        UTexture2D* Icon = mData->SkillTextureStringReference.LoadSynchronous();
        mIcon->SetBrushFromTexture(Icon ? Icon : LoadAsset<UTexture2D>(DefaultSkillIcon));
    }
    // The passive uses the second page of the switcher, the other slots the first.
    if (mPowerCostSwitcher) mPowerCostSwitcher->SetActiveWidgetIndex(Slot == StarCappedSlot ? 1 : 0);
    SetSkillData(mData->SkillName, mData->PowerCost, mData->SkillLevel,
                 UTalvornGameInstance::Get()->m_CharacterLibrary->GetSkillDataValue(Slot), mData->bLocked);

    // Goes back to the price button first, since an earlier fill may have switched to the star
    // button.
    if (mBtnSwitcher) mBtnSwitcher->SetActiveWidgetIndex(0);
    UEffectDescription::FillBox(mEffectDescBox, EffectDescriptionBlueprint, mData->Effects, mData->SkillLevel, 0,
                                mData->CharacterData);

    UPriceTag* Tag = mUpgradePriceBtn ? mUpgradePriceBtn->mPriceTag.Get() : nullptr;
    // Both are needed: a price alone is not enough if the upgrade is not allowed at the moment.
    if (mData->UpgradePrice && mData->bCanUpgrade) {
        if (Tag) Tag->SetVisibility(EVisibility::SelfHitTestInvisible);
        if (mUpgradePriceBtn) {
            mUpgradePriceBtn->SetPriceTagData(mData->UpgradePrice);
            mUpgradePriceBtn->SetText(GetGameText("General", "Upgrade"));
        }
        return;
    }
    // From here on nothing can be bought, so a price tag left from an earlier fill is hidden.
    if (Tag) Tag->SetVisibility(EVisibility::Collapsed);
    if (mData->bMaxed) {
        if (mUpgradePriceBtn) mUpgradePriceBtn->SetText(GetGameText("General", "MaxedSkill"));
    } else if (Slot == StarCappedSlot) {
        // The passive at level 3 asks for 4 stars, one more than its current level.
        if (mUpgradeStarRating) mUpgradeStarRating->SetStarInfo(mData->SkillLevel + 1, true);
        if (mBtnSwitcher) mBtnSwitcher->SetActiveWidgetIndex(1);
    } else if (mUpgradePriceBtn) {
        // For a skill at level 6 the text gets 7 as its "level" argument.
        mUpgradePriceBtn->SetText(FText::Format(GetGameText("General", "CappedSkill"),
                                                FFormatNamedArguments{{"level", mData->SkillLevel + 1}}));
    }
}

// ---- Talent

void UTalentEntry::NativeConstruct() {
    Super::NativeConstruct();
    if (mRerollBtn) mRerollBtn->OnClickedCallback = {this, [this](UMenuButton* Button) { OnRerollBtnClicked(Button); }};
    if (mPurchaseBtn) mPurchaseBtn->OnClicked.Add(this, &ThisClass::OnUnlockBtnClicked);
    FillOut();
}

void UTalentEntry::SetData(UTalentEntryData* data) {
    mData = data;
    // Before the entry is in a container the data is just stored, and NativeConstruct draws it.
    if (GetContainer()) FillOut();
}

void UTalentEntry::FillOut() {
    if (!mData) return;
    // An unlocked talent shows its rarity, effects and reroll price. The rest of the method deals
    // with locked ones.
    if (mData->bUnlocked) {
        if (mStateSwitcher) mStateSwitcher->SetActiveWidgetIndex(EnumIndex(ETalentEntryState::Unlocked));
        SetRarity(mData->Rarity);
        if (mRerollBtn) mRerollBtn->SetPriceTagData(mData->RerollPrice);
        UEffectDescription::FillBox(mEffectDescBox, EffectDescriptionBlueprint, mData->TalentEffects, 1, 0, nullptr);
        return;
    }
    if (mStateSwitcher) mStateSwitcher->SetActiveWidgetIndex(EnumIndex(ETalentEntryState::Locked));
    // With a requirement of 5 stars, a character with 4 still waits, while one with 5 can buy the
    // talent.
    const bool bWaitsForStars = mData->CharacterStarRating < mData->StarRequirement;
    if (mLockedStateSwitcher) {
        mLockedStateSwitcher->SetActiveWidgetIndex(
            EnumIndex(bWaitsForStars ? ETalentLockedState::StarRequirementLocked : ETalentLockedState::Purchasable));
    }
    if (bWaitsForStars && mLockedStarRating) mLockedStarRating->SetStars(mData->StarRequirement, true);
    if (!bWaitsForStars && mUnlockPriceTag) mUnlockPriceTag->SetData(mData->PurchasePrice);
}

// Answers whether the click may go ahead, and has a side effect: if the player is short of
// currency, it queues a popup that says so. A missing price or profile gives false without a
// popup.
bool UTalentEntry::CheckAffordable(UPrice* Price) const {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const UPlayerProfile* Profile = Game ? Game->GetPlayerProfile() : nullptr;
    if (!Price || !Profile) return false;
    if (Profile->CanAfford(Price)) return true;
    UPopupManager& Popups = *Game->GetPopupMgr();
    Popups.AddPopupToQueue(UNotEnoughCurrencyPopup::Create(Popups, Price));
    return false;
}

void UTalentEntry::OnRerollBtnClicked(UWidget* /*btn*/) {
    // The callback fires after the check has passed. Taking the payment is left to whoever handles
    // it.
    if (mData && CheckAffordable(mData->RerollPrice)) OnRerollCallback.ExecuteIfBound(this);
}

void UTalentEntry::OnUnlockBtnClicked() {
    if (mData && CheckAffordable(mData->PurchasePrice)) OnUnlockCallback.ExecuteIfBound(this);
}

// Collapsed also frees the space the button took, unlike Hidden.
void UTalentEntry::SetRerollVisible(bool bVisible) {
    if (mRerollBtn) mRerollBtn->SetVisibility(bVisible ? EVisibility::Visible : EVisibility::Collapsed);
}

// ---- Star promotion

void UPromoteStarLevelButton::NativeConstruct() {
    Super::NativeConstruct();
    // There is no price at first, so the tag starts collapsed. SetPrice has to come after this, or
    // the tag it showed would be collapsed again.
    if (mPriceTag) mPriceTag->SetVisibility(EVisibility::Collapsed);
}

void UPromoteStarLevelButton::SetPrice(UPrice* price) {
    if (!mPriceTag) return;
    mPriceTag->SetData(price);
    // The tag is shown without taking clicks, so a press on the price still reaches the button. A
    // null price collapses it.
    mPriceTag->SetVisibility(price ? EVisibility::HitTestInvisible : EVisibility::Collapsed);
}

void UPromoteStarLevelButton::SetButtonText(const FText& text) {
    if (mText) mText->SetText(text);
}

REFLECT(USkillEntry) {
    FIELDS(OnUpgradeClickedCallback, EffectDescriptionBlueprint, mData, mIcon, mUpgradePriceBtn, mUpgradeStarBtn,
           mUpgradeStarRating, mBtnSwitcher, mEffectDescBox, mPowerCostSwitcher);
    FUNCTIONS(SetData, FillOut, GetData, OnUpgradeClicked);
}

REFLECT(UTalentEntry) {
    FIELDS(OnRerollCallback, OnUnlockCallback, EffectDescriptionBlueprint, mData, mStateSwitcher, mRerollBtn,
           mPurchaseBtn, mLockedStateSwitcher, mUnlockPriceTag, mLockedStarRating, mEffectDescBox);
    FUNCTIONS(SetData, FillOut, GetData, OnRerollBtnClicked, OnUnlockBtnClicked, SetRerollVisible);
}

REFLECT(UPromoteStarLevelButton) {
    FIELDS(mPriceTag, mText);
    FUNCTIONS(SetPrice, SetButtonText);
}
