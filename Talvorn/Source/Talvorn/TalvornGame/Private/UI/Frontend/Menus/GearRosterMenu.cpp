/*
 * Runs the screen on which spare gear is fed to one current piece to raise its level, and on which
 * that piece's random effects are rerolled. The roster reply is split into the current card and
 * the pieces on offer, which are then sorted and paged. Clicks on entries move pieces in and out
 * of mGearBreakdownDataArr, and the price, the level preview and the tile grid are all worked out
 * from that list. Feeding and rerolling share one path: a popup to confirm, a request sent with
 * input switched off, and a reply that can replace CurGearData and redraw the screen.
 */
#include "UI/Frontend/Menus/GearRosterMenu.h"

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Catalogue/ItemData.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/RosterMenuData.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/GearData.h"
#include "Store/Price.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/EffectDescription.h"
#include "UI/Frontend/Components/GearCard.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/PaginatedList.h"
#include "UI/Frontend/Components/PriceTag.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Popups/CommittedPopups.h"
#include "UI/Frontend/Popups/ModMaterialPopup.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"

#include <algorithm>

namespace {
// Each request switches input off under its own name and its reply switches it on under the same
// one, so sender and reply handler must keep using the same constant.
constexpr const char* BreakingDownGate = "Gear Breaking Down";
constexpr const char* RerollingGate = "Gear Effect Rerolling";
// Number of reroll lines drawn for a piece, however many random effects it really has.
constexpr int32 RandomEffectSlots = 3;

using FPieces = std::vector<TObjectPtr<UGearRosterContainerData>>;

// Compares the container pointers, not the GUIDs of their cards, so a piece counts as committed
// only through the very container that the roster holds.
bool IsCommitted(const FPieces& Committed, const UGearRosterContainerData* Piece) {
    return std::ranges::any_of(Committed, [Piece](const UGearRosterContainerData* Each) { return Each == Piece; });
}
}  // namespace

// ---- Loading

void UGearRosterMenu::LoadMenuData() {
    // OnMenuDataReady is not called here but in the reply handler, once the roster has been
    // filtered.
    GetOnlineGameData()->GetGearRosterMenuData({this, &UGearRosterMenu::OnGearRosterDataReceived});
}

/// Takes the current gear out of the roster, and every piece that is worn.
void UGearRosterMenu::OnGearRosterDataReceived(bool bSuccess, UGearRosterMenuData* Data) {
    if (bSuccess && Data) {
        mGearRosterMenuData = Data;
        const auto* State = Cast<UGearRosterMenuCachedState>(mMenuCachedState);
        // Without a cached state the GUID stays None, and the filter below then picks no current
        // piece.
        const FName Wanted = State ? State->GUID : FName();
        const UCharacterLibrary& Characters = *GetTalvornGameInstance()->m_CharacterLibrary;
        // Entries without a card go too. The sort, the price and the preview all read cardData
        // without a test, so they depend on this pass.
        std::erase_if(Data->GearCollection, [&](const UGearRosterContainerData* Entry) {
            const UGearCardData* Gear = Entry ? Entry->cardData.Get() : nullptr;
            if (!Gear) return true;
            // Tested before the equipped check, so that a worn piece can still be the current one.
            // The other way round it would be erased without being remembered in CurGearData.
            if (!Wanted.IsNone() && Gear->GUID == Wanted) {
                CurGearData = Entry->cardData;
                return true;
            }
            return Characters.IsGearEquipped(Gear);
        });
    }
    // A successful reply without data is reported as a failure, and mGearRosterMenuData is left as
    // it was.
    OnMenuDataReady(bSuccess && Data);
}

