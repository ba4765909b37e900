/*
 * Sorts and filters a list of character cards for a panel and reports each new result through
 * OnSortedListChangedCallback. The sort buttons, the direction toggle and the class filters end in
 * NotifyListChanged, which has GetSortedFilteredList build a fresh list from mSourceCharacterList
 * and the current state of the toggles. NativeConstruct must run first, because it fills the
 * button arrays and binds the callbacks. The panel also moves two parts by animation: the
 * drop-down with the sort choices, and the drawer with the click area beside it.
 */
#include "UI/Frontend/Components/SortPanel.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"

#include <algorithm>

namespace {

/// The classes that have a filter, in the order of the filter buttons.
constexpr std::array FilteredClasses{ECharacterCardClasses::Agility, ECharacterCardClasses::Magic,
                                     ECharacterCardClasses::Ultrakin, ECharacterCardClasses::Might,
                                     ECharacterCardClasses::Tech};

/// A character nobody owns yet, and whose shards do not unlock it either.
bool IsLocked(const UCharacterCardData& Card) {
    return Card.StarRating < 1 && Card.Shards < Card.ShardsToNextStar;
}

}  // namespace

void USortButton::OnClick() {
    Super::OnClick();
    OnSortBtnClickedCallback.ExecuteIfBound(mSortType);
}

void USortAndFilterButton::SetSortAndFilterState(bool bAscending, ECharacterSortType SortType,
                                                 const std::vector<ECharacterCardClasses>& ActiveFilters) {
    UpdateAscendingVisual(bAscending);
    for (ECharacterCardClasses Class : EnumValues<ECharacterCardClasses>()) {
        // The enum's closing MAX entry is no class and has no icon, so the loop stops there.
        if (Class == ECharacterCardClasses::MAX) break;
        // A class missing from ActiveFilters is switched off explicitly, so icons left on by an
        // earlier call are cleared.
        UpdateFilterIconState(Class, std::ranges::count(ActiveFilters, Class) > 0);
    }
    const FString& Key = EnumName(SortType);
    // A sort type without a name would give an empty text key, so the "Invalid" entry is looked up
    // instead.
    SetText(GetGameText("Sorts", FName(Key.empty() ? FString("Invalid") : Key)));
}

// ---- Construction

void USortPanel::NativeConstruct() {
    Super::NativeConstruct();
    // Has to be filled before UpdateCurSortText, which searches this array for the button of the
    // current sort type.
    mSortBtnArr = {mThreatValueSortBtn, mNameSortBtn, mStarRatingSortBtn};
    UpdateCurSortText();
    mGameInstance = UTalvornGameInstance::Get();
    mAssetMgr = mGameInstance ? mGameInstance->GetUIAssetMgr() : nullptr;

    for (USortButton* Button : mSortBtnArr) {
        if (Button) Button->OnSortBtnClickedCallback = {this, &USortPanel::OnSortBtnClicked};
    }
    if (mDropDownOpenButton) mDropDownOpenButton->OnClicked.Add(this, &USortPanel::OpenCloseSortDropDown);
    if (mResetBtn) mResetBtn->OnClickedCallback = {this, &USortPanel::OnResetFiltersClicked};

    const auto OnToggled = [this](bool) { NotifyListChanged(); };
    if (mAscendingSortToggleBtn) mAscendingSortToggleBtn->OnToggledCallback = {this, OnToggled};
    // Same order as FilteredClasses: GetActiveClassFilters pairs button and class by index, so
    // moving a button here without moving its class would filter by the wrong one.
    mFilterBtnArr = {mAgilityFilterBtn, mMagicFilterBtn, mUltrakinFilterBtn, mMightFilterBtn, mTechFilterBtn};
    for (UFilterButton* Filter : mFilterBtnArr) {
        if (Filter) Filter->OnToggledCallback = {this, OnToggled};
    }
    if (mInvisibleClickArea) mInvisibleClickArea->SetVisibility(EVisibility::Hidden);
    if (Drawer) Drawer->OnCloseRequested.Add(this, &USortPanel::OnCloseClick);
}

// Falls back to the global instance when mGameInstance is not set, as before NativeConstruct.
const UTalvornGameInstance& USortPanel::GetGame() const {
    return mGameInstance ? *mGameInstance : *UTalvornGameInstance::Get();
}

