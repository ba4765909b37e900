-- One behaviour for each difficulty. Every number moves evenly from its first value to its second.

local make = require "GameData.Make"

local difficulties = { "VeryEasy", "Easy", "Medium", "Hard", "VeryHard", "Expert" }
local ranges = {
  AIMinAttackDelay = { 2.0, 0.4 },
  AIMaxAttackDelay = { 3.2, 1.0 },
  AIComboChance = { 0.5, 1.0 },
  AIBlockChance = { 0.1, 0.6 },
  AIBlockChanceSpecialAttack = { 0.1, 0.7 },
  AIPerfectBlockChance = { 0.0, 0.35 },
  AIBlockedEnemyCounterAttackChance = { 0.1, 0.7 },
  AIAttackCounterChance = { 0.0, 0.4 },
  AIBlockedAttackCounterChance = { 0.05, 0.5 },
  AIEnemyBackDashCounterChance = { 0.0, 0.5 },
  AIDashBackDefenseChance = { 0.0, 0.3 },
  AIProjectileCounterChance = { 0.05, 0.6 },
  AIMinMiniGamePerformance = { 0.2, 0.8 },
  AIMaxMiniGamePerformance = { 0.5, 1.0 },
}

return make.List(#difficulties, function(rank)
  local behavior = { uniqueKey = difficulties[rank] }
  local share = (rank - 1) / (#difficulties - 1)
  for name, range in pairs(ranges) do behavior[name] = range[1] + (range[2] - range[1]) * share end
  return behavior
end)
