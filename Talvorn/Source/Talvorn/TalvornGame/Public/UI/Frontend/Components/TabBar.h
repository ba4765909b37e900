/*
 * Puts a row of tab buttons under one bar that tracks which is highlighted. The bar holds a record
 * per tab, with the tab's ID, text and a weak pointer to its button, and the highlight is an index
 * into those records. Simulated clicks by place or by name first look up the button, then share
 * one path through SimulateTabClick.
 */
#pragma once

#include "UI/Frontend/Components/MenuButton.h"

class UHorizontalBox;
class UImage;
class UNotificationIcon;
class UTabBar;

DECLARE_ENUM(ETabButtonState, Selected, Unselected);
DECLARE_ENUM(ETabButtonVisualDirection, Left, Right, Center);

class UCommonTabButton : public UMenuButton {
    DECLARE_CLASS(UCommonTabButton, UMenuButton)
public:
    /// The highlighted tab ignores clicks.
    void OnClick() override;
    void SetLockedState(bool bLocked);
    void SetState(ETabButtonState state);
    void SetTabBar(UTabBar* tabBar);
    void UpdateDirectionTextureVisual(ETabButtonVisualDirection direction);
    UNotificationIcon* GetNotificationIcon() const;

    SCRIPT_EVENT(UpdateLockedVisual, void(bool bLocked));
    SCRIPT_EVENT(UpdateStateVisual, void(ETabButtonState state));

protected:
    void NativeConstruct() override;

private:
    TObjectPtr<UImage> mBackgroundImage;
    TObjectPtr<UNotificationIcon> mNotificationIcon;
    // Asset pointers refer to the textures without keeping them loaded, so one may need loading
    // before it is drawn.
    TAssetPtr<UTexture2D> mLeftTexture, mCenterTexture, mRightTexture;
    bool mbLocked = false;
    ETabButtonState mState = ETabButtonState::Unselected;
    // Weak, so a tab does not keep its bar alive; it reads as null once the bar is gone.
    TWeakObjectPtr<UTabBar> mTabBar;
};

struct FTabBtnAndData {
    DECLARE_STRUCT(FTabBtnAndData)
    FName ID;
    FText Text;
    ETutorialButtonType TutorialButtonType = ETutorialButtonType::None;
    /// Made by the bar.
    TWeakObjectPtr<UCommonTabButton> Button;
};

/// A row of tabs, at most one of them highlighted. AddTab and every construction make all the buttons anew, so bind
/// their callbacks afterwards.
class UTabBar : public UComponentBase {
    DECLARE_CLASS(UTabBar, UComponentBase)
public:
    void AddTab(const FTabBtnAndData& btnAndData);
    void UpdateButtonLayout();
    void OnTabClicked(UMenuButton* menuBtn);
    void UpdateBtnVisualStates();
    void DeselectAll();

    // These ignore a tab that does not exist.
    void SimulateTabClick(UMenuButton* menuBtn);
    void SimulateTabClickByIdx(int32 inIdx) { SimulateTabClick(GetTabBtnByIdx(inIdx)); }
    void SimulateTabClickByName(FName buttonId) { SimulateTabClick(GetTabBtnByName(buttonId)); }

    // Must accept INDEX_NONE, because IsCurrentlyHighlightedTab passes mCurBtnIdx on unchecked.
    UCommonTabButton* GetTabBtnByIdx(int32 buttonIdx) const;
    UCommonTabButton* GetTabBtnByName(FName buttonId) const;
    int32 GetTabIdxByBtnPtr(UMenuButton* btnPtr) const;
    // Counts the records, including any whose weak Button has gone null.
    int32 GetTabNum() const { return static_cast<int32>(mButtonArr.size()); }
    int32 GetCurrentlyHighlightedTabIndex() const { return mCurBtnIdx; }
    // The null test comes first because a failed lookup could otherwise equal a null btn and
    // report a highlighted tab.
    bool IsCurrentlyHighlightedTab(UMenuButton* btn) const { return btn && GetTabBtnByIdx(mCurBtnIdx) == btn; }

protected:
    void NativeConstruct() override { BindTabs(); }
    void SynchronizeProperties() override;

private:
    void LabelTabs();
    void BindTabs();

    TAssetSubclassOf<UUserWidget> TabBtnBlueprintAssetPtr;
    float mPaddingBetweenBtns = 20.0f;
    std::vector<FTabBtnAndData> mButtonArr;
    TObjectPtr<UHorizontalBox> mButtonContainer;
    // A place in mButtonArr, so 0 to 2 with three tabs, or INDEX_NONE while none is highlighted.
    int32 mCurBtnIdx = INDEX_NONE;
    int32 mCachedBtnArrSizeForEditorLogic = 0;
};
