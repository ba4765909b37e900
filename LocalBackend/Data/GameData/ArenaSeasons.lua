-- The arena's seasons; one is running.

local modes = require "GameData.Modes"

return {
  modes.Event("ArenaSeason1", -3, 25, { arena_season_template_unique_key = "StandardSeason" }),
}
