/*
 * Shows the player's characters as a grid of cards, two rows deep, and opens the upgrade menu for
 * a clicked card. The data has to be loaded before the menu is constructed, because the sort panel
 * takes its source list from it. From then on the panel decides the order and the filter, and its
 * callback rebuilds the grid. A rebuild also looks for the card that the running tutorial points
 * at and marks it.
 */
#include "UI/Frontend/Menus/CollectionMenu.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "OnlineData/CollectionMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "Progression/MenuTutorials.h"
#include "Progression/TutorialManager.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/SortPanel.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Frontend/Menus/UpgradeMenu.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"

// Cells fill downwards first, then to the right. With 5 characters there are (5 + 1) / 2 = 3
// columns, and index 3 lands in row 1, column 1. An index below CollectionSize never wraps; the
// remainder is skipped for an empty collection, where it would divide by zero.
std::pair<int32, int32> UCollectionMenu::GetCardCell(int32 Index, int32 CollectionSize) {
    constexpr int32 Rows = 2;
    const int32 Columns = (CollectionSize + 1) / Rows;
    return {Index % Rows, Columns == 0 ? Index / Rows : (Index / Rows) % Columns};
}

void UCollectionMenu::LoadMenuData() {
    GetOnlineGameData()->GetCollectionMenuData({this, [this](bool bSuccess, UCollectionMenuData* Data) {
                                                    if (bSuccess) mCollectionMenuData = Data;
                                                    // A success without data is reported as a failure,
                                                    // since NativeConstruct reads straight through the
                                                    // stored pointer.
                                                    OnMenuDataReady(bSuccess && Data);
                                                }});
}

void UCollectionMenu::NativeConstruct() {
    Super::NativeConstruct();
    mSortPanel->SetSourceCharacterList(mCollectionMenuData->CharacterCollection);
    mSortPanel->OnSortedListChangedCallback = {this, &UCollectionMenu::LayOutCards};
    mSortAndFilterBtn->OnClickedCallback = {this, [this](UMenuButton*) { mSortPanel->OpenDrawer(); }};
    LayOutCards(mSortPanel->GetSortedFilteredList());
    PostAddedToViewport();
}

void UCollectionMenu::LayOutCards(const std::vector<TObjectPtr<UCharacterCardData>>& Cards) {
    mSortAndFilterBtn->SetSortAndFilterState(mSortPanel->IsAscending(), mSortPanel->GetCurSortType(),
                                             mSortPanel->GetActiveClassFilters());
    mCardBox->ClearChildren();
    // The column count follows the whole collection, not the filtered cards: 3 cards shown out of
    // 10 are still placed for (10 + 1) / 2 = 5 columns.
    const int32 CollectionSize = static_cast<int32>(mCollectionMenuData->CharacterCollection.size());
    for (int32 Index = 0; Index < std::ssize(Cards); ++Index) {
        UItemBase* Card = GetUIAssetManager()->CreateItemWidget(Cards[Index], this);
        // The index moves on all the same, so a card without a widget leaves its cell empty.
        if (!Card) continue;
        Card->OnItemClickedCallback = {this, &UCollectionMenu::OnCardClicked};
        Card->SetMenu(this);
        const auto [Row, Column] = GetCardCell(Index, CollectionSize);
        mCardBox->AddChildToGrid(Card, Row, Column);
    }
    RefreshTutorialMarks();
}

void UCollectionMenu::OnCardClicked(UItemBase* Card) {
    const auto* Data = Cast<UCharacterCardData>(Card ? Card->GetData() : nullptr);
    if (!Data) return;
    auto* State = NewObject<UUpgradeMenuCachedState>();
    State->CharID = Data->Name;
    // A character the player lacks has no stars yet, and its card opens the upgrade menu too.
    State->IsOwned = Data->StarRating > 0;
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_UpgradeMenu, State, true);
}

// ---- Tutorials

void UCollectionMenu::RefreshTutorialMarks() {
    for (UWidget* Child : mCardBox->GetAllChildren()) {
        auto* Card = Cast<UItemBase>(Child);
        if (!Card) continue;
        Card->SetTutorialCTAState(false);
        // The search ends at the first wanted card, so one pass marks at most one.
        if (IsWantedByTutorial(*Card)) return Card->SetTutorialCTAState(true);
    }
}

// Tells whether the card suits the current tutorial and, for the two shard lessons, also sets its
// button type. Unlocking wants an unowned character with full shards; promoting wants an owned one
// with full shards and a star rating below the maximum. 30 shards out of 30 count as full.
bool UCollectionMenu::IsWantedByTutorial(UItemBase& Card) const {
    const auto* Data = Cast<UCharacterCardData>(Card.GetData());
    if (!Data || !GetTutorialManager() || !GetTutorialManager()->GetCurrentTutorial()) return false;

    const bool bFullShards = Data->Shards >= Data->ShardsToNextStar;
    const int32 MaxStars =
        GetTalvornGameInstance()->m_CharacterLibrary->GetCharacterGlobalData().MaxCharacterCardStarRating;
    switch (GetTutorialManager()->GetCurrentTutorialType()) {
        case ETutorialType::UnlockCharacterFromShards:
            if (Data->IsOwned() || !bFullShards) return false;
            break;
        case ETutorialType::PromoteCharacterStarRating:
            if (!Data->IsOwned() || !bFullShards || Data->StarRating >= MaxStars) return false;
            break;
        case ETutorialType::EquipGear: {
            // The card of the character the chosen piece is made for; it keeps its own button type.
            const auto* Gear = Cast<UEquipGearTutorialData>(GetTutorialManager()->GetCurrentTutorialData());
            return Gear && Data->Name == Gear->CharacterName;
        }
        default: return false;
    }
    Card.SetTutorialButtonType(ETutorialButtonType::Collection_CharacterCardFullShard);
    return true;
}

void UCollectionMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    using enum EMenuType;
    if (UPersistentMenu* TopBar = GetMenuManager()->GetPersistentMenu()) {
        TopBar->SetHomeButtonTutorialCTAState(false);
        // The home button is marked when the tutorial leads elsewhere. The upgrade menu is left
        // out because a card here opens it.
        TopBar->SetHomeButtonTutorialCTAState(TargetMenu != EMT_None && TargetMenu != EMT_CollectionMenu &&
                                              TargetMenu != EMT_UpgradeMenu);
    }
}

REFLECT(UCollectionMenu) {
    FIELDS(mSortPanel, mSortAndFilterBtn, mCollectionMenuData, mCardBox);
}