void UGearRosterMenu::NativeConstruct() {
    Super::NativeConstruct();
    // One price object serves the whole life of the screen: UpdateBreakdownPrice rewrites its
    // amount and the feeding popup is handed the same object. It has to exist before
    // FillOutGearList below, which reaches UpdateBreakdownPrice through RefreshCurrentGear.
    CurGearBreakdownPrice = UCurrencyPrice::Create(ECurrencyType::SoftCurrency, 0);
    if (mExecuteUpgradeBtn->mPriceTag) mExecuteUpgradeBtn->mPriceTag->SetVisibility(EVisibility::Collapsed);
    mExecuteUpgradeBtn->OnClickedCallback = {this, &UGearRosterMenu::OnExecuteUpgradeClick};
    mCancelUpgradeBtn->OnClickedCallback = {this, [this](UMenuButton*) { GetMenuManager()->TransitionToPrevMenu(); }};
    // One handler does for both directions, because it asks the list for its page instead of
    // counting up or down.
    const auto ShowPage = [this] { SetCurrentPipIndex(mScrollingPagedGearList->GetCurrentPageIndex()); };
    mScrollingPagedGearList->OnNextPageCallback = {this, ShowPage};
    mScrollingPagedGearList->OnPreviousPageCallback = {this, ShowPage};
    mGearBreakdownDataArr.clear();
    mCommittedGearGrid->ClearChildren();
    mSortOrderText->SetText(GetGameText("Sorts", "Descending"));
    // SortGear only reorders the collection. The paged list was given its own range built from it,
    // so the new order shows only once FillOutGearList hands it over again.
    mAscendingSortToggleBtn->OnToggledCallback = {this, [this](bool bAscending) {
                                                      SortGear(bAscending);
                                                      FillOutGearList();
                                                  }};
    // The sort and the toggle must start out agreeing: false means descending in both.
    SortGear(false);
    mAscendingSortToggleBtn->SetToggleState(false);
    mAscendingSortToggleBtn->UpdateVisualToggleState(false);
    FillOutGearList();
    PostAddedToViewport();
    ToRerollScreenInit();
    // Paired with the pop in BeginBuildOff; a push without its pop would leave the currency
    // display of this menu in place.
    GetMenuManager()->PushCurrencyVisibility(ECurrencyType::ModMaterial);
}

void UGearRosterMenu::BeginBuildOff() {
    Super::BeginBuildOff();
    // Takes back the currency display that NativeConstruct pushed.
    GetMenuManager()->PopCurrencyVisibility();
}

// ---- The roster

/// By level, then by the owners' names, and by their variants where those are equal.
void UGearRosterMenu::SortGear(bool bAscending) {
    // Set ahead of the early return, so the label is right even for a roster of one piece or none.
    mSortOrderText->SetText(GetGameText("Sorts", bAscending ? "Ascending" : "Descending"));
    auto& Gear = mGearRosterMenuData->GearCollection;
    if (Gear.size() < 2) return;
    const UCharacterLibrary& Characters = *GetTalvornGameInstance()->m_CharacterLibrary;
    UUIAssetManager& Assets = *GetUIAssetManager();
    // A character without an asset legend compares as empty text, so the sort needs no case of its
    // own for it.
    const auto Variant = [&](FName Character) {
        const UUICharacterAssetLegend* Legend = Assets.GetCharacterAssetLegend(Character);
        return Legend ? Legend->VariantName : FText();
    };
    // Three-way result: negative puts a first, zero means equal. Levels 5 and 8 give -1 and the
    // names are never looked at; two pieces of level 8 go on to the owners' names, and to the
    // variants if those match.
    const auto CompareGear = [&](const UGearRosterContainerData* a, const UGearRosterContainerData* b) {
        const UGearCardData &A = *a->cardData, &B = *b->cardData;
        if (A.Level != B.Level) return A.Level < B.Level ? -1 : 1;
        const FText NameA = Characters.GetCharacterDisplayName(A.CharacterName);
        const FText NameB = Characters.GetCharacterDisplayName(B.CharacterName);
        const int32 ByName = NameA.CompareTo(NameB);
        return ByName != 0 ? ByName : Variant(A.CharacterName).CompareTo(Variant(B.CharacterName));
    };
    std::ranges::sort(Gear, [&](const UGearRosterContainerData* a, const UGearRosterContainerData* b) {
        // Descending swaps the arguments instead of negating the result. A negated test would be
        // true for two equal pieces, and the sort requires a strict order in which neither comes
        // before the other.
        return bAscending ? CompareGear(a, b) < 0 : CompareGear(b, a) < 0;
    });
}

