#pragma once

#include "UI/Framework/PopupBase.h"

class UNamedSlot;

/// The frame that most popups share: a title, named slots for the content, and the animations of coming and going.
class UCommonPopupRoot : public UUserWidget {
    DECLARE_CLASS(UCommonPopupRoot, UUserWidget)
public:
    UWidget* GetNamedSlotContent(UNamedSlot* namedSlot) const;
    bool IsNamedSlotContentValid(UNamedSlot* namedSlot) const { return GetNamedSlotContent(namedSlot) != nullptr; }

    SCRIPT_EVENT(SetTitle, void(FText title));
    SCRIPT_EVENT(UseSingleButtonLayout, void());
    SCRIPT_EVENT(BuildOn, void());
    SCRIPT_EVENT(BuildOff, void());
    SCRIPT_EVENT(GetBuildOnAnimation, UWidgetAnimation*());
    SCRIPT_EVENT(GetBuildOffAnimation, UWidgetAnimation*());
    /// For popups that bring no animations of their own.
    SCRIPT_EVENT(GetContentBuildOnAnimation, UWidgetAnimation*());
    SCRIPT_EVENT(GetContentBuildOffAnimation, UWidgetAnimation*());

    FText Title;
};

/// A popup in the common frame. Instead of fading, it plays the frame's and the content's animations together, and has
/// built on or off when both have finished.
class UCommonPopup : public UPopupBase {
    DECLARE_CLASS(UCommonPopup, UPopupBase)
public:
    void SetTitle(const FText& Title);

    SCRIPT_EVENT(GetBuildOnAnimation, UWidgetAnimation*());
    SCRIPT_EVENT(GetBuildOffAnimation, UWidgetAnimation*());

protected:
    void BeginBuildOn() override;
    void BeginBuildOff() override;
    void Animate(float DeltaSeconds) override;
    /// It watches its build animations, wherever they play.
    bool CanAnimate() const override { return true; }

    TObjectPtr<UCommonPopupRoot> Root;

private:
    /// Own is the popup's animation for the content; the root's default stands in for it.
    void PlayBuildAnimations(UWidgetAnimation* Frame, UWidgetAnimation* Own, UWidgetAnimation* Default);

    std::vector<TObjectPtr<UWidgetAnimation>> m_BuildAnimations;
    bool m_bBuilding = false;
};
