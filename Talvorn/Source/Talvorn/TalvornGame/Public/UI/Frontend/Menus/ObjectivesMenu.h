#pragma once

#include "UI/Framework/MenuBase.h"

/// Opens the objectives menu on one of its tabs.
class UObjectivesMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UObjectivesMenuCachedState, UMenuCachedState)
public:
    /// "DailyBtn", "LeagueBtn" or "AchievementsBtn".
    FName mStartingTab;
};
