/*
 * Fills the widgets that show pieces of gear, from plain cards to selectable roster entries and
 * upgrade slots, and passes their clicks on. The card, tile and entry classes cast the data to
 * their own type and call Refresh, which runs FillOut only for a live widget with data, so their
 * FillOut reads mData unchecked. The list row and the slot keep data that comes too early and fill
 * from it in NativeConstruct. Selection lives in the roster data object, not in the widget, so the
 * widgets given that object share it.
 */
#include "UI/Frontend/Components/GearCard.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Core/Strings.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Profile/OnlineGameDataManager.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/EffectDescription.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "UI/Frontend/Components/NotificationIcon.h"
#include "UI/Frontend/Components/PanelData.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Menus/GearRosterMenu.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Texture.h"

namespace {

const UTalvornGameInstance& GetGame() {
    return *UTalvornGameInstance::Get();
}

FText GetVariantName(FName Character) {
    const UUICharacterAssetLegend* Legend = GetGame().GetUIAssetMgr()->GetCharacterAssetLegend(Character);
    return Legend ? Legend->VariantName : FText();
}

FText GetDisplayName(FName Character) {
    return Character.IsNone() ? FText() : GetGame().m_CharacterLibrary->GetCharacterDisplayName(Character);
}

/// The slot's own picture for the placeholder asset; the elite picture at the top level.
void ShowGearPicture(UImage* Image, const UGearCardData& Gear) {
    const UGearDataAsset* Asset = Gear.DataAssetRef.LoadSynchronous();
    if (!Image || !Asset) return;
    UTexture2D* Picture = nullptr;
    if (EqualsIgnoreCase(Asset->GetName(), "DefaultGear_Data")) {
        Picture = GetGame().GetUIAssetMgr()->GetGearSlotDefaultTexture(Gear.SlotType);
    } else {
        // With a maximum of 5, a level 5 piece gets EliteImage and a level 4 piece gets Image. The
        // test is for equality, so the maximum must come from the same game data that limits the
        // levels.
        const bool bElite = Gear.Level == GetGame().m_OnlineGameDataManager->GetGlobalGameData().Gear.MaxGearLevel;
        Picture = (bElite ? Asset->EliteImage : Asset->Image).LoadSynchronous();
    }
    if (Picture) Image->SetBrushFromTexture(Picture);
}

void ShowRarity(UImage* Image, const UGearCardData& Gear) {
    if (Image) Image->SetBrushFromMaterial(GetGame().GetUIAssetMgr()->GetGearCardMaterial(Gear.Rarity));
}

void ShowLevel(UQuorlTextWidget* Text, int32 Level) {
    if (!Text) return;
    // Hidden, unlike Collapsed, keeps the text's room in the layout, so cards with and without a
    // level line up. Level 0 shows nothing, level 1 shows "1".
    Text->SetVisibility(Level >= 1 ? EVisibility::Visible : EVisibility::Hidden);
    if (Level >= 1) Text->SetTextFromInt(Level);
}

/// The effects of a piece in two boxes; the chance box gives up its room when the piece has no random effect.
void ShowGearEffects(const UGearCardData& Gear, TSubclassOf<UUserWidget> RowClass, UVerticalBox* Core,
                     UVerticalBox* Chance, UVerticalBox* ChanceBox) {
    UEffectDescription::FillBox(Core, RowClass, Gear.coreEffects, Gear.Level, 0, nullptr);
    UEffectDescription::FillBox(Chance, RowClass, Gear.randomEffects, Gear.Level, 0, nullptr);
    // Set either way, since the widget may have shown other gear before.
    if (ChanceBox) {
        // SelfHitTestInvisible keeps the box itself out of hit tests while its rows can still take
        // the pointer.
        ChanceBox->SetVisibility(Gear.randomEffects.empty() ? EVisibility::Collapsed
                                                            : EVisibility::SelfHitTestInvisible);
    }
}

}  // namespace

// ---- Gear card

void UGearCard::SetData(UItemData* Data) {
    // Data of another type casts to null, and Refresh then leaves the widget as it is.
    mData = Cast<UGearCardData>(Data);
    Refresh();
}

UItemData* UGearCard::GetData() const {
    return mData;
}

void UGearCard::FillOut() {
    ShowRarity(mRarityImage, *mData);
    ShowGearPicture(mGearImage, *mData);
    if (!mData->CharacterName.IsNone()) {
        if (mVariantName) mVariantName->SetText(GetVariantName(mData->CharacterName));
        if (mBaseCharacterName) mBaseCharacterName->SetText(GetDisplayName(mData->CharacterName));
    }
    ShowLevel(mLevelTxt, mData->Level);
}

// ---- Roster tile

void UGearRosterBase::SetData(UItemData* Data) {
    mData = Cast<UGearCardData>(Data);
    Refresh();
}

UItemData* UGearRosterBase::GetData() const {
    return mData;
}

