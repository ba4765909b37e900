/*
 * Lets the player pick XP capsules for one character, previews the level and stats they would
 * give, and spends them online. Loading fills mData, and the menu is reported ready only once that
 * data exists, because sorting and listing read it unchecked. Ticks in the list, select-all and
 * removals in the popup all change mXPBreakdownArr, the one list of picks behind the committed
 * cards, the projection and the commands sent. After any change to the picks, the cards and the
 * projection are redrawn. A successful spend removes the picked units from the collection and
 * starts over with none picked.
 */
#include "UI/Frontend/Menus/XPConsumableMenu.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/ItemData.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/RosterMenuData.h"
#include "OnlineData/UpgradeEntryData.h"
#include "Profile/PlayerProfile.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/PaginatedList.h"
#include "UI/Frontend/Components/PlayerModule.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Components/XPCards.h"
#include "UI/Frontend/Popups/CommittedPopups.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"

#include <algorithm>

namespace {
// The same name has to close and reopen the input gate, so both calls share this constant.
constexpr const char* ConsumingGate = "Consuming XP";

using FUnits = std::vector<TObjectPtr<UXPConsumableContainerData>>;

// Units are matched by address, not by content: two capsules of the same class and amount are
// still two separate picks.
FUnits::iterator FindUnit(FUnits& Picked, const UXPConsumableContainerData* Unit) {
    return std::ranges::find_if(Picked, [Unit](const UXPConsumableContainerData* Each) { return Each == Unit; });
}

bool IsPicked(FUnits& Picked, const UXPConsumableContainerData* Unit) {
    return FindUnit(Picked, Unit) != Picked.end();
}
}  // namespace

// ---- Loading and filling

FName UXPConsumableMenu::GetCharacterID() const {
    // Without a cached state of this menu's own type the result is the empty name, and the card
    // lookup then runs with that.
    const auto* State = Cast<UXPConsumableMenuCachedState>(mMenuCachedState);
    return State ? State->CharacterID : FName();
}

// The card is looked up again on each call rather than kept, and callers allow for it being null.
UCharacterCardData* UXPConsumableMenu::GetCard() const {
    return GetTalvornGameInstance()->m_CharacterLibrary->GetCharacterCardData(GetCharacterID(), GetPlayerProfile());
}

void UXPConsumableMenu::LoadMenuData() {
    GetOnlineGameData()->GetXPConsumableMenuData(GetCharacterID(),
                                                 {this, [this](bool bSuccess, UXPConsumableMenuData* Data) {
                                                      // A failed load leaves mData as it was. A success
                                                      // that brings no data is still reported as not
                                                      // ready, since Sort and RefreshList dereference
                                                      // mData.
                                                      if (bSuccess) mData = Data;
                                                      OnMenuDataReady(bSuccess && Data);
                                                  }});
}

void UXPConsumableMenu::NativeConstruct() {
    Super::NativeConstruct();
    mExecuteXPBtn->OnClickedCallback = {this, &UXPConsumableMenu::OnExecuteConsumeClick};
    mCancelXPBtn->OnClickedCallback = {this, &UXPConsumableMenu::OnCancelClick};
    // The list turns its own pages; the pips only follow, by reading the page index back after
    // each turn.
    const auto ShowPage = [this] { SetCurrentPipIndex(mPagedXPList->GetCurrentPageIndex()); };
    mPagedXPList->OnNextPageCallback = {this, ShowPage};
    mPagedXPList->OnPreviousPageCallback = {this, ShowPage};
    mAscendingSortToggleBtn->OnToggledCallback = {this, [this](bool bAscending) {
                                                      Sort(bAscending);
                                                      RefreshList();
                                                  }};
    mCommittedXPGrid->ClearChildren();
    // The menu opens with the largest amounts first. The toggle is set to match, and the list is
    // filled only after sorting because it receives the units in their order at that moment.
    Sort(false);
    mAscendingSortToggleBtn->SetToggleState(false);
    RefreshList();
    if (UCharacterCardData* Card = GetCard()) ShowHeader(*Card);
    PostAddedToViewport();
}

