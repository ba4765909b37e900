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

-- ---- The panels that a tap beside them puts away

local function popups() return #game.m_PopupManager.PopupQueue end

--- What a tap could set going: the menu in front and the popups over it.
local function state()
  return ("%s with %d popups"):format(game.m_MenuManager:GetCurrentMenuType(), popups())
end

local function middle(path)
  local x, y, width, height = screen_box(path)
  return x and x + width / 2, y and y + height / 2
end

--- The first of the widgets whose middle lies outside the panel's box.
local function beside(panel, candidates)
  local left, top, width, height = screen_box(panel)
  for _, candidate in ipairs(candidates) do
    local x, y = middle(candidate)
    if x and not (x >= left and x <= left + width and y >= top and y <= top + height) then return candidate end
  end
end

local function chat_shown() return widget("UChatMenu.Log"):IsOnScreen() end

local function cards()
  local box, found = widget "mCardBox", {}
  for index = 0, box:GetChildrenCount() - 1 do table.insert(found, box:GetChildAt(index)) end
  return found
end

-- Every panel of the game that a tap beside it puts away: the taps from the main menu to it, the tap that opens it,
-- the panel, whether it is up, and the widgets beside it that a tap would set going if the panel let it through. The
-- edit team's sort drawer is the roster's. A tap on a panel's bare edge is a tap on it, which leaves it up, but for the
-- sender's card, which a tap anywhere puts away.
local PANELS = {
  { what = "the chat's log", way = {}, open = "PreviewButton", panel = "UChatMenu.Log", shown = chat_shown,
    beside = function() return { "mLeagueButton", "mArenaButton", "mRosterButton" } end },
  { what = "a chat sender's card", way = {}, panel = "UProfilePopup.Root.Frame", bare_edge = false,
    open = function()
      chat_as("Passerby", "Hello")
      if not chat_shown() then Menus.Tap "PreviewButton" end
      local lines = widget "UChatMenu.Lines"
      wait_until(function() return lines:GetChildrenCount() > 0 end, 10, "a chat line")
      tap(lines:GetChildAt(lines:GetChildrenCount() - 1).SenderButton)
    end,
    shown = function()
      local card = game.m_PopupManager.PopupQueue[1]
      return card and card:IsA "UProfilePopup" and card:GetBuildState() == "Ready"
    end,
    beside = function() return { "mRosterButton", "mLeagueButton" } end },
  { what = "the roster's sort drawer", way = { "mRosterButton" }, open = "mSortAndFilterBtn", panel = "Drawer",
    shown = function()
      local dim = widget "mInvisibleClickArea"
      return dim and dim:IsVisible()
    end, beside = cards },
  { what = "the league form's language list", way = { "mLeagueButton", "CreateSideButton" }, open = "LanguageComboBox",
    panel = "UComboBoxList.ListFrame", shown = function()
      local box = widget "LanguageComboBox"
      return box and box:IsOpen()
    end,
    beside = function() return { "SelectIconButton", "CancelButton" } end },
}

--- From the main menu to the panel's menu, and the panel opened there. Gives what a tap could set going there.
local function open_panel(entry)
  for _, step in ipairs(entry.way) do
    Menus.Tap(step)
    Screen.SettledMenu()
  end
  local before = state()
  wait(0.5)
  if type(entry.open) == "function" then entry.open() else Menus.Tap(entry.open) end
  wait_until(entry.shown, 10, entry.what)
  wait(0.5)
  return before
end

--- Back to the main menu, whatever the panel let happen.
local function go_home()
  while popups() > 0 do
    type_text "\27"
    wait(0.5)
  end
  if chat_shown() then tap "PreviewButton" end
  -- A list that its box has left behind goes at any tap.
  while widget "UComboBoxList" do
    touch(0, 4, 716, true)
    wait()
    touch(0, 4, 716, false)
    wait(0.3)
  end
  Screen.SettledMenu()
  if not Menus.Ready "MainMenu" then Menus.Tap "mHomeBtn" end
  Menus.WaitFor "MainMenu"
  if chat_shown() then tap "PreviewButton" end
  wait(0.5)
end

--- For each panel: a tap beside it, over something that a tap sets going, must only put it away; so must Escape.
--- Gives what went wrong, a line each.
local function sweep_panels()
  local faults = {}
  local function check(entry, how, before)
    wait(1.5)
    if entry.shown() then table.insert(faults, ("%s: %s left it open"):format(entry.what, how)) end
    if state() ~= before then
      table.insert(faults, ("%s: %s went on from %s to %s"):format(entry.what, how, before, state()))
    end
    go_home()
  end
  for _, entry in ipairs(PANELS) do
    local before = open_panel(entry)
    if entry.bare_edge ~= false then
      local left, top = screen_box(entry.panel)
      touch(0, left + 2, top + 2, true)
      wait()
      touch(0, left + 2, top + 2, false)
      wait(1.5)
      local went_on = state() ~= before
      if not entry.shown() then table.insert(faults, entry.what .. ": a tap on its bare edge put it away") end
      if went_on then
        table.insert(faults, ("%s: a tap on its bare edge went on from %s to %s"):format(entry.what, before, state()))
      end
      if went_on or not entry.shown() then
        go_home()
        before = open_panel(entry)
      end
    end
    local target = beside(entry.panel, entry.beside())
    assert(target, entry.what .. " has nothing beside it to tap")
    local x, y = middle(target)
    touch(0, x, y, true)
    wait()
    touch(0, x, y, false)
    check(entry, ("a tap beside it, on %s,"):format(tostring(target)), before)
    before = open_panel(entry)
    type_text "\27"
    check(entry, "Escape", before)
  end
  return faults
end

wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
-- A player past the tutorials can reach every such panel, and checks them all before the monkey begins.
if switch "skiptutorials" then
  Menus.Boot()
  local faults = sweep_panels()
  assert(#faults == 0, "\n" .. table.concat(faults, "\n"))
end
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
--- The chat's log, which lies over the menu until a tap puts it away.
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
  elseif Tutorials.ResultsUp() then
    tap "ContinueButton"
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
