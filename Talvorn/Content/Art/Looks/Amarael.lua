-- The Dawnwarden: bronze and ivory plate, a crested helm and heavy gauntlets.
local S = require "Art.Shapes"

local BRONZE, IVORY, SUIT, CLOTH, SUN = "#d29440", "#e2d8c2", "#4a3550", "#e0563a", "#ffd977"
local METAL = { Surface = "Metal" }

return {
  Style = "Boxer", Glow = SUN, Backdrop = { "#f2a24c", "#6e2437" },
  Build = { bWoman = true, Height = 1.03, Shoulders = 18, Girth = { Spine2 = 1.08, Arm = 0.85, Hand = 1.25, Leg = 0.95 } },
  Colors = { Skin = "#c98d66", Top = SUIT, Legs = SUIT, Feet = BRONZE, Hands = BRONZE, Neck = SUIT },
  Dress = function(f)
    f:Eyes { Iris = "#c9821e", Brow = "#3a2020" }
    f:Mouth("#8e3b3b")
    f:Wrap("Head", 1.5, 17, { 2.2, 1.2 }, BRONZE, { Arc = { 58, 302 }, Surface = "Metal" })
    f:Wrap("Head", 17, 25.3, 1.4, IVORY, METAL)
    f:Wrap("Head", 16.4, 19, 2, BRONZE, METAL)
    f:Badge("Head", 19, 0, { 0, -5.5, 3.4, 0, 0, 6.5, -3.4, 0 }, SUN, { Location = { 13, 0, 19.5 }, Surface = "Metal" })
    f:Nose()
    f:On("Head", S.Fin({ 8, 25, 11, 33, 3, 38, -8, 38.5, -18, 33, -24, 22, -16, 25, -11, 20, -6, 25, 1, 27 }, CLOTH,
      { Thickness = 4, Bias = -3, TopColor = "#ff8a4a" }))
    f:On("Head", S.Both(S.Fin({ 3, 13, 2, 19, -14, 29, -10, 22, -15, 21, -8, 16, -2, 11 }, IVORY,
      { Location = { 0, 12.4, 0 }, Surface = "Metal", Ink = 0.6 })))

    f:Wrap("Spine2", 1, 26, 1, IVORY, METAL)
    f:Wrap("Spine2", -1, 3.5, 1.6, BRONZE, METAL)
    f:Wrap("Spine2", 22.5, 26.5, 1.8, BRONZE, METAL)
    f:Badge("Spine2", 14, 0, S.Round(7, 8, 3.8), BRONZE, METAL)
    f:Badge("Spine2", 14, 0, S.Round(2.7, 8), SUN, { Surface = "Glow" })
    f:Wrap("Spine1", 3, 17, 0.6, BRONZE, { Arc = { -40, 40 }, Surface = "Metal" })
    f:Wrap("Hips", 3, 9.5, 1.6, BRONZE, METAL)
    f:Badge("Hips", 6, 0, S.Round(5.5, 4), IVORY, METAL)
    f:Drape("Apron", 42, { 7, 7.5, 5 }, CLOTH, SUN, 8)
    f:Drape("Cape", 104, { 14, 20, 25 }, CLOTH, SUN, -16)

    f:Wrap("Arm", -22, -18, 0.6, BRONZE, METAL)
    f:Pauldron("Arm", 10.5, IVORY, BRONZE)
    f:Wrap("ForeArm", -27, -3, { 3, 2.6 }, IVORY, METAL)
    f:Wrap("ForeArm", -7, -1, { 3, 4.4 }, BRONZE, METAL)
    f:Wrap("Hand", -16, -11, 0.6, IVORY, METAL)
    f:Wrap("UpLeg", -22, 1, { 3.2, 1.6 }, IVORY, { Arc = { 10, 190 }, Surface = "Metal" })
    f:Wrap("UpLeg", -24, -20, 3.6, BRONZE, { Arc = { 10, 190 }, Surface = "Metal" })
    f:Wrap("Leg", -40, -3, 1.1, IVORY, METAL)
    f:Wrap("Leg", -41, -35, 1.8, BRONZE, METAL)
    f:On("Leg", S.Loft({ { -9, 0 }, { -1, 6, 7 }, { 11, 0, 0, 2 } }, BRONZE,
      { Location = { 3.5, 0, 0 }, Sides = 6, bFaceted = true, Surface = "Metal", Bias = 4 }))
  end,
}
