/*
 * Plays the opening of a purchase: the chest first, then its characters one by one, then a grid
 * with the other rewards. StoreLevelScriptActor stages the chest and the characters, and its
 * completion events move the menu from step to step together with the Skip, Continue and Finish
 * buttons; where the actor or its chest is missing, that step is passed over. What was bought
 * lives in the cached state, and Buy Again replaces it there and runs the same path again.
 * RewardsGate is raised while the rewards are revealed and lowered when Finish appears.
 */
#include "UI/Frontend/Menus/RewardMenu.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Core/Strings.h"
#include "Profile/PlayerProfile.h"
#include "Progression/TutorialManager.h"
#include "Store/StoreItemLibrary.h"
#include "Store/StoreReplies.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/PanelData.h"
#include "UI/Frontend/Components/RewardMenuCharacterInfoPanel.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Panels.h"
#include "UI/Scene/FrontendGameMode.h"
#include "UI/Scene/StoreLevelScriptActor.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Services/UIUtilities.h"
#include "World/Visual/Material.h"
#include "World/World.h"

#include <algorithm>

// The state serves more than one purchase: a repurchase overwrites ItemDataArr and
// OwnedCharactersPriorToPurchase in place, while ChestItemData and bItemWasBulkPurchased stay, so
// that the same thing can be bought again.
REFLECT(URewardMenuCachedState) {
    FIELDS(ChestItemData, bRePurchaseEnabled, bItemWasBulkPurchased, ItemDataArr, MenuToTransitionTo,
           bResultOfSimulatedBattle, OwnedCharactersPriorToPurchase);
}

REFLECT(URewardMenu) {
    FIELDS(mPanelSwitcher, mChestOpeningPanel, mCharacterPanel, mRewardPanel, mSingleRowRewardBox, mDoubleRowRewardBox,
           mButtonPanelSwitcher, mSkipButtonPanel, mContinueButtonPanel, mFinishButtonPanel, mSkipBtn, mFinishBtn,
           mContinueBtn, mCharcterInfo, mBuyAgainBtn, mRewardItemsPerRow, StoreLevelScriptActor);
    FUNCTIONS(OnSkipChestSequenceClicked, OnContinueClicked, OnRewardPanelFinishClicked, OnRewardPanelBuyAgainClicked,
              OnChestOpeningSequenceComplete, OnCharacterRewardSequenceComplete, ClearRewardBox);
}

namespace {

constexpr const char* ClickAnimGate = "CLICK ANIM";
constexpr const char* PurchasingGate = "Purchasing Item";
constexpr const char* TutorialGate = "Waiting for tutorial progress download";

bool IsChest(const UItemData* Item) {
    return Cast<UChestData>(Item) || Cast<USpecialOfferData>(Item);
}

}  // namespace

// Has to run before the purchase is sent. Afterwards the new characters could already be in the
// profile, and would then be taken for duplicates. Names are stored because ShowNextCharacter
// compares by name.
void URewardMenuCachedState::RememberOwnedCharacters(const UTalvornGameInstance& Game) {
    OwnedCharactersPriorToPurchase.clear();
    for (const UCharacterCardData* Card :
         Game.m_CharacterLibrary->GetCharacterCardDataList(Game.GetPlayerProfile(), {}, true, false)) {
        if (Card) OwnedCharactersPriorToPurchase.push_back(Card->Name);
    }
}

// Makes the state on first use if it is missing or of another type, hence the const_cast. The
// reference is therefore valid for every caller, and later calls get the same object.
URewardMenuCachedState& URewardMenu::GetState() const {
    // A menu opened without a state shows nothing, and can be finished.
    if (!Cast<URewardMenuCachedState>(mMenuCachedState)) {
        const_cast<URewardMenu*>(this)->mMenuCachedState = NewObject<URewardMenuCachedState>();
    }
    return *Cast<URewardMenuCachedState>(mMenuCachedState);
}

// Null means that nothing can be bought again, for want of a chest or of a store item behind it.
// NativeConstruct then hides the button and the click handler gives up. A bulk purchase is
// repeated at the bulk price.
UPrice* URewardMenu::GetRepurchasePrice() const {
    const UItemData* Chest = GetState().ChestItemData;
    UStoreItemData* Item = Chest ? Chest->StoreItemData.Get() : nullptr;
    if (!Item) return nullptr;
    return GetState().bItemWasBulkPurchased ? Item->GetBulkPrice() : Item->Price.Get();
}

