-- switches: -skiptutorials
-- A countdown to the end of the player's day, kept on the screen from the day's first minute, reaches zero at that
-- end and not before: the daily objectives' (the default), today's resource missions' (-countdown=ResourceMissions),
-- or the heroic retries' refill on a campaign battle's summary (-countdown=Campaign). A day begun at the device's
-- midnight lasts until that zone's next midnight, a day later, even where the zone's clocks change meanwhile:
-- .ci/run plays each in Berlin from the eve of the change to summer time, when the device's next midnight comes an
-- hour before the day's end.
local Menus = require "Lib.Menus"
local Objectives = require "Lib.Objectives"

--- Seconds since 1970 of an ISO 8601 time in UTC.
local function seconds_of(iso)
  local y, m, d, hh, mm, ss = tostring(iso):match "^(%d+)-(%d+)-(%d+)T(%d+):(%d+):(%d+)"
  y, m = tonumber(y) - (tonumber(m) <= 2 and 1 or 0), tonumber(m)
  local era_day = (153 * ((m + 9) % 12) + 2) // 5 + tonumber(d) - 1
  local days = 365 * y + y // 4 - y // 100 + y // 400 + era_day - 719468
  return days * 86400 + tonumber(hh) * 3600 + tonumber(mm) * 60 + tonumber(ss)
end

local function now() return seconds_of(advance_clock(0)) end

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
        return FormatTimespan(math.max(0, seconds_of(summary.mData.heroicRetriesReset) - now()))
      end
    end,
  },
}

local name = switch "countdown" or "Objectives"
local screen = assert(SCREENS[name], "-countdown names no screen: " .. tostring(name))

Menus.Boot()
-- The day begins at the device's midnight, and so ends a day after it.
local ends = seconds_of(advance_clock "device midnight") - 60 + 24 * 3600
Menus.Tap(Menus.Popup("UGenericPopup").Button1)
Menus.Boot()
local shown = screen.open()
wait(1)

--- Moves the clocks to so many seconds before the day's end, and gives the time left that the screen then shows.
local function at(left)
  advance_clock(ends - left - now())
  wait(1)
  return shown()
end

-- Seconds pass between the move and the reading.
local function near(left, reading) return reading == FormatTimespan(left) or reading == FormatTimespan(left - 1) end

for _, left in ipairs { 90 * 60, 30 } do
  local reading = at(left)
  assert(near(left, reading), ("%s: %s before the day's end, the countdown shows %s"):format(name,
    FormatTimespan(left), reading))
end
print(("countdown %s ends with the day at %d"):format(name, ends))
