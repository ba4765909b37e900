-- switches: -skiptutorials
-- zone: America/Los_Angeles
-- A player who keeps the game running for days: each of the device's midnights brings "A New Day", whose OK restarts
-- the game, and the next midnight brings the next one, however many restarts came before it.
local Menus = require "Lib.Menus"

--- The new day's popup once it takes touches, or nil when none comes within a few seconds.
local function new_day_popup()
  local ok, popup = pcall(wait_until, function()
    local up = widget "UGenericPopup"
    return up and up:GetBuildState() == "Ready" and tostring(up.Data.Title) == "A New Day" and up
  end, 5, "the new day's popup")
  return ok and popup or nil
end

Menus.Boot()
for day = 1, 3 do
  local now = advance_clock "device midnight"
  assert(new_day_popup(), ("the new day of %s is shown, after %d restarts for a new day"):format(now, day - 1))
  Menus.Tap "UGenericPopup.Button1"
  Menus.Boot()
  assert(not new_day_popup(), "the restart shows no second new day for " .. now)
end
