-- The daily login rewards of this month and the two beside it: somewhere on earth it is already, or still, one of those.

local make = require "GameData.Make"

local function reward(day)
  if day % 7 == 0 then return make.Shards("Drummok_A", 5) end
  if day % 7 == 3 then return make.Currency("HardCurrency", 20 + day) end
  if day % 7 == 5 then return make.Currency("SimKey", 3) end
  return make.Currency("SoftCurrency", 400 + 100 * day)
end

local year, month = Today(0):match "^(%d+)-(%d+)"
return make.List(3, function(index)
  local months = tonumber(year) * 12 + tonumber(month) - 1 + (index - 2)
  return {
    uniqueKey = ("dailybonus-%d-%d"):format(months % 12 + 1, months // 12),
    CalendarEntryRewards = make.List(31, reward),
  }
end)