// Needed after each change to the order or the contents of the collection. The page pips are set
// again as well, since fewer pieces can mean fewer pages.
void UGearRosterMenu::FillOutGearList() {
    const auto& Gear = mGearRosterMenuData->GearCollection;
    mScrollingPagedGearList->SetListData({Gear.begin(), Gear.end()}, {this, &UGearRosterMenu::HandleGearEntryClicked});
    SetPagePipCount(mScrollingPagedGearList->GetPageCount());
    SetCurrentPipIndex(mScrollingPagedGearList->GetCurrentPageIndex());
    RefreshCurrentGear();
}

void UGearRosterMenu::HandleGearEntryClicked(UItemBase* Entry) {
    // A null entry, or one that holds some other kind of data, ends up as a null Piece and is
    // ignored.
    auto* Piece = Cast<UGearRosterContainerData>(Entry ? Entry->GetData() : nullptr);
    if (!Piece) return;
    // The flag is read as the state after the click and is not flipped here: true commits the
    // piece, false takes it back.
    Piece->IsSelected ? Commit(Piece) : Uncommit(Piece);
    RefreshCommittedGearGrid();
    RefreshCurrentGear();
}

void UGearRosterMenu::Commit(UGearRosterContainerData* Piece) {
    // A piece may be in the list only once, or its cost and its feed value would be counted twice.
    if (!IsCommitted(mGearBreakdownDataArr, Piece)) mGearBreakdownDataArr.emplace_back(Piece);
}

void UGearRosterMenu::Uncommit(UGearRosterContainerData* Piece) {
    const auto Found = std::ranges::find_if(mGearBreakdownDataArr,
                                            [Piece](const UGearRosterContainerData* Each) { return Each == Piece; });
    // A piece that was not committed is ignored. Erasing keeps the order of the rest, so the
    // remaining tiles close up without changing places.
    if (Found != mGearBreakdownDataArr.end()) mGearBreakdownDataArr.erase(Found);
}

void UGearRosterMenu::OnSelectAllChecked(bool InChecked) {
    for (UGearRosterContainerData* Piece : mGearRosterMenuData->GearCollection) {
        // Pieces already in the wanted state are passed over. With three of ten committed,
        // checking the box changes the other seven. The loop walks the whole collection, so it
        // reaches pieces on pages that are not on show.
        if (InChecked == IsCommitted(mGearBreakdownDataArr, Piece)) continue;
        Piece->IsSelected = InChecked;
        InChecked ? Commit(Piece) : Uncommit(Piece);
    }
    // One refresh after the loop, so that the price and preview are not worked out again for each
    // piece.
    RefreshAll();
}

// For changes that did not start with a click on a roster entry. The current page must then be
// redrawn too, because IsSelected was altered behind its widgets.
void UGearRosterMenu::RefreshAll() {
    RefreshCommittedGearGrid();
    RefreshCurrentGear();
    mScrollingPagedGearList->RefreshCurrentPage();
}

void UGearRosterMenu::RefreshCommittedGearGrid() {
    mCommittedGearGrid->ClearChildren();
    // Only the tiles are capped. The price and the level preview still count each committed piece,
    // including those beyond the last tile.
    const int32 Shown = std::min<int32>(std::ssize(mGearBreakdownDataArr), MaxCommittedTiles);
    for (int32 Column = 0; Column < Shown; ++Column) {
        auto* Tile = CreateWidget<UGearRosterBase>(this, GearBaseBlueprint);
        if (!Tile) continue;
        mCommittedGearGrid->AddChildToGrid(Tile, 0, Column);
        Tile->SetData(mGearBreakdownDataArr[Column]->cardData);
    }
}

// ---- The current gear

