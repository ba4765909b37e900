-- The arena's seasons: four weeks each, one after the other from Monday to Monday (GameData.Cycles). The running one
-- comes first, then the next, so that a game that keeps running finds it at the turn, and then the one just over,
-- whose rewards are still in the inbox.

local modes = require "GameData.Modes"

return modes.Runs("ArenaSeason", 28, { 0, 1, -1 }, { arena_season_template_unique_key = "StandardSeason" })
