-- switches: -skiptutorials -clock=2030-06-10T00:30:00Z
-- One span of time reads one way on every screen: the main menu's Challenges tile and the event's own menu count
-- down to the same end in the same words, with a fortnight left and with half an hour.
local Menus = require "Lib.Menus"
local Time = require "Lib.Time"

--- The tile's words and the event menu's, from the main menu and back to it.
local function both()
  local home = Menus.WaitFor "MainMenu"
  wait(0.5)
  local tile = tostring(home.mChallengesButton.Description:GetText())
  Menus.Tap "mChallengesButton"
  local event = Menus.WaitFor "ChallengeEventMenu"
  wait(0.5)
  local menu = tostring(event.TimeLeft:GetText())
  Menus.Tap "mHomeBtn"
  return tile, menu
end

Menus.Boot()
local ends = Time.Seconds(Menus.WaitFor("MainMenu").mData.ActiveChallengeEndTime)
local tile, menu = both()
local left = ends - Time.Now()
assert(tile == menu, ("a fortnight before its end the tile reads %s and the event's menu %s"):format(tile, menu))
assert(tile == FormatTimespan(left) or tile == FormatTimespan(left + 1), ("%d s before its end the tile reads %s, not %s")
  :format(left, tile, FormatTimespan(left)))

-- Half an hour before the end, on the last day: the new day brings the game back to the main menu.
advance_clock(ends - 30 * 60 - Time.Now())
Menus.Tap(Menus.Popup("UGenericPopup").Button1)
Menus.Boot()
tile, menu = both()
-- Seconds pass between the two.
assert(tile:find "^29:%d%d$" and menu:find "^29:%d%d$",
  ("half an hour before its end the tile reads %s and the event's menu %s"):format(tile, menu))