void URewardMenu::NativeConstruct() {
    Super::NativeConstruct();
    UMenuManager* Menus = GetMenuManager();
    // Both broadcasts have a counterpart: visibility is restored in BeginBuildOff, and RewardsGate
    // is lowered once the Finish button is shown.
    Menus->BroadcastVisibilityEvent(false);
    Menus->BroadcastInputGate(true, RewardsGate);

    mSkipBtn->OnClickedCallback = {this, &URewardMenu::OnSkipChestSequenceClicked};
    mContinueBtn->OnClickedCallback = {this, &URewardMenu::OnContinueClicked};
    mFinishBtn->OnClickedCallback = {this, &URewardMenu::OnRewardPanelFinishClicked};
    mBuyAgainBtn->OnClickedCallback = {this, &URewardMenu::OnRewardPanelBuyAgainClicked};
    mPanelSwitcher->SetActiveWidget(mChestOpeningPanel);
    mButtonPanelSwitcher->SetActiveWidget(mSkipButtonPanel);

    if (const AFrontendGameMode* Frontend = AFrontendGameMode::Get(this)) {
        StoreLevelScriptActor = Frontend->GetStoreLevelScriptActor();
    }
    const URewardMenuCachedState& State = GetState();
    // Without a chest standing in the scene there is nothing to open, and the reveal starts at once.
    if (IsChest(State.ChestItemData) && StoreLevelScriptActor && StoreLevelScriptActor->Chest) {
        StoreLevelScriptActor->BeginChestOpeningSequence(State.bItemWasBulkPurchased);
        ListenForChestOpened();
        StoreLevelScriptActor->MoveToChestViewerCamera(State.bItemWasBulkPurchased, false);
    } else {
        BeginCharacterReveal();
    }

    UPrice* Price = State.bRePurchaseEnabled ? GetRepurchasePrice() : nullptr;
    if (Price) {
        mBuyAgainBtn->SetPriceTagData(Price);
    } else {
        mBuyAgainBtn->SetVisibility(EVisibility::Hidden);
    }
    SetRewardsAreFromSimluatedBattle(State.bResultOfSimulatedBattle);
    TutorialListenerHandle = GetTutorialManager()->AddTutorialListener({this, &URewardMenu::OnTutorialProgressChanged});
    PostAddedToViewport();
}

// The old binding is removed first, so a repurchase does not add a second one, which would start
// the reveal twice for one chest.
void URewardMenu::ListenForChestOpened() {
    StopListeningForChestOpened();
    ChestOpenedHandle =
        StoreLevelScriptActor->OnChestOpeningSequenceComplete.Add(this, &URewardMenu::OnChestOpeningSequenceComplete);
}

void URewardMenu::StopListeningForChestOpened() {
    if (StoreLevelScriptActor) StoreLevelScriptActor->OnChestOpeningSequenceComplete.Remove(ChestOpenedHandle);
    ChestOpenedHandle = {};
}

void URewardMenu::OnChestOpeningSequenceComplete() {
    // A tap on Skip is under way: its click goes on from here, once.
    const auto& Gates = GetInputGates();
    // The binding is left in place on this path, because the click ends in
    // OnSkipChestSequenceClicked, which removes it and starts the reveal. Going on from here as
    // well would start it twice.
    if (std::ranges::any_of(Gates, [](const FString& Gate) { return EqualsIgnoreCase(Gate, ClickAnimGate); })) {
        mSkipBtn->PlayClickAnimFromEnd();
        return;
    }
    StopListeningForChestOpened();
    BeginCharacterReveal();
}

void URewardMenu::OnSkipChestSequenceClicked(UMenuButton*) {
    // Unbound before the sequence is ended, so an event raised by EndChestSequence could not start
    // the reveal a second time.
    StopListeningForChestOpened();
    if (StoreLevelScriptActor) StoreLevelScriptActor->EndChestSequence();
    BeginCharacterReveal();
}

// Rebuilds the queue from the state's items in their order, so it can be called again after a
// repurchase. With no characters the reward panel comes at once.
void URewardMenu::BeginCharacterReveal() {
    CharacterRewardQueue.clear();
    for (UItemData* Item : GetState().ItemDataArr) {
        if (auto* Card = Cast<UCharacterCardData>(Item)) CharacterRewardQueue.push_back(Card);
    }
    CharacterRewardQueue.empty() ? ShowRewardPanel() : ShowNextCharacter();
}

