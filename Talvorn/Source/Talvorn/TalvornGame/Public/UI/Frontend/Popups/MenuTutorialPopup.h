#pragma once

#include "UI/Framework/TutorialPopupData.h"
#include "UI/UserWidget.h"

/// A tutorial's speech popup. It turns its pages on a tap, or by itself when its data gives them a lifetime, and goes
/// after the last. Taps on it never reach what lies behind, and those that come too soon after a page appeared do
/// nothing, so that a hurried player does not skip what they have not read.
class UMenuTutorialPopup : public UUserWidget {
    DECLARE_CLASS(UMenuTutorialPopup, UUserWidget)
public:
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

    SCRIPT_EVENT(Init, void(FTutorialPopupData Data));
    SCRIPT_EVENT(SetText, void(FText Text));
    SCRIPT_EVENT(BeginFadeOut, void());
    /// Puts the bubble at a corner: at the right or the left, at the top or the bottom.
    SCRIPT_EVENT(SetCorner, void(bool bRight, bool bTop));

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
    bool HasLifetime() const;
    /// Moves the bubble to the corner, of the four, where it hides no control, so that it never covers what it asks
    /// the player to tap; the corner that its data names is the first choice.
    void KeepClearOfControls();

    FTutorialPopupData m_Data;
    int32 m_PageIndex = 0;
    bool m_bClosing = false;
    float m_TapDelayLeft = 0;
    float m_TimeOnPage = 0;
    float m_PageLifetime = 0;
    /// Since the bubble's place was last chosen: the screen under it may change.
    float m_SincePlaced = 0;
    int32 m_Corner = -1;
};