// ---- Sorting

FCharacterCards USortPanel::GetSortedFilteredList() const {
    const std::vector<ECharacterCardClasses> Filters = GetActiveClassFilters();
    FCharacterCards List;
    for (UCharacterCardData* Card : mSourceCharacterList) {
        // With no filter switched on, cards of every class pass. Null entries are dropped here,
        // which lets the comparators below dereference without a check.
        if (Card && (Filters.empty() || std::ranges::count(Filters, Card->CharacterClass) > 0)) List.emplace_back(Card);
    }

    const bool bAscending = IsAscending();
    // Descending order swaps the arguments instead of negating the result. A negated comparison
    // would call equal names smaller than each other, which breaks the strict ordering that
    // sorting requires.
    const auto ByName = [&](const UCharacterCardData* a, const UCharacterCardData* b) {
        return bAscending ? CompareCardNames(*a, *b) : CompareCardNames(*b, *a);
    };
    // By name, locked cards are mixed in with the others; the split below applies to the remaining
    // sort types.
    if (mCurSortType == ECharacterSortType::Alphabetical) {
        std::ranges::sort(List, ByName);
        return List;
    }

    // Locked cards keep their order, and always come last.
    const auto Locked =
        std::ranges::stable_partition(List, [](const UCharacterCardData* Card) { return !IsLocked(*Card); });
    const auto KeyOf = [this](const UCharacterCardData* Card) {
        return mCurSortType == ECharacterSortType::ThreatValue ? Card->ThreatValue : Card->StarRating;
    };
    // Sorts up to the first locked card: with five cards of which two are locked, the first three
    // are ordered. Equal keys fall back to the name in the same direction, so descending ratings
    // 3, 5, 3 give the 5 first and then both 3s in reverse name order.
    std::sort(List.begin(), Locked.begin(), [&](const UCharacterCardData* a, const UCharacterCardData* b) {
        if (KeyOf(a) != KeyOf(b)) return bAscending ? KeyOf(a) < KeyOf(b) : KeyOf(b) < KeyOf(a);
        return ByName(a, b);
    });
    return List;
}

// Strict "less than" on the displayed texts: base name first, variant name when the base names are
// equal. Two cards with the same texts give false both ways, as sorting needs.
bool USortPanel::CompareCardNames(const UCharacterCardData& a, const UCharacterCardData& b) const {
    const UTalvornGameInstance& Game = GetGame();
    const FText NameA = Game.GetText("CharacterBaseNames", a.BaseCharacterName);
    const FText NameB = Game.GetText("CharacterBaseNames", b.BaseCharacterName);
    if (NameA.CompareTo(NameB) != 0) return NameA.CompareTo(NameB) < 0;
    // A character without a legend has no variant name.
    const auto VariantOf = [&Game](const UCharacterCardData& Card) {
        const UUICharacterAssetLegend* Legend = Game.GetUIAssetMgr()->GetCharacterAssetLegend(Card.Name);
        return Legend ? Legend->VariantName : FText();
    };
    return VariantOf(a).CompareTo(VariantOf(b)) < 0;
}

// Without a toggle button the order is descending.
bool USortPanel::IsAscending() const {
    return mAscendingSortToggleBtn && mAscendingSortToggleBtn->GetToggleState();
}

std::vector<ECharacterCardClasses> USortPanel::GetActiveClassFilters() const {
    std::vector<ECharacterCardClasses> Active;
    // Bounded by the shorter array, so an unfilled button array yields no filters rather than a
    // read past its end.
    for (size_t Index = 0; Index < std::min(mFilterBtnArr.size(), FilteredClasses.size()); ++Index) {
        if (mFilterBtnArr[Index] && mFilterBtnArr[Index]->GetToggleState()) Active.push_back(FilteredClasses[Index]);
    }
    return Active;
}

void USortPanel::NotifyListChanged() const {
    // Building the list filters and sorts all cards, so it is skipped when nobody listens.
    if (OnSortedListChangedCallback.IsBound()) OnSortedListChangedCallback.Execute(GetSortedFilteredList());
}

// ---- Buttons

