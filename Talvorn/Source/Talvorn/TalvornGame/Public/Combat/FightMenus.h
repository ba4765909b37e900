#pragma once

#include "Core/Delegate.h"

class APlayerController;
class UMatchResultsMenuData;

/// What a fight asks of the game's menus: the pause menu, the results and the way out. The front end answers it
/// (UMenuManager), and the fight finds it through ACombatGameMode::GetFightMenus; a test may answer in its place
/// (ACombatGameMode::ReplaceFightMenus).
class IFightMenus {
public:
    virtual ~IFightMenus() = default;

    /// Whose closing calls ACombatGameMode::OnPauseMenuClosed.
    virtual void OpenPauseMenu() = 0;
    /// Queues the results popup, which runs OnClosed as it closes. False when there is none to show.
    virtual bool ShowMatchResults(UMatchResultsMenuData* Results, FSimpleDelegate OnClosed) = 0;
    /// Leaves the fight for the front end's map.
    virtual void TravelToFrontend(APlayerController* Controller) = 0;
};