void UXPConsumableMenu::ShowHeader(const UCharacterCardData& Card) {
    UUIAssetManager& Assets = *GetUIAssetManager();
    if (const UUICharacterAssetLegend* Legend = Assets.GetCharacterAssetLegend(Card.Name)) {
        mCharIcon->SetIconTexture(Legend->BasicHeadImg);
    }
    mCharNameTxt->SetText(GetGameText("CharacterBaseNames", Card.BaseCharacterName));
    mClassNameTxt->SetText(Assets.GetCharacterClassText(Card.CharacterClass));
    if (UMaterialInterface* Material = Assets.GetCharacterClassMaterial(Card.CharacterTier)) {
        // Both class icons share this one material instance, so a later change to its parameters
        // would show in both.
        auto* Icon = UMaterialInstanceDynamic::Create(Material, this);
        Icon->SetTextureParameterValue("Icon", Assets.GetCharacterClassImage(Card.CharacterClass));
        mClassImg->SetBrushFromMaterial(Icon);
        mXPClassIcon->SetBrushFromMaterial(Icon);
    }
    // Only enumerators that come before None have a text to look up; for None and anything after
    // it the select-all label stays empty.
    const bool bNamedClass = Card.CharacterClass < ECharacterCardClasses::None;
    mSelectAllClassTxt->SetText(
        bNamedClass
            ? FText::Format(GetGameText("General", "SelectAllXP"),
                            FFormatNamedArguments{{"class", GetGameText("General", EnumName(Card.CharacterClass))}})
            : FText());
}

// ---- The list

/// The capsules of the character's own class come first, in either direction.
void UXPConsumableMenu::Sort(bool bAscending) {
    mSortOrderText->SetText(GetGameText("Sorts", bAscending ? "Ascending" : "Descending"));
    const UCharacterCardData* Card = GetCard();
    const ECharacterCardClasses OwnClass = Card ? Card->CharacterClass : ECharacterCardClasses::None;
    auto& Units = mData->XPConsumableCollection;
    // The partition returns the range of units that failed the test, so Others.begin() is the
    // border between the two groups. Each side is then sorted alone. Descending, with own-class
    // amounts 100 and 500 and others 300 and 900, the result is 500, 100, 900, 300.
    const auto Others = std::ranges::stable_partition(Units, [OwnClass](const UXPConsumableContainerData* Unit) {
        return Unit->cardData && Unit->cardData->CharacterClass == OwnClass;
    });
    // A unit without card data counts as 0. Descending swaps the operands instead of negating the
    // result, because std::sort needs a strict comparison that is false for equal amounts.
    const auto ByAmount = [bAscending](const UXPConsumableContainerData* a, const UXPConsumableContainerData* b) {
        const int32 A = a->cardData ? a->cardData->XPAmount : 0, B = b->cardData ? b->cardData->XPAmount : 0;
        return bAscending ? A < B : B < A;
    };
    std::sort(Units.begin(), Others.begin(), ByAmount);
    std::sort(Others.begin(), Units.end(), ByAmount);
}

void UXPConsumableMenu::RefreshList() {
    // The list gets its own vector of pointers, so sorting or erasing in the collection does not
    // reach it until this runs again.
    mPagedXPList->SetListData({mData->XPConsumableCollection.begin(), mData->XPConsumableCollection.end()},
                              {this, &UXPConsumableMenu::OnEntryToggled});
    SetPagePipCount(mPagedXPList->GetPageCount());
    SetCurrentPipIndex(mPagedXPList->GetCurrentPageIndex());
    UpdateProjection();
}

void UXPConsumableMenu::OnEntryToggled(UItemBase* Entry) {
    auto* Unit = Cast<UXPConsumableContainerData>(Entry ? Entry->GetData() : nullptr);
    if (!Unit) return;
    // The flag is read here, not flipped, so it must already hold the new state when the callback
    // arrives.
    if (Unit->IsSelected) {
        Pick(Unit);
    } else {
        Unpick(Unit);
    }
    ShowCommittedCards();
    UpdateProjection();
}

void UXPConsumableMenu::Pick(UXPConsumableContainerData* Unit) {
    // Select-all also visits units already ticked by hand. Without this test they would be added
    // twice, then counted twice in the projection and sent twice.
    if (!IsPicked(mXPBreakdownArr, Unit)) mXPBreakdownArr.emplace_back(Unit);
}

void UXPConsumableMenu::Unpick(UXPConsumableContainerData* Unit) {
    const auto Found = FindUnit(mXPBreakdownArr, Unit);
    // Removing a unit that was never picked does nothing, which select-all relies on when it is
    // unticked.
    if (Found != mXPBreakdownArr.end()) mXPBreakdownArr.erase(Found);
}