void UGearRosterMenu::UpdateBreakdownPrice(UCurrencyPrice* Price) {
    const UGearLibrary& Gear = *GetGearLibrary();
    int32 Amount = 0;
    for (const UGearRosterContainerData* Piece : mGearBreakdownDataArr) {
        // The cost depends on the level of the piece being fed, not on the one receiving it. Two
        // pieces that cost 100 and 250 give an amount of 350.
        Amount += Gear.GetBreakdownCost(Piece->cardData->Level);
    }
    // Written before the tag is tested, because the confirmation popup takes its price from this
    // object whether or not the button has a tag.
    Price->Amount = Amount;
    UPriceTag* Tag = mExecuteUpgradeBtn->mPriceTag;
    if (!Tag) return;
    if (Amount > 0) {
        mExecuteUpgradeBtn->SetPriceTagData(Price);
        Tag->SetVisibility(EVisibility::SelfHitTestInvisible);
    } else {
        Tag->SetVisibility(EVisibility::Collapsed);
    }
}

void UGearRosterMenu::RefreshCurrentGear() {
    // Everything below reads the current card, so without one the whole refresh is left out,
    // including the price and the state of the button.
    if (!CurGearData) return;
    const UGearLibrary& Gear = *GetGearLibrary();
    const UCharacterLibrary& Characters = *GetTalvornGameInstance()->m_CharacterLibrary;
    mCurrentGear->SetData(CurGearData);
    mEquippedOverlay->SetVisibility(Characters.IsGearEquipped(CurGearData) ? EVisibility::SelfHitTestInvisible
                                                                           : EVisibility::Hidden);
    const FText Owner = Characters.GetCharacterDisplayName(CurGearData->CharacterName);
    mCharNameTxt->SetText(Owner);
    mSetNameTxt->SetText(Owner);
    // Blocks until the asset is loaded. If there is none, the title is cleared, so the name of an
    // earlier piece does not stay on show.
    const UGearDataAsset* Asset = CurGearData->DataAssetRef.LoadSynchronous();
    mGearNameTxt->SetText(Asset ? Asset->Title : FText());

    // The feed value is asked for each pair of receiving and fed piece, so the sum has to be made
    // again whenever either the current card or the committed list changes.
    int32 Offered = 0;
    for (const UGearRosterContainerData* Piece : mGearBreakdownDataArr) {
        Offered += Gear.GetFeedValue(CurGearData, Piece->cardData);
    }
    const int32 MaxLevel = Gear.GetGearData().MaxGearLevel;
    const float Current = Gear.GetLevelProgress(CurGearData->Level, CurGearData->Points, CurGearData->Rarity);
    // Stays at its defaults while nothing is offered, and its Level is passed on in that state to
    // SetCurrentGearData and ShowEffects.
    FGearLevelUpPreview Potential;
    float PotentialProgress = 0.0f;
    if (Offered >= 1) {
        Potential = Gear.PreviewGearLevelUp(CurGearData, Offered);
        // Uses the present rarity for the previewed bar as well, since the preview supplies only a
        // new level and new points.
        PotentialProgress = Gear.GetLevelProgress(Potential.Level, Potential.Points, CurGearData->Rarity);
    }
    // True at the cap and also when the offer would reach it. With a cap of 20, a piece at level
    // 17 counts as maxed as soon as the committed gear would lift it to 20.
    const bool bMaxed = CurGearData->Level == MaxLevel || Potential.Level == MaxLevel;
    SetCurrentGearData(CurGearData->Level, Potential.Level, Current, PotentialProgress, bMaxed);
    UpdateBreakdownPrice(CurGearBreakdownPrice);
    ShowEffects(Potential.Level);
    ShowSetBonuses();

    const bool bAnyCommitted = !mGearBreakdownDataArr.empty();
    // Depends on the committed list alone, so a free breakdown, with its price tag hidden, can
    // still be started.
    mExecuteUpgradeBtn->SetIsEnabled(bAnyCommitted);
    mExecuteUpgradeBtn->SetButtonColor(bAnyCommitted ? ECommonButtonColor::Orange : ECommonButtonColor::Blue);
}

