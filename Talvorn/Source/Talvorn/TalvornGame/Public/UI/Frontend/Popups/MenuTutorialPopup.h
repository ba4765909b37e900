#pragma once

#include "UI/Framework/TutorialPopupData.h"
#include "UI/UserWidget.h"

class UMenuBase;

/// A tutorial's speech popup. It turns its pages on a tap, or by itself when its data gives them a lifetime, and goes
/// after the last. Taps on it never reach what lies behind, and those that come too soon after a page appeared do
/// nothing, so that a hurried player does not skip what they have not read.
///
/// It speaks of the menu or popup that it was raised over, and hides while another one lies over that, as the pause
/// menu does over a fight; a lifetime runs on meanwhile. One whose menu has gone belongs to the menu that follows.
class UMenuTutorialPopup : public UUserWidget {
    DECLARE_CLASS(UMenuTutorialPopup, UUserWidget)
public:
    /// Before the first page: Menu is the one in front, null between two menus. Outside the frontend it belongs to
    /// the fight.
    void BelongTo(UMenuBase* Menu, bool bInFrontend);
    /// Shows the first page.
    void ShowPopupData(const FTutorialPopupData& Data);
    /// Starts the fade-out and runs OnDismissed, once.
    void Dismiss();
    /// What the player is told to do with a tap: read on, or put the popup away.
    FText GetPromptText() const;
    /// For the script to call.
    void OnFadeOutComplete() { RemoveFromParent(); }

    int32 GetPageIndex() const { return m_PageIndex; }
    bool IsClosing() const { return m_bClosing; }
    /// Hidden under a menu or popup that lies over its own.
    bool IsCovered() const { return m_bCovered; }

    SCRIPT_EVENT(Init, void(FTutorialPopupData Data));
    SCRIPT_EVENT(SetText, void(FText Text));
    SCRIPT_EVENT(BeginFadeOut, void());
    /// Puts the bubble at the right or the left edge, at the top, the bottom or halfway.
    SCRIPT_EVENT(SetPlace, void(bool bRight, EVerticalAlignment Height));

    FSimpleDelegate OnDismissed;
    /// How long after a page appears a tap does nothing.
    float TapDelay = 1.0f;

protected:
    void NativeConstruct() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }
    EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
    EReply NativeOnPointerUp(const FGeometry& Geometry, const FPointerEvent& Event) override;

private:
    /// To the next page, or away after the last.
    void TurnPage();
    /// Hides the bubble while another menu or popup lies over its own, and shows it again once that has gone.
    void FollowItsMenu();
    bool HasLifetime() const;
    /// Moves the bubble to the place, of the corners and the middle of the sides, where it hides nothing, and never
    /// over what it asks the player to tap while another place is free of that; the corner that its data names is
    /// the first choice.
    void KeepClearOfControls();

    FTutorialPopupData m_Data;
    int32 m_PageIndex = 0;
    bool m_bClosing = false;
    float m_TapDelayLeft = 0;
    float m_TimeOnPage = 0;
    float m_PageLifetime = 0;
    /// Since the bubble's place was last chosen: the screen under it may change.
    float m_SincePlaced = 0;
    int32 m_Place = -1;
    TWeakObjectPtr<UMenuBase> m_Menu;
    /// Raised over a fight, which any menu covers.
    bool m_bOverAFight = false;
    bool m_bCovered = false;
};
