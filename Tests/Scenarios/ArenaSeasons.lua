-- switches: -seed=1 -skiptutorials
-- The arena's season on the server's calendar: a visit enters it; at the end of the UTC day the inbox has the day's
-- reward of the player's tier, which a claim pays once; when the season ends, as its countdown said, the inbox has
-- the season's reward, and the hub shows the next season.
local Menus = require "Lib.Menus"

local function profile() return game:GetPlayerProfile() end
local function medals() return profile():GetCurrencyAmount "ArenaCurrency" end

--- Seconds since 1970 of an ISO 8601 time in UTC.
local function epoch(iso)
  local y, mo, d, h, mi, s = iso:match "(%d+)-(%d+)-(%d+)T(%d+):(%d+):(%d+)"
  y, mo, d = tonumber(y), tonumber(mo), tonumber(d)
  if mo <= 2 then y = y - 1 end
  local era = y // 400
  local of_era = y - era * 400
  local of_year = (153 * (mo > 2 and mo - 3 or mo + 9) + 2) // 5 + d - 1
  local days = era * 146097 + of_era * 365 + of_era // 4 - of_era // 100 + of_year - 719468
  return days * 86400 + tonumber(h) * 3600 + tonumber(mi) * 60 + tonumber(s)
end

--- The hub, from the main menu, once its season has loaded.
local function open_hub(shot)
  Menus.Tap "mArenaButton"
  local hub = Menus.WaitFor "MPHubMenu"
  wait_until(function() return hub.mMPHubMenuData end, 10, "the season's data")
  wait(1)
  screenshot(shot)
  return hub.mMPHubMenuData
end

local function back_home()
  Menus.Tap "mBackBtn"
  Menus.WaitFor "MainMenu"
end

--- Past a new day the game may offer to reload it, and then comes back to the main menu.
local function through_new_day()
  wait(1)
  local new_day = widget "UGenericPopup"
  if new_day and tap_point(new_day.Button1) then
    tap(new_day.Button1)
    Menus.Boot()
  end
end

--- The inbox's rows whose subject is that.
local function rows(subject)
  local found, list = {}, widget "List"
  for index = 0, list:GetChildrenCount() - 1 do
    local entry = list:GetChildAt(index)
    if tostring(entry:GetSubject()) == subject then found[#found + 1] = entry end
  end
  return found
end

--- Drags the inbox's list up until the row can be tapped.
local function scroll_to(row)
  for _ = 1, 10 do
    if tap_point(row) then return end
    local x, y = tap_point "List"
    touch(0, x, y + 150, true) wait() touch(0, x, y - 150, true) wait() touch(0, x, y - 150, false)
    wait(0.6)
  end
end

--- Opens the first row of that subject, claims it, and gives what the claim paid of a currency.
local function claim(subject, currency, shot)
  wait_until(function() return rows(subject)[1] end, 15, subject)
  scroll_to(rows(subject)[1])
  tap(rows(subject)[1])
  wait_until(function() return tap_point "ClaimButton" end, 10, "the claim of " .. subject)
  screenshot(shot)
  local before = profile():GetCurrencyAmount(currency)
  -- Opening the message tells the back end it was read, and a claim tapped before that is answered is not sent: the
  -- player taps again until it is, and it goes once.
  local claims = count_calls "message_action_accept"
  wait_until(function()
    if count_calls "message_action_accept" > claims then return true end
    if tap_point "ClaimButton" then tap "ClaimButton" end
  end, 20, "the claim of " .. subject .. " to be sent")
  wait(0.5)
  assert(count_calls "message_action_accept" == claims + 1, "the claim was sent more than once")
  wait_until(function() return profile():GetCurrencyAmount(currency) ~= before end, 10, "the claim's pay")
  wait_until(function() return tap_point "DeleteButton" end, 10, "a claimed reward to be deletable")
  screenshot(shot .. "_claimed")
  return profile():GetCurrencyAmount(currency) - before
end

-- The first visit enters the season.
Menus.Boot()
local season = open_hub "arena_season"
local season_end = season.SeasonEnd
assert(season.SeasonRank > 0 and season.PlayerTierRewards, "the player has no tier in the season")
back_home()

-- The UTC day ends: once a fight begun before midnight can no longer be reported, the inbox has its reward, for the
-- tier of the player's rank, paid once.
advance_clock "UTC midnight"
advance_clock(5 * 60)
through_new_day()
Menus.Tap "mInboxButton"
Menus.WaitFor "InboxMenu"
local paid = claim("Your daily arena reward", "ArenaCurrency", "arena_daily_reward")
assert(paid > 0, "the day's reward paid nothing")
wait(1)
assert(#rows "Your daily arena reward" == 1, "one day ended, and one reward for it")
local held = medals()
back_home()
Menus.Tap "mInboxButton"
Menus.WaitFor "InboxMenu"
wait(1)
assert(medals() == held, "the day was paid again")
back_home()

-- The season ends when its countdown said, and the next begins.
local now = advance_clock(0)
advance_clock(epoch(season_end) - epoch(now) + 6 * 60)
through_new_day()
Menus.Tap "mInboxButton"
Menus.WaitFor "InboxMenu"
local gems = claim("The arena season is over", "HardCurrency", "arena_season_end")
assert(gems > 0, "the season's reward paid no gems")
assert(#rows "Your daily arena reward" > 1, "the season's last days were not paid")
back_home()
local next_season = open_hub "arena_next_season"
assert(next_season.SeasonStart == season_end, "the next season did not begin as the last ended")
assert(epoch(next_season.SeasonEnd) > epoch(season_end), "the next season has no days left")
back_home()