void UGearRosterMenu::ShowEffects(int32 PotentialLevel) {
    const UGearLibrary& Gear = *GetGearLibrary();
    const int32 Level = CurGearData->Level;
    UEffectDescription::FillBox(mCoreEffectsBox, EffectDescriptionBlueprint, CurGearData->coreEffects, Level,
                                PotentialLevel, nullptr);

    const int32 Owned = GetPlayerProfile()->GetCurrency(ECurrencyType::ModMaterial);
    // The reroll price follows from the rarity, so one figure and one affordability check serve
    // all the lines.
    const int32 Price = Gear.GetRerollCost(EnumIndex(CurGearData->Rarity));
    const bool bCanAfford = Owned >= Price;
    // This runs on each refresh, so both boxes are emptied first; otherwise the lines would pile
    // up.
    mRandomEffectsBox->ClearChildren();
    mUpgradeRandomEffectsBox->ClearChildren();
    mRandomEffectsTxt->SetVisibility(EVisibility::Visible);
    const auto& Random = CurGearData->randomEffects;
    for (int32 Slot = 0; Slot < RandomEffectSlots; ++Slot) {
        // Lines go into the emptied box in slot order, and ConfirmReroll reads the slot back from
        // a line's place there. Adding any other widget to this box would shift the slots that are
        // sent.
        auto* Line = CreateWidget<URandomEffectDescription>(this, RandomEffectDescriptionBlueprint);
        if (!Line) continue;
        mUpgradeRandomEffectsBox->AddChild(Line);
        Line->SetRerollEnabled(false, false, Price);
        // Set for slots without an effect too, so an empty line can still tell its unlock level.
        Line->SetUnlockLevel(Gear.GetRandomEffectUnlockLevel(Slot));
        // A piece with two random effects fills slots 0 and 1. Slot 2 fails the size test and gets
        // a line without data, with rerolling disabled.
        if (Slot < std::ssize(Random) && Random[Slot]) {
            Line->SetData(Random[Slot], Level, PotentialLevel);
            Line->FillOut();
            Line->SetRerollEnabled(true, bCanAfford, Price);
            Line->OnRerollClickedCallback = {this, &UGearRosterMenu::HandleRerollClicked};
        } else {
            Line->SetRerollEnabled(false, bCanAfford, Price);
        }
    }
    // The heading was made visible above because an earlier refresh, for a piece without random
    // effects, may have collapsed it.
    if (Random.empty()) {
        mRandomEffectsTxt->SetVisibility(EVisibility::Collapsed);
    } else {
        UEffectDescription::FillBox(mRandomEffectsBox, EffectDescriptionBlueprint, Random, Level, PotentialLevel,
                                    nullptr);
    }
}

void UGearRosterMenu::ShowSetBonuses() {
    // FillSetBox fills the box and also returns the count that SetGearCount shows.
    SetGearCount(UGearSetEffectEntry::FillSetBox(mSetEffectsBox, SetEffectEntryBlueprint, *CurGearData));
}

// ---- Feeding

void UGearRosterMenu::OnExecuteUpgradeClick(UMenuButton*) {
    auto* Popup = GetPopupManager()->CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    if (!Popup) return;
    auto* Data = NewObject<UStorePopupData>();
    // Hands over the menu's own price object, not a copy, so its amount is the one last set by
    // UpdateBreakdownPrice.
    Data->Price = CurGearBreakdownPrice;
    Data->TitleText = GetGameText("Purchases", "GearBreakdownTitle");
    Data->DescriptionText = GetGameText("Purchases", "GearBreakdownDesc");
    Data->PurchaseButtonText = GetGameText("Purchases", "GearBreakdownButton");
    Popup->SetStorePopupData(Data);
    // The request leaves only from ConfirmBreakdown; closing the popup without confirming changes
    // nothing here.
    Popup->OnPurchaseConfirmed.Add(this, &UGearRosterMenu::ConfirmBreakdown);
    GetPopupManager()->AddPopupToQueue(Popup);
}

