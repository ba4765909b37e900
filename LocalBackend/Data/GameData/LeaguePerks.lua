-- What a league member buys with perk points: each tree opens its second tier at three points, and ends in a final perk.
local make = require "GameData.Make"

local function perk(key, type, ...)
  return {
    uniqueKey = key, Type = type, DataAssetRef = "/Game/UI/Assets/LeaguePerks/" .. key, CharacterEffects = { ... },
    AccountEffects = {},
  }
end

return {
  perk("LeagueSharpness", "Normal", make.Boost("Attack", 0.02, 0.02)),
  perk("LeagueCritical", "Normal", make.Boost("CriticalHitChance", 0.01, 0.01)),
  perk("LeagueFury", "Final", make.Boost("Attack", 0.1)),
  perk("LeagueToughness", "Normal", make.Boost("Health", 0.02, 0.02)),
  perk("LeagueGuard", "Normal", make.Boost("Defense", 0.01, 0.01)),
  perk("LeagueBulwark", "Final", make.Boost("Health", 0.1)),
  perk("LeagueSwiftness", "Normal", make.Boost("FastAttackChance", 0.01, 0.01)),
  perk("LeagueFocus", "Normal", make.Effect("StunResistance", 0.05, 0.05)),
  perk("LeagueMastery", "Final", make.Boost("CriticalHitChance", 0.05)),
}
