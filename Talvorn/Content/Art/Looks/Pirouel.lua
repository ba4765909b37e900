-- The Ribbon Dancer: teal and coral, a high ponytail and a half mask.
local S = require "Art.Shapes"

local TEAL, DEEP, CORAL, CREAM, HAIR, GOLD = "#1fb5ad", "#17606e", "#ff6f61", "#fbeedb", "#372a52", "#e8b84e"
local METAL = { Surface = "Metal" }

return {
  Style = "Dancer", Glow = "#6ff5df", Backdrop = { "#59d8c6", "#173a5e" },
  Build = {
    bWoman = true, Height = 0.96, Shoulders = 16, Hips = 8.5,
    Girth = { Spine2 = 0.95, Arm = 0.68, ForeArm = 0.72, Hand = 0.76, UpLeg = 1.02, Leg = 0.82, Foot = 0.82 },
  },
  Colors = { Skin = "#f3c29e", Top = TEAL, Belly = "#f3c29e", Legs = TEAL, Shins = DEEP, Feet = CORAL },
  Dress = function(f)
    f:Badge("Head", 12.6, 27, { -5.2, -1.6, -5.2, 3, 0, 3.8, 6.4, 6.4, 4.6, -1.4, 0.6, -4, -2.6, -3.2 }, CORAL)
    f:Eyes { Iris = "#12a39a" }
    f:Mouth("#d4504f")
    f:Wrap("Head", 5, 19, { 0.8, 1.4 }, HAIR, { Arc = { 72, 288 } })
    f:Wrap("Head", 18.6, 25.3, 1.4, HAIR)
    f:Badge("Head", 20, 24, { -5.4, 2, 5.5, 2, 8, -9, 3.6, -3.2, -1, -1.6 }, HAIR, { Ink = 0 })
    f:Wrap("Head", 20.6, 22, 1.8, GOLD, METAL)
    f:Nose()
    f:On("Head", S.Drum(3.6, 7, GOLD, { Location = { -6, 0, 23 }, Rotation = { 38, 0, 0 }, Surface = "Metal", Bias = -4 }))
    f:On("Hair", S.Loft({ { -52, 0, 0, -9 }, { -38, 3, 2.6, -14 }, { -20, 6, 5, -13 }, { -4, 7.5, 6, -9 },
      { 8, 6.5, 5, -4 }, { 13, 0, 0, -1 } }, "#7a3f86", { TopColor = HAIR }))

    f:Wrap("Spine2", -2, 26, 0.3, CREAM, { Arc = { -16, 16 } })
    f:Wrap("Spine2", -2.5, 1.5, 0.8, GOLD, METAL)
    f:Wrap("Spine2", 23, 28, 0.8, CORAL)
    f:Wrap("Neck", -2, 4, 0.8, CORAL)
    f:Wrap("Hips", 1, 9, 1.4, CORAL)
    f:Badge("Hips", 5, 0, S.Round(3.6, 8), GOLD, METAL)
    f:On("Tail", S.Fin({ 1, 2, -6, -10, -9, -34, -20, -58, -22, -72, -12, -61, -1, -36, 2, -12 }, CORAL,
      { Bias = -8, TopColor = "#e94f5c" }))
    f:On("Tail", S.Fin({ 0, 2, -12, -6, -21, -24, -35, -38, -40, -50, -28, -43, -14, -28, -5, -9 }, CREAM, { Bias = -12 }))
    f:Drape("Apron", 26, { 6, 5, 1 }, CREAM, nil, 8)

    f:Wrap("Arm", -13, -10, 0.5, GOLD, METAL)
    f:Wrap("ForeArm", -27, -8, 0.5, CREAM)
    f:Wrap("ForeArm", -11, -7, 1, CORAL)
    f:Wrap("Hand", -6, 1, 0.3, TEAL)
    f:On("ForeArm", S.Fin({ -3, -9, -12, -4, -17, 8, -27, 15, -21, 4, -15, -8 }, CORAL, { Bias = -6, Ink = 0.5 }))
    f:Wrap("UpLeg", -44, -8, { 3.6, 0.3 }, TEAL, { Ink = 0.85 })
    f:Wrap("UpLeg", -44, -4, { 3.9, 0.3 }, CREAM, { Arc = { 78, 102 } })
    f:Wrap("Leg", -6, 0, 2, GOLD, METAL)
    f:Wrap("Leg", -41, -27, 0.6, CREAM)
  end,
}