/// Sends nothing without a piece to feed or a piece to feed it to.
void UGearRosterMenu::ConfirmBreakdown() {
    if (mGearBreakdownDataArr.empty() || !CurGearData) return;
    std::vector<FName> Fed;
    // Only the GUIDs are sent. The committed list itself stays as it is, because the reply handler
    // needs it for the count and to clear the roster.
    for (const UGearRosterContainerData* Piece : mGearBreakdownDataArr) Fed.push_back(Piece->cardData->GUID);
    ShowLoadingScreen();
    SetInputEnabled(false, BreakingDownGate);
    GetOnlineGameData()->BreakdownGear(Fed, CurGearData->GUID,
                                       {this, &UGearRosterMenu::OnGearBreakdownAttemptComplete});
}

void UGearRosterMenu::OnGearBreakdownAttemptComplete(const FBreakdownGearResponse& _breakdownGearResponse,
                                                     UGearCardData* newGearCardData) {
    // Released before the result is looked at, so a failed request does not leave the screen
    // blocked. On failure the committed pieces stay selected and can be sent again.
    HideLoadingScreen();
    SetInputEnabled(true, BreakingDownGate);
    if (_breakdownGearResponse.Result != EOrvexResult::Success) return;
    // A reply without the piece leaves the old card on show.
    if (newGearCardData) {
        UAnalyticsManager& Analytics = *GetTalvornGameInstance()->m_AnalyticsManager;
        Analytics.SetPendingGearUpgrade(*newGearCardData);
        // The number of pieces fed is taken here, while the committed list is still full.
        Analytics.RecordPendingGearUpgrade(newGearCardData->Level, static_cast<int32>(mGearBreakdownDataArr.size()));
    }
    // Finds the eaten pieces through the committed list, so it must run before that list is
    // cleared. A roster of ten with three committed keeps seven.
    std::erase_if(mGearRosterMenuData->GearCollection,
                  [this](const UGearRosterContainerData* Piece) { return IsCommitted(mGearBreakdownDataArr, Piece); });
    mGearBreakdownDataArr.clear();
    mCommittedGearGrid->ClearChildren();
    // Has to come before FillOutGearList, which redraws the current piece from CurGearData.
    if (newGearCardData) CurGearData = newGearCardData;
    FillOutGearList();
    SetSelectAllChecked(false);
    ToRerollScreenInit();

    // The upgrade is complete by this point; what follows only shows the material that came back,
    // if there was any.
    if (_breakdownGearResponse.currencyReward.empty()) return;
    auto* Popup = GetPopupManager()->CreatePopupAs<UModMaterialPopup>(EPopupType::EPT_ModMaterialPopup);
    if (!Popup) return;
    auto* Data = NewObject<UModMaterialPopupData>(Popup);
    for (const UReward* Reward : _breakdownGearResponse.currencyReward) {
        // Null rewards, and those for which no item data can be made, are left out of the popup.
        if (UItemData* Item = Reward ? GetOnlineGameData()->CreateRewardItemData(Reward) : nullptr) {
            Data->RewardItems.emplace_back(Item);
        }
    }
    Popup->SetData(Data);
    GetPopupManager()->AddPopupToQueue(Popup);
}

// ---- Rerolling

void UGearRosterMenu::HandleRerollClicked(URandomEffectDescription* Line) {
    if (!CurGearData) return;
    auto* Popup = GetPopupManager()->CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    if (!Popup) return;
    auto* Data = NewObject<UStorePopupData>();
    // The same cost formula as in ShowEffects, so the popup asks for the price that the line
    // shows.
    Data->Price = UCurrencyPrice::Create(ECurrencyType::ModMaterial,
                                         GetGearLibrary()->GetRerollCost(EnumIndex(CurGearData->Rarity)));
    Data->DescriptionText = GetGameText("Purchases", "GearEffectRerollDesc");
    Popup->SetStorePopupData(Data);
    // Carries the line, not its slot, into the confirmation. ConfirmReroll works out the slot at
    // that moment and can tell whether the line still stands for the same effect.
    Popup->OnPurchaseConfirmed.Add(this, [this, Line] { ConfirmReroll(Line); });
    GetPopupManager()->AddPopupToQueue(Popup);
}

