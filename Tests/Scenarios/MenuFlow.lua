-- switches: -skiptutorials
-- The menus by taps: the way there and back, hurried fingers, the popup queue, and a change of level with popups waiting.
local Menus = require "Lib.Menus"

local function behind() return game.m_MenuManager:GetPrevMenuHistory().menuType end
local function queue() return game.m_PopupManager.PopupQueue end
local function show_ok(text) game.m_PopupManager:ShowOKPopup("", text, "") end

--- A press and release where the widget was, whether or not it still takes touches.
local function press_at(point)
  touch(0, point.X, point.Y, true)
  wait()
  touch(0, point.X, point.Y, false)
  wait()
end

local function point_of(path)
  return wait_until(function()
    local x, y = tap_point(path)
    return x and { X = x, Y = y }
  end, 30, path)
end

local function message_shown()
  local message = widget "Message"
  return message and message:IsOnScreen() and tostring(message:GetText())
end

Menus.Boot()
local home = behind()

-- There and back: the campaign menu remembers the main menu behind it.
Menus.Tap "mCampaignButton"
Menus.WaitFor "CampaignMenu"
assert(behind() == "EMT_MainMenu", "the way back is remembered")
screenshot("campaign_menu")

-- Back pressed twice: one step back, and no further.
local back = point_of "mBackBtn"
press_at(back)
press_at(back)
Menus.WaitFor "MainMenu"
wait(1)
assert(Menus.Ready "MainMenu", "a second back press leaves the main menu open")
assert(behind() == home, "the history is as it was")

-- Taps during a transition go nowhere: the menu that leaves takes no touches.
local campaign = point_of "mCampaignButton"
press_at(campaign)
press_at(campaign)
press_at(campaign)
Menus.WaitFor "CampaignMenu"
Menus.Tap "mBackBtn"
Menus.WaitFor "MainMenu"
assert(behind() == home, "the campaign menu was entered once")

-- Three popups wait their turn; the menu under them takes no touches until the last has gone.
for _, text in ipairs { "first", "second", "third" } do show_ok(text) end
assert(#queue() == 3, "three popups are queued")
for index, text in ipairs { "first", "second", "third" } do
  wait_until(function() return message_shown() == text end, 10, "popup " .. text)
  if index == 1 then
    wait(0.5)
    screenshot("popup")
  end
  assert(not tap_point "mCampaignButton", "the menu under a popup takes no touches")
  Menus.Tap "Button1"
end
wait_until(function() return #queue() == 0 end, 10, "an empty queue")
Menus.Tap "mCampaignButton"
Menus.WaitFor "CampaignMenu"

-- A change of level with popups queued: they go with the old level, and the frontend reopens the top of its history.
for _, text in ipairs { "left behind", "and this one" } do show_ok(text) end
game.m_MenuManager:TravelToLevel(nil, "Frontend")
Menus.WaitFor "MainMenu"
assert(map_name() == "Frontend", "the level was opened again")
assert(#queue() == 0, "no popup outlives its level")
assert(behind() == home, "the frontend's history survives the travel")
screenshot("after_travel")

-- A hundred rounds of a menu and a popup leave no object behind.
local function round()
  Menus.Tap "mCampaignButton"
  Menus.WaitFor "CampaignMenu"
  show_ok("round")
  Menus.Tap "Button1"
  wait_until(function() return #queue() == 0 end, 10, "the popup's close")
  Menus.Tap "mBackBtn"
  Menus.WaitFor "MainMenu"
  wait(0.5)
end
round()
local before = count_objects()
for _ = 1, 100 do round() end
local after = count_objects()
print(("objects before %d, after %d"):format(before, after))
assert(after == before, ("%d objects were left behind"):format(after - before))
