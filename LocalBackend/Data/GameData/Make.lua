-- Shorthands for the game data's tables and objects.

local make = {}

--- The list of row(1) to row(count).
function make.List(count, row)
  local list = {}
  for index = 1, count do list[index] = row(index) end
  return list
end

function make.Price(currency, amount)
  return { __type = "CurrencyPrice", CurrencyType = currency, Amount = amount }
end

--- A list of prices in one currency.
function make.Prices(currency, amounts)
  return make.List(#amounts, function(index) return make.Price(currency, amounts[index]) end)
end

--- An effect that raises a stat: attack and health by a share of what they are, chances and defense by that much.
function make.Boost(stat, base, perLevel)
  return {
    __type = "CharacterEffectDefinition_BasicStatBoost",
    EffectName = stat .. "Boost",
    StatToBoost = stat,
    bIsPercentBoost = stat == "Attack" or stat == "Health",
    BaseEffect = base,
    PerLevelChange = perLevel or 0.0,
  }
end

--- Any other effect. Its value is a fraction, and `fields` are its own.
function make.Effect(class, base, perLevel, fields)
  local effect = {
    __type = "CharacterEffectDefinition_" .. class,
    EffectName = class,
    bIsPercentBoost = true,
    BaseEffect = base,
    PerLevelChange = perLevel or 0.0,
  }
  for name, value in pairs(fields or {}) do effect[name] = value end
  return effect
end

function make.Currency(currency, amount)
  return { __type = "Reward_FixedCurrency", CurrencyReward = { CurrencyType = currency, Amount = amount } }
end

function make.Shards(character, amount)
  return { __type = "Reward_FixedShards", CharacterName = character, Amount = amount }
end

make.Rarities = { "Common", "Rare", "Epic", "Legendary" }

--- A table with row(1) under "Common", up to row(4) under "Legendary".
function make.ByRarity(row)
  local rows = {}
  for rank, rarity in ipairs(make.Rarities) do rows[rarity] = row(rank) end
  return rows
end

return make
