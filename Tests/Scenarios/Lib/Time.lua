-- Moments as the local back end's clock and the game's menu data give them: ISO 8601 texts in UTC.
local Time = {}

--- Seconds since 1970 of an ISO 8601 time in UTC.
function Time.Seconds(iso)
  local y, m, d, hh, mm, ss = tostring(iso):match "^(%d+)-(%d+)-(%d+)T(%d+):(%d+):(%d+)"
  y, m = tonumber(y) - (tonumber(m) <= 2 and 1 or 0), tonumber(m)
  local era_day = (153 * ((m + 9) % 12) + 2) // 5 + tonumber(d) - 1
  local days = 365 * y + y // 4 - y // 100 + y // 400 + era_day - 719468
  return days * 86400 + tonumber(hh) * 3600 + tonumber(mm) * 60 + tonumber(ss)
end

--- The server's time now.
function Time.Now() return Time.Seconds(advance_clock(0)) end

return Time