// The queue must not be empty, since front() is undefined then; callers check this first.
void URewardMenu::ShowNextCharacter() {
    URewardMenuCachedState& State = GetState();
    mPanelSwitcher->SetActiveWidget(mCharacterPanel);
    const TObjectPtr<UCharacterCardData> Card = CharacterRewardQueue.front();
    CharacterRewardQueue.pop_front();
    // Looked up before the name is added further down. The other way round, even a first copy
    // would count as a duplicate.
    const bool bDuplicate = std::ranges::find(State.OwnedCharactersPriorToPurchase, Card->Name) !=
                            State.OwnedCharactersPriorToPurchase.end();
    // Without the actor no character can be staged, so the method calls itself until the queue is
    // empty and ends at the reward panel.
    if (!StoreLevelScriptActor) {
        return CharacterRewardQueue.empty() ? ShowRewardPanel() : ShowNextCharacter();
    }

    StoreLevelScriptActor->MoveToCharacterViewerCamera();
    // Buttons and info stay hidden while the sequence runs, so Continue cannot be pressed midway.
    // OnCharacterRewardSequenceComplete shows them again.
    mButtonPanelSwitcher->SetVisibility(EVisibility::Hidden);
    mCharcterInfo->SetVisibility(EVisibility::Hidden);
    FillCharacterInfo(*Card, bDuplicate);
    // A second copy in the same purchase is a duplicate.
    if (!bDuplicate) State.OwnedCharactersPriorToPurchase.push_back(Card->Name);

    // Bound before the sequence starts, which may end at once when there is nothing to show.
    StoreLevelScriptActor->OnCharacterRewardSequenceComplete.Remove(CharacterShownHandle);
    // Each character binds afresh after the last handle is dropped. If the handles piled up, the
    // end of the third character's sequence would call the handler three times.
    CharacterShownHandle = StoreLevelScriptActor->OnCharacterRewardSequenceComplete.Add(
        this, &URewardMenu::OnCharacterRewardSequenceComplete);
    StoreLevelScriptActor->BeginCharacterRewardSequence(Card);
}

// Gathers one card's details for the info panel. The asset legend and the class material may be
// missing, and the variant texts or the icon are then left unset. bDuplicate decides whether the
// shard reward is shown.
void URewardMenu::FillCharacterInfo(const UCharacterCardData& Card, bool bDuplicate) {
    const UTalvornGameInstance& Game = *GetTalvornGameInstance();
    const UUIAssetManager& Assets = *GetUIAssetManager();
    auto* Data = NewObject<URewardMenuCharacterInfoPanelData>();
    Data->CharacterName = Card.Name;
    Data->BaseNameText = Game.GetText("CharacterBaseNames", Card.BaseCharacterName);
    if (const UUICharacterAssetLegend* Legend = Assets.GetCharacterAssetLegend(Card.Name)) {
        Data->VariantNameText = Legend->VariantName;
        Data->SummaryText = Legend->VariantSummary;
    }
    Data->ClassNameText = Assets.GetCharacterClassText(Card.CharacterClass);
    Data->CharacterTier = Card.CharacterTier;
    Data->TierText = Assets.GetTierText(Card.CharacterTier);
    Data->ThreatValue = Card.ThreatValue;
    Data->StarRating = Card.StarRating;
    Data->ShardsToUnlock = Game.m_CharacterLibrary->GetStarShardAmount(Card.Name);
    Data->Shards = Card.Shards;
    Data->ShardsToNextStar = Card.ShardsToNextStar;
    Data->bShowShardReward = bDuplicate;
    if (UMaterialInterface* Material = Assets.GetCharacterClassMaterial(Card.CharacterTier)) {
        Data->ClassIconMaterial = UMaterialInstanceDynamic::Create(Material, this);
        Data->ClassIconMaterial->SetTextureParameterValue("Icon", Assets.GetCharacterClassImage(Card.CharacterClass));
    }
    mCharcterInfo->SetData(Data);
}

// Decides whether the reveal ends here. Finish needs an empty queue and a purchase of characters
// alone: two characters give Continue, then Finish. One character with shards gives Continue,
// which leads to the reward panel.
void URewardMenu::OnCharacterRewardSequenceComplete() {
    mButtonPanelSwitcher->SetVisibility(EVisibility::SelfHitTestInvisible);
    const auto& Items = GetState().ItemDataArr;
    const bool bOnlyCharacters =
        std::ranges::all_of(Items, [](const UItemData* Item) { return Cast<UCharacterCardData>(Item) != nullptr; });
    if (CharacterRewardQueue.empty() && bOnlyCharacters) {
        GetMenuManager()->BroadcastInputGate(false, RewardsGate);
        mButtonPanelSwitcher->SetActiveWidget(mFinishButtonPanel);
        mCharcterInfo->SetStarRatingRaised(true);
    } else {
        mButtonPanelSwitcher->SetActiveWidget(mContinueButtonPanel);
        mCharcterInfo->SetStarRatingRaised(false);
    }
    mCharcterInfo->SetVisibility(EVisibility::SelfHitTestInvisible);
}

