#pragma once

#include "UI/Widget.h"

#include <vector>

class UGameViewportClient;

/// A widget that a player cannot see whole, or cannot tell from its neighbour.
struct FLayoutFault {
    TWeakObjectPtr<UWidget> Widget;
    /// Names the widget, the user widget it belongs to and what is wrong, in one line.
    FString Problem;
};

/// Looks at the screen as it is laid out now, as a player would, for these faults:
/// - a text or a picture that reaches outside the visible box of the widget that holds it;
/// - a text or a picture drawn at less than half its size (squashed by its room, a scale box or a render scale);
/// - a control (a button, slider or text field) drawn over another one, or over a text or a picture, that is
///   neither inside nor around it, or a text drawn over a text of other words (the same words are its shadow);
/// - on the whole screen, a figure of the world (a skeletal mesh actor, with what is hung on it, or a prop's skeletal
///   meshes without the glow it stands in) standing behind a panel, a control or a picture by more than
///   FigureShareBehind of the figure's box. A dim over the whole screen, as under a popup, puts the scene behind
///   everything above it.
/// Only what is drawn counts: hidden, collapsed and transparent widgets, a switcher's other pages, what lies beyond the
/// screen's edge and whatever a clipping box hides are passed over. Animations should have settled, or a widget popping
/// in reads as squashed.
class FLayoutCheck {
public:
    /// Less than this, in layout units, is the rounding of a border or an outline, which no player sees.
    static constexpr float Tolerance = 2;
    /// A figure may reach this share of its box behind what is drawn over the scene, as feet behind a card's corner.
    static constexpr float FigureShareBehind = 1.f / 20;

    /// Every layer of the viewport, each on its own: a popup may lie over the menu under it.
    static std::vector<FLayoutFault> CheckScreen(UGameViewportClient& Viewport);
    /// Root and everything shown below it.
    static std::vector<FLayoutFault> Check(UWidget& Root);

private:
    struct FShown;
    /// What one look at a tree finds.
    struct FFindings;
    static void Look(UWidget& Root, FFindings& Found);
    static void Visit(UWidget& Widget, const FShown& Parent, FFindings& Found);
    static void CheckOverlaps(const std::vector<FShown>& Overlapping, std::vector<FLayoutFault>& Faults);
    static void CheckFigures(const std::vector<FShown>& Covers, std::vector<FLayoutFault>& Faults);
};
