-- The Bruiser: hulking, in charcoal and red, under a bucket of a helm.
local S = require "Art.Shapes"

local CHARCOAL, RED, IRON, EMBER = "#454553", "#c9343c", "#868c9b", "#ff7a45"
local METAL = { Surface = "Metal" }

local HELM = { { -2, 13.6, 12.6, 1 }, { 23, 11.6, 10.6, 0.5 }, { 25.5, 10, 9, 0.5 }, { 26, 0 } }

return {
  Style = "Brute", Glow = EMBER, Backdrop = { "#b9504e", "#231a28" },
  Build = {
    Height = 1.06, Shoulders = 25, Hips = 11, HeadSize = 0.98,
    Girth = { Hips = 1.3, Spine1 = 1.7, Spine2 = 1.3, Neck = 1.5, Arm = 1.35, ForeArm = 1.4, Hand = 1.45, UpLeg = 1.2,
      Leg = 1.15, Foot = 1.2 },
  },
  Colors = { Skin = "#d9a088", Top = CHARCOAL, Belly = RED, Legs = CHARCOAL, Feet = "#3a3038", Hands = RED },
  Dress = function(f)
    f:On("Head", S.Wrap(HELM, -2, 26, 0, IRON, { Sides = 12, Surface = "Metal", Ink = 0.85 }),
      S.Wrap(HELM, -2.5, 1, 0.6, CHARCOAL, { Sides = 12, Surface = "Metal" }),
      S.Wrap(HELM, 19, 22, 0.3, RED, { Sides = 12 }),
      S.Wrap(HELM, 11, 15, 0.2, "#191420", { Arc = { -60, 60 }, Sides = 4, Surface = "Flat" }),
      S.Both(S.Badge(HELM, 13, 24, { -2.2, -1, 2.2, -0.6, 2.2, 1.2, -2.2, 0.2 }, EMBER, { Surface = "Glow" })),
      S.Both(S.Badge(HELM, 6, 14, S.Round(1, 4), "#191420", { Surface = "Flat" })),
      S.Both(S.Badge(HELM, 6, 34, S.Round(1, 4), "#191420", { Surface = "Flat" })))

    f:Wrap("Spine2", 9, 14, 0.7, "#6a4434")
    f:Badge("Spine2", 11.5, 0, S.Round(6, 8), IRON, METAL)
    f:Wrap("Spine2", 24, 29.5, 1.6, RED)
    f:Wrap("Hips", 2, 10, 3, "#6a4434")
    f:Badge("Hips", 6, 0, { -6, -4.5, 6, -4.5, 6, 4.5, -6, 4.5 }, IRON, METAL)
    f:Drape("Apron", 30, { 10, 10, 8 }, RED, nil, 6)
    f:Wrap("Arm", -20, -16, 0.6, RED)
    f:Pauldron("Arm", 12, CHARCOAL, IRON)
    f:On("Arm", S.Crystal(3.4, 13, IRON, { Location = { 0, 8, 7 }, Rotation = { 0, 0, 42 }, Surface = "Metal", Bias = 14 }))
    f:Wrap("ForeArm", -27, -11, { 2.6, 1.2 }, CHARCOAL)
    f:Wrap("ForeArm", -22, -17, 2.8, IRON, METAL)
    f:Wrap("Hand", -18, -13, 0.7, IRON, METAL)
    f:Wrap("Leg", -41, -16, 1.6, "#3a3038")
    f:Wrap("Leg", -9, 4, 1.5, IRON, { Arc = { -80, 80 }, Surface = "Metal" })
  end,
}
