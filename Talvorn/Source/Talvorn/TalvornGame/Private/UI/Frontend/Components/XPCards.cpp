/*
 * Shows experience items as cards, selectable containers and list entries. SetData casts the given
 * item to the type the widget expects and has the view refreshed, while FillOut copies the data
 * into the optional child widgets. Clicks go from the button to the widget's OnClick, or
 * OnBtnClicked for the list entry, and from there to a callback that passes the widget itself. A
 * container keeps its selection in the data object, whereas a list entry keeps it in its check
 * box.
 */
#include "UI/Frontend/Components/XPCards.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/ItemData.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/Badges.h"
#include "UI/Frontend/Components/PanelData.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Services/UIAssetManager.h"
#include "World/Visual/Material.h"

namespace {

/// Binds the button to the widget's click, once.
void BindOnce(UButton* Button, UItemBase* Item) {
    if (!Button) return;
    // Construction can happen more than once for the same widget; without the removal one click
    // would then fire several times.
    Button->OnClicked.RemoveAll(Item);
    Button->OnClicked.Add(Item, [Item] { Item->OnClick(); });
}

void ShowAmount(UQuorlTextWidget* Text, bool bShown, int32 Amount) {
    if (!Text) return;
    // HitTestInvisible lets a click pass through the number to the button, and Collapsed also
    // gives up the space the text would take.
    Text->SetVisibility(bShown ? EVisibility::HitTestInvisible : EVisibility::Collapsed);
    if (bShown) Text->SetTextFromInt(Amount);
}

FName GetCapsuleTextKey(ECharacterCardClasses Class) {
    switch (Class) {
        case ECharacterCardClasses::Agility: return "AgilityXPCapsule";
        case ECharacterCardClasses::Magic: return "MagicXPCapsule";
        case ECharacterCardClasses::Ultrakin: return "UltrakinXPCapsule";
        case ECharacterCardClasses::Might: return "MightXPCapsule";
        case ECharacterCardClasses::Tech: return "TechXPCapsule";
        case ECharacterCardClasses::None: return "NoneXPCapsule";
        // An unknown class gives an empty name, unlike the None class, which has a text of its
        // own. The caller then leaves its label alone.
        default: return {};
    }
}

}  // namespace

// ---- Consumable card

void UXPCard::SetData(UItemData* itemData) {
    // An item of another type becomes null here. FillOut reads mData unchecked, so it must not run
    // without a card.
    mData = Cast<UXPCardData>(itemData);
    Refresh();
}

UItemData* UXPCard::GetData() const {
    return mData;
}

void UXPCard::NativeConstruct() {
    Super::NativeConstruct();
    BindOnce(mBtn, this);
}

void UXPCard::FillOut() {
    const UUIAssetManager& Assets = *UTalvornGameInstance::Get()->GetUIAssetMgr();
    UMaterialInterface* Frame = Assets.GetXPCardMaterial(mData->AmountType);
    if (mXPBackground) mXPBackground->SetBrushFromMaterial(Frame);
    if (mXPImage) {
        mXPImage->SetBrushFromMaterial(Frame);
        // The icon is set on the image's own material instance, after the frame has been assigned,
        // so cards that share a frame material can carry different icons.
        if (UMaterialInstanceDynamic* Face = mXPImage->GetDynamicMaterial()) {
            Face->SetTextureParameterValue("Icon", Assets.GetXPClassImage(mData->CharacterClass));
        }
    }
    SetDenomination(EnumIndex(mData->AmountType));
    // A quantity of -1 means there is none to show; 0 is still displayed.
    ShowAmount(mQtyTxt, mData->bShowQuantity && mData->Quantity != -1, mData->Quantity);
}

void UXPCard::OnClick() {
    OnXPCardClickedCallback.ExecuteIfBound(this);
}

// ---- Account experience

void UPlayerXPCard::SetData(UItemData* itemData) {
    mData = Cast<UPlayerXPCardData>(itemData);
    Refresh();
}

UItemData* UPlayerXPCard::GetData() const {
    return mData;
}

void UPlayerXPCard::NativeConstruct() {
    Super::NativeConstruct();
    BindOnce(mBtn, this);
}

void UPlayerXPCard::FillOut() {
    ShowAmount(mQtyTxt, mData->Amount != -1, mData->Amount);
}

void UPlayerXPCard::OnClick() {
    OnItemClickedCallback.ExecuteIfBound(this);
}

// ---- Bare consumable

void UXPConsumableBase::SetData(UItemData* itemData) {
    mData = Cast<UXPCardData>(itemData);
}

