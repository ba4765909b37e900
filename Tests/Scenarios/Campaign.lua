-- switches: -seed=1 -skiptutorials
-- From the campaign map through the pre-fight menu, a pause and the results, back to the map.
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

local function open_pre_fight()
  Menus.WaitFor "CampaignMenu"
  wait(1)
  -- Coming back from a battle that was not won, the map still shows its summary.
  if not tap_point "StartButton" then
    screenshot("campaign_map")
    Menus.Tap "NextBattleButton"
    wait(1)
    screenshot("battle_summary")
  end
  return Menus.TapUntil("StartButton", function() return Menus.Ready "PreFightMenu" end, "PreFightMenu")
end

local function fight()
  Menus.TapUntil("FightButton", function()
    local mode = actors("ACombatGameMode")[1]
    return mode and mode.bCombatStarted
  end, "the fight to start")
  return Fight.Start()
end

local function count_battles_won()
  local count = 0
  for _, chapter in ipairs(Menus.WaitFor("CampaignMenu").CampaignMenuData.campaignList) do
    for _, difficulty in ipairs(chapter.battleListByDifficulty) do
      for _, battle in ipairs(difficulty.battleList) do
        if battle.progressionState ~= "Locked" and battle.progressionState ~= "Unlocked" then count = count + 1 end
      end
    end
  end
  return count
end

local function pause()
  wait_until(function() return tap_point "mPauseButtonLong" or tap_point "mPauseButton" end, 5, "the pause button")
  tap(tap_point "mPauseButtonLong" and "mPauseButtonLong" or "mPauseButton")
  return Menus.WaitFor "PauseMenu"
end

Menus.Boot()
screenshot("main_menu")
Menus.TapUntil("mCampaignButton", function() return Menus.Ready "CampaignMenu" end, "CampaignMenu")
local won_before = count_battles_won()
local menu = open_pre_fight()
assert(menu.PlayerThreatValue > 0 and menu.OpponentThreatValue > 0, "a side has no threat")
assert(menu.PlayerMesh and menu.OpponentMesh, "a side has nobody on the stage")
wait(1.5)
screenshot("pre_fight")

-- Two fighters change places, and the back end keeps the new order.
local second = menu.Data.PlayerCharacterData[2].Name
Menus.Tap "Slot0Button"
Menus.WaitFor "EditTeamMenu"
local edit_team = Menus.Ready "EditTeamMenu"
-- The roster is in the sort panel's order.
local function roster_index(name)
  for index, entry in ipairs(edit_team.m_Roster) do
    if entry:GetCard().Name == name then return index end
  end
end
Menus.Tap("mCharacterList." .. roster_index(second))
wait(0.6)
screenshot("edit_team")

-- The drawer sorts by threat, and a class filter leaves only that class's fighters.
Menus.Tap "mSortAndFilterBtn"
wait_until(function() return widget("mInvisibleClickArea"):IsVisible() end, 2, "the sort drawer")
Menus.Tap "mDropDownOpenButton"
wait(0.3)
screenshot("edit_team_sorts")
Menus.Tap "mThreatValueSortBtn"
wait(0.3)
local class = edit_team.m_Roster[1]:GetCard().CharacterClass
Menus.Tap("m" .. class .. "FilterBtn")
wait(0.3)
screenshot("edit_team_sort")
for _, entry in ipairs(edit_team.m_Roster) do
  assert(entry:GetCard().CharacterClass == class, "a fighter of another class is still listed")
end
Menus.Tap "mResetBtn"
Menus.Tap "CloseDrawer"
wait_until(function() return not widget("mInvisibleClickArea"):IsVisible() end, 2, "the drawer to close")
-- Its reply is lost on the way, and the game sends it again.
local saves = count_calls "set_team"
fail_next("set_team", "reply_lost")
Menus.Tap "mCloseBtn"
local first = Menus.WaitFor("PreFightMenu").Data.PlayerCharacterData[1].Name
-- A refused save leaves the team as the server keeps it.
assert(first == game:GetPlayerProfile():GetTeam("Singleplayer")[1], "the team shown is not the one kept")
if not Menus.MayBeRefused() then
  assert(first == second, "the team was not saved")
  assert(count_calls "set_team" >= saves + 2, "the save whose reply was lost was not sent again")
end
local starts = count_calls "start_campaign_battle"
fail_next("start_campaign_battle", "reply_lost")

-- The pause menu stops the fight, and quitting from it leads back to the map.
local mode = fight()
assert(count_calls "start_campaign_battle" >= starts + 2, "the start whose reply was lost was not sent again")
wait_until(function() return tap_point "mPlayerSpecialMoveButton1.SpecialButton" end, 3, "the first special's button")
screenshot("fight")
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

-- So does a defeat: each fighter is left with one point of health, and stands still.
open_pre_fight()
fight()
local defeat = wait_until(function()
  if Fight.Hero().Health > 1 then Fight.Hero():SetHealth(1) end
  return widget "UMatchResultsPopup"
end, 300, "the defeat")
assert(not defeat.Data.bWin and #defeat.Data.rewards == 0, "a defeat is rewarded")
wait(2)
screenshot("defeat")
Menus.Tap "ContinueButton"

open_pre_fight()
mode = fight()
wait_until(function() return tap_point "mAutoPlayButtonLong" or tap_point "mAutoPlayButton" end, 5, "auto-play")
tap(tap_point "mAutoPlayButtonLong" and "mAutoPlayButtonLong" or "mAutoPlayButton")
local results = wait_until(function() return widget "UMatchResultsPopup" end, 600, "the results")
assert(results.Data.bWin == mode.bPlayerWon, "the results tell of another outcome")
assert(results.Fighters:GetChildrenCount() > 0, "no fighter's experience is shown")
assert(results.Prizes:GetChildrenCount() == #results.Data.rewards, "a reward is not shown")
wait(2)
screenshot("results")
local won = mode.bPlayerWon
Menus.Tap "ContinueButton"

local battles_won = count_battles_won()
-- A refused report is recorded nowhere, and the map shows the battle as before.
local recorded = won and not (Menus.MayBeRefused() and battles_won == won_before)
assert(battles_won == won_before + (recorded and 1 or 0), "the map does not show the outcome")
wait(1.5)
screenshot("campaign_map_after")
print("campaign battles_won=" .. battles_won .. " calls=" .. count_calls "")
