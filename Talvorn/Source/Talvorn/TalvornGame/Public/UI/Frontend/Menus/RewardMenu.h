#pragma once

#include <deque>

#include "Catalogue/ItemData.h"
#include "UI/Framework/MenuBase.h"

class AStoreLevelScriptActor;
class UCommonButton;
class UCommonButtonWithPriceTag;
class UMenuButton;
class UPrice;
class URewardMenuCharacterInfoPanel;
class UUniformGridPanel;
class UWidgetSwitcher;
struct FStorePurchaseData;

/// What a purchase, or a claim, hands to the reward menu.
class URewardMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(URewardMenuCachedState, UMenuCachedState)
public:
    /// Before a purchase: whom the player owns now.
    void RememberOwnedCharacters(const UTalvornGameInstance& Game);

    /// The chest or special offer to open; null when there is none.
    TObjectPtr<UItemData> ChestItemData;
    bool bRePurchaseEnabled = false;
    /// Opens the multiple chest, and buys in bulk again.
    bool bItemWasBulkPurchased = false;
    /// In the order that the reply gave them.
    std::vector<TObjectPtr<UItemData>> ItemDataArr;
    /// When set, Finish goes back to it.
    EMenuType MenuToTransitionTo = EMenuType::EMT_None;
    bool bResultOfSimulatedBattle = false;
    /// A revealed character whose name is here is a duplicate.
    std::vector<FName> OwnedCharactersPriorToPurchase;
};

/// Shows what was won: the chest opens in the store's scene, each new character steps out in turn, and a panel lists
/// the rest. From there the player finishes, or buys the same chest again. Without the store's scene it goes
/// straight to the panel.
class URewardMenu : public UMenuBase {
    DECLARE_CLASS(URewardMenu, UMenuBase)
public:
    static constexpr const char* RewardsGate = "THE REWARDS ANIM";

    void OnSkipChestSequenceClicked(UMenuButton* btn);
    void OnContinueClicked(UMenuButton* btn);
    void OnRewardPanelFinishClicked(UMenuButton* btn);
    void OnRewardPanelBuyAgainClicked(UMenuButton* btn);
    void OnChestOpeningSequenceComplete();
    void OnCharacterRewardSequenceComplete();
    void ClearRewardBox();

    SCRIPT_EVENT(SetRewardsAreFromSimluatedBattle, void(bool wasSimulated));

    TObjectPtr<UWidgetSwitcher> mPanelSwitcher;
    TObjectPtr<UWidget> mChestOpeningPanel, mCharacterPanel, mRewardPanel;
    TObjectPtr<UUniformGridPanel> mSingleRowRewardBox, mDoubleRowRewardBox;
    TObjectPtr<UWidgetSwitcher> mButtonPanelSwitcher;
    TObjectPtr<UWidget> mSkipButtonPanel, mContinueButtonPanel, mFinishButtonPanel;
    TObjectPtr<UCommonButton> mSkipBtn, mFinishBtn, mContinueBtn;
    TObjectPtr<URewardMenuCharacterInfoPanel> mCharcterInfo;
    TObjectPtr<UCommonButtonWithPriceTag> mBuyAgainBtn;
    int32 mRewardItemsPerRow = 5;
    TObjectPtr<AStoreLevelScriptActor> StoreLevelScriptActor;

protected:
    void NativeConstruct() override;
    void InitMenu(EMenuType Type, UMenuCachedState* State) override { Super::InitMenu(Type, State); }
    void OnTutorialStateChanged(EMenuType TargetMenu) override;
    void BeginBuildOff() override;
    virtual void OnTutorialProgressChanged();

private:
    URewardMenuCachedState& GetState() const;
    /// Of the chest's store item, bulk or single as it was bought; null when there is none.
    UPrice* GetRepurchasePrice() const;
    void ListenForChestOpened();
    void StopListeningForChestOpened();
    void BeginCharacterReveal();
    void ShowNextCharacter();
    void ShowRewardPanel();
    void FillCharacterInfo(const UCharacterCardData& Card, bool bDuplicate);
    void BeginRepurchase();
    void OnRepurchaseComplete(bool bSuccess, const FStorePurchaseData& Purchase);

    std::deque<TObjectPtr<UCharacterCardData>> CharacterRewardQueue;
    FDelegateHandle TutorialListenerHandle;
    FDelegateHandle ChestOpenedHandle;
    FDelegateHandle CharacterShownHandle;
};