void UGearRosterBase::FillOut() {
    ShowRarity(mRarityImage, *mData);
    ShowGearPicture(mGearImage, *mData);
    ShowLevel(mLevelTxt, mData->Level);
    if (mNotificationIcon) {
        // The icon lies out of the pointer's way, so a click on it still reaches what is below.
        mNotificationIcon->SetVisibility(mData->bNew ? EVisibility::HitTestInvisible : EVisibility::Collapsed);
    }
}

// ---- List row

void UGearListItem::NativeConstruct() {
    // The layout's own Construct event is not wanted here.
    if (mUpgradeBtn) mUpgradeBtn->OnClicked.Add(this, &ThisClass::OnUpgradeClicked);
    // Catches up on data that SetData stored before the row had a container.
    FillOut();
}

void UGearListItem::SetData(UGearCardData* Data) {
    mData = Data;
    if (GetContainer()) FillOut();
}

void UGearListItem::FillOut() {
    if (!mData) return;
    if (mGearBase) mGearBase->SetData(mData);
    const UGearDataAsset* Asset = mData->DataAssetRef.LoadSynchronous();
    if (GearNameText) GearNameText->SetText(Asset ? Asset->Title : FText());
    if (CharName) CharName->SetText(GetDisplayName(mData->CharacterName));
    // The way to the gear roster stays off while the game has no such menu, as a tile of a missing menu does.
    if (mUpgradeBtn) mUpgradeBtn->SetIsEnabled(GetGame().GetMenuMgr()->HasMenu(EMenuType::EMT_GearRosterMenu));

    const UUIAssetManager& Assets = *GetGame().GetUIAssetMgr();
    std::vector<FGearEffectData> Effects;
    // Core effects come before random ones, and all are read at the piece's level. Null entries
    // are skipped, so two core effects and one null random entry give a list of two.
    for (const auto* List : {&mData->coreEffects, &mData->randomEffects}) {
        for (const UCharacterEffectDefinition* Effect : *List) {
            if (!Effect) continue;
            Effects.push_back({Assets.GetCharacterEffectImage(Effect->GetIconType()),
                               Effect->GetValueAtLevel(mData->Level),
                               Effect->bIsPercentBoost || Effect->IsPercentValue()});
        }
    }
    SetEffects(std::move(Effects));
}

void UGearListItem::ItemClicked() {
    // The tutorial hears of the click even when no callback is bound.
    HandleTutorialNotify();
    OnItemClickedCallback.ExecuteIfBound(this);
}

void UGearListItem::OnUpgradeClicked() {
    if (!mData) return;
    // The menu gets the piece's GUID in a state object, not a pointer to the piece itself.
    auto* State = NewObject<UGearRosterMenuCachedState>();
    State->GUID = mData->GUID;
    GetGame().GetMenuMgr()->TransitionToMenuWithState(EMenuType::EMT_GearRosterMenu, State, true);
}

// ---- Roster entry

void UGearRosterContainer::NativeConstruct() {
    // Must come before the base construct, which fills out from data already set and may light the
    // highlight again; hiding it afterwards would lose the mark of a selected entry.
    if (mHighlightState) mHighlightState->SetVisibility(EVisibility::Hidden);
    if (mButton) {
        // A widget can be constructed more than once. With two handlers bound, one click would
        // flip the selection and flip it straight back.
        mButton->OnClicked.RemoveAll(this);
        mButton->OnClicked.Add(this, [this] { OnClick(); });
    }
    // The tile is only a picture here; clicks have to reach mButton.
    if (mGearBase) mGearBase->SetVisibility(EVisibility::HitTestInvisible);
    Super::NativeConstruct();
}

void UGearRosterContainer::SetData(UItemData* Data) {
    mData = Cast<UGearRosterContainerData>(Data);
    Refresh();
}

UItemData* UGearRosterContainer::GetData() const {
    return mData;
}

void UGearRosterContainer::FillOut() {
    const UGearCardData* Gear = mData->cardData;
    // An entry may have no card: the tile then gets null and does not refill, and the steps below
    // that need the gear are skipped.
    if (mGearBase) mGearBase->SetData(mData->cardData);
    if (Gear && mEquippedOverlay) {
        const bool bEquipped = GetGame().m_CharacterLibrary->IsGearEquipped(Gear);
        mEquippedOverlay->SetVisibility(bEquipped ? EVisibility::HitTestInvisible : EVisibility::Hidden);
    }
    if (Gear && mVarName) mVarName->SetText(GetVariantName(Gear->CharacterName));
    if (Gear && mCharName) mCharName->SetText(GetDisplayName(Gear->CharacterName));
    ShowSelection();
    if (mEffectsBox) {
        mEffectsBox->SetVisibility(mData->ShowEffects ? EVisibility::SelfHitTestInvisible : EVisibility::Collapsed);
    }
    // The effect rows are built only when they will be seen.
    if (mData->ShowEffects && Gear) {
        ShowGearEffects(*Gear, EffectDescriptionBlueprint, mCoreEffectsBox, mChanceEffectsBox, mChanceBox);
    }
}