void UXPConsumableMenu::OnSelectAllChecked(bool InChecked) {
    const UCharacterCardData* Card = GetCard();
    if (!Card) return;
    for (UXPConsumableContainerData* Unit : mData->XPConsumableCollection) {
        // Only units of the character's own class are touched; picks of other classes made by hand
        // stay as they are.
        if (!Unit->cardData || Unit->cardData->CharacterClass != Card->CharacterClass) continue;
        Unit->IsSelected = InChecked;
        InChecked ? Pick(Unit) : Unpick(Unit);
    }
    ShowCommittedCards();
    UpdateProjection();
    // The flags were changed on the data and not through the rows, so the visible page has to be
    // refreshed to show them.
    mPagedXPList->RefreshCurrentPage();
}

void UXPConsumableMenu::ShowCommittedCards() {
    mCommittedXPGrid->ClearChildren();
    // This limits only the cards drawn. Picks beyond MaxCommittedCards still count in the
    // projection and are still consumed.
    const int32 Shown = std::min<int32>(std::ssize(mXPBreakdownArr), MaxCommittedCards);
    for (int32 Column = 0; Column < Shown; ++Column) {
        auto* Card = CreateWidget<UXPCard>(this, XPCardBlueprint);
        if (!Card) continue;
        mCommittedXPGrid->AddChildToGrid(Card, 0, Column);
        Card->SetData(mXPBreakdownArr[Column]->cardData);
    }
}

// ---- What the capsules would bring

void UXPConsumableMenu::UpdateProjection() {
    const UCharacterCardData* Card = GetCard();
    if (!Card) return;
    const UCharacterLibrary& Characters = *GetTalvornGameInstance()->m_CharacterLibrary;
    const int32 MaxLevel = Characters.GetCharacterGlobalData().MaxCharacterCardLevel;

    int64 Total = Card->CurrentXP;
    for (const UXPConsumableContainerData* Unit : mXPBreakdownArr)
        Total += Unit->cardData ? Unit->cardData->XPAmount : 0;
    // Never beyond the top level, where the bar shows full.
    mPotentialLevel = Card->Level;
    int64 Needed = Characters.GetRequiredXPForLevel(mPotentialLevel);
    // The floor of 1 keeps the division defined if the required amount is 0.
    float Fraction =
        mPotentialLevel >= MaxLevel ? 1.0f : static_cast<float>(Total) / static_cast<float>(std::max<int64>(Needed, 1));
    // Reaching the requirement exactly already raises the level: 100 of 100 becomes the next level
    // with an empty bar, not a full bar on the old one.
    while (mPotentialLevel < MaxLevel && Total >= Needed) {
        Total -= Needed;
        ++mPotentialLevel;
        Needed = Characters.GetRequiredXPForLevel(mPotentialLevel);
        Fraction = mPotentialLevel >= MaxLevel
                       ? 1.0f
                       : static_cast<float>(Total) / static_cast<float>(std::max<int64>(Needed, 1));
    }
    const float Current = Card->Level >= MaxLevel ? 1.0f
                                                  : static_cast<float>(Card->CurrentXP) /
                                                        static_cast<float>(std::max(Card->XPToNextLevel, 1));
    SetCurrentXPData(Card->Level, mPotentialLevel, Current, Fraction);

    // The same card at the projected level: only the gear it wears counts, as on the card itself.
    FCharacterRecord Projected = GetPlayerProfile()->GetCharacterRecord(Card->Name);
    // Only this local copy of the record gets the projected level; the profile keeps the real one.
    Projected.level = mPotentialLevel;
    const FCharacterCards Cards =
        Characters.GetCharacterCardDataFromRecordsAndGear({Projected}, GetPlayerProfile()->GetGearCollection());
    const UCharacterCardData* Next = Cards.empty() ? nullptr : Cards.front().Get();
    // Yields the new value itself, not the difference, and 0 when there is no gain: 500 to 620
    // gives 620, 500 to 500 gives 0.
    const auto Above = [](int32 Now, int32 Then) { return Then > Now ? Then : 0; };
    SetStatNumbers(Card->ThreatValue, Next ? Above(Card->ThreatValue, Next->ThreatValue) : 0, Card->Health,
                   Next ? Above(Card->Health, Next->Health) : 0, Card->Attack,
                   Next ? Above(Card->Attack, Next->Attack) : 0);

    const bool bAnyPicked = !mXPBreakdownArr.empty();
    mExecuteXPBtn->SetIsEnabled(bAnyPicked);
    mExecuteXPBtn->SetButtonColor(bAnyPicked ? ECommonButtonColor::Orange : ECommonButtonColor::Blue);
}

