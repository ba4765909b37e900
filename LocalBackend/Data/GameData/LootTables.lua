local make = require "GameData.Make"

local function coins(least, most)
  return { __type = "Reward_RandomCurrencyRange", Type = "SoftCurrency", MinAmount = least, MaxAmount = most }
end

local function sometimes(chance, reward)
  return { __type = "Reward_ChanceReward", Chance = chance, Reward = reward }
end

local anyGear = { __type = "Reward_RandomGearRarity", ChanceToPick = { 0.7, 0.22, 0.07, 0.01 } }

return {
  { uniqueKey = "BattleFirstWin", Rewards = { make.Currency("SoftCurrency", 500), make.Currency("HardCurrency", 10) } },
  { uniqueKey = "BattleRepeat", Rewards = { coins(150, 300), sometimes(0.25, anyGear) } },
  { uniqueKey = "BossFirstWin", Rewards = { make.Currency("HardCurrency", 50), make.Shards("Drummok_A", 10), anyGear } },
  { uniqueKey = "CampaignComplete", Rewards = { { __type = "Reward_Character", CharacterName = "Solenne_A" } } },
}
