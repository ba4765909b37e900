#pragma once

#include "Object/Object.h"

/// Who speaks.
DECLARE_ENUM(ETutorialPopupType, Pirouel, Generic);
DECLARE_ENUM(ETutorialPopupPositionType, BottomLeft, BottomRight);

/// What a tutorial's speech popup says.
struct FTutorialPopupData {
    DECLARE_STRUCT(FTutorialPopupData)
    ETutorialPopupType Type = ETutorialPopupType::Pirouel;
    std::vector<FText> TextPages;
    ETutorialPopupPositionType PositionType = ETutorialPopupPositionType::BottomLeft;
    /// Seconds after which each page turns by itself; 0 waits for a tap.
    float Lifetime = 0;
    bool bShown = false;
};
