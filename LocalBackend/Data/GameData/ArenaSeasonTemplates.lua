-- What a season pays each day and at its end, by rank: the best tier first. Percentile tiers cover the rest.

local make = require "GameData.Make"

local function tier(minRank, arenaCoins, gems)
  return {
    minRank = minRank,
    dailyRewards = { make.Currency("ArenaCurrency", arenaCoins) },
    seasonRewards = { make.Currency("ArenaCurrency", 10 * arenaCoins), make.Currency("HardCurrency", gems) },
  }
end

return {
  {
    unique_key = "StandardSeason",
    data = {
      rankTiers = { tier(1, 200, 500), tier(3, 150, 300), tier(10, 100, 150), tier(1000, 50, 50) },
      percentileTiers = {},
    },
  },
}
