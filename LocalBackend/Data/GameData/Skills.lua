-- The five skills of every character. A full power bar holds 10.

local make = require "GameData.Make"

-- What a card's passive does besides raising a stat. Some cards' passives are only described, and the description is
-- the effect that names the card.
local traits = {
  Morvath_A = { make.Effect("DamageDoneToHealth", 0.2, 0.05, { PercentageDamageToHealth = 0.5 }) },
  Zelkor_A = { make.Effect("DamageDoneToHealth", 0.15, 0.05, { PercentageDamageToHealth = 0.4 }) },
  Drummok_A = { make.Effect("DamageShield", 0.05, 0.025) },
  Veyric_A = { make.Effect("CritDamage", 0.1, 0.02) },
  Silvane_A = { make.Effect("UnhittableChance", 0.03, 0.015) },
  Prelle_A = { make.Effect("PowerGenRate", 0.08, 0.04) },
  Tarnex_A = { make.Effect("PowerGenRate", 0.1, 0.05) },
  Cobrin_A = { make.Effect("CritDamage", 0.12, 0.03) },
  Halvek_A = { make.Effect("DamageShield", 0.06, 0.03) },
  Omberic_A = { make.Effect("DamageShield", 0.05, 0.025) },
  Brakkus_A = { make.Effect("CritDamage", 0.1, 0.03) },
  Lorrin_A = { make.Effect("HealOnTagOut", 0.05, 0.02, { ChanceToHeal = 0.5 }) },
  Quessa_A = { make.Effect("PowerGenRate", 0.1, 0.04) },
  Pirouel_A = { make.Effect("UnhittableChance", 0.04, 0.02), make.Effect("PirouelAPassive", 0.05, 0.02),
    make.Effect("PirouelSurprise", 0, 0) },
  Verdaine_A = { make.Effect("HealOnTagOut", 0.05, 0.025, { ChanceToHeal = 0.6 }) },
  Kitrel_A = { make.Effect("UnhittableChance", 0.05, 0.02) },
  Gaunwick_A = { make.Effect("GaunwickAPassive", 0.1, 0.03, { BaseStunDuration = 1.5, PerLevelStunDurationChange = 0.25 }) },
  Auridan_A = { make.Effect("PowerGenRate", 0.1, 0.05) },
  Bogrin_A = { make.Effect("DamageShield", 0.06, 0.025) },
  Velmarr_A = { make.Effect("BlockEffectivenessChance", 0.2, 0.05, { BlockDamagePercentage = 0.2 }) },
  Grinnet_A = { make.Effect("CritDamage", 0.1, 0.03) },
  Solenne_A = { make.Effect("HealOnTagOut", 0.04, 0.02, { ChanceToHeal = 0.5 }) },
  Amarael_A = { make.Effect("BlockEffectivenessChance", 0.25, 0.05, { BlockDamagePercentage = 0.15 }) },
}

traits.Veyric_B = { make.Effect("VeyricBPassive", 0.05, 0.02) }
traits.Tarnex_B = { make.Effect("TarnexBPassive", 0.1, 0.03) }
traits.Quessa_B = { make.Effect("QuessaBPassive", 0, 0, { BaseHammerStunDuration = 1.5, HammerStunDurationPerLevelChange = 0.25,
  BaseLumvarPowerGift = 1, LumvarPowerGiftPerLevelChange = 0.5, BaseSwordCriticalDamage = 0.25,
  SwordCriticalDamagePerLevelChange = 0.05 }) }
traits.Brakkus_B = { make.Effect("BrakkusBPassive", 0.15, 0.05, { BaseDamagePercent = 2.0, PerLevelDamageChange = 0.1 }) }
traits.Pirouel_B = { make.Effect("PirouelBPassive", 0.03, 0.01) }
traits.Amarael_B = { make.Effect("AmaraelBPassive", 0.05, 0.02) }

local skills = {}
for _, entry in ipairs(require "GameData.Roster") do
  local card = ("%s_%s"):format(entry.Type, entry.Variant or "A")
  local function add(slot, powerCost, effects)
    local key = ("%s_%s"):format(card, slot)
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
  add("Passive", 0, { make.Boost(entry.Passive, 0.05, 0.025), table.unpack(traits[card] or {}) })
  add("Super", 10)
end
return skills
