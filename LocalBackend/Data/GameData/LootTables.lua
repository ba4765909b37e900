local make = require "GameData.Make"
local modes = require "GameData.Modes"

local function coins(least, most)
  return { __type = "Reward_RandomCurrencyRange", Type = "SoftCurrency", MinAmount = least, MaxAmount = most }
end

local function sometimes(chance, reward)
  return { __type = "Reward_ChanceReward", Chance = chance, Reward = reward }
end

local anyGear = { __type = "Reward_RandomGearRarity", ChanceToPick = { 0.7, 0.22, 0.07, 0.01 } }

-- Shards of one of these cards, each as likely as the next. The bosses' cards are not to be collected, and the highest
-- tier's are sold in the store.
local function shardsOfOneOf(least, most, characters)
  local entries = {}
  for index, character in ipairs(characters) do
    entries[index] = { Chance = 1, CharacterName = character, MinShardAmount = least, MaxShardAmount = most }
  end
  return { __type = "Reward_RandomShards", PossibleShardRewards = { PossibleShardRewards = entries } }
end

local SILVER = { "Veyric_A", "Prelle_A", "Tarnex_A", "Brakkus_A", "Pirouel_A", "Amarael_A" }
local GOLD = { "Drummok_A", "Silvane_A", "Omberic_A", "Lorrin_A", "Gaunwick_A", "Solenne_A", "Amarael_B" }
local HIGH = { "Morvath_A", "Quessa_A", "Tarnex_B", "Brakkus_B", "Cobrin_A", "Verdaine_A", "Bogrin_A", "Grinnet_A",
  "Kitrel_A", "Auridan_A", "Quessa_B" }

local tables = {
  { uniqueKey = "BattleFirstWin", Rewards = { make.Currency("SoftCurrency", 500), make.Currency("HardCurrency", 10) } },
  { uniqueKey = "TutorialFirstFight", Rewards = { make.Currency("SoftCurrency", 250) } },
  { uniqueKey = "TutorialSecondFight", Rewards = { make.Currency("SoftCurrency", 250), make.Currency("HardCurrency", 20) } },
  { uniqueKey = "BattleRepeat", Rewards = { coins(150, 300), sometimes(0.25, anyGear), sometimes(0.2, shardsOfOneOf(1, 3, SILVER)) } },
  { uniqueKey = "BossFirstWin", Rewards = { make.Currency("HardCurrency", 50), make.Shards("Drummok_A", 10), anyGear } },
  { uniqueKey = "CampaignComplete", Rewards = { { __type = "Reward_Character", CharacterName = "Solenne_A" } } },
  {
    uniqueKey = "SecondCampaignComplete",
    Rewards = { { __type = "Reward_Character", CharacterName = "Drummok_A" }, make.Currency("HardCurrency", 100) },
  },

  { uniqueKey = "ChallengeFirstWin", Rewards = { make.Currency("SoftCurrency", 600), make.Shards("Morvath_A", 2) } },
  { uniqueKey = "ChallengeRepeat", Rewards = { coins(200, 400) } },
  { uniqueKey = "ChallengeComplete", Rewards = { make.Shards("Morvath_A", 10), make.Currency("HardCurrency", 30) } },

  -- The store's chests and offers, and the inbox's gifts.
  { uniqueKey = "BronzeChest", Rewards = { coins(100, 250), sometimes(0.3, anyGear), shardsOfOneOf(2, 4, SILVER) } },
  { uniqueKey = "SilverChest", Rewards = { coins(300, 600), anyGear, shardsOfOneOf(4, 6, SILVER) } },
  { uniqueKey = "SilverChestRare", Rewards = { anyGear, make.Shards("Solenne_A", 5), shardsOfOneOf(4, 6, GOLD) } },
  { uniqueKey = "GoldChest", Rewards = { anyGear, anyGear, make.Shards("Drummok_A", 5), shardsOfOneOf(4, 6, GOLD) } },
  { uniqueKey = "GoldChestRare", Rewards = { anyGear, make.Shards("Morvath_A", 10), shardsOfOneOf(8, 12, HIGH) } },
  {
    uniqueKey = "StarterOffer",
    Rewards = {
      { __type = "Reward_Character", CharacterName = "Morvath_A" },
      make.Currency("SoftCurrency", 5000),
      make.Shards("Solenne_A", 20),
    },
  },
  { uniqueKey = "WeekendOffer", Rewards = { make.Currency("SimKey", 10), make.Currency("HardCurrency", 50) } },
  -- The first-time sequence's chest, which brings the team its third fighter and a piece of her own gear. Nothing in it
  -- is left to chance, so that the chest can show beforehand all that it gives.
  {
    uniqueKey = "TutorialChest",
    Rewards = {
      { __type = "Reward_Character", CharacterName = "Amarael_A" },
      make.Shards("Pirouel_A", 5),
      { __type = "Reward_Gear", GearName = "Amarael_A_Arms_Common" },
    },
  },
  { uniqueKey = "WelcomeGift", Rewards = { make.Currency("HardCurrency", 50) } },
  { uniqueKey = "ChampionsGift", Rewards = { make.Shards("Pirouel_A", 10) } },
}

for _, day in ipairs(modes.ResourceDays) do
  for difficulty = 1, modes.ResourceDifficulties do
    local first, again = modes.ResourceTables(day, difficulty)
    tables[#tables + 1] = { uniqueKey = first, Rewards = { day.pays(difficulty), day.pays(difficulty) } }
    tables[#tables + 1] = { uniqueKey = again, Rewards = { day.pays(difficulty) } }
  end
end

return tables
