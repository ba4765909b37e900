-- The Vexil Zealot: a hooded cultist in oxblood robes, masked in brass, with a burning sigil on the chest.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local BLOOD, DARK, BRASS, SIGIL = "#7a1a24", "#2a1418", "#c8983a", "#ff4a3a"
local GLOW = { Surface = "Glow" }

return {
  Style = "Caster", Glow = SIGIL, Backdrop = { "#d8504a", "#1a0a10" },
  Build = {
    Height = 0.98, Shoulders = 17, Hips = 9, Bias = { Hips = 14, Leg = -9, Foot = -16 },
    Girth = { Spine2 = 0.95, Spine1 = 0.9, Arm = 0.8, ForeArm = 0.8, Hand = 0.85, UpLeg = 0.9, Leg = 0.85 },
  },
  Colors = { Skin = "#c8a088", Top = BLOOD, Legs = DARK, Feet = DARK, Arms = BLOOD, Hands = DARK },
  Dress = function(f)
    f:Wrap("Head", -1, 20, 1, BRASS, { Arc = { -70, 70 }, Surface = "Metal" })
    for _, angle in ipairs { -27, 27 } do f:Badge("Head", 12, angle, { -2.4, 0, 2.4, 0.8, 2.4, -0.8 }, SIGIL, GLOW) end
    O.Hood(f, BLOOD, BRASS)
    f:Wrap("Spine2", -4, 27.5, 0.8, BLOOD)
    f:Badge("Spine2", 14, 0, S.Round(5.5, 3), SIGIL, GLOW)
    f:Badge("Spine2", 14, 0, S.Round(2.4, 3), DARK, { Surface = "Flat" })
    O.Robe(f, BLOOD, DARK, 58)
    f:Wrap("ForeArm", -24, -2, { 6, 0.6 }, BLOOD, { Ink = 0.85 })
    f:Wrap("Leg", -35, 0, { 9, 5 }, BLOOD, { Ink = 0.85 })
  end,
}
