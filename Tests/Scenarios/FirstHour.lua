-- switches: -seed=3
-- A new player's first hour, by taps alone: the two taught fights, the walk through the menus that fills the team's
-- third place, the first campaign battle, and the next day's gift. Two restarts on the way lose nothing that the
-- back end has acknowledged.
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

local tutorials = function() return game:GetPlayerProfile().m_TutorialManager end

local function expect_calls(expected, when)
  for name, count in pairs(expected) do
    local seen = count_calls(name)
    assert(seen == count, ("%s: %d calls of %s, not %d"):format(when, seen, name, count))
  end
end

-- ---- What the player sees

local shots = 0
local function shot(name)
  shots = shots + 1
  screenshot(("%02d_%s"):format(shots, name))
end

local function popup()
  local shown = game.m_MenuManager:GetTutorialPopup()
  return shown and shown:IsInViewport() and not shown:IsClosing() and shown
end

--- Whether the widget's call to action is on screen: its own mark, or a highlight named "...Call".
local function lit(path)
  local marks = path:match "Call$" and { "" } or { ".Call", ".Mark", ".Hint" }
  for _, mark in ipairs(marks) do
    local found = widget(path .. mark)
    if found and found:IsOnScreen() then return true end
  end
  return false
end

local function file_name(what) return (what:gsub("[^%w]+", "_")) end

local function expect_lit(path, what)
  wait_until(function() return lit(path) end, 10, what)
  wait(0.5)
  shot(file_name(what))
end

--- Reads the popup to its end by taps, and gives the number of pages. A tap within a second of a page does nothing.
local function read_popup(what)
  wait_until(popup, 10, what)
  wait(1.1)
  shot(file_name(what) .. "_page_1")
  local pages = 1
  tap "Card"
  while popup() do
    pages = pages + 1
    wait(0.4)
    local early = popup():GetPageIndex()
    tap "Card"
    assert(popup() and popup():GetPageIndex() == early, what .. ": a tap too soon turned the page")
    wait(0.7)
    shot(("%s_page_%d"):format(file_name(what), pages))
    tap "Card"
  end
  return pages
end

-- ---- The fights

local function lesson() return Fight.Hero().TutorialMode end

local function framed(path)
  local found = widget(path)
  local frame = found and found.mFTUEHightLight
  return frame and frame:IsOnScreen()
end

local function checklist_says(text)
  local shown = widget "TutorialText"
  return shown and shown:IsOnScreen() and tostring(shown:GetText()) == text
end

local function knock_out(mode)
  wait_until(function()
    Fight.Tap()
    return mode:IsCombatOver()
  end, 90, "the knockout")
end

local function enter(map)
  wait_until(function() return map_name() == map end, 30, map)
  return Fight.Start()
end

--- Pirouel's opening line, which goes by itself, and then the first lesson. The player attacks while she speaks, as
--- many will, and the opponent is still there for the lessons.
local function opening(name, first_lesson)
  wait_until(popup, 5, name .. " bubble")
  wait(0.6)
  shot(file_name(name) .. "_bubble")
  assert(not checklist_says(first_lesson), "a lesson before Pirouel has spoken")
  wait_until(function()
    Fight.Tap()
    return not popup()
  end, 10, name .. " bubble to go")
  wait_until(function() return checklist_says(first_lesson) end, 10, "the first lesson of " .. name)
end

local function first_fight()
  local mode = enter "TutorialFirstFight_GAME"
  opening("first_fight", "Tap the screen to attack")
  assert(not tap_point "mPlayerBlockButton", "a block button before its lesson")
  wait_until(function()
    Fight.Tap()
    return lesson() == "PreBlock"
  end, 30, "three hits")
  wait_until(function() return framed "mPlayerBlockButton" end, 5, "the framed block button")
  wait(0.6)
  shot "first_block"
  local x, y = tap_point "mPlayerBlockButton"
  touch(1, x, y, true)
  wait_until(function() return lesson() ~= "PreBlock" end, 10, "the block")
  wait(0.3)
  touch(1, x, y, false)
  knock_out(mode)
end

local function special_lesson()
  wait_until(function() return framed "mPlayerSpecialMoveButton1" end, 5, "the framed special")
  wait(0.6)
  shot "second_special"
  wait_until(function()
    if Fight.Hero():IsIdle() and tap_point "mPlayerSpecialMoveButton1.SpecialButton" then
      tap "mPlayerSpecialMoveButton1.SpecialButton"
    end
    wait(0.2)
    return lesson() ~= "Special"
  end, 15, "a special")
end

