-- The Watchman: a city guard in a nasal helm and a blue tabard over mail, stout and unimpressed.
local O = require "Art.Outfits"

local MAIL, TABARD, YELLOW, LEATHER, STEEL = "#8a909e", "#2a5ab0", "#f0c840", "#6a4a30", "#b8c0cc"

return {
  Style = "Boxer", Glow = "#9ad0ff", Backdrop = { "#7aa8e0", "#1a2a48" },
  Build = {
    Height = 1.02, Shoulders = 22, Hips = 10, HeadSize = 1.02,
    Girth = { Hips = 1.15, Spine1 = 1.35, Spine2 = 1.15, Neck = 1.2, Arm = 1.05, ForeArm = 1.05, UpLeg = 1.05, Leg = 1.0 },
  },
  Colors = { Skin = "#e0a88a", Top = MAIL, Legs = LEATHER, Feet = LEATHER, Arms = MAIL, Hands = LEATHER },
  Dress = function(f)
    f:Eyes { Iris = "#4a3a2a", Brow = "#5a3a22", Frown = 1.6 }
    f:Mouth()
    f:Wrap("Head", -1.6, 6, { 2.2, 0.5 }, "#5a3a22", { Arc = { -50, 50 } })
    O.Helm(f, STEEL, "#6a707e", "Spiked")
    f:Badge("Head", 10, 0, { -1, -8, 1, -8, 1.4, 6, -1.4, 6 }, STEEL, { Location = { 13, 0, 12 }, Surface = "Metal" })
    f:Wrap("Spine2", -4, 27.5, 0.9, TABARD, { Arc = { -50, 50 } })
    f:Wrap("Spine2", -4, 27.5, 0.9, TABARD, { Arc = { 130, 230 } })
    f:Badge("Spine2", 14, 0, { 0, -5, 4, 0, 0, 6, -4, 0 }, YELLOW)
    f:Drape("Apron", 36, { 8, 9, 9 }, TABARD, YELLOW, 8)
    O.Belt(f, LEATHER, STEEL)
    f:Pauldron("Arm", 10, STEEL, TABARD)
    O.Gloves(f, LEATHER)
    O.Boots(f, LEATHER)
  end,
}
