-- switches: -seed=3
-- The first-time sequence from its restart: both tutorial fights played through their lessons by touch, each reported
-- and followed by one request for what comes next, and then back to the main menu.
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

local function calls()
  return {
    start = count_calls "start_tutorial_battle",
    report = count_calls "complete_tutorial_battle",
    next = count_calls "go_to_next_tutorial",
  }
end

local function expect_calls(start, report, next, when)
  local seen = calls()
  assert(seen.start == start and seen.report == report and seen.next == next,
    ("%s: %d starts, %d reports and %d moves on, not %d, %d and %d"):format(when, seen.start, seen.report, seen.next,
      start, report, next))
end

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

--- Attacks until the opponent is down.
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

Menus.Boot()
local tutorials = game:GetPlayerProfile().m_TutorialManager
assert(tutorials:GetCurrentTutorialType() == "MAX", "a new player is past the first-time sequence")
expect_calls(0, 0, 0, "before the restart")
tutorials:RestartFTUE()

-- The first fight: the attack, with a checklist, and then the block, whose button is framed.
local mode = enter "TutorialFirstFight_GAME"
wait_until(function() return checklist_says "Tap the screen to attack" end, 10, "the attack lesson")
assert(not tap_point "mPlayerBlockButton", "a block button before its lesson")
Fight.Tap()
wait(0.5)
wait(0.6)
screenshot "first_checklist"
wait_until(function()
  Fight.Tap()
  return lesson() == "PreBlock"
end, 30, "three hits")

wait_until(function() return framed "mPlayerBlockButton" end, 5, "the framed block button")
wait(0.6)
screenshot "first_block"
local x, y = tap_point "mPlayerBlockButton"
touch(1, x, y, true)
wait_until(function() return lesson() ~= "PreBlock" end, 10, "the block")
wait(0.3)
touch(1, x, y, false)
assert(not framed "mPlayerBlockButton", "the frame outlives its lesson")
knock_out(mode)

-- Its results start the second fight, once.
mode = enter "TutorialSecondFight_GAME"
expect_calls(2, 1, 1, "in the second fight")

-- The second: a special, which is framed once it is paid for, and the tag to Pirouel.
wait_until(function() return checklist_says "Tap a glowing special" end, 10, "the special lesson")
wait_until(function() return framed "mPlayerSpecialMoveButton1" end, 5, "the framed special")
wait(0.6)
screenshot "second_special"
wait_until(function()
  if Fight.Hero():IsIdle() and tap_point "mPlayerSpecialMoveButton1.SpecialButton" then
    tap "mPlayerSpecialMoveButton1.SpecialButton"
  end
  wait(0.2)
  return lesson() ~= "Special"
end, 15, "a special")

local pirouel = "mPlayerPortraits.mPortraitsBox.2"
wait_until(function() return framed(pirouel) end, 10, "Pirouel's framed portrait")
wait(0.6)
screenshot "second_tag"
wait_until(function()
  if Fight.Hero().CharacterType == "Pirouel_A" then return true end
  if Fight.Hero():IsIdle() and tap_point(pirouel) then tap(pirouel) end
  wait(0.2)
end, 15, "Pirouel to tag in")
knock_out(mode)

-- The end of the sequence leads home.
wait_until(function() return map_name() == "Frontend" end, 30, "the way back")
wait_until(function() return Menus.Ready "MainMenu" or Menus.Ready "DailyLoginMenu" end, 30, "the first menu")
screenshot "home"
expect_calls(2, 2, 2, "back home")
assert(tutorials.CurrentProgress.bCompleted, "the sequence is not over")
wait(2)
expect_calls(2, 2, 2, "a while later")
