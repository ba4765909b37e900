/*
 * Wraps character cards for editing a team: a slot that may stand empty and is touched as a whole,
 * and a roster entry that pairs a card with an upgrade button. Both keep data that comes early and
 * show it once constructed. Clicks on a slot or card go out through callbacks, while the upgrade
 * button opens its menu directly.
 */
#include "UI/Frontend/Components/CharacterSlot.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/CharacterCard.h"
#include "UI/Frontend/Menus/UpgradeMenu.h"

// ---- Team slot

void UCharacterSlot::NativeConstruct() {
    // The slot's button reports the slot, not an item.
    if (mBtn) mBtn->OnClicked.Add(this, &UCharacterSlot::OnSlotClicked);
    // Naming UUserWidget instead of Super skips the NativeConstruct of any class in between, and
    // with it any button binding made there.
    UUserWidget::NativeConstruct();
    FillOutSlot();
}

// Null, or data that is no character card, empties the slot.
void UCharacterSlot::SetData(UItemData* itemData) {
    mData = Cast<UCharacterCardData>(itemData);
    if (IsLive()) FillOutSlot();
}

UItemData* UCharacterSlot::GetData() const {
    return mData;
}

void UCharacterSlot::FillOutSlot() {
    if (mEmptySlotElements)
        mEmptySlotElements->SetVisibility(mData ? EVisibility::Hidden : EVisibility::HitTestInvisible);
    if (!mCard) return;
    // Has to come before the visibility is set below, because the card's SetData also shows or
    // hides the card and could undo it.
    mCard->SetData(mData);
    // The slot takes the touches, not the card's own button.
    mCard->SetVisibility(mData ? EVisibility::HitTestInvisible : EVisibility::Hidden);
}

void UCharacterSlot::OnSlotClicked() {
    OnSlotClickedCallback.ExecuteIfBound(this);
    HandleTutorialNotify();
}

// ---- Roster entry

void UEditTeamCharacterContainer::NativeConstruct() {
    if (mUpgradeBtn) mUpgradeBtn->OnClicked.Add(this, &UEditTeamCharacterContainer::OnUpgradeClicked);
    if (mCard) {
        // Reads mData at the time of the click, so this one binding also serves data set later.
        mCard->OnItemClickedCallback = {this, [this](UItemBase*) { OnCardClickedCallback.ExecuteIfBound(mData); }};
    }
    UUserWidget::NativeConstruct();
    FillOutEntry();
}

void UEditTeamCharacterContainer::SetData(UItemData* itemData) {
    mData = Cast<UCharacterCardData>(itemData);
    if (IsLive()) FillOutEntry();
}

UItemData* UEditTeamCharacterContainer::GetData() const {
    return mData;
}

// Null data leaves the entry as it was, whereas a team slot would turn empty.
void UEditTeamCharacterContainer::FillOutEntry() {
    if (!mData) return;
    if (mCard) mCard->SetData(mData);
    // Until the upgrade menu exists its button stays off, as a tile of a missing menu does.
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const bool bUpgradable = Game && Game->GetMenuMgr()->HasMenu(EMenuType::EMT_UpgradeMenu);
    if (mUpgradeBtn) mUpgradeBtn->SetIsEnabled(!mData->RemoteMissionData && bUpgradable);
}

void UEditTeamCharacterContainer::OnUpgradeClicked() {
    PlayUISound(ButtonSoundCue);
    if (!mData) return;
    // The state carries just the character's name and whether it is owned, not the card data
    // itself.
    auto* State = NewObject<UUpgradeMenuCachedState>();
    State->CharID = mData->Name;
    State->IsOwned = mData->IsOwned();
    UTalvornGameInstance::Get()->GetMenuMgr()->TransitionToMenuWithState(EMenuType::EMT_UpgradeMenu, State, true);
}

REFLECT(UCharacterSlot) {
    FIELDS(mCard, mEmptySlotElements, mData);
    FUNCTIONS(OnSlotClicked, SetData, GetCard);
}

REFLECT(UEditTeamCharacterContainer) {
    FIELDS(ButtonSoundCue, mCard, mUpgradeBtn, mData);
    FUNCTIONS(OnUpgradeClicked, SetData, GetCard);
}
