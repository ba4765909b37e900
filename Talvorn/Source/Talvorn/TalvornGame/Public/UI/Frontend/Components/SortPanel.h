#pragma once

#include "Catalogue/CharacterLibrary.h"
#include "UI/Frontend/Components/MenuButton.h"

class UButton;
class UQuorlTextWidget;
class UTalvornGameInstance;
class UUIAssetManager;

DECLARE_ENUM(ECharacterSortType, Alphabetical, StarRating, ThreatValue);

/// Chooses one way of sorting the roster.
class USortButton : public UMenuButton {
    DECLARE_CLASS(USortButton, UMenuButton)
public:
    void OnClick() override;

    ECharacterSortType mSortType = ECharacterSortType::Alphabetical;
    TDelegate<void(ECharacterSortType)> OnSortBtnClickedCallback;
};

/// Shows or hides the cards of one class.
class UFilterButton : public UToggleButton {
    DECLARE_CLASS(UFilterButton, UToggleButton)
};

/// Opens the sort panel, and shows at a glance how the roster is sorted and filtered.
class USortAndFilterButton : public UMenuButton {
    DECLARE_CLASS(USortAndFilterButton, UMenuButton)
public:
    void SetSortAndFilterState(bool bAscending, ECharacterSortType SortType,
                               const std::vector<ECharacterCardClasses>& ActiveFilters);

    SCRIPT_EVENT(UpdateAscendingVisual, void(bool bAscending));
    SCRIPT_EVENT(UpdateFilterIconState, void(ECharacterCardClasses classType, bool bActive));
};

/// A drawer over a roster: it sorts and filters the cards it is given, and hands each new order to its owner.
class USortPanel : public UComponentBase {
    DECLARE_CLASS(USortPanel, UComponentBase)
public:
    /// Takes a copy; the owner asks for the order when it wants it.
    void SetSourceCharacterList(const FCharacterCards& List) { mSourceCharacterList = List; }
    FCharacterCards GetSortedFilteredList() const;

    /// Ignored while the drawer or the drop-down moves.
    void OnSortBtnClicked(ECharacterSortType sortType);
    void OpenCloseSortDropDown();
    void OnResetFiltersClicked(UMenuButton* btn);
    void OpenDrawer();
    void OnCloseClick();
    void OnDrawerOpenAnimFinished();
    void OnDrawerCloseAnimFinished() {}
    void UpdateCurSortText();

    bool IsAscending() const;
    ECharacterSortType GetCurSortType() const { return mCurSortType; }
    /// In the order Agility, Magic, Ultrakin, Might, Tech.
    std::vector<ECharacterCardClasses> GetActiveClassFilters() const;

    /// Whether a comes before b in ascending order: by base name, then by variant name.
    bool CompareCardNames(const UCharacterCardData& a, const UCharacterCardData& b) const;

    TDelegate<void(const FCharacterCards&)> OnSortedListChangedCallback;

protected:
    void NativeConstruct() override;

private:
    void NotifyListChanged() const;
    void PlayDropDownAnim();
    void PlayDrawerAnim(bool bOpen);
    const UTalvornGameInstance& GetGame() const;

    TObjectPtr<USortButton> mThreatValueSortBtn, mNameSortBtn, mStarRatingSortBtn;
    TObjectPtr<UFilterButton> mAgilityFilterBtn, mMagicFilterBtn, mUltrakinFilterBtn, mMightFilterBtn, mTechFilterBtn;
    TObjectPtr<UToggleButton> mAscendingSortToggleBtn;
    TObjectPtr<UWidgetAnimation> mDrawerSlideAnim;
    TObjectPtr<UWidget> Drawer;
    TObjectPtr<UWidget> mInvisibleClickArea;
    TObjectPtr<UMenuButton> mResetBtn;
    TObjectPtr<UQuorlTextWidget> mCurSortText;
    TObjectPtr<UWidgetAnimation> mDropDownAnim;
    TObjectPtr<UButton> mDropDownOpenButton;
    FCharacterCards mSourceCharacterList;
    TObjectPtr<UTalvornGameInstance> mGameInstance;
    TObjectPtr<UUIAssetManager> mAssetMgr;
    ECharacterSortType mCurSortType = ECharacterSortType::Alphabetical;
    std::vector<TObjectPtr<UFilterButton>> mFilterBtnArr;
    std::vector<TObjectPtr<USortButton>> mSortBtnArr;
    bool mbDropDownOpen = false;
};