void URewardMenu::OnContinueClicked(UMenuButton*) {
    if (CharacterRewardQueue.empty()) return ShowRewardPanel();
    if (StoreLevelScriptActor) StoreLevelScriptActor->DestroyChestAndRewardViewer();
    ShowNextCharacter();
}

void URewardMenu::ShowRewardPanel() {
    mPanelSwitcher->SetActiveWidget(mRewardPanel);
    mButtonPanelSwitcher->SetVisibility(EVisibility::SelfHitTestInvisible);
    mButtonPanelSwitcher->SetActiveWidget(mFinishButtonPanel);
    GetMenuManager()->BroadcastInputGate(false, RewardsGate);

    // Both boxes are cleared, as an earlier purchase may have filled the one that is not used this
    // time.
    ClearRewardBox();
    auto& Items = GetState().ItemDataArr;
    // With 4 per row, a list of 4 takes the single row and a list of 5 the double one.
    UUniformGridPanel* Box = mRewardItemsPerRow < std::ssize(Items) ? mDoubleRowRewardBox : mSingleRowRewardBox;
    UIUtilities::SortCharacterCards(Items);
    int32 Placed = 0;
    for (UItemData* Item : Items) {
        if (auto* Shards = Cast<UCharacterShardData>(Item)) Shards->bShowInventoryAmt = true;
        if (!Item || Cast<UCharacterCardData>(Item)) continue;
        UItemBase* Tile = GetUIAssetManager()->CreateRewardItemWidget(Item, this);
        if (!Tile) continue;
        // Placed counts tiles, not items, so skipped items leave no gaps. With 4 per row the fifth
        // tile has Placed 4 and lands in row 1, column 0. A row length of zero or less keeps all
        // tiles in row 0 and avoids a division by zero.
        const int32 Row = mRewardItemsPerRow > 0 ? Placed / mRewardItemsPerRow : 0;
        const int32 Column = mRewardItemsPerRow > 0 ? Placed % mRewardItemsPerRow : Placed;
        Box->AddChildToGrid(Tile, Row, Column);
        ++Placed;
    }
    if (StoreLevelScriptActor) StoreLevelScriptActor->DestroyRewardViewer();
}

void URewardMenu::ClearRewardBox() {
    mSingleRowRewardBox->ClearChildren();
    mDoubleRowRewardBox->ClearChildren();
}

// The order of the checks matters: a menu named in the state wins over any tutorial, and
// FirstFight goes on to the next tutorial. UnlockCharacterFromChest is the one case that stays
// here, with input off, until OnTutorialProgressChanged sees the next step.
void URewardMenu::OnRewardPanelFinishClicked(UMenuButton*) {
    UMenuManager& Menus = *GetMenuManager();
    UTutorialManager& Tutorials = *GetTutorialManager();
    if (GetState().MenuToTransitionTo != EMenuType::EMT_None) return Menus.GoBackToMenu(GetState().MenuToTransitionTo);
    const ETutorialType Tutorial = Tutorials.GetCurrentTutorialType();
    if (Tutorial == ETutorialType::FirstFight) return Tutorials.GoToNextTutorial();
    if (Tutorial != ETutorialType::UnlockCharacterFromChest) return Menus.TransitionToPrevMenu();
    ShowLoadingScreen();
    SetInputEnabled(false, TutorialGate);
}

void URewardMenu::OnTutorialProgressChanged() {
    // After the chest comes the look round the store, and after that the third place; either starts in the store.
    const ETutorialType Tutorial = GetTutorialManager()->GetCurrentTutorialType();
    // Other changes are ignored, so a wait begun by Finish lasts until one of these two steps
    // arrives.
    if (Tutorial != ETutorialType::ViewStore && Tutorial != ETutorialType::SlotThirdCharacter) return;
    HideLoadingScreen();
    SetInputEnabled(true, TutorialGate);
    GetMenuManager()->GoBackToMenu(EMenuType::EMT_MainStoreMenu);
}

// Only turns the home button's highlight on, for the upgrade and collection menus; any other
// target leaves it as it is.
void URewardMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    if (TargetMenu != EMenuType::EMT_UpgradeMenu && TargetMenu != EMenuType::EMT_CollectionMenu) return;
    if (UPersistentMenu* Bar = GetMenuManager()->GetPersistentMenu()) Bar->SetHomeButtonTutorialCTAState(true);
}

