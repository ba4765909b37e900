/*
 * Runs a row of tab buttons in which at most one is selected. The bar makes the button widgets
 * from its list of tab entries, and mCurBtnIdx says which one is highlighted; the visual states
 * are derived from that index. A click enters through the button, which runs its own click
 * handling and then reports to the bar, and the bar moves the index and repaints all buttons.
 * Rebuilding the layout replaces the widgets, so labels and callbacks have to be set again
 * afterwards.
 */
#include "UI/Frontend/Components/TabBar.h"

#include "UI/Button.h"
#include "UI/Frontend/Components/NotificationIcon.h"
#include "UI/Image.h"
#include "UI/Texture.h"

void UCommonTabButton::NativeConstruct() {
    Super::NativeConstruct();
    SetLockedState(false);
}

void UCommonTabButton::OnClick() {
    // A click on the highlighted tab is dropped here, so its callback does not run a second time.
    if (!mTabBar || mTabBar->IsCurrentlyHighlightedTab(this)) return;
    Super::OnClick();
    // The bar is told directly, not just through OnClickedCallback, so the highlight still moves
    // when an owner has put its own callback on the button. The pointer is tested again because
    // the click handling above may have changed it.
    if (mTabBar) mTabBar->OnTabClicked(this);
}

void UCommonTabButton::SetLockedState(bool bLocked) {
    mbLocked = bLocked;
    if (mBtn) mBtn->SetIsEnabled(!mbLocked);
    UpdateLockedVisual(mbLocked);
}

void UCommonTabButton::SetState(ETabButtonState state) {
    mState = state;
    UpdateStateVisual(mState);
}

void UCommonTabButton::SetTabBar(UTabBar* tabBar) {
    mTabBar = tabBar;
}

void UCommonTabButton::UpdateDirectionTextureVisual(ETabButtonVisualDirection direction) {
    // The position in this array has to equal the enumerator's index, so a new direction needs its
    // texture at the matching place.
    const std::array Textures{&mLeftTexture, &mRightTexture, &mCenterTexture};
    if (mBackgroundImage) mBackgroundImage->SetBrushFromTexture(Textures[EnumIndex(direction)]->LoadSynchronous());
}

UNotificationIcon* UCommonTabButton::GetNotificationIcon() const {
    return mNotificationIcon;
}

void UTabBar::SynchronizeProperties() {
    Super::SynchronizeProperties();
    if (mCachedBtnArrSizeForEditorLogic != GetTabNum()) UpdateButtonLayout();
    LabelTabs();
}

void UTabBar::AddTab(const FTabBtnAndData& btnAndData) {
    mButtonArr.push_back(btnAndData);
    UpdateButtonLayout();
    LabelTabs();
    BindTabs();
}

void UTabBar::UpdateButtonLayout() {
    if (mButtonContainer) mButtonContainer->ClearChildren();
    const UClass* Class = TabBtnBlueprintAssetPtr.LoadSynchronous();
    // A missing asset, or one that is not a tab button, falls back to the plain class, so the loop
    // below has a usable class to create from.
    if (!Class || !Class->IsChildOf(UCommonTabButton::StaticClass())) Class = UCommonTabButton::StaticClass();

    for (FTabBtnAndData& Tab : mButtonArr) {
        // A lone tab is both first and last and gets the left texture, because bFirst is tested
        // first. Three tabs come out as left, gap, center, gap, right.
        const bool bFirst = &Tab == &mButtonArr.front(), bLast = &Tab == &mButtonArr.back();
        auto* Button = CreateWidget<UCommonTabButton>(this, Class);
        Tab.Button = Button;
        Button->SetTabBar(this);
        Button->SetMenu(GetMenu());
        Button->SetTutorialButtonType(Tab.TutorialButtonType);
        Button->UpdateDirectionTextureVisual(bFirst  ? ETabButtonVisualDirection::Left
                                             : bLast ? ETabButtonVisualDirection::Right
                                                     : ETabButtonVisualDirection::Center);
        Button->Fill = 1;
        if (mButtonContainer) mButtonContainer->AddChild(Button);
        if (bLast || !mButtonContainer) continue;
        auto* Gap = NewObject<USpacer>(this);
        Gap->Width = mPaddingBetweenBtns;
        mButtonContainer->AddChild(Gap);
    }
    UpdateBtnVisualStates();
}

