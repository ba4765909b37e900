-- A piece for every slot and rarity of every playable character.

local make = require "GameData.Make"

-- What a common piece gives at level 1. Each further level adds a tenth of it.
local slots = {
  { Name = "Head", Stat = "CriticalHitChance", Amount = 0.01 },
  { Name = "Torso", Stat = "Health", Amount = 0.04 },
  { Name = "Legs", Stat = "Defense", Amount = 0.01 },
  { Name = "Arms", Stat = "Attack", Amount = 0.04 },
  { Name = "Equipment", Stat = "FastAttackChance", Amount = 0.01 },
}
local strengthByRarity = { 1.0, 1.5, 2.0, 3.0 }

-- What a legendary piece gives on top of that.
local signatures = {
  Head = make.Effect("CritDamage", 0.15, 0.005),
  Torso = make.Effect("DamageMitigation", 0.05, 0.002, { AttackTypes = { "SpecialAttack1", "SpecialAttack2" } }),
  Legs = make.Effect("DamageBoost", 0.15, 0.005, { AttackTypes = { "JumpAttack", "LowAttack" } }),
  Arms = make.Effect("ReflectOnHit", 0.1, 0.002, { DamageReflectionPercent = 0.25 }),
  Equipment = make.Effect("Shielded", 0.05, 0.002, { ShieldType = "AbsorbDamage" }),
}

local function piece(character, slot, rank)
  local key = ("%s_%s_%s"):format(character, slot.Name, make.Rarities[rank])
  local amount = slot.Amount * strengthByRarity[rank]
  return {
    __type = "GearBaseStats",
    uniqueKey = key,
    characterName = character,
    gearSlot = slot.Name,
    rarity = make.Rarities[rank],
    coreEffects = { make.Boost(slot.Stat, amount, amount / 10), rank == #make.Rarities and signatures[slot.Name] or nil },
    UIData = "/Game/UI/Assets/Gear/" .. key,
  }
end

local gear = {}
for _, entry in ipairs(require "GameData.Roster") do
  local isThug = entry.Class == "None"
  for _, slot in ipairs(isThug and {} or slots) do
    for rank in ipairs(make.Rarities) do gear[#gear + 1] = piece(("%s_%s"):format(entry.Type, entry.Variant or "A"), slot, rank) end
  end
end
return gear
