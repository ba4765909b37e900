#pragma once

#include "UI/Geometry.h"

#include <span>

class UWidget;

/// Of the places offered, in order of preference, the first that covers none of the buttons on screen that take a
/// touch (apart from those within Except); when every place covers some, the one that covers the fewest. For what
/// floats over a screen, as a hint or a notice does, so that it never hides a control. Lays the screen out first.
size_t FindClearPlace(std::span<const FRect> Places, const UWidget* Except);