local function second_fight(mode)
  local pirouel = "mPlayerPortraits.mPortraitsBox.2"
  wait_until(function() return framed(pirouel) end, 10, "Pirouel's framed portrait")
  wait(0.6)
  shot "second_tag"
  wait_until(function()
    if Fight.Hero().CharacterType == "Pirouel_A" then return true end
    if Fight.Hero():IsIdle() and tap_point(pirouel) then tap(pirouel) end
    wait(0.2)
  end, 15, "Pirouel to tag in")
  knock_out(mode)
end

wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
first_fight()

-- The second fight, cut short by a restart after its first lesson: it is the second fight that comes back.
local mode = enter "TutorialSecondFight_GAME"
expect_calls({ start_tutorial_battle = 2, complete_tutorial_battle = 1, go_to_next_tutorial = 1 }, "in the second fight")
opening("second_fight", "Tap a glowing special")
special_lesson()
game:RestartGame()
wait_until(function() return map_name() == "Frontend" end, 30, "the restart")
mode = enter "TutorialSecondFight_GAME"
opening("second_fight_again", "Tap a glowing special")
special_lesson()
second_fight(mode)

-- ---- The menus

local function main_menu_with_starting_popup()
  local menu = Menus.WaitFor "MainMenu"
  assert(read_popup "starting popup" == 2, "the starting popup has two pages")
  expect_lit("mCampaignButton", "campaign tile lit")
  return menu
end

local function into_edit_team()
  Menus.Tap "mCampaignButton"
  Menus.WaitFor "CampaignMenu"
  read_popup "campaign popup"
  wait(0.5)
  if not tap_point "StartButton" then Menus.Tap "NextBattleButton" end
  local summary = widget "CampaignSummaryWindow"
  wait_until(function() return summary:IsAnimationPlaying(summary.Beckon) end, 10, "Start lit")
  shot "start_lit"
  Menus.Tap "StartButton"
  local menu = Menus.WaitFor "PreFightMenu"
  read_popup "pre-fight popup"
  expect_lit("Slot2Call", "slot lit")
  assert(not widget("FightButton"):GetIsEnabled(), "Fight before the team is whole")
  Menus.Tap "Slot2Button"
  return Menus.WaitFor "EditTeamMenu", menu
end

local function amarael_in(edit_team)
  for index, entry in ipairs(edit_team.m_Roster) do
    if entry:GetCard().Name == "Amarael_A" then return "mCharacterList." .. index end
  end
end

wait_until(function() return map_name() == "Frontend" end, 30, "the way back")
main_menu_with_starting_popup()
local edit_team = into_edit_team()
expect_lit("mCard2", "third slot lit")
Menus.Tap "mCard2"

-- A restart with the slot tapped: the menu tutorial begins again at its start.
wait(0.5)
game:RestartGame()
wait_until(function() return map_name() == "Frontend" end, 30, "the frontend again")
main_menu_with_starting_popup()
edit_team = into_edit_team()
expect_lit("mCard2", "third slot lit again")
Menus.Tap "mCard2"
local amarael = amarael_in(edit_team)
expect_lit(amarael, "Amarael lit")
Menus.Tap(amarael)
read_popup "Amarael's popup"
expect_lit("mCloseBtn", "close lit")
Menus.Tap "mCloseBtn"

-- The first campaign battle, won.
local pre_fight = Menus.WaitFor "PreFightMenu"
assert(#pre_fight.Data.PlayerCharacterData == 3, "the team is not whole")
read_popup "fight popup"
wait_until(function() return widget("FightButton"):GetIsEnabled() end, 10, "Fight enabled")
expect_lit("FightCall", "fight lit")
Menus.Tap "FightButton"
mode = Fight.Start()
knock_out(mode)
wait_until(function() return tap_point "ContinueButton" end, 60, "the results")
shot "results"
Menus.Tap "ContinueButton"
Menus.WaitFor "CampaignMenu"
shot "campaign_after_battle"

-- The next start brings the daily gift, and its tutorial.
game:RestartGame()
wait_until(function() return Menus.Ready "DailyLoginMenu" end, 30, "the daily login")
read_popup "daily popup"
expect_lit("ClaimCall", "claim lit")
Menus.Tap "mClaimBtn"
Menus.WaitFor "MainMenu"
wait(1)
for _, path in ipairs { "mCampaignButton", "mStoreButton", "mRosterButton" } do
  assert(not lit(path), path .. " is lit after the tutorials")
end
shot "home"

expect_calls({
  start_tutorial_battle = 3, complete_tutorial_battle = 2, go_to_next_tutorial = 4, complete_dynamic_tutorial = 1,
  set_team = 1, restart_ftue = 0,
}, "at the end")
local progress = tutorials().CurrentProgress
print(("first_hour ordered=%d completed=%s dynamic=%d"):format(progress.tutorialIndex, tostring(progress.bCompleted),
  #progress.completedTutorials))
