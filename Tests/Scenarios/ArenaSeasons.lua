-- switches: -seed=1 -skiptutorials
-- The arena's season on the server's calendar: a visit enters it; at the end of the UTC day the inbox has the day's
-- reward of the player's tier, which a claim pays once; when the season ends, as its countdown said, the inbox has
-- the season's reward, and the hub shows the next season.
local Arena = require "Lib.Arena"
local Menus = require "Lib.Menus"

local function medals() return game:GetPlayerProfile():GetCurrencyAmount "ArenaCurrency" end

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

-- The first visit enters the season.
Menus.Boot()
local season = Arena.OpenHub "arena_season"
local season_end = season.SeasonEnd
assert(season.SeasonRank > 0 and season.PlayerTierRewards, "the player has no tier in the season")
Arena.BackHome()

-- The UTC day ends: once a fight begun before midnight can no longer be reported, the inbox has its reward, for the
-- tier of the player's rank, paid once.
advance_clock "UTC midnight"
advance_clock(5 * 60)
Arena.ThroughNewDay()
Menus.Tap "mInboxButton"
Menus.WaitFor "InboxMenu"
local paid = Arena.Claim("Your daily arena reward", "ArenaCurrency", "arena_daily_reward")
assert(paid > 0, "the day's reward paid nothing")
wait(1)
assert(#Arena.Rows "Your daily arena reward" == 1, "one day ended, and one reward for it")
local held = medals()
Arena.BackHome()
Menus.Tap "mInboxButton"
Menus.WaitFor "InboxMenu"
wait(1)
assert(medals() == held, "the day was paid again")
Arena.BackHome()

-- The season ends when its countdown said, and the next begins.
local now = advance_clock(0)
advance_clock(epoch(season_end) - epoch(now) + 6 * 60)
Arena.ThroughNewDay()
Menus.Tap "mInboxButton"
Menus.WaitFor "InboxMenu"
local gems = Arena.Claim("The arena season is over", "HardCurrency", "arena_season_end")
assert(gems > 0, "the season's reward paid no gems")
assert(#Arena.Rows "Your daily arena reward" > 1, "the season's last days were not paid")
Arena.BackHome()
local next_season = Arena.OpenHub "arena_next_season"
assert(next_season.SeasonStart == season_end, "the next season did not begin as the last ended")
assert(epoch(next_season.SeasonEnd) > epoch(season_end), "the next season has no days left")
Arena.BackHome()