void USortPanel::OnSortBtnClicked(ECharacterSortType sortType) {
    // The choice is dropped while an animation runs, since the last step toggles the drop-down and
    // would turn it round in mid-movement.
    if (IsAnyAnimationPlaying()) return;
    // Set before the next two calls, which both read it for the list and for the label.
    mCurSortType = sortType;
    NotifyListChanged();
    UpdateCurSortText();
    PlayDropDownAnim();
}

void USortPanel::OpenCloseSortDropDown() {
    PlayDropDownAnim();
}

void USortPanel::PlayDropDownAnim() {
    PlayAnimation(mDropDownAnim, 0, 1, mbDropDownOpen ? EPlayMode::Reverse : EPlayMode::Forward);
    // Flips as the animation starts, not when it ends, so the flag tells where the drop-down is
    // heading.
    mbDropDownOpen = !mbDropDownOpen;
}

// Clears the class filters and leaves sort type and direction as they are.
void USortPanel::OnResetFiltersClicked(UMenuButton*) {
    for (UFilterButton* Filter : mFilterBtnArr) {
        if (Filter) Filter->SetToggleState(false);
    }
    NotifyListChanged();
}

void USortPanel::UpdateCurSortText() {
    if (!mCurSortText) return;
    const auto Chosen = std::ranges::find_if(
        mSortBtnArr, [this](const USortButton* Button) { return Button && Button->mSortType == mCurSortType; });
    // If no button carries the current sort type, the label keeps its previous text.
    if (Chosen != mSortBtnArr.end()) mCurSortText->SetText((*Chosen)->mButtonText);
}

// ---- The drawer

void USortPanel::OpenDrawer() {
    PlayDrawerAnim(true);
}

void USortPanel::OnCloseClick() {
    PlayDrawerAnim(false);
    // Hidden as soon as closing starts, whereas opening shows the area only after the slide has
    // finished.
    if (mInvisibleClickArea) mInvisibleClickArea->SetVisibility(EVisibility::Hidden);
}

void USortPanel::PlayDrawerAnim(bool bOpen) {
    // While it is out, a tap beside it sends it back and reaches nothing else, and so does Escape.
    if (Drawer) Drawer->bClosesOnTapOutside = bOpen;
    if (!mDrawerSlideAnim) {
        // With no slide to wait for, the step that follows opening runs at once. Closing needs no
        // such call for the click area, which OnCloseClick hides itself.
        if (bOpen) OnDrawerOpenAnimFinished();
        return;
    }
    // One animation serves both directions, so the handler of the previous direction has to go
    // first. Otherwise opening after a close would run both handlers at the end of the slide.
    mDrawerSlideAnim->OnAnimationFinished.RemoveAll(this);
    mDrawerSlideAnim->OnAnimationFinished.Add(
        this, bOpen ? &USortPanel::OnDrawerOpenAnimFinished : &USortPanel::OnDrawerCloseAnimFinished);
    PlayAnimation(mDrawerSlideAnim, 0, 1, bOpen ? EPlayMode::Forward : EPlayMode::Reverse);
}

void USortPanel::OnDrawerOpenAnimFinished() {
    if (mInvisibleClickArea) mInvisibleClickArea->SetVisibility(EVisibility::Visible);
}

REFLECT(USortButton) {
    FIELDS(mSortType);
}

REFLECT(UFilterButton) {}

REFLECT(USortAndFilterButton) {
    FUNCTIONS(SetSortAndFilterState);
}

REFLECT(USortPanel) {
    FIELDS(mThreatValueSortBtn, mNameSortBtn, mStarRatingSortBtn, mAgilityFilterBtn, mMagicFilterBtn,
           mUltrakinFilterBtn, mMightFilterBtn, mTechFilterBtn, mAscendingSortToggleBtn, mDrawerSlideAnim, Drawer,
           mInvisibleClickArea, mResetBtn, mCurSortText, mDropDownAnim, mDropDownOpenButton, mSourceCharacterList,
           mGameInstance, mAssetMgr, mCurSortType, mFilterBtnArr, mSortBtnArr);
    FUNCTIONS(SetSourceCharacterList, GetSortedFilteredList, OnSortBtnClicked, OpenCloseSortDropDown,
              OnResetFiltersClicked, OpenDrawer, OnCloseClick, OnDrawerOpenAnimFinished, OnDrawerCloseAnimFinished,
              UpdateCurSortText, IsAscending, GetCurSortType, GetActiveClassFilters);
}
