-- The five skills of every character. A full power bar holds 10.

local make = require "GameData.Make"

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
  add("Passive", 0, { make.Boost(entry.Passive, 0.05, 0.025) })
  add("Super", 10)
end
return skills
