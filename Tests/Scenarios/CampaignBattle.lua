-- switches: -seed=1
-- From the campaign map through the pre-fight menu, a pause and the results, back to the map.
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

local function open_pre_fight()
  Menus.WaitFor "CampaignMenu"
  wait(1)
  -- Coming back from a battle that was not won, the map still shows its summary.
  if not tap_point "StartButton" then Menus.Tap "NextBattleButton" end
  Menus.Tap "StartButton"
  return Menus.WaitFor "PreFightMenu"
end

local function pause()
  wait_until(function() return tap_point "mPauseButtonLong" or tap_point "mPauseButton" end, 5, "the pause button")
  tap(tap_point "mPauseButtonLong" and "mPauseButtonLong" or "mPauseButton")
  return Menus.WaitFor "PauseMenu"
end

Menus.Boot()
game.m_MenuManager:TransitionToMenu "EMT_CampaignMenu"
local menu = open_pre_fight()
assert(menu.PlayerThreatValue > 0 and menu.OpponentThreatValue > 0, "a side has no threat")
assert(menu.PlayerMesh and menu.OpponentMesh, "a side has nobody on the stage")
wait(1.5)
screenshot("pre_fight")
Menus.Tap "FightButton"

-- The pause menu stops the fight, and quitting from it leads back to the map.
local mode = Fight.Start()
pause()
assert(mode:GetIsCombatPaused(), "the fight goes on behind the menu")
screenshot("paused")
for index, page in ipairs { "help", "options" } do
  tap(widget("mTabBar"):GetTabBtnByIdx(index).mBtn)
  wait(0.3)
  assert(widget("PauseMidSwitcher"):GetActiveWidgetIndex() == index, page .. " is not shown")
  screenshot(page)
end
Menus.Tap "ResumeButton"
wait_until(function() return not mode:GetIsCombatPaused() and not widget "ResumeButton" end, 5, "the fight to go on")
pause()
Menus.Tap "QuitButton"
Menus.Tap "Button2"

open_pre_fight()
Menus.Tap "FightButton"
mode = Fight.Start()
wait_until(function() return tap_point "mAutoPlayButtonLong" or tap_point "mAutoPlayButton" end, 5, "auto-play")
tap(tap_point "mAutoPlayButtonLong" and "mAutoPlayButtonLong" or "mAutoPlayButton")
local results = wait_until(function() return widget "UMatchResultsPopup" end, 600, "the results")
assert(results.Data.bWin == mode.bPlayerWon, "the results tell of another outcome")
assert(results.Fighters:GetChildrenCount() > 0, "no fighter's experience is shown")
assert(results.Prizes:GetChildrenCount() == #results.Data.rewards, "a reward is not shown")
wait(2)
screenshot("results")
Menus.Tap "ContinueButton"
Menus.WaitFor "CampaignMenu"