void UGearRosterContainer::ShowSelection() {
    if (mCheckBox) mCheckBox->SetIsChecked(mData->IsSelected);
    if (mHighlightState) {
        // The check box follows the selection alone, but the highlight also needs this widget's
        // permission: a committed entry is selected and checked, yet stays unlit because it turns
        // the flag off.
        const bool bLit = bShouldShowHighlightState && mData->IsSelected;
        mHighlightState->SetVisibility(bLit ? EVisibility::SelfHitTestInvisible : EVisibility::Hidden);
    }
}

void UGearRosterContainer::OnClick() {
    if (!mData) return;
    // The flag changes first, then the picture, then the callback runs, so a listener already
    // reads the new state from the data.
    mData->IsSelected = !mData->IsSelected;
    ShowSelection();
    OnItemClickedCallback.ExecuteIfBound(this);
}

// ---- Committed entry

void UCommittedGearEntry::SetData(UItemData* Data) {
    mData = Cast<UGearRosterContainerData>(Data);
    if (mData) {
        // Both flags are written into the caller's object, so other widgets that show it see them
        // too. They must be set before Refresh, because FillOut hands the object to the inner
        // entry, which reads them at once.
        mData->IsSelected = true;
        mData->ShowEffects = true;
    }
    Refresh();
}

UItemData* UCommittedGearEntry::GetData() const {
    return mData;
}

void UCommittedGearEntry::FillOut() {
    if (mGearContainer) {
        // Has to precede SetData, which can draw the selection immediately.
        mGearContainer->bShouldShowHighlightState = false;
        mGearContainer->SetData(mData);
        // A click on the inner entry is reported as a click on this one, so listeners receive the
        // committed entry. By then the inner entry has already flipped IsSelected in the shared
        // data.
        mGearContainer->OnItemClickedCallback = {this,
                                                 [this](UItemBase*) { OnItemClickedCallback.ExecuteIfBound(this); }};
    }
    if (const UGearCardData* Gear = mData->cardData) {
        ShowGearEffects(*Gear, EffectDescriptionBlueprint, mCoreEffectsBox, mChanceEffectsBox, mChanceBox);
    }
}

// ---- Upgrade menu slot

void UGearSlot::NativeConstruct() {
    Super::NativeConstruct();
    if (mBtn) mBtn->OnClicked.Add(this, &ThisClass::OnClick);
    FillOut();
}

void UGearSlot::SetData(UGearSlotData* Data) {
    mData = Data;
    // Before the slot has a container the data is only stored; NativeConstruct fills it in later.
    if (GetContainer()) FillOut();
}

void UGearSlot::FillOut() {
    if (!mData) return;
    // A slot without a card still passes on its slot type below.
    if (mGearSlotItem && mData->gearCardData) mGearSlotItem->SetData(mData->gearCardData);
    SetSlotType(mData->SlotType);
}

void UGearSlot::OnClick() {
    HandleTutorialNotify();
    // The callback gets the slot type and not the card, so an empty slot can be clicked as well.
    if (mData) OnSlotClickedCallback.ExecuteIfBound(mData->SlotType);
}

void UGearSlot::SetNotification(bool bShow, int32 count) {
    if (!mNotificationIcon) return;
    if (!bShow) return mNotificationIcon->Hide();
    mNotificationIcon->SetVisibility(EVisibility::HitTestInvisible);
    // A count below 1 shows the icon without writing a number to it.
    if (count >= 1) mNotificationIcon->ShowNumber(count);
}

REFLECT(UGearCard) {
    FIELDS(mGearImage, mLevelTxt, mVariantName, mBaseCharacterName, mData, mRarityImage);
}

REFLECT(UGearRosterBase) {
    FIELDS(mNotificationIcon, mData, mGearImage, mLevelTxt, mRarityImage);
}

REFLECT(FGearEffectData) {
    FIELDS(effectTexture, effectVal, IsPercent);
}

REFLECT(UGearListItem) {
    FIELDS(mData, mGearBase, GearNameText, CharName, mUpgradeBtn, OnItemClickedCallback);
    FUNCTIONS(SetData, GetData, ItemClicked, OnUpgradeClicked);
}

REFLECT(UGearRosterContainer) {
    FIELDS(bShouldShowHighlightState, EffectDescriptionBlueprint, mData, mGearBase, mCheckBox, mHighlightState, mButton,
           mEquippedOverlay, mCharName, mVarName, mCoreEffectsBox, mChanceEffectsBox, mChanceBox, mEffectsBox);
}

REFLECT(UCommittedGearEntry) {
    FIELDS(EffectDescriptionBlueprint, mData, mGearContainer, mCoreEffectsBox, mChanceEffectsBox, mChanceBox);
}

REFLECT(UGearSlot) {
    FIELDS(mNotificationIcon, mData, mGearSlotItem, mBtn, OnSlotClickedCallback);
    FUNCTIONS(SetData, GetData, OnClick, SetNotification);
}
