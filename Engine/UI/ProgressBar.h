#pragma once

#include "UI/Widget.h"

/// Clockwise is a ring that fills from twelve o'clock, in the plain colours of the two styles.
DECLARE_ENUM(EBarFillType, LeftToRight, RightToLeft, BottomToTop, Clockwise);

class UProgressBar : public UWidget {
    DECLARE_CLASS(UProgressBar, UWidget)
public:
    float GetPercent() const { return Percent; }
    void SetPercent(float InPercent) { Percent = InPercent; }
    void SetFillColorAndOpacity(const FLinearColor& Color) { FillColorAndOpacity = Color; }

    /// From 0 to 1; anything beyond is drawn as the nearer end.
    float Percent = 0;
    EBarFillType FillType = EBarFillType::LeftToRight;
    FBoxStyle BackgroundStyle;
    FBoxStyle FillStyle;
    /// Multiplies the fill.
    FLinearColor FillColorAndOpacity{1, 1, 1, 1};
    /// The gap between the background's edge and the fill.
    float FillInset = 0;
    /// Of a ring; 0 makes it a pie.
    float Thickness = 0;

protected:
    void PaintSelf(IPainter& Painter, const FPaintState& State) override;
    /// Percent, made safe to draw.
    float GetFraction() const;
    void PaintBar(IPainter& Painter, const FPaintState& State, const FRect& Rect) const;

private:
    void PaintRing(IPainter& Painter, const FPaintState& State) const;
};

/// A left-to-right bar whose Percent the player drags.
class USlider : public UProgressBar {
    DECLARE_CLASS(USlider, UProgressBar)
public:
    float GetValue() const { return Percent; }
    /// Fires no event.
    void SetValue(float Value) { Percent = Value; }

    EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
    EReply NativeOnPointerMove(const FGeometry& Geometry, const FPointerEvent& Event) override;

    /// The handle is a square of the widget's height; the track is Thickness high.
    FBoxStyle HandleStyle;
    TScriptEvent<float> OnValueChanged;

protected:
    void PaintSelf(IPainter& Painter, const FPaintState& State) override;
    bool IsTouchable() const override { return true; }
};
