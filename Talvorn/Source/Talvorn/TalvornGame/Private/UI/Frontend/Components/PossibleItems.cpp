/*
 * Builds lists of possible items, where a line has a text and may highlight the gear slots it
 * applies to, and a similar descriptor for a character's gear. The list category stores its title
 * and items first and builds the line widgets once it sits in a container, so its setters may be
 * called before or after construction. A rebuild throws away the old lines and creates new ones.
 * Missing images and texts are skipped, so a widget layout may leave some of them out.
 */
#include "UI/Frontend/Components/PossibleItems.h"

#include "UI/Frontend/Components/PanelData.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Panels.h"

namespace {

// Maps a slot to one of five images, or to null for a slot without a picture. The images share one
// type, so a call that mixes up their order still compiles; both callers pass head, torso, legs,
// arms, equipment.
UImage* PickSlotImage(EGearSlotType Slot, UImage* Head, UImage* Torso, UImage* Legs, UImage* Arms, UImage* Equipment) {
    switch (Slot) {
        case EGearSlotType::Head: return Head;
        case EGearSlotType::Torso: return Torso;
        case EGearSlotType::Legs: return Legs;
        case EGearSlotType::Arms: return Arms;
        case EGearSlotType::Equipment: return Equipment;
        default: return nullptr;
    }
}

// Accepts null, which is what PickSlotImage returns for an unknown slot.
void Light(UImage* Image, const FLinearColor& Color) {
    if (Image) Image->SetColorAndOpacity(Color);
}

}  // namespace

// ---- Gear of a character

UImage* UPossibleGearDescriptor::GetSlotImage(EGearSlotType slot) const {
    return PickSlotImage(slot, mHeadImg, mTorsoImg, mLegsImg, mArmsImg, mEquipmentImg);
}

// Can be called once per slot to light several. It has no counterpart that restores the old
// colour.
void UPossibleGearDescriptor::SetGearEnabled(EGearSlotType slot) {
    Light(GetSlotImage(slot), mHighlightColor);
}

void UPossibleGearDescriptor::SetCharacterNameText(const FText& text) {
    if (mCharacterTxt) mCharacterTxt->SetText(text);
}

// ---- A line

void UPossibleItemDescriptor::NativeConstruct() {
    Super::NativeConstruct();
    // The icons stay hidden until SetGearEnabled is called, so a line without gear slots shows
    // just its text.
    if (mGearContainer) mGearContainer->SetVisibility(EVisibility::Hidden);
}

// Reveals the whole icon row and highlights one slot in it; the other icons keep their normal
// colour. If NativeConstruct ran after this, it would hide the row again.
void UPossibleItemDescriptor::SetGearEnabled(EGearSlotType slot) {
    if (mGearContainer) mGearContainer->SetVisibility(EVisibility::HitTestInvisible);
    Light(PickSlotImage(slot, mHeadImg, mTorsoImg, mLegsImg, mArmsImg, mEquipmentImg), mHighlightColor);
}

void UPossibleItemDescriptor::SetText(const FText& text) {
    if (mText) mText->SetText(text);
}

// ---- The list

void UItemTextListCategory::SynchronizeProperties() {
    Super::SynchronizeProperties();
    if (mCategoryTextWidget) mCategoryTextWidget->SetText(mCategoryText);
}

void UItemTextListCategory::NativeConstruct() {
    Super::NativeConstruct();
    // Catches up on items that were stored before the widget was in a container.
    if (!mItemDescriptions.empty()) Rebuild();
}

void UItemTextListCategory::SetCategoryTitle(const FText& titleTxt) {
    mCategoryText = titleTxt;
    if (mCategoryTextWidget) mCategoryTextWidget->SetText(mCategoryText);
}

void UItemTextListCategory::SetItemDescriptions(const std::vector<TObjectPtr<UPossibleItemData>>& items) {
    mItemDescriptions = items;
    // Outside a container the items are just kept, and NativeConstruct builds them later.
    if (GetContainer()) Rebuild();
}

void UItemTextListCategory::Rebuild() {
    if (!mTextContainer) return;
    const TSubclassOf<UUserWidget> LineClass = mPossibleItemWidgetBlueprintAssetPtr.LoadSynchronous();
    // Clearing first keeps a repeated rebuild from appending the same lines again.
    mTextContainer->ClearChildren();
    for (const UPossibleItemData* Item : mItemDescriptions) {
        auto* Line = Item ? CreateWidget<UPossibleItemDescriptor>(this, LineClass) : nullptr;
        // A null item, or a line that could not be created, is left out together with its gap, so
        // no empty space appears.
        if (!Line) continue;
        mTextContainer->AddChild(Line);
        Line->SetText(Item->Text);
        for (EGearSlotType Slot : Item->GearSlots) Line->SetGearEnabled(Slot);
        // The gap follows each line, the last one included: three items give six children in the
        // container.
        auto* Gap = NewObject<USpacer>(mTextContainer);
        Gap->Width = mPaddingBetweenBtns;
        mTextContainer->AddChild(Gap);
    }
}

REFLECT(UPossibleGearDescriptor) {
    FIELDS(mHeadImg, mTorsoImg, mArmsImg, mEquipmentImg, mLegsImg, mCharacterTxt, mHighlightColor);
    FUNCTIONS(SetGearEnabled, SetCharacterNameText);
}

REFLECT(UPossibleItemDescriptor) {
    FIELDS(mGearContainer, mHeadImg, mTorsoImg, mArmsImg, mEquipmentImg, mLegsImg, mText, mHighlightColor);
    FUNCTIONS(SetGearEnabled, SetText);
}

REFLECT(UItemTextListCategory) {
    FIELDS(mCategoryTextWidget, mCategoryText, mTextContainer, mItemDescriptions, mPossibleItemWidgetBlueprintAssetPtr,
           mPaddingBetweenBtns);
    FUNCTIONS(SetItemDescriptions, SetCategoryTitle);
}
