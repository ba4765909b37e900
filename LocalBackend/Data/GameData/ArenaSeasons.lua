-- The arena's seasons: four weeks each, one after the other from Monday to Monday. The running one comes first, then
-- the next, so that a game that keeps running finds it at the turn, and then the one just over, whose rewards are still
-- in the inbox.

local cycles = require "GameData.Cycles"
local modes = require "GameData.Modes"

local length = 28
local number, from, to = cycles.Run(length)

local function season(run, starts)
  return modes.Event(("ArenaSeason%d"):format(run), starts, starts + length,
    { arena_season_template_unique_key = "StandardSeason" })
end

return { season(number, from), season(number + 1, to), season(number - 1, from - length) }
