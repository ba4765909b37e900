-- The five skills of every character. A full power bar holds 10.

local make = require "GameData.Make"

-- What a hero's passive does besides raising a stat.
local traits = {
  Amarael = make.Effect("BlockEffectivenessChance", 0.25, 0.05, { BlockDamagePercentage = 0.15 }),
  Pirouel = make.Effect("UnhittableChance", 0.04, 0.02),
  Tarnex = make.Effect("PowerGenRate", 0.1, 0.05),
  Solenne = make.Effect("HealOnTagOut", 0.04, 0.02, { ChanceToHeal = 0.5 }),
  Drummok = make.Effect("DamageShield", 0.05, 0.025),
  Morvath = make.Effect("DamageDoneToHealth", 0.2, 0.05, { PercentageDamageToHealth = 0.5 }),
}

local skills = {}
for _, entry in ipairs(require "GameData.Roster") do
  local function add(slot, powerCost, effects)
    local key = ("%s_A_%s"):format(entry.Type, slot)
    skills[#skills + 1] = {
      __type = "CharacterSkill",
      uniqueKey = key,
      AssetLegend = "/Game/UI/Assets/Skills/" .. key,
      PowerCost = powerCost,
      Effects = effects,
    }
  end
  add("Special1", 3)
  add("Special2", 5)
  add("Special3", 7)
  add("Passive", 0, { make.Boost(entry.Passive, 0.05, 0.025), traits[entry.Type] })
  add("Super", 10)
end
return skills
