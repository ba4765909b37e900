-- switches: -seed=1
-- Taps and drags at random for five minutes from a new player's first start, and must then find the way back to the
-- main menu by taps.
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"
local Screen = require "Lib.Screen"
local Tutorials = require "Lib.Tutorials"

local SECONDS, PAUSE = 300, 0.25
-- Left to itself the monkey would seldom find the way into a fight.
local LURES = { "mCampaignButton", "NextBattleButton", "StartButton", "FightButton", "ResumeButton", "ContinueButton" }
-- The shell's screens and its two text fields, which random touches would seldom reach or type into.
local SHELL = { "mSettingsButton", "mInboxButton", "PlayerModule", "PreviewButton", "mNameField", "Entry" }
local FIELDS = { mNameField = true, Entry = true }
-- In order: agree to a popup, leave the results or what a purchase gave, quit a fight, go home, or buy the tutorial's
-- chest again after a cancelled purchase, since its menu has no other way on.
local WAYS_OUT = {
  "Button2", "Button1", "mOkButton", "CloseButton", "ConfirmButton", "ClickAreaButton", "ContinueButton", "mSkipBtn",
  "mContinueBtn", "mFinishBtn", "QuitButton", "mPauseButtonLong", "mPauseButton", "mClaimBtn", "mHomeBtn",
  "mPurchaseSingleBtn",
}

local function tap_first(paths)
  for _, path in ipairs(paths) do
    if tap_point(path) then
      tap(path)
      return true
    end
  end
end

local function touch_anywhere()
  local x, y = math.random(0, 1279), math.random(0, 719)
  touch(0, x, y, true)
  wait()
  if math.random() < 0.3 then
    x, y = x + math.random(-300, 300), y + math.random(-200, 200)
    touch(0, x, y, true)
    wait()
  end
  touch(0, x, y, false)
end

wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
--- Every so often, the next of the shell's places in turn, so that the dice fall as they would without them.
local function visit_shell(step)
  local path = SHELL[step % #SHELL + 1]
  if not tap_point(path) then return end
  tap(path)
  if FIELDS[path] then type_text(("monkey %d\n"):format(step)) end
end

--- Whatever was tapped, a change of menu ends with a menu to stand on.
local function check_screen()
  local problem = Screen.MenuProblem()
  assert(not problem, problem)
end

for step = 1, SECONDS / PAUSE do
  if step % 20 == 0 then visit_shell(step // 20) end
  if math.random() < 0.1 then tap_first(LURES) else touch_anywhere() end
  wait(PAUSE)
  check_screen()
end

--- The main menu, taking touches, and not about to send the player into a tutorial fight.
local function home()
  for _ = 1, 30 do
    if Menus.Ready "MainMenu" and tap_point "mCampaignButton" and not Tutorials.FightAhead() then return true end
    wait()
  end
end

-- The way back is the tutorials' own where they hold the player: their fights are played out by their lessons, and a
-- menu tutorial's popup is read and its call to action followed.
--- The chat's log, which lies over the menu until the bar that opened it is tapped again.
local function chat_open()
  local log = widget "UChatMenu.Log"
  return log and log:IsOnScreen() and tap_point "PreviewButton"
end

-- A call that is still lit right after its tap is passed over, as a player would try something else; so is a way out
-- that has been tried again and again, such as a form's Confirm that keeps being refused. A message dialog is always
-- answered, since nothing under it can be reached.
local last_call
local tries = {}
local function take_way_out()
  if tap_point "UMessageDialog.mOkButton" then
    tap "UMessageDialog.mOkButton"
    return true
  end
  for _, path in ipairs(WAYS_OUT) do
    if (tries[path] or 0) < 6 and tap_point(path) then
      tries[path] = (tries[path] or 0) + 1
      tap(path)
      return true
    end
  end
end
for _ = 1, 200 do
  check_screen()
  if home() then return end
  local fight = Tutorials.RunningFight()
  local call = not fight and Tutorials.Call()
  if call == last_call then call = nil end
  last_call = call
  if fight then
    Tutorials.PlayOut(fight)
  elseif Tutorials.Popup() then
    Tutorials.ReadPopup "the tutorial's popup"
  elseif call then
    tap(call)
  elseif chat_open() then
    tap "PreviewButton"
  elseif not take_way_out() then
    Fight.AnswerPrompt(math.random() < 0.5)
  end
end
error("there is no way back to the main menu")