// ---- Using them

void UXPConsumableMenu::TriggerCommittedXPPopup() {
    if (mXPBreakdownArr.empty()) return;
    auto* Popup = GetPopupManager()->CreatePopupAs<UCommittedXPPopup>(EPopupType::EPT_CommittedXPPopup);
    if (!Popup) return;
    GetPopupManager()->AddPopupToQueue(Popup);
    // The popup takes a copy of the picks, so a removal there reaches this menu only through the
    // OnXPRemoved subscription below.
    Popup->SetData(mXPBreakdownArr);
    Popup->OnXPRemoved.Add(this, &UXPConsumableMenu::OnCommittedXPRemoved);
}

/// A capsule dropped in the popup is no longer ticked in the list either.
void UXPConsumableMenu::OnCommittedXPRemoved(UXPConsumableContainerData* Unit) {
    Unit->IsSelected = false;
    // The popup has already dropped the unit from its own copy; this brings the menu's list into
    // step.
    Unpick(Unit);
    ShowCommittedCards();
    UpdateProjection();
    mPagedXPList->RefreshCurrentPage();
}

void UXPConsumableMenu::OnExecuteConsumeClick(UMenuButton*) {
    if (mXPBreakdownArr.empty()) return;
    // One command for each capsule, never merged.
    std::vector<FXPConsumableUseCommand> Commands;
    for (const UXPConsumableContainerData* Unit : mXPBreakdownArr) {
        if (Unit->cardData) Commands.push_back({Unit->cardData->CharacterClass, Unit->cardData->AmountType, 1});
    }
    ShowLoadingScreen();
    // Screen and gate are set before the request goes out, so that a reply finds them in place
    // however soon it comes. OnConsumeComplete undoes both.
    SetInputEnabled(false, ConsumingGate);
    GetOnlineGameData()->UseXPConsumables(
        GetCharacterID(), Commands,
        {this, [this](EOrvexResult Result) { OnConsumeComplete(Result == EOrvexResult::Success); }});
}

void UXPConsumableMenu::OnConsumeComplete(bool bSuccess) {
    // Both are undone before the result is looked at, so a failure also gives the menu back, with
    // the picks intact for another try.
    HideLoadingScreen();
    SetInputEnabled(true, ConsumingGate);
    if (!bSuccess) return;
    // Both erasures ask mXPBreakdownArr which units were used, so it may be cleared only after
    // them.
    std::erase_if(mData->XPConsumableCollection,
                  [this](const UXPConsumableContainerData* Unit) { return IsPicked(mXPBreakdownArr, Unit); });
    std::erase_if(mCommitedXPContainers, [this](const UXPConsumableContainer* Entry) {
        return IsPicked(mXPBreakdownArr, Cast<UXPConsumableContainerData>(Entry->GetData()));
    });
    mXPBreakdownArr.clear();
    ShowCommittedCards();
    // Page count, pips and projection are all rebuilt here; with no picks left the execute button
    // goes back to disabled.
    RefreshList();
}

void UXPConsumableMenu::OnCancelClick(UMenuButton*) {
    GetMenuManager()->TransitionToPrevMenu();
}

REFLECT(UXPConsumableMenuCachedState) {
    FIELDS(CharacterID);
}

REFLECT(UXPConsumableMenu) {
    FIELDS(XPConsumableContainerBluePrint, XPCardBlueprint, mPagedXPList, mAscendingSortToggleBtn, mSortOrderText,
           mCharNameTxt, mClassNameTxt, mSelectAllClassTxt, mClassImg, mXPClassIcon, mCharIcon, mCommittedXPGrid,
           mExecuteXPBtn, mCancelXPBtn, mCommitedXPContainers, mData, mXPBreakdownArr);
    FUNCTIONS(OnExecuteConsumeClick, OnCancelClick, OnSelectAllChecked, TriggerCommittedXPPopup, GetPotentialLevel);
}