void UTabBar::LabelTabs() {
    for (const FTabBtnAndData& Tab : mButtonArr) {
        if (Tab.Button) Tab.Button->SetText(Tab.Text);
    }
}

void UTabBar::BindTabs() {
    for (const FTabBtnAndData& Tab : mButtonArr) {
        // This overwrites any callback set before. A click can then reach OnTabClicked twice,
        // which does no harm since the same index is stored again.
        if (Tab.Button) Tab.Button->OnClickedCallback = {this, &UTabBar::OnTabClicked};
    }
}

void UTabBar::OnTabClicked(UMenuButton* menuBtn) {
    // A null or foreign button leaves the current selection as it was.
    if (const int32 Index = GetTabIdxByBtnPtr(menuBtn); Index != INDEX_NONE) mCurBtnIdx = Index;
    UpdateBtnVisualStates();
}

void UTabBar::UpdateBtnVisualStates() {
    for (int32 Index = 0; Index < GetTabNum(); ++Index) {
        if (UCommonTabButton* Button = GetTabBtnByIdx(Index)) {
            Button->SetState(Index == mCurBtnIdx ? ETabButtonState::Selected : ETabButtonState::Unselected);
        }
    }
}

void UTabBar::DeselectAll() {
    // INDEX_NONE equals no tab's index, so all buttons turn unselected and any of them can be
    // clicked again.
    mCurBtnIdx = INDEX_NONE;
    UpdateBtnVisualStates();
}

void UTabBar::SimulateTabClick(UMenuButton* menuBtn) {
    if (menuBtn) menuBtn->OnClick();
}

UCommonTabButton* UTabBar::GetTabBtnByIdx(int32 buttonIdx) const {
    return buttonIdx >= 0 && buttonIdx < GetTabNum() ? mButtonArr[buttonIdx].Button.Get() : nullptr;
}

UCommonTabButton* UTabBar::GetTabBtnByName(FName buttonId) const {
    const auto Found = std::ranges::find(mButtonArr, buttonId, &FTabBtnAndData::ID);
    return Found == mButtonArr.end() ? nullptr : Found->Button.Get();
}

int32 UTabBar::GetTabIdxByBtnPtr(UMenuButton* btnPtr) const {
    // The null test keeps a null argument from matching an entry whose button has not been made
    // yet.
    for (int32 Index = 0; btnPtr && Index < GetTabNum(); ++Index) {
        if (GetTabBtnByIdx(Index) == btnPtr) return Index;
    }
    return INDEX_NONE;
}

REFLECT(UCommonTabButton) {
    FIELDS(mBackgroundImage, mNotificationIcon, mLeftTexture, mCenterTexture, mRightTexture, mbLocked, mState, mTabBar);
    FUNCTIONS(SetLockedState, SetState, SetTabBar, UpdateDirectionTextureVisual, GetNotificationIcon);
}

REFLECT(FTabBtnAndData) {
    FIELDS(ID, Text, TutorialButtonType);
}

REFLECT(UTabBar) {
    FIELDS(TabBtnBlueprintAssetPtr, mPaddingBetweenBtns, mButtonArr, mButtonContainer, mCurBtnIdx,
           mCachedBtnArrSizeForEditorLogic);
    FUNCTIONS(AddTab, UpdateButtonLayout, OnTabClicked, UpdateBtnVisualStates, DeselectAll, SimulateTabClick,
              SimulateTabClickByIdx, SimulateTabClickByName, GetTabBtnByIdx, GetTabBtnByName, GetTabIdxByBtnPtr,
              GetTabNum, GetCurrentlyHighlightedTabIndex, IsCurrentlyHighlightedTab);
}
