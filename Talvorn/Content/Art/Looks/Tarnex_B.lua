-- The Storm Walker: Tarnex sealed inside his heaviest rig, a glass-domed armoured suit with twin lightning rods.
local S = require "Art.Shapes"

local HULL, DARK, HAZARD, STEEL, ARC, GLASS = "#d8a024", "#2e3440", "#1e1e24", "#9aa6b4", "#8ff0ff", "#9ad8ff60"
local METAL, GLOW = { Surface = "Metal" }, { Surface = "Glow" }

return {
  Style = "Brute", Glow = ARC, Backdrop = { "#7ab8e8", "#1a1e30" },
  Build = {
    Height = 1.1, Shoulders = 27, Hips = 12, HeadSize = 1.05,
    Girth = { Hips = 1.4, Spine1 = 1.6, Spine2 = 1.55, Neck = 1.5, Arm = 1.5, ForeArm = 1.65, Hand = 1.7, UpLeg = 1.45,
      Leg = 1.5, Foot = 1.5 },
  },
  Colors = { Skin = "#e8ad88", Top = HULL, Belly = DARK, Legs = HULL, Shins = DARK, Feet = DARK, Arms = DARK, Hands = STEEL },
  Dress = function(f)
    f:Wrap("Head", -1.6, 7, { 2.6, 0.6 }, "#9a4a26", { Arc = { -105, 105 } })
    f:Eyes { Iris = "#3a8ac8", Brow = "#9a4a26", Frown = 1.6 }
    f:Nose()
    f:On("Head", S.Ball({ 15, 15, 16 }, GLASS, { Location = { 0, 0, 12 }, Sides = 12, Surface = "Glow", Bias = 20 }),
      S.Halo(19, "#bff0ff50", { Location = { 4, 0, 12 }, Bias = 21 }))
    f:Wrap("Head", -1.6, 2, 4, STEEL, METAL)
    f:On("Head", S.Loft({ { -4, 16.5, 16.5 }, { 0, 17, 17 }, { 3, 15.5, 15.5 } }, DARK,
      { Location = { 0, 0, 0 }, Sides = 12, Surface = "Metal", Bias = 22 }),
      S.Wrap({ { 0, 15.6, 15.6 }, { 28, 15.6, 15.6 } }, 0, 28, 0.8, STEEL, { Location = { 0, 0, 0 }, Arc = { 172, 188 }, Sides = 1,
        Surface = "Metal", Bias = 22 }))
    f:Wrap("Spine2", 0, 28, 1.6, HULL, METAL)
    for _, angle in ipairs { -30, 0, 30 } do
      f:Wrap("Spine2", 2, 14, 1.9, HAZARD, { Arc = { angle - 4, angle + 4 } })
    end
    f:Badge("Spine2", 18, 0, S.Round(5, 6), ARC, GLOW)
    f:On("Spine2", S.Box(16, 34, 30, DARK, { Location = { -22, 0, 14 }, Surface = "Metal", Bias = -4 }))
    for _, y in ipairs { -12, 12 } do
      f:On("Spine2", S.Drum(1.6, 40, STEEL, { Location = { -22, y, 28 }, Surface = "Metal", Sides = 6, Bias = -6 }),
        S.Ball(3, ARC, { Location = { -22, y, 70 }, Surface = "Glow" }),
        S.Halo(14, "#5fd8ff90", { Location = { -22, y, 70 }, bCoating = true }))
    end
    f:Wrap("Hips", 0, 10, 2, DARK, METAL)
    f:Pauldron("Arm", 15, HULL, HAZARD)
    f:Wrap("ForeArm", -27, 2, { 4, 2 }, HULL, METAL)
    f:Wrap("ForeArm", -12, -9, 5, ARC, GLOW)
    f:Wrap("Hand", -14, 2, 1.2, STEEL, METAL)
    f:Wrap("UpLeg", -44, 4, 1.4, HULL, METAL)
    f:Wrap("Leg", -41, -2, { 3.6, 1.6 }, HULL, METAL)
    f:Wrap("Leg", -26, -22, 4, HAZARD)
  end,
}