/// The line's slot is its place among the lines, since a piece may hold one effect twice. Sends nothing for a line
/// whose effect the current gear no longer has there.
void UGearRosterMenu::ConfirmReroll(URandomEffectDescription* Line) {
    if (!CurGearData || !Line || !Line->GetData()) return;
    const auto& Random = CurGearData->randomEffects;
    // Gives -1 for a line that is no longer in the box, as happens when a refresh has rebuilt the
    // lines while the popup was open.
    const int32 Slot = mUpgradeRandomEffectsBox->GetChildIndex(Line);
    // Comparing the effect itself catches a card that was replaced in the meantime: slot 1 may
    // still exist but hold another effect, and that one must not be rerolled.
    if (Slot < 0 || Slot >= std::ssize(Random) || Random[Slot] != Line->GetData()) return;
    ShowLoadingScreen();
    SetInputEnabled(false, RerollingGate);
    GetOnlineGameData()->RerollRandomGearEffect(CurGearData->GUID, Slot, {this, &UGearRosterMenu::OnRerollComplete});
}

void UGearRosterMenu::OnRerollComplete(bool inSuccess, UGearCardData* newGearCardData) {
    HideLoadingScreen();
    SetInputEnabled(true, RerollingGate);
    // Input is already back on here. Without a new card the old one stays current.
    if (!inSuccess || !newGearCardData) return;
    CurGearData = newGearCardData;
    // A reroll touches neither the roster nor the committed list, so there is no need to fill the
    // list again.
    RefreshCurrentGear();
}

// ---- The committed pieces

void UGearRosterMenu::TriggerCommittedGearPopup() {
    if (mGearBreakdownDataArr.empty()) return;
    auto* Popup = GetPopupManager()->CreatePopupAs<UCommittedGearPopup>(EPopupType::EPT_CommittedGearPopup);
    if (!Popup) return;
    // Pieces taken out inside the popup come back through this callback, which keeps the roster
    // and the price in step with it.
    Popup->mOnPieceRemoved = {this, &UGearRosterMenu::HandleCommittedEntryRemoved};
    GetPopupManager()->AddPopupToQueue(Popup);
    Popup->SetData(mGearBreakdownDataArr);
}

void UGearRosterMenu::HandleCommittedEntryRemoved(UGearRosterContainerData* Piece) {
    if (!Piece) return;
    // No roster entry was clicked, so the flag has to be cleared by hand; otherwise the piece
    // would still look selected in the list.
    Piece->IsSelected = false;
    Uncommit(Piece);
    RefreshAll();
}

// Carries the GUID of the piece the menu should open on. OnGearRosterDataReceived looks for it in
// the roster.
REFLECT(UGearRosterMenuCachedState) {
    FIELDS(GUID);
}

REFLECT(UGearRosterMenu) {
    FIELDS(GearRosterContainerBluePrint, GearBaseBlueprint, EffectDescriptionBlueprint,
           RandomEffectDescriptionBlueprint, SetEffectEntryBlueprint, mScrollingPagedGearList, mCurrentGear,
           mEquippedOverlay, mCharNameTxt, mGearNameTxt, mCommittedGearGrid, mCoreEffectsBox, mRandomEffectsTxt,
           mRandomEffectsBox, mUpgradeRandomEffectsBox, mSetNameTxt, mSetEffectsBox, mExecuteUpgradeBtn,
           mCancelUpgradeBtn, mAscendingSortToggleBtn, mSortOrderText, mGearRosterMenuData, currentGearContainerDatas,
           CurGearData, CurGearBreakdownPrice, mGearBreakdownDataArr, mModMaterialAmountTxt);
    FUNCTIONS(OnExecuteUpgradeClick, OnSelectAllChecked, TriggerCommittedGearPopup, OnGearBreakdownAttemptComplete,
              OnRerollComplete);
}