// Offers the same purchase again, or a popup about the missing currency when the player cannot
// afford it. That second path ends here and does not lead on to BeginRepurchase.
void URewardMenu::OnRewardPanelBuyAgainClicked(UMenuButton*) {
    UPrice* Price = GetRepurchasePrice();
    if (!Price) return;
    UPopupManager& Popups = *GetPopupManager();
    if (!GetPlayerProfile()->CanAfford(Price)) {
        if (UNotEnoughCurrencyPopup* Popup = UNotEnoughCurrencyPopup::Create(Popups, Price)) {
            Popup->bPushHistoryOnCurrencyPurchase = false;
            Popups.AddPopupToQueue(Popup);
        }
        return;
    }
    auto* Popup = Popups.CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    if (!Popup) return;
    auto* Data = NewObject<UStorePopupData>();
    Data->Price = Price;
    Data->NameText = FText::FromString("PURCHASE AGAIN");
    Data->DescriptionText = FText::FromString("Purchase the same item/amount again?");
    Popup->SetStorePopupData(Data);
    Popup->OnPurchaseConfirmed.Add(this, &URewardMenu::BeginRepurchase);
    Popups.AddPopupToQueue(Popup);
}

void URewardMenu::BeginRepurchase() {
    ShowLoadingScreen();
    SetInputEnabled(false, PurchasingGate);
    URewardMenuCachedState& State = GetState();
    // Taken again so that characters gained from the last purchase now count as owned.
    State.RememberOwnedCharacters(*GetTalvornGameInstance());
    // ChestItemData is read unchecked: this runs only from a popup made with a price, and
    // GetRepurchasePrice gives one only when there is a chest.
    GetTalvornGameInstance()->m_StoreItemLibrary->BeginItemPurchase(State.ChestItemData->UniqueKey, EStoreType::Main,
                                                                    State.bItemWasBulkPurchased,
                                                                    {this, &URewardMenu::OnRepurchaseComplete});
}

void URewardMenu::OnRepurchaseComplete(bool bSuccess, const FStorePurchaseData& Purchase) {
    HideLoadingScreen();
    SetInputEnabled(true, PurchasingGate);
    // A failure leaves the panel and its items as they were, so the menu can still be finished.
    if (!bSuccess) return ShowPurchaseFailed(*GetPopupManager(), Purchase);
    URewardMenuCachedState& State = GetState();
    ClearRewardBox();
    State.ItemDataArr = Purchase.Rewards;
    // A null left in the list would count as something other than a character, and a purchase of
    // characters alone would then end in an empty reward panel.
    std::erase(State.ItemDataArr, nullptr);
    // The gate was lowered when Finish appeared, so it is raised again for the new round.
    GetMenuManager()->BroadcastInputGate(true, RewardsGate);
    mPanelSwitcher->SetActiveWidget(mChestOpeningPanel);
    mButtonPanelSwitcher->SetActiveWidget(mSkipButtonPanel);
    if (!StoreLevelScriptActor) return BeginCharacterReveal();

    StoreLevelScriptActor->DestroyChestAndRewardViewer();
    StoreLevelScriptActor->BeginFullChestSequence(State.ChestItemData, State.bItemWasBulkPurchased);
    // Tested only after the old chest is destroyed and the new sequence begun, so it is the new
    // chest that counts. Without one there is no opening to wait for.
    if (!StoreLevelScriptActor->Chest) return BeginCharacterReveal();
    ListenForChestOpened();
    StoreLevelScriptActor->MoveToChestViewerCamera(State.bItemWasBulkPurchased, false);
}

// Takes back what NativeConstruct and the reveal set up outside the menu, before Super goes on
// with closing it. The tutorial listener and both actor events are removed so that they do not
// stay bound to a menu on its way out.
void URewardMenu::BeginBuildOff() {
    GetTutorialManager()->RemoveTutorialListener(TutorialListenerHandle);
    StopListeningForChestOpened();
    if (StoreLevelScriptActor) {
        StoreLevelScriptActor->OnCharacterRewardSequenceComplete.Remove(CharacterShownHandle);
        // The whole end of the chest's sequence, not only its actors: the opening zoomed the frontend's camera in,
        // and a zoom left there would frame every later scene closer, one chest after another.
        StoreLevelScriptActor->EndChestSequence();
        if (AFrontendGameMode* Frontend = AFrontendGameMode::Get(this)) {
            Frontend->SwitchToCamera(EFrontendCameraType::Default);
        }
    }
    GetMenuManager()->BroadcastVisibilityEvent(true);
    Super::BeginBuildOff();
}
