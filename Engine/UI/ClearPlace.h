#pragma once

#include "UI/Geometry.h"

#include <functional>
#include <span>

class UWidget;

/// Picks, among the widgets on screen, those that the floating widget is about: what a hint asks the player to tap.
using FIsTarget = std::function<bool(const UWidget&)>;

/// Something of the world drawn under the widgets, which a player looks at: a figure, a map's node, a chest. Box is
/// where it is drawn on screen, in layout units.
struct FSceneSight {
    FRect Box;
    /// What the floating widget is about, as the node that a hint sends the player to.
    bool bTarget = false;
};

/// Of the places offered, in order of preference, the first that hides nothing a player reads or touches on screen:
/// the buttons, the texts and the pictures, apart from those within Except, and what of the world Scene names. When
/// every place hides something, the one that hides the least, by area: of the targets first, which a place lies over
/// only when every place does, then of the buttons that take a touch, which a player could not reach, then of the
/// greyed ones, then of the rest. For what floats over a screen, as a hint or a notice does.
/// Lays the screen out first.
size_t FindClearPlace(std::span<const FRect> Places, const UWidget* Except, const FIsTarget& IsTarget = {},
                      std::span<const FSceneSight> Scene = {});
