/*
 * Draws the pieces evenly around a circle, turned by a phase that each tick advances and wraps at
 * one turn.
 */
#include "UI/Throbber.h"

#include <cmath>
#include <numbers>

void UCircularThrobber::NativeTick(const FGeometry&, float InDeltaTime) {
    if (Period > 0) m_Phase = std::fmod(m_Phase + InDeltaTime / Period, 1.0f);
}

FVector2D UCircularThrobber::MeasureContent(const FLayoutPass&, float) {
    return {2 * Radius, 2 * Radius};
}

void UCircularThrobber::PaintSelf(IPainter& Painter, const FPaintState& State) {
    const FVector2D Room = GetCachedGeometry().Size;
    for (int32 Index = 1; Index <= NumberOfPieces; ++Index) {
        // With 6 pieces the first is drawn at a sixth of the full size and the last at all of it.
        const float Share = static_cast<float>(Index) / static_cast<float>(NumberOfPieces);
        const float Angle = 2 * std::numbers::pi_v<float> * (m_Phase + Share);
        const FVector2D Size = PieceSize * Share;
        // The circle leaves room for a full piece: in 48 units, centres of 16-unit pieces run from
        // 8 to 40.
        const float CenterX = (Room.X + (Room.X - PieceSize.X) * std::sin(Angle)) / 2;
        const float CenterY = (Room.Y - (Room.Y - PieceSize.Y) * std::cos(Angle)) / 2;
        Piece.Draw(Painter, State, {CenterX - Size.X / 2, CenterY - Size.Y / 2, Size.X, Size.Y});
    }
}

REFLECT(UCircularThrobber) {
    FIELDS(Piece, PieceSize, NumberOfPieces, Period, Radius);
}
