-- The Masquerade: Pirouel as the ball's uninvited guest, in a harlequin of night and gold under a full, smiling mask.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local NIGHT, WINE, GOLD, PEARL, HAIR, PLUME = "#2a1e4a", "#8a1e4a", "#e8c04a", "#f4eee6", "#1e1630", "#c04ad8"
local METAL, GLOW = { Surface = "Metal" }, { Surface = "Glow" }

return {
  Style = "Dancer", Glow = "#ff7ae0", Backdrop = { "#d86ab8", "#1a1030" },
  Build = {
    bWoman = true, Height = 0.98, Shoulders = 15, Hips = 8.5,
    Girth = { Spine2 = 0.92, Arm = 0.68, ForeArm = 0.7, Hand = 0.76, UpLeg = 1.0, Leg = 0.84, Foot = 0.8 },
  },
  Colors = { Skin = "#f0c4a4", Top = NIGHT, Legs = NIGHT, Shins = WINE, Feet = GOLD, Arms = WINE },
  Dress = function(f)
    f:Wrap("Head", 1, 20, 0.7, PEARL, { Arc = { -72, 72 }, Surface = "Metal" })
    for _, angle in ipairs { -27, 27 } do
      f:Badge("Head", 12.4, angle, { -2.6, 0, 0, 1.8, 2.6, 0, 0, -1.2 }, "#120c1c", { Surface = "Flat" })
    end
    f:Badge("Head", 5, 0, { -3.4, 0.6, 0, -1.6, 3.4, 0.6, 0, -0.4 }, WINE, { Surface = "Flat" })
    f:Badge("Head", 16.5, 27, S.Round(1, 4), GOLD, GLOW)
    O.Hair(f, "Bun", HAIR)
    f:On("Head", S.Fin({ 0, 0, -6, 12, -14, 24, -10, 10, -4, 2 }, PLUME, { Location = { -4, 4, 22 }, TopColor = GOLD }))
    for z = -2, 24, 6.5 do
      f:Badge("Spine2", z + 3, 0, { 0, -3.2, 3.2, 0, 0, 3.2, -3.2, 0 }, WINE)
    end
    f:Wrap("Spine2", 23, 28, 1.2, GOLD, METAL)
    f:On("Neck", S.Loft({ { -4, 8, 10 }, { -1, 13, 15 }, { 1, 8, 10 } }, PEARL, { Sides = 12, bFaceted = true, Bias = 4 }))
    O.Belt(f, GOLD, WINE)
    f:Drape("Tail", 56, { 8, 10, 13 }, WINE, GOLD, -14)
    f:Wrap("ForeArm", -27, -20, { 1, 3.4 }, PEARL)
    f:Wrap("UpLeg", -44, -4, 0.5, GOLD, { Arc = { 80, 100 } })
    f:Wrap("Leg", -41, -30, 0.6, GOLD)
  end,
}
