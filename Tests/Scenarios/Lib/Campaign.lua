-- The campaign's road from the map, by taps: the pre-fight menu, the team, and three ways a fight ends.
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

local Campaign = {}

--- From the map to the next battle's pre-fight menu.
function Campaign.OpenPreFight()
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

--- From the pre-fight menu into the fight, once its opening is over. Gives the game mode.
function Campaign.Fight()
  Menus.TapUntil("FightButton", function()
    local mode = actors("ACombatGameMode")[1]
    return mode and mode.bCombatStarted
  end, "the fight to start")
  return Fight.Start()
end

--- From the map, wins the next battle quickly with every fighter standing: each foe is left with a point of health.
--- Back on the map, gives the results.
function Campaign.WinNext()
  Campaign.OpenPreFight()
  Campaign.Fight()
  local results = wait_until(function()
    local foe = Fight.Foe()
    if foe and foe.Health > 1 then foe:SetHealth(1) end
    Fight.Tap()
    return widget "UMatchResultsPopup"
  end, 300, "the victory")
  assert(results.Data.bWin, "the battle was lost")
  wait(2)
  Menus.Tap "ContinueButton"
  Menus.WaitFor "CampaignMenu"
  return results
end

--- Fails unless every node of the first ladder lies whole on the screen, below the top bar: while the campaign is
--- taught the map cannot be slid, so what lies beyond the edge stays there.
function Campaign.ExpectFirstLadderWhole(when)
  local map = actors("AFrontendGameMode")[1]:GetCampaignLevelScriptActor()
  local below_bar = require("UI.Theme.Palette").TopBarHeight
  for index, node in ipairs(map.BattleLadderGroup.BattleLadders[1].BattleNodes) do
    local left, top, width, height = screen_box(node)
    assert(left and left >= 0 and left + width <= 1280 and top >= below_bar and top + height <= 720,
      ("%s, the first ladder's node %d lies at %s, not whole on the screen below the top bar"):format(when, index,
        left and ("%.0f, %.0f to %.0f, %.0f"):format(left, top, left + width, top + height) or "nowhere"))
  end
end

function Campaign.CountBattlesWon()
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

--- From the pre-fight menu, puts the named fighter in the team's first place; gives the edit team menu, still open.
function Campaign.PutFirst(name)
  Menus.Tap "Slot0Button"
  Menus.WaitFor "EditTeamMenu"
  local edit_team = Menus.Ready "EditTeamMenu"
  -- The roster is in the sort panel's order.
  for index, entry in ipairs(edit_team.m_Roster) do
    if entry:GetCard().Name == name then
      Menus.Tap("mCharacterList." .. index)
      return edit_team
    end
  end
  error(name .. " is not in the roster")
end

function Campaign.Pause()
  wait_until(function() return tap_point "mPauseButtonLong" or tap_point "mPauseButton" end, 5, "the pause button")
  tap(tap_point "mPauseButtonLong" and "mPauseButtonLong" or "mPauseButton")
  return Menus.WaitFor "PauseMenu"
end

--- Leaves the fight under way from its pause menu, for the map.
function Campaign.Quit()
  Campaign.Pause()
  Menus.Tap "QuitButton"
  Menus.Tap "Button2"
end

--- From the pre-fight menu: each fighter is left with one point of health, and stands still. Gives the results.
function Campaign.Lose()
  Campaign.Fight()
  local defeat = wait_until(function()
    if Fight.Hero().Health > 1 then Fight.Hero():SetHealth(1) end
    return widget "UMatchResultsPopup"
  end, 300, "the defeat")
  assert(not defeat.Data.bWin and #defeat.Data.rewards == 0, "a defeat is rewarded")
  return defeat
end

--- From the pre-fight menu, a fight on auto-play, switched on after that many seconds. Gives the results and the game
--- mode.
function Campaign.PlayOnAuto(after)
  local mode = Campaign.Fight()
  if after then wait(after) end
  wait_until(function() return tap_point "mAutoPlayButtonLong" or tap_point "mAutoPlayButton" end, 5, "auto-play")
  tap(tap_point "mAutoPlayButtonLong" and "mAutoPlayButtonLong" or "mAutoPlayButton")
  local results = wait_until(function() return widget "UMatchResultsPopup" end, 600, "the results")
  assert(results.Data.bWin == mode.bPlayerWon, "the results tell of another outcome")
  return results, mode
end

return Campaign
