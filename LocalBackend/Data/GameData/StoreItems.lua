-- What the stores sell. Each player has their own stock of an item, which comes back every day unless it is an offer.

local cycles = require "GameData.Cycles"
local make = require "GameData.Make"

local function item(kind, key, sort, price, fields)
  local entry = {
    __type = kind,
    uniqueKey = key,
    StoreOwner = "Main",
    SortOrder = sort,
    Price = price,
    StoreInventoryNum = 99,
    MaxStoreInventoryNum = 99,
  }
  for name, value in pairs(fields or {}) do entry[name] = value end
  return entry
end

local function forMoney(key, consumable)
  return { __type = "IAPPrice", IAPKey = key, Consumability = consumable and "EC_Consumable" or "EC_NonConsumable" }
end

-- A pack pays all of `amount`; `promoted`, when given, is the part of it that a promotion adds.
local function pays(currency, amount, promoted)
  return {
    CurrencyType = currency,
    Amount = amount,
    bUseSpecialPromotionAmount = promoted ~= nil,
    SpecialPromotionAmount = promoted or 0,
  }
end

-- Each names its looks in the game's store assets.
local function look(name)
  return "/Game/UI/Assets/Store/" .. name
end

local function chest(key, sort, price, fields)
  fields.LootTableName = key
  fields.UIData = look(key)
  return item("StoreChestData", key, sort, price, fields)
end

-- An offer on sale from `starts` to `ends`, in days from today. Its stock comes back with each run of it.
local function offer(key, sort, price, starts, ends, look_name)
  return item("StoreSpecialOfferData", key, sort, price, {
    LootTableName = key,
    UIData = look(look_name),
    HasLifespan = true,
    EnabledStartTime = Today(starts),
    EnabledEndTime = Today(ends),
    StoreInventoryNum = 1,
    MaxStoreInventoryNum = 1,
  })
end

-- The starter offer runs a fortnight at a time, from Monday to Monday, and is sold once to a player whatever the run
-- (Data/OnceOnlyOffers.lua); the weekend's on Saturday and Sunday, UTC.
local _, starter, starterEnds = cycles.Run(14)
local saturday, monday = cycles.Weekend()

return {
  -- The free chest, once every four hours.
  chest("BronzeChest", 1, make.Price("SoftCurrency", 0), { HasPurchaseCooldown = true, PurchaseCooldownMinutes = 240 }),
  chest("SilverChest", 2, make.Price("SoftCurrency", 9000),
    { RareLootTableName = "SilverChestRare", AllowBulkPurchasing = true }),
  chest("GoldChest", 3, make.Price("HardCurrency", 120), { RareLootTableName = "GoldChestRare", AllowBulkPurchasing = true }),

  item("StoreCurrencyPackData", "GemPouch", 10, forMoney("talvorn.gempouch", true),
    { Rewards = { pays("HardCurrency", 100) }, UIData = look "GemPouch" }),
  item("StoreCurrencyPackData", "GemChest", 11, forMoney("talvorn.gemchest", true),
    { Rewards = { pays("HardCurrency", 650, 100) }, UIData = look "GemHeap" }),
  item("StoreCurrencyPackData", "CoinSack", 12, make.Price("HardCurrency", 30),
    { Rewards = { pays("SoftCurrency", 3000) }, UIData = look "CoinSack" }),
  -- Pays on the day it is bought, and by the daily login's claim on each day after, for a month.
  item("StoreMonthlyCardData", "MonthlyGems", 13, forMoney("talvorn.monthlygems", false),
    { Rewards = { pays("HardCurrency", 30) }, NumDaysActive = 30, UIData = look "MonthlyGems" }),

  item("StoreCharacterShardData", "SolenneShards", 20, make.Price("SoftCurrency", 2000),
    { CharacterName = "Solenne_A", ShardQuantity = 10, StoreInventoryNum = 3, MaxStoreInventoryNum = 3 }),
  item("StoreCharacterShardData", "DrummokShards", 21, make.Price("HardCurrency", 60),
    { CharacterName = "Drummok_A", ShardQuantity = 10, StoreInventoryNum = 3, MaxStoreInventoryNum = 3 }),
  -- The highest tier's cards, which nothing else gives.
  item("StoreCharacterShardData", "VeyricBShards", 22, make.Price("HardCurrency", 150),
    { CharacterName = "Veyric_B", ShardQuantity = 10, StoreInventoryNum = 3, MaxStoreInventoryNum = 3 }),
  item("StoreCharacterShardData", "PirouelBShards", 23, make.Price("HardCurrency", 150),
    { CharacterName = "Pirouel_B", ShardQuantity = 10, StoreInventoryNum = 3, MaxStoreInventoryNum = 3 }),
  item("StoreCharacterShardData", "VelmarrShards", 24, make.Price("HardCurrency", 150),
    { CharacterName = "Velmarr_A", ShardQuantity = 10, StoreInventoryNum = 3, MaxStoreInventoryNum = 3 }),

  offer("StarterOffer", 30, make.Price("HardCurrency", 80), starter, starterEnds, "StarterBundle"),
  offer("WeekendOffer", 31, forMoney("talvorn.weekendoffer", true), saturday, monday, "WeekendOffer"),

  item("StoreGearData", "ArenaBlade", 1, make.Price("ArenaCurrency", 500),
    { StoreOwner = "MP", GearName = "Amarael_A_Arms_Epic", StoreInventoryNum = 1, MaxStoreInventoryNum = 1 }),
  item("StoreCharacterShardData", "ArenaAmaraelShards", 2, make.Price("ArenaCurrency", 300),
    { StoreOwner = "MP", CharacterName = "Amarael_A", ShardQuantity = 10, StoreInventoryNum = 3, MaxStoreInventoryNum = 3 }),
  item("StoreCharacterShardData", "ArenaTarnexShards", 3, make.Price("ArenaCurrency", 400),
    { StoreOwner = "MP", CharacterName = "Tarnex_A", ShardQuantity = 10, StoreInventoryNum = 3, MaxStoreInventoryNum = 3 }),
  chest("TutorialChest", 1, make.Price("SoftCurrency", 0), { StoreOwner = "Tutorial", StoreInventoryNum = 1, MaxStoreInventoryNum = 1 }),
}
