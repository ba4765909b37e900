#pragma once

#include "UI/Panels.h"
#include "World/Audio/Sound.h"

/// A state whose brush is empty uses Normal, darker when pressed and grey when disabled.
struct FButtonStyle {
    DECLARE_STRUCT(FButtonStyle)
    FBrush Normal;
    FBrush Hovered;
    FBrush Pressed;
    FBrush Disabled;
    TObjectPtr<USoundBase> PressedSound;
    /// How far the button and its content sink, and shrink, under the finger.
    FVector2D PressedOffset{0, 0};
    float PressedScale = 1;
};

/// An overlay that takes one finger. A click is a press and a release on the button, outside click suppression.
class UButton : public UPanelWidget {
    DECLARE_CLASS(UButton, UPanelWidget)
public:
    bool IsPressed() const { return m_Finger.has_value(); }
    /// Whether the button let go of the finger only because it was taken off the screen with the finger still down.
    bool HasLostPressOf(int32 Finger) const { return m_LostFinger == Finger; }
    /// Takes up such a press again, as a new press would, when the button is back under that finger.
    void ResumePress(int32 Finger);
    /// Takes up the press of a finger that was already down, and has rested, where the button came on the screen. Only
    /// a button that takes back a held press does.
    bool TakeUpRestingFinger(int32 Finger);
    void SetStyle(const FButtonStyle& InStyle) { Style = InStyle; }
    /// Shows the texture in every state.
    void SetTexture(UTexture2D* Texture);

    EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
    EReply NativeOnPointerUp(const FGeometry& Geometry, const FPointerEvent& Event) override;
    void NativeOnPointerCancel(const FPointerEvent& Event) override;

    FButtonStyle Style;
    /// Lets the ancestors see the finger too, so that a card with a button on it can still be dragged. Such a button
    /// clicks only if the finger has stayed in place.
    bool bSharesTouch = false;
    /// For a button that is held rather than tapped: taken off the screen under a finger that stays down, it is
    /// pressed again when it comes back under that finger. A tapped button acts once a press, and so never is.
    bool bTakesBackHeldPress = false;

    TScriptEvent<> OnPressed;
    /// Follows every press, however it ends.
    TScriptEvent<> OnReleased;
    TScriptEvent<> OnClicked;

protected:
    void NativeDestruct() override;
    void PaintSelf(IPainter& Painter, const FPaintState& State) override;
    void PaintContents(IPainter& Painter, const FPaintState& State) override;
    FTransform2D GetRenderTransform(FVector2D Size) const override;
    bool IsTouchable() const override { return true; }
    bool HasDisabledLook() const override { return !Style.Disabled.IsEmpty(); }
    virtual void Click();

private:
    void Press(int32 Finger);
    void Release();
    const FBrush& GetCurrentBrush() const;
    FPaintState ShadeWhenPressed(const FPaintState& State) const;

    std::optional<int32> m_Finger;
    std::optional<int32> m_LostFinger;
};

/// A button that flips between checked and unchecked.
class UCheckBox : public UButton {
    DECLARE_CLASS(UCheckBox, UButton)
public:
    bool IsChecked() const { return bIsChecked; }
    /// Fires no event.
    void SetIsChecked(bool bChecked) { bIsChecked = bChecked; }

    bool bIsChecked = false;
    /// Drawn over the button's own look.
    FBrush CheckedBrush;
    TScriptEvent<bool> OnCheckStateChanged;

protected:
    void PaintSelf(IPainter& Painter, const FPaintState& State) override;
    void Click() override;
};