UItemData* UXPConsumableBase::GetData() const {
    return mData;
}

// ---- Selectable consumable

void UXPConsumableContainer::SetData(UItemData* itemData) {
    mData = Cast<UXPConsumableContainerData>(itemData);
    Refresh();
}

UItemData* UXPConsumableContainer::GetData() const {
    return mData;
}

void UXPConsumableContainer::NativeConstruct() {
    if (mHighlightState) mHighlightState->SetVisibility(EVisibility::Hidden);
    BindOnce(mButton, this);
    // The inner card has a button of its own. Making it invisible to hits sends the click to
    // mButton, which selects the container.
    if (mXPCard) mXPCard->SetVisibility(EVisibility::HitTestInvisible);
    Super::NativeConstruct();
}

void UXPConsumableContainer::FillOut() {
    const UXPCardData* Card = mData->cardData;
    if (mXPCard) mXPCard->SetData(mData->cardData);
    // With no card or no known class the label keeps the text it had.
    if (const FName Key = Card ? GetCapsuleTextKey(Card->CharacterClass) : FName(); mClassName && !Key.IsNone()) {
        mClassName->SetText(GetGameText("General", Key));
    }
    if (mLevelName) mLevelName->SetVisibility(EVisibility::Collapsed);
    ShowSelection();
}

void UXPConsumableContainer::ShowSelection() {
    if (mCheckBox) mCheckBox->SetIsChecked(mData->IsSelected);
    if (mHighlightState) {
        // The check box follows the selection in any case; the highlight also needs
        // bShouldShowHighlightState.
        const bool bLit = bShouldShowHighlightState && mData->IsSelected;
        mHighlightState->SetVisibility(bLit ? EVisibility::SelfHitTestInvisible : EVisibility::Hidden);
    }
}

void UXPConsumableContainer::OnClick() {
    if (!mData) return;
    // The choice is flipped in the data before the callback runs, so a listener reads the new
    // state there.
    mData->IsSelected = !mData->IsSelected;
    ShowSelection();
    OnItemClickedCallback.ExecuteIfBound(this);
}

// ---- List entry

void UXPConsumableEntry::NativeConstruct() {
    // The layout's own Construct event is not wanted here.
    if (mButton) mButton->OnClicked.Add(this, &ThisClass::OnBtnClicked);
    FillOut();
}

void UXPConsumableEntry::SetData(UXPConsumableEntryData* data) {
    mData = data;
    // Without a container the data is just stored, and NativeConstruct does the filling later.
    if (GetContainer()) FillOut();
}

void UXPConsumableEntry::FillOut() {
    const UXPCardData* Card = mData ? mData->XPCardData.Get() : nullptr;
    // An entry without a card returns early and keeps whatever its widgets showed before.
    if (!Card) return;
    if (mSizeRating) mSizeRating->SetStars(EnumIndex(Card->AmountType), true);
    if (mAmountText) mAmountText->SetTextFromInt(Card->XPAmount);
    if (mXPCard) mXPCard->SetData(mData->XPCardData);
}

void UXPConsumableEntry::OnBtnClicked() {
    // The box is flipped first, so a listener that asks IsChecked gets the new answer.
    if (mCheckBox) mCheckBox->SetIsChecked(!mCheckBox->IsChecked());
    OnEntryClickedCallback.ExecuteIfBound(this);
}

int32 UXPConsumableEntry::GetPotentialXP() const {
    // The amount is reported whether or not the entry is ticked; a caller that sums a selection
    // has to ask IsChecked as well.
    return mData && mData->XPCardData ? mData->XPCardData->XPAmount : 0;
}

bool UXPConsumableEntry::IsChecked() const {
    return mCheckBox && mCheckBox->IsChecked();
}

REFLECT(UXPCard) {
    FIELDS(mXPImage, mXPBackground, mQtyTxt, mData, OnXPCardClickedCallback);
}

REFLECT(UPlayerXPCard) {
    FIELDS(mQtyTxt, mData);
}

REFLECT(UXPConsumableBase) {
    FIELDS(mData, mXPImage);
}

REFLECT(UXPConsumableContainer) {
    FIELDS(bShouldShowHighlightState, mData, mXPCard, mCheckBox, mHighlightState, mButton, mClassName, mLevelName);
}

REFLECT(UXPConsumableEntry) {
    FIELDS(mXPCard, mButton, mCheckBox, mAmountText, mSizeRating, mData, OnEntryClickedCallback);
    FUNCTIONS(SetData, FillOut, GetData, OnBtnClicked, GetPotentialXP, IsChecked);
}
