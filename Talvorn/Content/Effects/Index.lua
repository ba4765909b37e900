-- The particle systems: those named after ECombatFXTypes and ELevelSpecificEffectType, auras, scenery, and for each
-- fighter KEY_Projectile, _Beam, _Scorch, _Charge, _Impact, _Explosion, _Aura, _Surge and _Zone in its own colour.
local FX = require "Art.Effects"
local Roster = require "Art.Roster"

local effects = {
  Impact_01_FX = FX.Impact("#ffc24d", 0.9),
  Impact_02_FX = FX.Impact("#ffab3d", 1.2),
  Impact_03_FX = FX.Impact("#ff8a30", 1.6),
  Impact_Block_01_FX = FX.Guard("#63c8ff", 0.9),
  Impact_Block_02_FX = FX.Guard("#63c8ff", 1.2),
  Impact_Block_03_FX = FX.Guard("#63c8ff", 1.5),
  Impact_Armored_FX = FX.Guard("#ffd76a", 1.3),
  Impact_ArmorPierce_FX = FX.Impact("#d6e4ff", 1.4),
  Impact_BlockBreak_FX = FX.Impact("#4fb0ff", 1.7),
  Impact_Crit_FX = FX.Impact("#ff4f45", 1.8),
  Impact_Lethal_FX = FX.Impact("#d94fff", 2),
  Impact_Fury_FX = FX.Impact("#ff5f2a", 1.5),
  Impact_PowerDrain_FX = FX.Guard("#a974ff", 1.5),
  Impact_Scratch_FX = FX.Impact("#c9cfe0", 0.55),

  GroundEffectSmall = FX.Dust(0.9),
  GroundEffectMed = FX.Dust(1.4),
  GroundEffectLarge = FX.Dust(2),
  EffectDash = FX.Dust(1.1),
  EffectJump = FX.Dust(1),
  EffectCrouch = FX.Dust(0.7),

  Stun = FX.Dizzy("#ffe066"),
  Burning = FX.Fire("#ff8a30", 13),
  Flame = FX.Fire("#ff9a3c", 17),
  Embers = FX.Motes("#ffc070", { 0, 22, 14 }),
  Fireflies = FX.Motes("#90ffe0", { 0, -8, 6 }),
  Snowfall = FX.Motes("#ffffff", { 0, 6, -14 }),
  Spores = FX.Motes("#d8ff8a", { 0, 4, 5 }),
}

local AURAS = {
  Attack = "#ff6a45", Defense = "#63c8ff", Heal = "#52dc8a", Power = "#4f8dff", Fury = "#ff3f3f", Armor = "#ffd76a",
  Poison = "#a6e03c", Curse = "#a974ff", Frost = "#bfefff",
}
for name, color in pairs(AURAS) do
  effects["Aura_" .. name] = function() return FX.Aura(color) end
  effects["Surge_" .. name] = function() return FX.Surge(color) end
end

for _, key in ipairs(Roster.Keys) do
  local SIZES = { Impact = 1.6, Zone = 90 }
  for _, kind in ipairs { "Projectile", "Beam", "Scorch", "Charge", "Impact", "Explosion", "Aura", "Surge", "Zone" } do
    effects[key .. "_" .. kind] = function() return FX[kind](Roster.Get(key).Glow, SIZES[kind]) end
  end
end

return effects
