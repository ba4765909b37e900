/*
 * Shows a widget for each character reward whose card can be found, and tells its listener once
 * the player confirms. OnRewardsDelivered keeps the list before it reports the menu data ready,
 * and PostAddedToViewport builds the widgets from it. SetReferences must have named the box by
 * then, or none are added.
 */
#include "UI/Frontend/Popups/RewardPopup.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/Rewards.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"

REFLECT(URewardPopupCachedState) {
    FIELD(RewardName);
}
REFLECT(URewardPopup) {
    FIELDS(RewardBox);
    FUNCTIONS(SetReferences, ConfirmClick, PostAddedToViewport);
}

void URewardPopup::SetReferences(UCommonButton* confirmBtn, UPanelWidget* rewardBox) {
    if (confirmBtn) confirmBtn->OnClickedCallback = {this, [this](UMenuButton*) { ConfirmClick(); }};
    RewardBox = rewardBox;
}

void URewardPopup::LoadMenuData() {
    // The list would come to OnRewardsDelivered; no source sends it, so the popup waits.
}

void URewardPopup::OnRewardsDelivered(bool bSuccess, const std::vector<TObjectPtr<UReward>>& Rewards) {
    if (bSuccess) mData = Rewards;
    OnMenuDataReady(bSuccess);
}

void URewardPopup::PostAddedToViewport() {
    UTalvornGameInstance* Game = GetTalvornGameInstance();
    if (RewardBox && Game) {
        for (const UReward* Reward : mData) {
            // A reward of another kind fails this cast and gets no card, so of three rewards with
            // one character among them, one is shown.
            const auto* Character = Cast<UReward_Character>(Reward);
            UCharacterCardData* Card =
                Character ? Game->m_CharacterLibrary->GetCharacterCardData(Character->CharacterName, GetPlayerProfile())
                          : nullptr;
            if (UItemBase* Widget = Card ? GetUIAssetManager()->CreateItemWidget(Card, this) : nullptr)
                RewardBox->AddChild(Widget);
        }
    }
    Super::PostAddedToViewport();
}

void URewardPopup::ConfirmClick() {
    // The listener runs after the closing, from a copy that does not depend on the popup.
    const FSimpleDelegate Confirmed = OnConfirmed;
    CloseMenu();
    Confirmed.ExecuteIfBound();
}
