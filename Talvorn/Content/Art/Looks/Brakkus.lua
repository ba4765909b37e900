-- The Pit Champion: a bronze-skinned gladiator with a red crest of hair, one armoured arm and a net over his shoulder.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local SKIN, BRONZE, RED, LINEN, LEATHER = "#b0724e", "#c88a3c", "#c8302c", "#ebe0c6", "#6a4428"
local METAL = { Surface = "Metal" }

return {
  Style = "Brute", Glow = "#ffb05a", Backdrop = { "#e8a05a", "#3a1a14" },
  Build = {
    Height = 1.05, Shoulders = 24, Hips = 10,
    Girth = { Hips = 1.05, Spine1 = 1.05, Spine2 = 1.28, Neck = 1.35, Arm = 1.3, ForeArm = 1.25, Hand = 1.25, UpLeg = 1.12,
      Leg = 1.1, Foot = 1.1 },
  },
  Colors = { Skin = SKIN, Top = SKIN, Legs = SKIN, Feet = LEATHER, Hands = LEATHER },
  Dress = function(f)
    f:Eyes { Iris = "#3a2414", Brow = "#2a1a12", Frown = 2 }
    f:Mouth()
    f:Nose()
    O.Hair(f, "Mohawk", RED, "#ff6a4a")
    f:Ears()
    O.Top(f, "Harness", LEATHER, BRONZE)
    f:On("Spine2", S.Loft({ { -4, 0 }, { 0, 12, 14 }, { 20, 13, 15 }, { 26, 0 } }, "#a08a6a",
      { Location = { 0, 0, 0 }, Arc = { 200, 250 }, Sides = 3, bOneSided = false, Bias = 2 }))
    f:Wrap("Hips", 1, 10, 2.4, LEATHER)
    f:Badge("Hips", 6, 0, S.Round(5, 6), BRONZE, METAL)
    f:Drape("Apron", 34, { 9, 9, 8 }, RED, BRONZE, 6)
    f:Drape("Tail", 30, { 10, 10, 9 }, RED, BRONZE, -10)
    f:Wrap("UpLeg", -12, 4, 1.4, LINEN)
    f:Pauldron("RightArm", 13, BRONZE, RED)
    f:Wrap("RightArm", -30, 6, 1.4, BRONZE, METAL)
    f:Wrap("RightForeArm", -27, 0, { 2.4, 1.6 }, BRONZE, METAL)
    f:Wrap("LeftForeArm", -26, -18, 1, LINEN)
    f:Wrap("Hand", -14, -2, 0.4, LEATHER)
    O.Boots(f, LEATHER)
    f:Wrap("Leg", -4, 4, 1.6, BRONZE, { Arc = { -80, 80 }, Surface = "Metal" })
  end,
}
