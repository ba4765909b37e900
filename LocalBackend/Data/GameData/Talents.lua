local make = require "GameData.Make"

--- A talent whose boost grows by `step` with each rarity.
local function talent(key, stat, step, firstSlot)
  local data = { __type = "Talent", uniqueKey = key, MinSlotIndex = firstSlot }
  for rank, rarity in ipairs(make.Rarities) do data[rarity .. "Effects"] = { make.Boost(stat, step * rank) } end
  return data
end

return {
  talent("HeavyHands", "Attack", 0.02, 0),
  talent("Hardy", "Health", 0.02, 0),
  talent("IronGuard", "Defense", 0.01, 0),
  talent("KeenEye", "CriticalHitChance", 0.015, 1),
  talent("QuickHands", "FastAttackChance", 0.015, 2),
  talent("KillerInstinct", "LethalAttackChance", 0.005, 3),
}
