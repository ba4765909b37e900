local make = require "GameData.Make"

--- A talent whose value grows by `step` with each rarity. `effect` makes it, and by default boosts the stat `kind`.
local function talent(key, kind, step, firstSlot, effect)
  effect = effect or make.Boost
  local data = { __type = "Talent", uniqueKey = key, MinSlotIndex = firstSlot }
  for rank, rarity in ipairs(make.Rarities) do data[rarity .. "Effects"] = { effect(kind, step * rank) } end
  return data
end

return {
  talent("HeavyHands", "Attack", 0.02, 0),
  talent("Hardy", "Health", 0.02, 0),
  talent("IronGuard", "Defense", 0.01, 0),
  talent("KeenEye", "CriticalHitChance", 0.015, 1),
  talent("QuickHands", "FastAttackChance", 0.015, 2),
  talent("KillerInstinct", "LethalAttackChance", 0.005, 3),
  talent("ClearHead", "StunResistance", 0.08, 1, make.Effect),
  talent("ThickBlood", "DOTResistance", 0.08, 1, make.Effect),
  talent("Precision", "ArmorPierceChance", 0.04, 2, make.Effect),
  talent("Mending", "HealingEffectivenessBoost", 0.06, 2, make.Effect),
  talent("GuardBreaker", "Unblockable", 0.03, 3, make.Effect),
  talent("Dazing", "StunChance", 0.01, 4, make.Effect),
}
