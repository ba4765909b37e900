-- switches: -skiptutorials -clock=2030-03-30T22:50:00Z
-- zone: Europe/Berlin
-- In Berlin, from ten to midnight on the eve of the change to summer time. The day that begins at midnight, on winter
-- time (23:00 UTC), lasts until the next midnight of winter time, 23:00 UTC, though the device's clocks go on an hour
-- at 01:00 UTC and its own midnight comes an hour sooner; the next day lasts until midnight on summer time, 22:00 UTC.
-- A countdown kept on the screen from the day's first minute ends with the day, and the next day's with that one: the
-- daily objectives' (the default), today's resource missions' (-countdown=ResourceMissions), or the heroic retries'
-- refill on a campaign battle's summary (-countdown=Campaign).
local Menus = require "Lib.Menus"
local Objectives = require "Lib.Objectives"
local Time = require "Lib.Time"

--- Each screen: how to open it, and the seconds that its countdown shows as left, read as the player reads it.
local SCREENS = {
  Objectives = {
    open = function()
      local menu = Objectives.Open()
      return function()
        local shown = tostring(menu.DailyTimer:GetText())
        return shown:match "^New ones in (.*)$" or shown
      end
    end,
  },
  ResourceMissions = {
    open = function()
      Menus.Tap "mResourceMissionsButton"
      Menus.WaitFor "ResourceMissionsMenu"
      local event = wait_until(function() return widget "TodaysEvent" end, 10, "today's event")
      return function() return tostring(event.Time:GetText()) end
    end,
  },
  Campaign = {
    -- The layout shows the refill's time nowhere, so what it counts down to stands for what it would show.
    open = function()
      Menus.TapUntil("mCampaignButton", function() return Menus.Ready "CampaignMenu" end, "CampaignMenu")
      wait(1)
      if not tap_point "StartButton" then Menus.Tap "NextBattleButton" end
      local summary = wait_until(function()
        local panel = widget "CampaignSummaryWindow"
        return panel and panel.mData and panel
      end, 10, "a battle's summary")
      return function()
        return FormatTimespan(math.max(0, Time.Seconds(summary.mData.heroicRetriesReset) - Time.Now()))
      end
    end,
  },
}

local name = switch "countdown" or "Objectives"
local screen = assert(SCREENS[name], "-countdown names no screen: " .. tostring(name))

local DAY_ENDS = Time.Seconds "2030-03-31T23:00:00Z"
local NEXT_DAY_ENDS = Time.Seconds "2030-04-01T22:00:00Z"

--- The countdown read between two moments, on clocks that run as the system's does however slowly the game goes,
--- shows the time left at one of them or between.
local function expect(ends, read, when)
  local longest = ends - Time.Now()
  wait(1)
  local reading = read()
  local shortest = ends - Time.Now() - 1
  for left = shortest, longest do
    if reading == FormatTimespan(left) then return end
  end
  error(("%s: %s, the countdown shows %s, not %s"):format(name, when, reading, FormatTimespan(longest)))
end

Menus.Boot()
advance_clock "device midnight"
Menus.Tap(Menus.Popup("UGenericPopup").Button1)
Menus.Boot()
local read = screen.open()
wait(1)
for _, left in ipairs { 90 * 60, 30 } do
  advance_clock(DAY_ENDS - left - Time.Now())
  expect(DAY_ENDS, read, FormatTimespan(left) .. " before the day's end on summer time")
end

-- Past the day's end the next day is shown, which ends at the device's midnight: the objectives bring it themselves,
-- the other screens when they are opened again, after the new day's restart.
advance_clock(DAY_ENDS + 30 - Time.Now())
if name == "Objectives" then
  wait_until(function() return read() ~= FormatTimespan(0) end, 10, "the next day's objectives")
else
  Menus.Tap(Menus.Popup("UGenericPopup").Button1)
  Menus.Boot()
  read = screen.open()
end
expect(NEXT_DAY_ENDS, read, "on the next day")
print(("countdown %s ends with the day"):format(name))
