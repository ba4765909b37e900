#pragma once

#include "UI/Widget.h"

/// Says "please wait": copies of one picture that circle, growing from the last to the first.
class UCircularThrobber : public UWidget {
    DECLARE_CLASS(UCircularThrobber, UWidget)
public:
    FBrush Piece;
    FVector2D PieceSize{16, 16};
    int32 NumberOfPieces = 6;
    /// Seconds for one turn; it stands still with 0.
    float Period = 1;
    /// Half the size that the widget wants.
    float Radius = 24;

protected:
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }
    FVector2D MeasureContent(const FLayoutPass& Pass, float AvailableWidth) override;
    void PaintSelf(IPainter& Painter, const FPaintState& State) override;

private:
    /// In turns, from 0 to 1.
    float m_Phase = 0;
};
