-- The record of a character that the player has only just come by. Without a star it is still locked.

local make = require "GameData.Make"

return {
  level = 1,
  curXP = 0,
  starRating = 0,
  shards = 0,
  gearSlots = { Head = "", Torso = "", Legs = "", Arms = "", Equipment = "" },
  talentSlots = make.List(5, function() return { purchased = false, talentID = "", rarity = "Common" } end),
  lastTwoTalentRerollUTCDays = {},
  -- The third special and the passive unlock with more stars.
  specialLevels = { 1, 1, 0, 0, 1 },
  pipRefillsPurchasedToday = 0,
  mpPipCount = 5,
}
